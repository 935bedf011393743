/*
 * Fills a stylist row from one of two models and passes taps on its like icon to a weak delegate.
 * The views come from the "HairManListCell" layout, wired by name in bindings, or from ensureViews
 * when no layout filled them. setHairManInfo and setLikedHairManInfo each clear the other model,
 * so the row holds at most one. Only a row holding a ReserveHairManListInfo shows its like icon
 * and answers taps on it.
 */
#include "shell/HairManListCell.h"

#include "model/LikedHairManListInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

HairManListCell::HairManListCell() : TableViewCell(TableViewCellStyle::Default, kIdentifier) {}

void HairManListCell::bindings(LayoutBindings& b) {
    using S = HairManListCell;
    b.outlet("icon", &S::icon)
        .outlet("hairManName", &S::hairManName)
        .outlet("positionLabel", &S::positionLabel)
        .outlet("detailLabel", &S::detailLabel)
        .outlet("favourityIcon", &S::favourityIcon)
        .action("likeTapAction:", &S::likeTapAction);
}

// A row made without its layout still shows its texts.
void HairManListCell::ensureViews() {
    // The check on icon stands for all five views: they are made together, so an existing icon
    // means the others exist too.
    if (icon) return;
    icon = std::make_shared<ImageView>(Rect{10, 10, 80, 80});
    hairManName = CellLayout::label(Rect{100, 10, 150, 20}, 15, Color::black());
    positionLabel = CellLayout::label(Rect{100, 34, 150, 18}, 12, Color::rgb255(128, 128, 128));
    detailLabel = CellLayout::label(Rect{100, 56, 200, 36}, 12, Color::rgb255(128, 128, 128));
    favourityIcon = std::make_shared<ImageView>(Rect{280, 10, 30, 30});
    for (const std::shared_ptr<View>& view : std::initializer_list<std::shared_ptr<View>>{
             icon, hairManName, positionLabel, detailLabel, favourityIcon})
        contentView()->addSubview(view);
}

void HairManListCell::showTexts(const std::optional<std::string>& photo, const std::optional<std::string>& name,
                                const std::optional<std::string>& position,
                                const std::optional<std::string>& detail) {
    ensureViews();
    // The old picture is cleared first, so a reused row does not show the previous stylist while
    // the new photo loads. With no address, or an empty one, the icon stays blank.
    icon->setImage(nullptr);
    if (photo && !photo->empty()) WebImageLoader::shared().setImageWithURL(icon, *photo);
    // Missing texts show as empty, so a reused row never keeps its old text.
    hairManName->setText(name.value_or(""));
    positionLabel->setText(position.value_or(""));
    detailLabel->setText(detail.value_or(""));
}

void HairManListCell::setHairManInfo(std::shared_ptr<ReserveHairManListInfo> info) {
    hairManInfo = std::move(info);
    likedHairManInfo = nullptr;
    // A null info clears both models but leaves the views as they were.
    if (!hairManInfo) return;
    showTexts(hairManInfo->iconURLstr, hairManInfo->hairManName, hairManInfo->positionName, hairManInfo->detail);
    // Alpha and interaction are set again each time, because a row last used for a liked stylist
    // had both switched off.
    favourityIcon->setAlpha(1);
    favourityIcon->setUserInteractionEnabled(true);
    // Only isFavoured exactly 1 shows the liked picture; 0 and any other value show the not-liked
    // one.
    favourityIcon->setImage(Image::named(hairManInfo->isFavoured == 1 ? kLikedIcon : kNotLikedIcon));
}

void HairManListCell::setLikedHairManInfo(std::shared_ptr<LikedHairManListInfo> info) {
    likedHairManInfo = std::move(info);
    hairManInfo = nullptr;
    if (!likedHairManInfo) return;
    showTexts(likedHairManInfo->iconURLstr, likedHairManInfo->hairManName, likedHairManInfo->positionName,
              likedHairManInfo->detail);
    // Hidden by alpha and made untappable: the liked stylists' list has no like button.
    favourityIcon->setAlpha(0);
    favourityIcon->setUserInteractionEnabled(false);
}

void HairManListCell::likeTapAction(GestureRecognizer&) {
    // A row holding a liked stylist, or nothing at all, ignores taps.
    if (!hairManInfo) return;
    // If the weak delegate is gone, the tap is dropped. The row itself is passed so the listener
    // can read hairManInfo.
    if (auto listener = delegate.lock()) listener->hairManListCellLikeTapAction(*this);
}

// Photo left; name, position and description; the like icon at the top right.
PLATFORM_LAYOUT(void, "HairManListCell", b) {
    // The frames match those in ensureViews, and the row does not highlight when selected.
    auto cell = b.top(std::make_shared<HairManListCell>());
    cell->setFrame(Rect{0, 0, 320, HairManListCell::kRowHeight});
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(std::make_shared<ImageView>(Rect{10, 10, 80, 80}), "icon");
    layout.add(CellLayout::label(Rect{100, 10, 150, 20}, 15, Color::black()), "hairManName");
    layout.add(CellLayout::label(Rect{100, 34, 150, 18}, 12, grey), "positionLabel");
    // The description wraps to at most two lines.
    layout.add(CellLayout::label(Rect{100, 56, 200, 36}, 12, grey), "detailLabel")->setNumberOfLines(2);
    auto like = layout.add(std::make_shared<ImageView>(Rect{280, 10, 30, 30}), "favourityIcon");
    like->setUserInteractionEnabled(true);
    auto tap = std::make_shared<TapGestureRecognizer>();
    like->addGestureRecognizer(tap);
    // Links the icon's tap to the "likeTapAction:" action registered in bindings.
    b.action(cell, tap, "likeTapAction:");
}

}  // namespace quorvi
