/*
 * Draws one stylist as a table row and keeps the row's select mark in step with the record. The
 * layout function builds the cell and its views. The bindings attach those views to the outlets by
 * name and send the button's tap to selectAction. awakeFromLayout then gives the button
 * stretchable pictures for its plain and selected states. setInfo fills the labels from a record
 * and shows its mark. selectAction flips the mark on both the button and the record, then tells
 * the delegate if it still exists.
 */
#include "salon/SelfserverHairManCell.h"

#include "model/ReserveHairManListInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "salon/UIButtonNoHight.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

SelfserverHairManCell::SelfserverHairManCell() : TableViewCell(TableViewCellStyle::Default, kIdentifier) {}

void SelfserverHairManCell::bindings(LayoutBindings& b) {
    using S = SelfserverHairManCell;
    b.outlet("selectBtn", &S::selectBtn)
        .outlet("icon", &S::icon)
        .outlet("name", &S::name)
        .outlet("nickName", &S::nickName)
        .outlet("likeLabel", &S::likeLabel)
        .action("selectAction:", &S::selectAction);
}

void SelfserverHairManCell::awakeFromLayout() {
    if (!selectBtn) return;
    const std::pair<const char*, ControlState> pictures[] = {{"selfsever_unselected", ControlState::Normal},
                                                             {"selfsever_selected", ControlState::Selected}};
    for (const auto& [named, state] : pictures) {
        auto picture = Image::named(named);
        // A missing picture is skipped, so that state keeps whatever background it had.
        if (!picture) continue;
        // For a picture 50 points wide the left cap is 15, and the picture stretches from there to
        // the right.
        const int leftCap = static_cast<int>(picture->size().width * kLeftCapShare);
        selectBtn->setBackgroundImage(picture->stretchableImage(leftCap, 0), state);
    }
}

void SelfserverHairManCell::setInfo(std::shared_ptr<ReserveHairManListInfo> record) {
    info = std::move(record);
    // A null record only clears info; the labels and button keep what the previous record put
    // there.
    if (!info) return;
    name->setText(info->hairManName.value_or(""));
    nickName->setText(info->detail.value_or(""));
    likeLabel->setText("喜欢 : " + info->likedNum.value_or(""));
    // The placeholder goes in first, so a reused row drops the previous stylist's picture before
    // any download starts.
    icon->setImage(Image::named("mine_pic_bg.png"));
    if (info->iconURLstr && !info->iconURLstr->empty())
        WebImageLoader::shared().setImageWithURL(icon, *info->iconURLstr);
    // Any nonzero isSelected counts as marked.
    selectBtn->setSelected(info->isSelected != 0);
}

void SelfserverHairManCell::selectAction(Button&) {
    selectBtn->setSelected(!selectBtn->isSelected());
    // The record is written from the button's new state, so after a tap it holds only 0 or 1.
    if (info) info->isSelected = selectBtn->isSelected() ? 1 : 0;
    if (auto listener = delegate.lock()) listener->selfServerHairManCellselectHairMan(*this);
}

// Picture left; name, description and likes; the select button right.
PLATFORM_LAYOUT(void, "SelfserverHairManCell", b) {
    auto cell = b.top(std::make_shared<SelfserverHairManCell>());
    // The row is 320 points wide and kRowHeight (80) high, with no highlight on tap.
    cell->setFrame(Rect{0, 0, 320, SelfserverHairManCell::kRowHeight});
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(std::make_shared<ImageView>(Rect{10, 10, 60, 60}), "icon");
    layout.add(CellLayout::label(Rect{80, 10, 170, 20}, 15, Color::black()), "name");
    layout.add(CellLayout::label(Rect{80, 32, 170, 20}, 12, grey), "nickName");
    layout.add(CellLayout::label(Rect{80, 54, 170, 18}, 12, grey), "likeLabel");
    auto select = layout.add(std::make_shared<UIButtonNoHight>(Rect{260, 22, 50, 36}), "selectBtn");
    b.action(cell, select, "selectAction:");
}

}  // namespace quorvi
