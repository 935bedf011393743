#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class PageControl;
class ScrollView;
}  // namespace platform

namespace quorvi {

class GroupPurchaseNewDetailImageCellDelegate;

// Row 0 of the deal detail: the deal's pictures as a pager with page dots. The owner fills it,
// turns it from its own timer and opens the photo book when a picture is tapped.
class GroupPurchaseNewDetailImageCell : public platform::TableViewCell,
                                        public platform::LayoutOwner,
                                        public virtual platform::ScrollViewDelegate {
    PLATFORM_CLASS(GroupPurchaseNewDetailImageCell)

  public:
    static constexpr const char* kIdentifier = "GroupPurchaseNewDetailImageCell";
    // Pages and the swipe reading are this wide.
    static constexpr double kPageWidth = 320;
    static constexpr const char* kPlaceholderPicture = "partner_detail_pic@2x.png";

    static void bindings(platform::LayoutBindings& b);

    // One page per picture address.
    void configCellWithData(const std::vector<std::string>& pictures);
    // One picture over the whole row, without pager behaviour.
    void configcellWithDefaultImage(const std::string& picture);
    // Shows page sliderIndex (back to the first after the last), then moves the index on.
    void pageTurn();
    // A swipe makes the page in view the one the next turn shows.
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;
    // A tap on a page: the owner opens the photo book on every picture.
    void photoBook();

    const std::vector<std::string>& adArray() const { return adArray_; }
    int sliderIndex() const { return sliderIndex_; }

    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::PageControl> pageControl;
    std::shared_ptr<platform::ImageView> image;
    std::shared_ptr<platform::ImageView> flowBgImageView;
    // The owner; not owned.
    std::weak_ptr<GroupPurchaseNewDetailImageCellDelegate> delegate;

  private:
    std::vector<std::string> adArray_;
    int sliderIndex_ = 0;
};

}  // namespace quorvi
