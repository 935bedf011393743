#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class Message;

// One speech bubble of the conversation, on the customer's side (right) or the correspondent's
// (left). Sides alternate in the order cells are filled, across every cell of the application.
class LetterDetailCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(LetterDetailCell)

  public:
    static constexpr const char* kIdentifier = "LetterDetailCell";
    static constexpr const char* kSampleText = "你好啊，你好啊你好啊，你好啊你好啊，你好啊你好啊，你好啊";
    static constexpr const char* kSampleTime = "2012-12-12 12:12";
    static constexpr double kTextWidth = 220;

    static void bindings(platform::LayoutBindings& b);
    // 1: the customer's own side, 0 the correspondent's; every fill flips it first.
    static int side();
    static void resetSide();

    // The sample text replaces the message's, then the bubble is laid out on the next side.
    void setLetters(Message& message);
    static double calculeteHeightForMessage(Message& message);

    std::shared_ptr<platform::Button> avatarButton;
    std::shared_ptr<platform::ImageView> bgImageView;
    std::shared_ptr<platform::Label> timeLabel;
    std::shared_ptr<platform::Label> contentLabel;
};

}  // namespace quorvi
