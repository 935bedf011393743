#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class Message;

// A tip-off's row: "爆料：" and the merchant, the text sent, and how long ago.
class BreakNewsCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(BreakNewsCell)

  public:
    static constexpr const char* kIdentifier = "BreakNewsCell";
    static constexpr double kHeight = 115;

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;
    void setMessage(const std::shared_ptr<Message>& message);

    std::weak_ptr<Message> message;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> shopLabel;
    std::shared_ptr<platform::Label> contentLabel;
    std::shared_ptr<platform::Label> timeLabel;
    std::shared_ptr<platform::ImageView> avatarImageView;
};

}  // namespace quorvi
