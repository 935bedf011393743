#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class SimpleCommentInfo;

// One review of the salon page: nickname, date and text. Every row is 80 points high.
class DetailCommentCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(DetailCommentCell)

  public:
    static constexpr const char* kIdentifier = "DetailCommentCell";

    static void bindings(platform::LayoutBindings& b);

    const std::shared_ptr<SimpleCommentInfo>& commentInfo() const { return commentInfo_; }
    // Keeps the review and fills the labels; the date shows its first 10 characters only.
    void setCommentInfo(std::shared_ptr<SimpleCommentInfo> info);

    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> timeLabel;
    std::shared_ptr<platform::Label> contentLabel;
    std::shared_ptr<platform::ImageView> contentImageView;

  private:
    std::shared_ptr<SimpleCommentInfo> commentInfo_;
};

}  // namespace quorvi
