#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"
#include "platform/ui/Geometry.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class GestureRecognizer;
class Label;
class ScrollView;
class TextField;
class View;
struct Notification;
}  // namespace platform

namespace quorvi {

class AddressInfo;
class ProvinceAndCityInfo;

// The form that adds a delivery address or edits one (and deletes the edited one). The region
// comes from the region chooser; the rest is typed. A successful save or delete pops the form a
// second after the answer, and the address list below reloads.
class AddAddressViewController : public BaseViewController {
    PLATFORM_CLASS(AddAddressViewController)

  public:
    static constexpr int kAdd = 10;
    static constexpr int kEdit = 11;
    // What the region chooser is told when this form opens it.
    static constexpr int kRegionChooserMode = 100;
    static constexpr int kOrdinaryAddress = 1;
    static constexpr int kDefaultAddress = 2;
    static constexpr size_t kZipCodeLength = 6;
    // How long the form takes to move above the keyboard and back.
    static constexpr double kKeyboardMove = 0.25;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void saveAction(platform::Button& sender);
    void setBtnAction(platform::Button& sender);
    void selectCityBtnAction(platform::Button& sender);
    void delAddressBtnAction(platform::Button& sender);

    // Whether the text is a mobile number the platform accepts.
    static bool checkUSPhoneNumber(const std::string& text);
    void configWithInfo(const std::shared_ptr<AddressInfo>& info);
    void saveAddressRequest();
    void delAddressRequest();

    // The region chooser's result: the record, the three names on the region label, and the
    // field's prompt cleared.
    void setAddressInfo(std::shared_ptr<ProvinceAndCityInfo> info) { addressInfo = std::move(info); }
    void chooseRegion(const std::shared_ptr<ProvinceAndCityInfo>& info);

    void keyboardWillShow(const platform::Notification& notification);
    void keyboardWillHide(const platform::Notification& notification);

    int fromWhich = 0;
    std::shared_ptr<AddressInfo> infos;
    std::shared_ptr<ProvinceAndCityInfo> addressInfo;
    int isDefaultAddress = kOrdinaryAddress;
    platform::Rect scrollViewFrame;

    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::TextField> consigneeText;
    std::shared_ptr<platform::TextField> telText;
    std::shared_ptr<platform::Label> selectedCityLabel;
    std::shared_ptr<platform::TextField> selectCityText;
    std::shared_ptr<platform::Button> selectCityBtn;
    std::shared_ptr<platform::TextField> detailAddressText;
    std::shared_ptr<platform::TextField> zipCodeText;
    std::shared_ptr<platform::Button> setBtn;
    std::shared_ptr<platform::Button> saveBtn;
    std::shared_ptr<platform::Button> delAddressBtn;
    std::shared_ptr<platform::View> maskView;
    std::shared_ptr<platform::View> navBgView;

  private:
    // The toast of the first check the form fails; none when it may be saved.
    std::optional<std::string> formProblem() const;
    void send(const platform::Json& parameters, const std::string& doneText);

    std::shared_ptr<platform::TextField> firstField_;
    bool keyboardShown_ = false;
};

}  // namespace quorvi
