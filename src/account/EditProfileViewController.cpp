/*
 * Edits the logged-in customer's nickname, sex, province and city and posts them as
 * UpdateCustomerInfo. initSubviews fills the fields from the current login and the region
 * database, selecting the matching rows of a two-column region picker; a province choice reloads
 * the city column. Sex and region are chosen only through pickers shown in place of the keyboard,
 * each field with an arrow half-turned while its picker is up, tracked in turnedArrow_. A
 * successful upload tells mDelegate and pops; the password button sets a user default and pushes
 * the code form.
 */
#include "account/EditProfileViewController.h"

#include "account/VerficationCodeViewController.h"

#include "model/CityInfo.h"
#include "model/ConsumerInfo.h"
#include "model/LoginInfo.h"
#include "model/ProvinceInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "service/APIClient.h"
#include "service/DataSource.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/HalfTurn.h"

using namespace platform;

namespace quorvi {

namespace {

// Texts of the sex field and of the sex picker's rows; row 0 is kMale and row 1 kFemale
// throughout.
constexpr const char* kMale = "男";
constexpr const char* kFemale = "女";
// Column indices of the region picker.
constexpr int kProvinceComponent = 0;
constexpr int kCityComponent = 1;

// Codes are compared as numbers through intValueOfText, not as strings; a missing code is passed
// as empty text.
int codeNumber(const std::optional<std::string>& code) {
    return intValueOfText(code.value_or(""));
}

// A missing database gives an empty list, which leaves the city column with only its placeholder
// row.
std::vector<std::shared_ptr<CityInfo>> citiesOf(const std::string& provinceCode) {
    auto database = DataSource::sharedInstance();
    return database ? database->getCityArrayWithProvinceId(provinceCode) : std::vector<std::shared_ptr<CityInfo>>{};
}

}  // namespace

void EditProfileViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("nameField", &EditProfileViewController::nameField)
        .outlet("provinceField", &EditProfileViewController::provinceField)
        .outlet("cityField", &EditProfileViewController::cityField)
        .outlet("genderField", &EditProfileViewController::genderField)
        .outlet("provinceRotateView", &EditProfileViewController::provinceRotateView)
        .outlet("cityRotateView", &EditProfileViewController::cityRotateView)
        .outlet("genderRotateView", &EditProfileViewController::genderRotateView)
        .outlet("mScrollView", &EditProfileViewController::mScrollView)
        .outlet("toolBar", &EditProfileViewController::toolBar)
        .outlet("pickerView", &EditProfileViewController::pickerView)
        .outlet("genderPickerView", &EditProfileViewController::genderPickerView)
        .action("doneAction:", &EditProfileViewController::doneAction)
        .action("submitAction:", &EditProfileViewController::submitAction)
        .action("changePasswordAction:", &EditProfileViewController::changePasswordAction);
}

// The keyboard-hide observer holds the screen weakly, so a hide after the screen is gone does
// nothing.
void EditProfileViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    initSubviews();
    auto self = sharedAs<EditProfileViewController>();
    std::weak_ptr<EditProfileViewController> weakSelf = self;
    NotificationCenter::defaultCenter().addObserver(self, Keyboard::WillHideNotification,
                                                    [weakSelf](const Notification& note) {
                                                        if (auto strong = weakSelf.lock()) strong->keyboardWillHide(note);
                                                    });
}

void EditProfileViewController::initSubviews() {
    // Without a login the name is empty, and the code below falls back to the first province and
    // city.
    auto login = AppDelegate::currentLogin();
    nameField->setText(login ? login->nickName.value_or("") : "");

    // The screen is data source and delegate of both pickers and text-field delegate of all four
    // fields; the callbacks tell the pickers apart by address.
    auto pickers = sharedAs<EditProfileViewController>();
    for (const auto& picker : {pickerView, genderPickerView}) {
        picker->setDataSource(std::static_pointer_cast<PickerViewDataSource>(pickers));
        picker->setDelegate(std::static_pointer_cast<PickerViewDelegate>(pickers));
    }
    // Both region fields share one picker, so editing either shows province and city columns
    // together.
    provinceField->setInputView(pickerView);
    cityField->setInputView(pickerView);
    genderField->setInputView(genderPickerView);
    for (const auto& field : {nameField, provinceField, cityField, genderField}) {
        // The name field keeps the plain keyboard without the done bar; the three choice fields
        // get the bar whose button resigns them.
        if (field != nameField) field->setInputAccessoryView(toolBar);
        field->setDelegate(std::static_pointer_cast<TextFieldDelegate>(pickers));
    }

    // The same sex codes as the other profile screens: 1 is female, anything else male.
    const bool female = login && login->gender == 1;
    // Row 1 of the sex picker is the female row, as titleForRow has it.
    genderField->setText(female ? kFemale : kMale);
    genderPickerView->selectRow(female ? 1 : 0, 0, false);

    auto database = DataSource::sharedInstance();
    provinceArray = database ? database->getProvinceArray() : std::vector<std::shared_ptr<ProvinceInfo>>{};
    // Ends as the numeric code the cities are loaded with: the login's matching province, else the
    // first in the list, else 0.
    int province = 0;
    bool matched = false;
    if (login && !login->provinceCode.value_or("").empty()) {
        for (size_t row = 0; row < provinceArray.size(); ++row) {
            // The first province whose code equals the login's wins and the loop stops.
            if (codeNumber(provinceArray[row]->provinceCode()) != codeNumber(login->provinceCode)) continue;
            pickerView->selectRow(static_cast<int>(row), kProvinceComponent, false);
            provinceField->setText(provinceArray[row]->provinceName.value_or(""));
            province = codeNumber(provinceArray[row]->provinceCode());
            matched = true;
            break;
        }
    }
    // Without a match the field shows the first province, and no row is selected in the picker
    // here.
    if (!matched && !provinceArray.empty()) {
        provinceField->setText(provinceArray.front()->provinceName.value_or(""));
        province = codeNumber(provinceArray.front()->provinceCode());
    }

    // The numeric code goes back to text for the lookup; with no provinces at all the lookup is
    // made with "0".
    cityArray = citiesOf(std::to_string(province));
    // Reloaded before the city selection, so the city column has its new row count when a row is
    // selected in it.
    pickerView->reloadAllComponents();
    matched = false;
    if (login && !login->cityCode.value_or("").empty()) {
        for (size_t row = 0; row < cityArray.size(); ++row) {
            // This loop does not stop at a match, so when several cities match, the last one is
            // selected and shown.
            if (codeNumber(cityArray[row]->cityCode()) != codeNumber(login->cityCode)) continue;
            pickerView->selectRow(static_cast<int>(row), kCityComponent, false);
            cityField->setText(cityArray[row]->cityName.value_or(""));
            matched = true;
        }
    }
    // Without a matching city the field shows the first city of the province.
    if (!matched && !cityArray.empty()) cityField->setText(cityArray.front()->cityName.value_or(""));
}

// A negative or too-large row, such as the placeholder row of an empty list, gives nullptr here
// and in cityAt.
std::shared_ptr<ProvinceInfo> EditProfileViewController::provinceAt(int row) const {
    return row >= 0 && static_cast<size_t>(row) < provinceArray.size() ? provinceArray[static_cast<size_t>(row)]
                                                                       : nullptr;
}

std::shared_ptr<CityInfo> EditProfileViewController::cityAt(int row) const {
    return row >= 0 && static_cast<size_t>(row) < cityArray.size() ? cityArray[static_cast<size_t>(row)] : nullptr;
}

int EditProfileViewController::numberOfComponentsInPickerView(PickerView& picker) {
    // The region picker has province and city columns; the sex picker has one.
    return &picker == pickerView.get() ? 2 : 1;
}

// An empty list still shows one empty row.
int EditProfileViewController::numberOfRowsInComponent(PickerView& picker, int component) {
    // The sex picker always has two rows, male then female.
    if (&picker != pickerView.get()) return 2;
    const size_t count = component == kProvinceComponent ? provinceArray.size() : cityArray.size();
    // Example: with no cities, max(1, 0) gives the city column 1 row, whose title is empty because
    // cityAt(0) is nullptr.
    return std::max(1, static_cast<int>(count));
}

std::string EditProfileViewController::titleForRow(PickerView& picker, int row, int component) {
    // Any row other than 0 on the sex picker reads 女.
    if (&picker != pickerView.get()) return row == 0 ? kMale : kFemale;
    if (component == kProvinceComponent) {
        auto province = provinceAt(row);
        return province ? province->provinceName.value_or("") : "";
    }
    auto city = cityAt(row);
    return city ? city->cityName.value_or("") : "";
}

void EditProfileViewController::didSelectRow(PickerView& picker, int row, int component) {
    if (&picker != pickerView.get()) {
        genderField->setText(row == 0 ? kMale : kFemale);
        return;
    }
    // A province choice reloads the city column from the database, moves it to row 0 and shows
    // that city, so the two fields never pair a province with another province's city.
    if (component == kProvinceComponent) {
        auto province = provinceAt(row);
        // The placeholder row of an empty province list changes nothing.
        if (!province) return;
        provinceField->setText(province->provinceName.value_or(""));
        cityArray = citiesOf(province->provinceCode());
        pickerView->reloadComponent(kCityComponent);
        pickerView->selectRow(0, kCityComponent, false);
        cityField->setText(cityArray.empty() ? "" : cityArray.front()->cityName.value_or(""));
        return;
    }
    auto city = cityAt(row);
    // The placeholder row of an empty city column clears the city field.
    cityField->setText(city ? city->cityName.value_or("") : "");
}

void EditProfileViewController::textFieldDidBeginEditing(TextField& field) {
    std::shared_ptr<View> arrow;
    if (&field == provinceField.get()) arrow = provinceRotateView;
    if (&field == cityField.get()) arrow = cityRotateView;
    if (&field == genderField.get()) arrow = genderRotateView;
    // Beginning again on the field whose arrow is already turned, or moving between fields without
    // arrows, leaves the arrows alone.
    if (arrow == turnedArrow_) return;
    // Going from one field to another keeps the keyboard up, so no hide turns the arrow of the
    // picker that just went away: turn it back here, or it would point up over a closed field.
    if (turnedArrow_) rotateView(*turnedArrow_);
    turnedArrow_ = arrow;
    if (turnedArrow_) rotateView(*turnedArrow_);
}

// The pickers set the three choice fields; only the name is typed.
bool EditProfileViewController::shouldChangeCharactersInRange(TextField& field, TextRange, const std::string&) {
    return &field == nameField.get();
}

// The keyboard goes once its field has already given up the focus: the arrow turned when that
// field began editing is the one turned back.
void EditProfileViewController::keyboardWillHide(const Notification&) {
    // A hide with no arrow turned, as after editing the name, does nothing.
    if (!turnedArrow_) return;
    rotateView(*turnedArrow_);
    // Cleared so the next field that begins editing turns its own arrow rather than comparing
    // against this one.
    turnedArrow_.reset();
}

void EditProfileViewController::rotateView(View& view) {
    // The calls come in pairs through turnedArrow_: one turns an arrow up, the next turns it back.
    turnOnByHalfTurn(view, kArrowTurnDuration);
}

void EditProfileViewController::doneAction(Button&) {
    // Resigning all three choice fields puts away whichever picker is up; the keyboard-hide
    // notification then turns its arrow back.
    cityField->resignFirstResponder();
    provinceField->resignFirstResponder();
    genderField->resignFirstResponder();
}

void EditProfileViewController::submitAction(Button&) {
    uploadWithFileID("");
}

void EditProfileViewController::uploadWithFileID(const std::string&) {
    auto login = AppDelegate::currentLogin();
    // The region is read from the pickers' selected rows, not from the field texts; an
    // out-of-range row sends "0", while a city without a code sends empty text.
    auto province = provinceAt(pickerView->selectedRowInComponent(kProvinceComponent));
    auto city = cityAt(pickerView->selectedRowInComponent(kCityComponent));
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    // The stored password of the current login goes with the update; without a login it is empty.
    parameters["password"] = login ? login->passWord.value_or("") : "";
    parameters["nickname"] = nameField->text();
    // Sex is sent as "1" for 女 and "2" for anything else; initSubviews reads 1 as female.
    parameters["sex"] = genderField->text() == kFemale ? "1" : "2";
    parameters["provincecode"] = province ? province->provinceCode() : "0";
    parameters["citycode"] = city ? city->cityCode().value_or("") : "0";
    parameters["description"] = " ";
    // The overlay is hidden again on both the answer and the failure.
    showLoadingViewWithMessage(std::string("上传中..."));

    // The callbacks hold the screen strongly, so it stays alive until the request ends.
    auto self = sharedAs<EditProfileViewController>();
    APIClient::sharedClient().postAction(
        "UpdateCustomerInfo", parameters,
        [self](const APIOperation&, const std::optional<Json>& answer) {
            self->hideLoadingView();
            auto state = ResponseState::responseStateWithDic(answer.value_or(Json()));
            // A refusal shows the server's message in a one-button alert and keeps the screen open
            // for another try.
            if (!state->success()) {
                auto alert = std::make_shared<AlertView>(std::nullopt, state->responseMessage.value_or(""),
                                                         std::weak_ptr<AlertViewDelegate>(), "确定");
                alert->show();
                return;
            }
            self->showToast("资料上传成功！", 2.0f);
            // The delegate is held weakly; it hears of the edit before the screen pops.
            if (auto delegate = self->mDelegate.lock()) delegate->profileEdited();
            if (auto navigation = self->navigationController()) navigation->popViewControllerAnimated(true);
        },
        [self](const APIOperation&, const APIError& error) {
            QLOG("Response error is %s", error.description.c_str());
            self->hideLoadingView();
            self->showToast("网络不给力！", 2.0f);
        });
}

void EditProfileViewController::changePasswordAction(Button&) {
    auto& defaults = UserDefaults::standardUserDefaults();
    // The flag is written and synchronized before the push, so it is stored by the time the code
    // form loads.
    defaults.setString("changePassword", "judge");
    defaults.synchronize();
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<VerficationCodeViewController>(), true);
}

// The fields with their arrows, the two buttons; the pickers and their bar come up in place of
// the keyboard.
PLATFORM_LAYOUT(EditProfileViewController, "EditProfileViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 243, 235));
    auto scroll = std::make_shared<ScrollView>(Rect{0, 0, 320, 568});
    root->addSubview(scroll);

    // Each row is a 60-wide label and a 220-wide field at the same height, rows 46 points apart:
    // 20, 66, 112, 158.
    auto row = [&](double y, const char* title, const char* placeholder) {
        auto label = std::make_shared<Label>(Rect{20, y, 60, 36});
        label->setText(title);
        auto field = std::make_shared<TextField>(Rect{80, y, 220, 36});
        field->setPlaceholder(placeholder);
        scroll->addSubview(label);
        scroll->addSubview(field);
        return field;
    };
    // Arrows sit at x 280 inside the field's right end, 13 points below the row top, so a 36-high
    // row centres the 10-high image: 13 + 10 + 13 = 36.
    auto arrow = [&](double y) {
        auto made = std::make_shared<ImageView>(Rect{280, y + 13, 12, 10});
        made->setImage(Image::named("icon_arrow_down.png"));
        scroll->addSubview(made);
        return made;
    };
    auto name = row(20, "昵称", "请输入昵称");
    auto gender = row(66, "性别", "请选择性别");
    auto province = row(112, "省份", "请选择省份");
    auto city = row(158, "城市", "请选择城市");
    // The name row gets no arrow.
    auto genderArrow = arrow(66);
    auto provinceArrow = arrow(112);
    auto cityArrow = arrow(158);

    auto submit = std::make_shared<Button>(Rect{20, 220, 280, 40});
    submit->setTitle(std::string("提交"));
    submit->setBackgroundColor(Color::rgb255(253, 98, 42));
    submit->setTitleColor(Color::white());
    auto password = std::make_shared<Button>(Rect{20, 270, 280, 40});
    password->setTitle(std::string("修改密码"));
    password->setTitleColor(Color::rgb255(253, 98, 42));
    scroll->addSubview(submit);
    scroll->addSubview(password);

    // The bar and both pickers are top-level objects outside the view tree; initSubviews makes
    // them the fields' accessory and input views.
    auto bar = b.top(std::make_shared<View>(Rect{0, 0, 320, 44}));
    bar->setBackgroundColor(Color::rgb255(240, 240, 240));
    auto done = std::make_shared<Button>(Rect{250, 0, 70, 44});
    done->setTitle(std::string("完成"));
    bar->addSubview(done);
    auto regionPicker = b.top(std::make_shared<PickerView>(Rect{0, 0, 320, PickerView::kDefaultHeight}));
    auto sexPicker = b.top(std::make_shared<PickerView>(Rect{0, 0, 320, PickerView::kDefaultHeight}));

    b.outlet("mScrollView", scroll);
    b.outlet("nameField", name);
    b.outlet("genderField", gender);
    b.outlet("provinceField", province);
    b.outlet("cityField", city);
    b.outlet("genderRotateView", genderArrow);
    b.outlet("provinceRotateView", provinceArrow);
    b.outlet("cityRotateView", cityArrow);
    b.outlet("toolBar", bar);
    // pickerView serves both region fields, genderPickerView the sex field.
    b.outlet("pickerView", regionPicker);
    b.outlet("genderPickerView", sexPicker);
    b.action(done, "doneAction:");
    b.action(submit, "submitAction:");
    b.action(password, "changePasswordAction:");
}

}  // namespace quorvi
