#pragma once

#include <memory>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
}

namespace quorvi {

// The coupon's picture at the top of its page; the page gives the picture its frame.
class GroupPurchaseDetailImageCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(GroupPurchaseDetailImageCell)

  public:
    static constexpr const char* kIdentifier = "GroupPurchaseDetailImageCell";
    static constexpr const char* kPlaceholderPicture = "coupon_pic_bg.png";

    static void bindings(platform::LayoutBindings& b);
    // Loads the picture when the text is a web address; otherwise sets nothing.
    void configCell(const std::string& pictureAddress);
    static bool isWebAddress(const std::string& text);

    std::shared_ptr<platform::ImageView> image;
};

}  // namespace quorvi
