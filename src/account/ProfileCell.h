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

class LoginInfo;

// The header row of the older My screen: avatar, name with gender icon, level, honour and region,
// and the button that opens the older profile form.
class ProfileCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(ProfileCell)

  public:
    static constexpr const char* kIdentifier = "ProfileCell";

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;

    void setLoginInfo(const std::shared_ptr<LoginInfo>& info);
    void setUserName(const std::string& name);

    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> levelLabel;
    std::shared_ptr<platform::Label> cityLabel;
    std::shared_ptr<platform::Label> hornorLabel;
    std::shared_ptr<platform::Button> editButton;
    std::shared_ptr<platform::ImageView> genderImageView;
    std::shared_ptr<platform::ImageView> avatarImageView;
};

}  // namespace quorvi
