/*
 * Form screen for adding or editing a delivery address and sending it to the service. The
 * PLATFORM_LAYOUT block builds the views and registers outlets and actions by name, and bindings
 * maps the same names onto members. viewDidLoad sets up the form from fromWhich and infos, and
 * installs the tap mask and the keyboard observers. Saving checks the fields with formProblem
 * before posting. Save and delete both go through send, which on success shows a toast and goes
 * back after one second. chooseRegion takes a region from the area chooser and shows its names.
 */
#include "account/AddAddressViewController.h"

#include <algorithm>

#include "account/AddressRequests.h"
#include "account/AreaViewController.h"
#include "account/SystemVersion.h"
#include "model/AddressInfo.h"
#include "model/ProvinceAndCityInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Utf16.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "service/APIClient.h"
#include "service/LoginSession.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

// The outlet and action names here are the same strings the PLATFORM_LAYOUT block below registers
// with b.outlet and b.action.
void AddAddressViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("scrollView", &AddAddressViewController::scrollView)
        .outlet("consigneeText", &AddAddressViewController::consigneeText)
        .outlet("telText", &AddAddressViewController::telText)
        .outlet("selectedCityLabel", &AddAddressViewController::selectedCityLabel)
        .outlet("selectCityText", &AddAddressViewController::selectCityText)
        .outlet("selectCityBtn", &AddAddressViewController::selectCityBtn)
        .outlet("detailAddressText", &AddAddressViewController::detailAddressText)
        .outlet("zipCodeText", &AddAddressViewController::zipCodeText)
        .outlet("setBtn", &AddAddressViewController::setBtn)
        .outlet("saveBtn", &AddAddressViewController::saveBtn)
        .outlet("delAddressBtn", &AddAddressViewController::delAddressBtn)
        .outlet("maskView", &AddAddressViewController::maskView)
        .outlet("navBgView", &AddAddressViewController::navBgView)
        .action("saveAction:", &AddAddressViewController::saveAction)
        .action("setBtnAction:", &AddAddressViewController::setBtnAction)
        .action("selectCityBtnAction:", &AddAddressViewController::selectCityBtnAction)
        .action("delAddressBtnAction:", &AddAddressViewController::delAddressBtnAction);
}

void AddAddressViewController::viewDidLoad() {
    // The address counts as ordinary until configWithInfo or the default switch says otherwise.
    isDefaultAddress = kOrdinaryAddress;
    // Both outlets are dereferenced here, so the layout must have bound them before viewDidLoad
    // runs.
    for (const auto& button : {selectCityBtn, saveBtn}) {
        button->setCornerRadius(3.0);
        button->setClipsToBounds(true);
    }
    // A new address starts at the receiver; an edited one at the street address, which has to
    // be typed again.
    firstField_ = fromWhich == kEdit ? detailAddressText : consigneeText;
    // When the screen draws under the status bar, the bar grows to 64 points and a black 20-point
    // strip is added at the top.
    if (drawsUnderStatusBar()) {
        Rect bar = navBgView->frame();
        bar.size.height = 64;
        navBgView->setFrame(bar);
        auto statusBar = std::make_shared<View>(Rect{0, 0, 320, 20});
        statusBar->setBackgroundColor(Color::black());
        view()->addSubview(statusBar);
    }
    // configWithInfo returns at once when infos is null, so edit mode with no address leaves the
    // fields empty.
    if (fromWhich == kEdit) configWithInfo(infos);
    // With no address being edited there is nothing to delete.
    delAddressBtn->setHidden(fromWhich != kEdit || !infos);

    BaseViewController::viewDidLoad();
    // The tap and keyboard handlers capture only weakSelf, so any that run after the screen is
    // gone do nothing.
    std::weak_ptr<AddAddressViewController> weakSelf = sharedAs<AddAddressViewController>();
    maskView->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer&) {
        if (auto self = weakSelf.lock()) self->view()->endEditing(true);
    }));
    auto& center = NotificationCenter::defaultCenter();
    auto self = sharedAs<AddAddressViewController>();
    center.addObserver(self, Keyboard::WillShowNotification, [weakSelf](const Notification& note) {
        if (auto strong = weakSelf.lock()) strong->keyboardWillShow(note);
    });
    center.addObserver(self, Keyboard::WillHideNotification, [weakSelf](const Notification& note) {
        if (auto strong = weakSelf.lock()) strong->keyboardWillHide(note);
    });
}

// A field takes the keyboard only once the form is on screen.
void AddAddressViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    if (!firstField_) return;
    firstField_->becomeFirstResponder();
    // Clearing the field after its first use stops a later return to this screen, such as back
    // from the area chooser, from moving the focus again.
    firstField_.reset();
}

void AddAddressViewController::configWithInfo(const std::shared_ptr<AddressInfo>& info) {
    if (!info) return;
    consigneeText->setText(info->consigneeName.value_or(""));
    telText->setText(info->telNum.value_or(""));
    zipCodeText->setText(info->zipcode.value_or(""));
    // The region and street are cleared on purpose, so an edit has to choose the region and type
    // the street again; until then formProblem rejects the form for the empty region label.
    selectedCityLabel->setText("");
    detailAddressText->setText("");
    // The switch shows the address's own status, so an untouched save keeps the default.
    const bool isDefault = info->status == kDefaultAddress;
    setBtn->setSelected(isDefault);
    isDefaultAddress = isDefault ? kDefaultAddress : kOrdinaryAddress;
}

void AddAddressViewController::setBtnAction(Button& sender) {
    sender.setSelected(!sender.isSelected());
    // isDefaultAddress mirrors the switch after each toggle, and that value is what the save sends
    // as status.
    isDefaultAddress = sender.isSelected() ? kDefaultAddress : kOrdinaryAddress;
}

void AddAddressViewController::selectCityBtnAction(Button&) {
    auto chooser = std::make_shared<AreaViewController>();
    chooser->fromWhichVC = kRegionChooserMode;
    // Without a navigation controller the chooser is made but never shown.
    if (auto navigation = navigationController()) navigation->pushViewController(chooser, true);
}

void AddAddressViewController::chooseRegion(const std::shared_ptr<ProvinceAndCityInfo>& info) {
    // The region is stored even when null, but the label changes only for a real region; the
    // placeholder is cleared either way so it does not show under the label, which sits over the
    // same field.
    setAddressInfo(info);
    if (info) {
        selectedCityLabel->setText(info->provinceName.value_or("") + info->cityName.value_or("") +
                                   info->districtName.value_or(""));
    }
    selectCityText->setPlaceholder("");
}

// For example, "13812345678" passes at the '3'; "15412345678" fails because after '5' the third
// digit is '4'; "18112345678" fails because '1' is none of 0, 2 or 5-9.
bool AddAddressViewController::checkUSPhoneNumber(const std::string& text) {
    // The carriers' prefix lists all fall inside the general one: 11 digits starting 130-139,
    // 150-153, 155-159, 180, 182 or 185-189.
    if (text.size() != 11 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    if (text[0] != '1') return false;
    const char second = text[1];
    const char third = text[2];
    if (second == '3') return true;
    if (second == '5') return third != '4';
    if (second == '8') return third == '0' || third == '2' || third >= '5';
    return false;
}

// The checks run in order and only the first problem is returned, so the user sees one message at
// a time. The zip code must be exactly kZipCodeLength UTF-16 units.
std::optional<std::string> AddAddressViewController::formProblem() const {
    // Nothing is trimmed: a text of blanks counts as filled.
    if (consigneeText->text().empty()) return "您还没有填写收货人";
    if (telText->text().empty()) return "您还没有填写收货人电话";
    if (!checkUSPhoneNumber(telText->text())) return "您输入的手机号格式有误，请重试";
    if (selectedCityLabel->text().empty()) return "您还没有填写城市信息";
    if (detailAddressText->text().empty()) return "您还没有填写地址详情";
    if (zipCodeText->text().empty()) return "您还没有填写邮编";
    if (Utf16::length(zipCodeText->text()) != kZipCodeLength) return "您输入的邮编有误,请检查";
    return std::nullopt;
}

void AddAddressViewController::saveAction(Button&) {
    // Editing ends first, so the keyboard is dismissed before any toast or request.
    view()->endEditing(true);
    if (auto problem = formProblem()) {
        showToast(*problem, 2.0f);
        return;
    }
    saveAddressRequest();
}

void AddAddressViewController::saveAddressRequest() {
    // With no region chosen, a default-constructed one is used and every code goes out as an empty
    // string.
    const ProvinceAndCityInfo region = addressInfo ? *addressInfo : ProvinceAndCityInfo{};
    Json parameters = Json::object();
    // Only an edit sends addressid, and it is empty when there is no address being edited.
    if (fromWhich == kEdit) parameters["addressid"] = infos ? infos->addressid.value_or("") : "";
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["buyname"] = consigneeText->text();
    parameters["buytel"] = telText->text();
    parameters["provincecode"] = region.provinceCode.value_or("");
    parameters["citycode"] = region.cityCode.value_or("");
    parameters["districtcode"] = region.districtCode.value_or("");
    parameters["street"] = "";
    // sendaddr joins the region label and the street with no separator between them.
    parameters["sendaddr"] = selectedCityLabel->text() + detailAddressText->text();
    parameters["zipcode"] = zipCodeText->text();
    parameters["status"] = std::to_string(isDefaultAddress);
    showLoadingViewWithMessage(std::string("加载中..."));
    send(parameters, "地址添加成功");
}

void AddAddressViewController::delAddressBtnAction(Button&) {
    delAddressRequest();
}

void AddAddressViewController::delAddressRequest() {
    // Deleting needs an existing address; the button is also hidden when there is none.
    if (!infos) return;
    showLoadingViewWithMessage(std::string("加载中.."));
    send(AddressRequests::deleteParameters(*infos), "地址删除成功");
}

void AddAddressViewController::send(const Json& parameters, const std::string& doneText) {
    // The callbacks hold a shared_ptr copy of the controller, so it stays alive until the answer
    // or error arrives. Saving and deleting both post AddressRequests::kSaveAction and differ only
    // in their parameters.
    auto self = sharedAs<AddAddressViewController>();
    APIClient::sharedClient().postAction(
        AddressRequests::kSaveAction, parameters,
        [self, doneText](const APIOperation&, const std::optional<Json>& answer) {
            self->hideLoadingView();
            if (!AddressRequests::isDone(answer)) {
                // A refusal shows the service's notice, or an empty toast when there was no answer
                // to read it from.
                self->showToast(answer ? readText(*answer, "notice").value_or("") : "", 2.0f);
                return;
            }
            self->showToast(doneText, 1.0f);
            // Going back waits one second so the success toast can be seen.
            RunLoop::main().performAfterDelay(self, 1.0, [self] { self->backAction(); });
        },
        [self](const APIOperation&, const APIError& error) {
            QLOG("Response error is %s", error.description.c_str());
            self->showToast("网络加载失败", 2.0f);
            self->hideLoadingView();
        });
}

// The fields scroll above the keyboard while it is up, in a quarter second of the form's own rather
// than in the time the keyboard announces. Moving from field to field announces the keyboard again:
// the frame kept is the one from before it first came up.
void AddAddressViewController::keyboardWillShow(const Notification& notification) {
    // The frame is saved only on the first show, because switching fields announces the keyboard
    // again while the scroll view is already shrunk.
    if (!keyboardShown_) scrollViewFrame = scrollView->frame();
    keyboardShown_ = true;
    const double keyboardHeight = Keyboard::frameEnd(notification.userInfo).height();
    const double screenHeight = Device::current().screenSize().height;
    // Setting the content height to the full original height, taller than the shrunken frame, is
    // what lets the fields scroll above the keyboard.
    scrollView->setContentSize(Size{0, scrollViewFrame.height()});
    // For example, with a 568-point screen, a 216-point keyboard and the scroll view at y 44, the
    // visible height is 568 - 216 - 44 = 308.
    const Rect shown{0, scrollViewFrame.origin.y, scrollViewFrame.width(),
                     screenHeight - keyboardHeight - scrollViewFrame.origin.y};
    auto scroll = scrollView;
    View::animate(kKeyboardMove, [scroll, shown] { scroll->setFrame(shown); });
}

void AddAddressViewController::keyboardWillHide(const Notification&) {
    // A hide without a matching show is ignored, so the saved frame is never restored twice.
    if (!keyboardShown_) return;
    keyboardShown_ = false;
    // A zero content size turns off scrolling again once the full frame comes back.
    scrollView->setContentSize(Size{0, 0});
    auto scroll = scrollView;
    const Rect saved = scrollViewFrame;
    View::animate(kKeyboardMove, [scroll, saved] { scroll->setFrame(saved); });
}

// The bar, then the fields in a scroll view; the mask behind them ends editing when tapped.
PLATFORM_LAYOUT(AddAddressViewController, "AddAddressViewController", b) {
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    auto navBg = ScreenLayout::navigationBar("收货地址", &back);

    // The scroll view starts under the 44-point bar and is 524 points tall, filling the rest of
    // the 568-point screen.
    auto scroll = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    // Added first, the mask lies behind every field, so only taps outside them reach its gesture.
    auto mask = std::make_shared<View>(Rect{0, 0, 320, 524});
    scroll->addSubview(mask);

    // Every field is 36 points tall; with y values 46 apart, each one leaves a 10-point gap to the
    // next.
    auto field = [&](double y, const char* placeholder) {
        auto made = std::make_shared<TextField>(Rect{20, y, 280, 36});
        made->setPlaceholder(placeholder);
        made->setBorderWidth(1);
        made->setBorderColor(Color::rgb255(221, 221, 221));
        scroll->addSubview(made);
        return made;
    };
    auto consignee = field(16, "收货人姓名");
    auto tel = field(62, "收货人手机号码");
    auto city = field(108, "请选择省、市、区");
    // The label and button share the region field's row: the field shows the placeholder, the
    // label shows the chosen region, and the button, added last, sits on top and takes the taps.
    auto cityLabel = std::make_shared<Label>(Rect{28, 108, 240, 36});
    cityLabel->setFont(Font::systemFont(14));
    scroll->addSubview(cityLabel);
    auto cityButton = std::make_shared<Button>(Rect{20, 108, 280, 36});
    scroll->addSubview(cityButton);
    auto detail = field(154, "街道地址");
    auto zip = field(200, "邮政编码");

    auto setDefault = std::make_shared<Button>(Rect{20, 246, 180, 30});
    setDefault->setTitle(std::string("设为默认地址"));
    setDefault->setTitleColor(Color::rgb255(111, 111, 111));
    setDefault->setImage(Image::named("btn_check.png"));
    setDefault->setImage(Image::named("btn_check_h.png"), ControlState::Selected);
    scroll->addSubview(setDefault);

    auto save = std::make_shared<Button>(Rect{20, 296, 280, 40});
    save->setTitle(std::string("保存"));
    save->setTitleColor(Color::white());
    save->setBackgroundColor(Color::rgb255(253, 98, 42));
    scroll->addSubview(save);
    auto remove = std::make_shared<Button>(Rect{20, 346, 280, 40});
    remove->setTitle(std::string("删除该地址"));
    remove->setTitleColor(Color::rgb255(253, 98, 42));
    remove->setBackgroundColor(Color::white());
    scroll->addSubview(remove);

    root->addSubview(scroll);
    // The bar is added after the scroll view so that it is drawn above it.
    root->addSubview(navBg);

    b.outlet("navBgView", navBg);
    b.outlet("scrollView", scroll);
    b.outlet("maskView", mask);
    b.outlet("consigneeText", consignee);
    b.outlet("telText", tel);
    b.outlet("selectCityText", city);
    b.outlet("selectedCityLabel", cityLabel);
    b.outlet("selectCityBtn", cityButton);
    b.outlet("detailAddressText", detail);
    b.outlet("zipCodeText", zip);
    b.outlet("setBtn", setDefault);
    b.outlet("saveBtn", save);
    b.outlet("delAddressBtn", remove);
    b.action(back, "backAction:");
    b.action(setDefault, "setBtnAction:");
    b.action(cityButton, "selectCityBtnAction:");
    b.action(save, "saveAction:");
    b.action(remove, "delAddressBtnAction:");
}

}  // namespace quorvi
