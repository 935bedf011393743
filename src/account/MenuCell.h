#pragma once

#include <memory>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

// A row of the older My screen's menu groups: icon, title, a detail text or a count badge just
// after the title, an arrow, and a rounded highlight background placed by the row's position in
// its group.
class MenuCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(MenuCell)

  public:
    static constexpr const char* kIdentifier = "MenuCell";
    enum Position { Single = 0, Top = 1, Middle = 2, Bottom = 3 };

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;

    void setItemName(const std::string& name);
    // "99+" above 99; hidden for 0 and below; never narrower than high.
    void setNewCount(int count);
    void setPosition(int position);
    void setHighlighted(bool highlighted, bool animated = false) override;

    // The arrow picture turned by `radians` (the pocket row's a quarter turn while expanded), at once.
    void setArrowTurn(double radians);

    // The highlight background shows only while the row is highlighted; shared with DetailCell.
    static void showHighlight(platform::View& background, bool highlighted, bool animated);
    // That background as the layouts make it: hidden until a touch.
    static std::shared_ptr<platform::ImageView> highlightBackground();

    std::shared_ptr<platform::ImageView> iconImageView;
    std::shared_ptr<platform::Label> itemNameLabel;
    std::shared_ptr<platform::Label> detailLabel;
    std::shared_ptr<platform::ImageView> arrawImageView;
    std::shared_ptr<platform::ImageView> bgImageView;
    std::shared_ptr<platform::Button> detailButton;
};

}  // namespace quorvi
