/*
 * A tappable stylist tile for the salon's booking. setInfo fills the picture, name, age and city
 * and clears the mark; the mark's visibility is the tile's chosen state, and setMarked keeps the
 * button's selected state in step with it. The layout builds the tile's views and binds them as
 * outlets; its inner button is wired to choseAction but takes no touches, so a tap lands on the
 * tile itself.
 */
#include "salon/HairManView.h"

#include "model/ReserveHairManListInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

// The tile is its own button, sized to the 94 by 124 tile.
HairManView::HairManView() : Button(Rect{0, 0, kTileWidth, kTileHeight}) {}

void HairManView::bindings(LayoutBindings& b) {
    using S = HairManView;
    b.outlet("icon", &S::icon)
        .outlet("choseIcon", &S::choseIcon)
        .outlet("name", &S::name)
        .outlet("age", &S::age)
        .outlet("city", &S::city)
        .outlet("choseBtn", &S::choseBtn)
        .action("choseAction:", &S::choseAction);
}

void HairManView::setInfo(std::shared_ptr<ReserveHairManListInfo> record) {
    info = std::move(record);
    name->setText(info ? info->hairManName.value_or("") : "");
    // The tile reads as its stylist.
    setAccessibilityLabel(name->text());
    age->setText("22岁");
    city->setText("XXX");
    // The local picture shows first and stays when there is no URL or it is empty; otherwise the
    // loader takes over from it.
    icon->setImage(Image::named("mine_pic_bg.png"));
    if (info && info->iconURLstr && !info->iconURLstr->empty())
        WebImageLoader::shared().setImageWithURL(icon, *info->iconURLstr);
    // A tile given a new stylist starts unmarked.
    setMarked(false);
}

bool HairManView::isMarked() const {
    // The mark's visibility is the only stored chosen state.
    return !choseIcon->isHidden();
}

void HairManView::setMarked(bool marked) {
    choseIcon->setHidden(!marked);
    setSelected(marked);
}

void HairManView::choseAction(Button&) {
    // Toggles first, then calls the delegate only if it is still alive; the delegate is weak, so
    // the tile never keeps its screen alive.
    setMarked(!isMarked());
    if (auto listener = delegate.lock()) listener->hairManViewClick();
}

// The picture on top with the mark in its corner, the name below it, age and city on the last
// line. The tile's button lies behind the labels and takes no touches: a tap on the tile is
// the screen's.
PLATFORM_LAYOUT(void, "HairManView", b) {
    // The top view is the tile itself, so each outlet below is set on it.
    auto tile = b.top(std::make_shared<HairManView>());
    auto add = [&](const std::shared_ptr<View>& view, const char* outlet) {
        tile->addSubview(view);
        b.outlet(tile, outlet, view);
    };
    auto button = std::make_shared<Button>(Rect{0, 0, HairManView::kTileWidth, HairManView::kTileHeight});
    // Touches pass through this button to the tile, so it never takes a tap itself.
    button->setUserInteractionEnabled(false);
    add(button, "choseBtn");
    b.action(tile, button, "choseAction:");
    add(std::make_shared<ImageView>(Rect{7, 0, 80, 80}), "icon");
    auto name = CellLayout::label(Rect{0, 84, HairManView::kTileWidth, 18}, 13, Color::black());
    name->setTextAlignment(TextAlignment::Center);
    add(name, "name");
    const Color grey = Color::rgb255(128, 128, 128);
    add(CellLayout::label(Rect{4, 104, 40, 18}, 11, grey), "age");
    add(CellLayout::label(Rect{48, 104, 46, 18}, 11, grey), "city");
    // The mark sits in the picture's lower right: it ends at 65 + 22 = 87 and 51 + 22 = 73, inside
    // the picture's 7 to 87 by 0 to 80.
    auto mark = std::make_shared<ImageView>(Rect{65, 51, 22, 22});
    mark->setImage(Image::named("reserve_chose_mark"));
    mark->setHidden(true);
    add(mark, "choseIcon");
}

}  // namespace quorvi
