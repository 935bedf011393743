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

// A menu row of the My tab: icon, title, a count badge and a bottom line.
class MyListCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(MyListCell)

  public:
    static constexpr const char* kIdentifier = "MyListCell";

    static void bindings(platform::LayoutBindings& b);

    // The count on the second badge: "99+" from 100 on, hidden at 0 or less; a short count
    // gives a square badge, a longer one a wider badge.
    void setNewCount(int count);

    std::shared_ptr<platform::ImageView> iconImageView;
    std::shared_ptr<platform::Label> despLabel;
    std::shared_ptr<platform::ImageView> alertImageView;
    std::shared_ptr<platform::Button> loadBtn;
    std::shared_ptr<platform::Label> noticeNumLabel;
    std::shared_ptr<platform::Button> detailButton;
    std::shared_ptr<platform::ImageView> despLine;
};

}  // namespace quorvi
