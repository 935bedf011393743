/*
 * Shows one 85×90 stylist tile, with a marker and a background while the stylist is chosen.
 * bindings ties the outlets and actions to the layout defined at the end of the file.
 * awakeFromLayout hides the chosen-state views and lets the photo take touches. configWithInfo
 * fills the tile from info each time the cell is used. A tap on the photo reaches imageViewAction,
 * which reports the tile to the weakly held delegate.
 */
#include "salon/HairManCollectionViewCell.h"

#include "model/ReserveHairManListInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TapGestureRecognizer.h"

using namespace platform;

namespace quorvi {

// 85×90 is the same size as the chosen background in the layout.
HairManCollectionViewCell::HairManCollectionViewCell() : CollectionViewCell(Rect{0, 0, 85, 90}) {}

void HairManCollectionViewCell::bindings(LayoutBindings& b) {
    using S = HairManCollectionViewCell;
    b.outlet("imageView", &S::imageView)
        .outlet("triImageView", &S::triImageView)
        .outlet("bgImageView", &S::bgImageView)
        .outlet("nameLabel", &S::nameLabel)
        .outlet("imageBtn", &S::imageBtn)
        .action("imageViewAction:", &S::imageViewAction)
        .action("imageBtnAction:", &S::imageBtnAction);
}

void HairManCollectionViewCell::awakeFromLayout() {
    // The marker and background stay hidden until configWithInfo sees isSelected equal to 1.
    triImageView->setHidden(true);
    bgImageView->setHidden(true);
    // Without user interaction the photo's tap recognizer would get no touches.
    imageView->setUserInteractionEnabled(true);
}

void HairManCollectionViewCell::imageViewAction(GestureRecognizer&) {
    // With no live delegate the tap does nothing.
    if (auto listener = delegate.lock()) listener->HairManCollectionCellImageBtnAction(*this);
}

void HairManCollectionViewCell::configWithInfo() {
    // The placeholder goes in first, so a reused cell never keeps the previous stylist's photo
    // while the new one loads or when the URL is missing or empty.
    imageView->setImage(Image::named("thumbnail_default"));
    // With no info, only the photo is reset. The name, marker and background keep whatever the
    // cell's last use left.
    if (!info) return;
    if (info->iconURLstr && !info->iconURLstr->empty())
        WebImageLoader::shared().setImageWithURL(imageView, *info->iconURLstr);
    nameLabel->setText(info->hairManName.value_or(""));
    // Only exactly 1 counts as chosen. 0 or any other value hides both chosen-state views.
    triImageView->setHidden(info->isSelected != 1);
    bgImageView->setHidden(info->isSelected != 1);
}

// The chosen background, the photo with the name along its foot, the marker at the top right.
PLATFORM_LAYOUT(void, "HairManCollectionViewCell", b) {
    auto cell = b.top(std::make_shared<HairManCollectionViewCell>());
    auto add = [&](const std::shared_ptr<View>& view, const char* outlet, const std::shared_ptr<View>& into) {
        into->addSubview(view);
        b.outlet(cell, outlet, view);
    };
    auto background = std::make_shared<ImageView>(Rect{0, 0, 85, 90});
    background->setImage(Image::named("selfsever_hairman_selected_bg"));
    add(background, "bgImageView", cell->contentView());
    auto photo = std::make_shared<ImageView>(Rect{5, 5, 75, 80});
    add(photo, "imageView", cell->contentView());
    // At y = 60 the name covers the lowest 20 points of the 80-point photo.
    auto name = std::make_shared<Label>(Rect{0, 60, 75, 20});
    name->setFont(Font::systemFont(12));
    name->setTextAlignment(TextAlignment::Center);
    name->setBackgroundColor(Color::white(0, 0.4));
    name->setTextColor(Color::white());
    // The name is part of the photo: a touch on it is a touch on the photo.
    name->setUserInteractionEnabled(true);
    // The label is a subview of the photo, so its frame is in the photo's coordinates.
    add(name, "nameLabel", photo);
    auto marker = std::make_shared<ImageView>(Rect{65, 0, 20, 20});
    marker->setImage(Image::named("selfsever_hairman_selected"));
    add(marker, "triImageView", cell->contentView());
    auto button = std::make_shared<Button>(Rect{0, 0, 0, 0});
    add(button, "imageBtn", cell->contentView());
    b.action(cell, button, "imageBtnAction:");
    // This recognizer on the photo is what fires imageViewAction.
    auto tap = std::make_shared<TapGestureRecognizer>();
    photo->addGestureRecognizer(tap);
    b.action(cell, tap, "imageViewAction:");
}

}  // namespace quorvi
