#pragma once

#include <memory>

#include "account/NewProfileCellDelegate.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

// The My tab's header row: avatar, nickname, gender icon, level and, for subscribers of the
// regional carrier, a panel with points, phone-bill balance and mobile data. Its edit and points
// buttons go to the delegate; the screen fills the views.
class NewProfileCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(NewProfileCell)

  public:
    static constexpr const char* kIdentifier = "NewProfileCell";

    static void bindings(platform::LayoutBindings& b);

    void editPersonInfo(platform::Button& sender);
    void showMDetail(platform::Button& sender);

    std::shared_ptr<platform::Label> scoreLabel;
    std::shared_ptr<platform::View> corviaShowView;
    std::shared_ptr<platform::ImageView> personImageView;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> levelLabel;
    std::shared_ptr<platform::Label> wealthLabel;
    std::shared_ptr<platform::Label> cityLabel;
    std::shared_ptr<platform::ImageView> sexImage;
    std::shared_ptr<platform::ImageView> levelImageView;
    std::shared_ptr<platform::Label> telLabel;
    std::shared_ptr<platform::Label> chinaMobelLevelLabel;
    std::shared_ptr<platform::Label> chinaMobelBond;
    std::shared_ptr<platform::Label> MLabel;
    std::shared_ptr<platform::Label> FeeLabel;
    std::shared_ptr<platform::Label> GPRSLabel;
    std::weak_ptr<NewProfileCellDelegate> delegate;
};

}  // namespace quorvi
