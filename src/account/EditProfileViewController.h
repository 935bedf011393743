#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/EditProfileViewControllerDelegate.h"
#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"
#include "platform/ui/TextFieldDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ImageView;
class PickerView;
class ScrollView;
class TextField;
class View;
struct Notification;
}  // namespace platform

namespace quorvi {

class CityInfo;
class ConsumerInfo;
class ProvinceInfo;

// The older all-in-one profile form: nickname typed, sex, province and city chosen on pickers that
// come up in place of the keyboard. Saving sends the whole profile; the form then tells its
// delegate and pops. Only the older My screen opens it.
class EditProfileViewController : public BaseViewController,
                                  public platform::PickerViewDataSource,
                                  public platform::PickerViewDelegate,
                                  public platform::TextFieldDelegate {
    PLATFORM_CLASS(EditProfileViewController)

  public:
    static constexpr double kArrowTurnDuration = 0.4;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void initSubviews();

    int numberOfComponentsInPickerView(platform::PickerView& pickerView) override;
    int numberOfRowsInComponent(platform::PickerView& pickerView, int component) override;
    std::string titleForRow(platform::PickerView& pickerView, int row, int component) override;
    void didSelectRow(platform::PickerView& pickerView, int row, int component) override;

    void textFieldDidBeginEditing(platform::TextField& textField) override;
    bool shouldChangeCharactersInRange(platform::TextField& textField, platform::TextRange range,
                                       const std::string& string) override;

    void keyboardWillHide(const platform::Notification& notification);
    // A half turn from wherever the picture stands.
    void rotateView(platform::View& view);

    void doneAction(platform::Button& sender);
    void submitAction(platform::Button& sender);
    void changePasswordAction(platform::Button& sender);
    // The profile save; the argument is not used.
    void uploadWithFileID(const std::string& fileId);

    std::shared_ptr<ConsumerInfo> consumerInfo;
    std::weak_ptr<EditProfileViewControllerDelegate> mDelegate;
    std::vector<std::shared_ptr<ProvinceInfo>> provinceArray;
    std::vector<std::shared_ptr<CityInfo>> cityArray;

    std::shared_ptr<platform::TextField> nameField;
    std::shared_ptr<platform::TextField> provinceField;
    std::shared_ptr<platform::TextField> cityField;
    std::shared_ptr<platform::TextField> genderField;
    std::shared_ptr<platform::ImageView> provinceRotateView;
    std::shared_ptr<platform::ImageView> cityRotateView;
    std::shared_ptr<platform::ImageView> genderRotateView;
    std::shared_ptr<platform::ScrollView> mScrollView;
    std::shared_ptr<platform::View> toolBar;
    std::shared_ptr<platform::PickerView> pickerView;
    std::shared_ptr<platform::PickerView> genderPickerView;

  private:
    std::shared_ptr<ProvinceInfo> provinceAt(int row) const;
    std::shared_ptr<CityInfo> cityAt(int row) const;

    // The arrow of the picker field being edited; turned back when the keyboard goes or another
    // field begins editing.
    std::shared_ptr<platform::View> turnedArrow_;
};

}  // namespace quorvi
