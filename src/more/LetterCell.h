#pragma once

#include <memory>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class Message;

// A letter's row: the correspondent's picture and name, the title and text, and how long ago it
// came. Messages the customer wrote (type 2) use the second layout, the picture at the right.
class LetterCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(LetterCell)

  public:
    static constexpr const char* kIdentifier = "LetterCell";
    static constexpr const char* kOwnIdentifier = "LetterCellNormal";
    static constexpr const char* kLayout = "LetterCell";
    static constexpr double kHeight = 65;

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;
    // The title and the text joined by one blank.
    static std::string contentText(const Message& letter);
    void setLetter(const std::shared_ptr<Message>& letter);

    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::ImageView> avatarImageView;
    std::shared_ptr<platform::Label> contentLabel;
    std::shared_ptr<platform::Label> timeLabel;
};

}  // namespace quorvi
