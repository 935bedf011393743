#pragma once

#include <memory>

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/LayoutBindings.h"

namespace platform {
class Button;
class GestureRecognizer;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class HairManCollectionViewCell;
class ReserveHairManListInfo;

class HairManCollectionViewCellDelegate {
  public:
    virtual ~HairManCollectionViewCellDelegate() = default;
    virtual void HairManCollectionCellImageBtnAction(HairManCollectionViewCell& cell) = 0;
};

// A stylist's tile in the booking's strip: the photo with the name over it, a marker and a
// background while chosen. A tap on the photo reports the tile.
class HairManCollectionViewCell : public platform::CollectionViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(HairManCollectionViewCell)

  public:
    static constexpr const char* kIdentifier = "HairManCollectionViewCell";

    HairManCollectionViewCell();
    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;

    void configWithInfo();
    void imageViewAction(platform::GestureRecognizer& sender);
    void imageBtnAction(platform::Button&) {}

    std::shared_ptr<ReserveHairManListInfo> info;
    std::weak_ptr<HairManCollectionViewCellDelegate> delegate;
    std::shared_ptr<platform::ImageView> imageView;
    std::shared_ptr<platform::ImageView> triImageView;
    std::shared_ptr<platform::ImageView> bgImageView;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Button> imageBtn;
    int cellRow = 0;
};

}  // namespace quorvi
