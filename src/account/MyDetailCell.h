#pragma once

#include <memory>
#include <string>

#include "account/MyDetailCellDelegate.h"
#include "platform/kits/ImagePickerController.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class Image;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class LoginInfo;

// An older header row for the My tab with its own avatar change: the user picks a photo from the
// album or the camera and it is uploaded at once. No screen shows it.
class MyDetailCell : public platform::TableViewCell,
                     public platform::LayoutOwner,
                     public platform::ActionSheetDelegate,
                     public platform::ImagePickerControllerDelegate {
    PLATFORM_CLASS(MyDetailCell)

  public:
    static constexpr const char* kIdentifier = "MyDetailCell";
    enum class PhotoSource { Library, Camera };

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;

    void setLoginInfo(const std::shared_ptr<LoginInfo>& info);
    void setUserName(const std::string& name);

    // Offers the album and the camera.
    void updateAvatar();
    void clickedButtonAtIndex(platform::ActionSheet& actionSheet, int buttonIndex) override;
    void pickPhotoFrom(PhotoSource source);
    void showSourceUnavailable(PhotoSource source);
    // The photo picker's answers.
    void imagePickerControllerDidFinishPickingImage(const std::shared_ptr<platform::Image>& image);
    void imagePickerControllerDidCancel();
    void didFinishPickingImage(platform::ImagePickerController& picker, const std::shared_ptr<platform::Image>& image,
                               const platform::Json& editingInfo) override;
    void imagePickerControllerDidCancel(platform::ImagePickerController& picker) override;
    // Uploads the avatar picture shown; nothing without one.
    void updateAction(platform::Button* sender = nullptr);

    void showLoadingViewWithMessage(const std::string& message);
    void hideLoadingView();
    void showAlertWithTitle(const std::string& title, const std::string& message);

    std::shared_ptr<MyDetailCellDelegate> delegate;

    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> cityLabel;
    std::shared_ptr<platform::Label> levelLabel;
    std::shared_ptr<platform::Label> hornorLabel;
    std::shared_ptr<platform::Label> alertLabel1;
    std::shared_ptr<platform::Label> alertLabel2;
    std::shared_ptr<platform::ImageView> genderImageView;
    std::shared_ptr<platform::ImageView> avatarImageView;
    std::shared_ptr<platform::ImageView> alertImageView1;
    std::shared_ptr<platform::ImageView> alertImageView2;
    std::shared_ptr<platform::Button> vipBtn;
    std::shared_ptr<platform::Button> commentBtn;
    std::shared_ptr<platform::Button> buyBtn;
    std::shared_ptr<platform::Button> likeBtn;
};

}  // namespace quorvi
