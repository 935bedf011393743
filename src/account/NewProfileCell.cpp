/*
 * Builds and wires the My tab's header row. The layout function makes every view in code and
 * registers each under an outlet name, and bindings maps those same names to the cell's fields and
 * the two action names to its methods, so a name must match on both sides or that field stays
 * unset. Several labels are created hidden, some with zero-size frames, so their outlets still
 * point at real views the screen can fill. The edit and points buttons only forward to the weakly
 * held delegate, which decides where to go.
 */
#include "account/NewProfileCell.h"

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

// Each outlet string here must equal the one passed to b.outlet in the layout below; a misspelt
// name leaves that field empty.
void NewProfileCell::bindings(LayoutBindings& b) {
    b.outlet("scoreLabel", &NewProfileCell::scoreLabel)
        .outlet("corviaShowView", &NewProfileCell::corviaShowView)
        .outlet("personImageView", &NewProfileCell::personImageView)
        .outlet("nameLabel", &NewProfileCell::nameLabel)
        .outlet("levelLabel", &NewProfileCell::levelLabel)
        .outlet("wealthLabel", &NewProfileCell::wealthLabel)
        .outlet("cityLabel", &NewProfileCell::cityLabel)
        .outlet("sexImage", &NewProfileCell::sexImage)
        .outlet("levelImageView", &NewProfileCell::levelImageView)
        .outlet("telLabel", &NewProfileCell::telLabel)
        .outlet("chinaMobelLevelLabel", &NewProfileCell::chinaMobelLevelLabel)
        .outlet("chinaMobelBond", &NewProfileCell::chinaMobelBond)
        .outlet("MLabel", &NewProfileCell::MLabel)
        .outlet("FeeLabel", &NewProfileCell::FeeLabel)
        .outlet("GPRSLabel", &NewProfileCell::GPRSLabel)
        .action("editPersonInfo:", &NewProfileCell::editPersonInfo)
        .action("showMDetail:", &NewProfileCell::showMDetail);
}

// The delegate is held weakly, so once the screen is gone the lock fails and the tap is simply
// dropped.
void NewProfileCell::editPersonInfo(Button&) {
    if (auto owner = delegate.lock()) owner->pushTEditPersonalVC();
}

void NewProfileCell::showMDetail(Button&) {
    if (auto owner = delegate.lock()) owner->showMDetailVC();
}

namespace {

// Layout helper: a label at the frame, in the system font at the given point size and text colour;
// for example label({115, 20, 120, 21}, 17, white) gives the name label.
std::shared_ptr<Label> label(const Rect& frame, double size, const Color& color) {
    auto made = std::make_shared<Label>(frame);
    made->setFont(Font::systemFont(size));
    made->setTextColor(color);
    return made;
}

}  // namespace

// Avatar on the left, name, gender and level beside it, the edit button at the right; the
// carrier panel across the bottom with the points as a button to their history.
PLATFORM_LAYOUT(void, "NewProfileCell", b) {
    // b.top makes this cell the layout's owner, which every later b.outlet(cell, ...) and
    // b.action(cell, ...) attaches to.
    auto cell = b.top(std::make_shared<NewProfileCell>());
    cell->setFrame({0, 0, 320, 115});
    auto content = cell->contentView();
    // The colour goes on the content view because every subview below is added there.
    content->setBackgroundColor(Color::rgb255(253, 98, 42));

    auto avatar = std::make_shared<ImageView>(Rect{12, 12, 90, 90});
    auto name = label({115, 20, 120, 21}, 17, Color::white());
    auto sex = std::make_shared<ImageView>(Rect{250, 25, 16, 16});
    auto level = label({115, 46, 120, 18}, 13, Color::white());
    auto levelImage = std::make_shared<ImageView>(Rect{235, 46, 18, 18});
    levelImage->setHidden(true);
    auto edit = std::make_shared<Button>(Rect{270, 15, 44, 30});
    edit->setTitle("编辑");
    auto score = label({115, 66, 100, 16}, 12, Color::white());
    // Zero-size frames take no room; these views exist so their outlets resolve, and the loop
    // below hides them together with the score label.
    auto wealth = label({0, 0, 0, 0}, 12, Color::white());
    auto city = label({0, 0, 0, 0}, 12, Color::white());
    auto tel = label({0, 0, 0, 0}, 12, Color::white());
    auto mobileLevel = label({0, 0, 0, 0}, 12, Color::white());
    auto bond = label({0, 0, 0, 0}, 12, Color::white());
    for (const auto& hidden : std::vector<std::shared_ptr<View>>{score, wealth, city, tel, mobileLevel, bond})
        hidden->setHidden(true);

    // The panel sits at x 110, y 70 in the content; its children use panel coordinates, so the
    // points button at {0, 0, 68, 40} covers the title and value labels that span x 0 to 68.
    auto panel = std::make_shared<View>(Rect{110, 70, 205, 40});
    auto points = std::make_shared<Button>(Rect{0, 0, 68, 40});
    // The points button has no title, so this label is the only name it offers to accessibility.
    points->setAccessibilityLabel("积分明细");
    auto mTitle = label({0, 0, 68, 16}, 11, Color::white());
    mTitle->setText("积分/M值");
    auto mValue = label({0, 18, 68, 18}, 13, Color::white());
    auto fee = label({70, 10, 75, 20}, 12, Color::white());
    auto gprs = label({148, 10, 57, 20}, 12, Color::white());
    panel->addSubview(mTitle);
    panel->addSubview(mValue);
    panel->addSubview(fee);
    panel->addSubview(gprs);
    panel->addSubview(points);  // over the points texts, which it answers for

    // Views added later draw above earlier ones; the panel comes last, so it lies over the hidden
    // score label it overlaps (score spans y 66 to 82, panel starts at y 70).
    for (const auto& view : std::vector<std::shared_ptr<View>>{avatar, name, sex, level, levelImage, edit, score,
                                                               wealth, city, tel, mobileLevel, bond, panel})
        content->addSubview(view);

    b.outlet(cell, "scoreLabel", score);
    // This name is bound to the whole panel, so the screen can hide or show the carrier section
    // through one outlet.
    b.outlet(cell, "corviaShowView", panel);
    b.outlet(cell, "personImageView", avatar);
    b.outlet(cell, "nameLabel", name);
    b.outlet(cell, "levelLabel", level);
    b.outlet(cell, "wealthLabel", wealth);
    b.outlet(cell, "cityLabel", city);
    b.outlet(cell, "sexImage", sex);
    b.outlet(cell, "levelImageView", levelImage);
    b.outlet(cell, "telLabel", tel);
    b.outlet(cell, "chinaMobelLevelLabel", mobileLevel);
    b.outlet(cell, "chinaMobelBond", bond);
    b.outlet(cell, "MLabel", mValue);
    b.outlet(cell, "FeeLabel", fee);
    b.outlet(cell, "GPRSLabel", gprs);
    // These action names, colon included, must match the names registered in bindings.
    b.action(cell, edit, "editPersonInfo:");
    b.action(cell, points, "showMDetail:");
}

}  // namespace quorvi
