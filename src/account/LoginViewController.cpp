/*
 * Builds the login screen in code, checks the typed phone number and password, and posts them to
 * the LoginClient action with the password DES-encrypted under a key made from the device
 * identifier. A successful answer is cached and turned into a LoginInfo, and the number and
 * password are stored before the app delegate is told and "login_success" is posted. The layout
 * block names its views as outlets and action selectors, and bindings() maps those same names onto
 * members and methods, so the two lists must match. The wrong-number alert sets isAlert_, and only
 * that alert's button clears it.
 */
#include "account/LoginViewController.h"

#include <string>

#include "account/RegisterViewController.h"
#include "account/SavedPassword.h"
#include "model/LoginInfo.h"
#include "model/ResponseState.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "service/APIClient.h"
#include "service/CacheUtil.h"
#include "service/DataTool.h"
#include "service/Deployment.h"
#include "service/EncryptUtil.h"
#include "service/TTValidator.h"
#include "shell/AppDelegate.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

namespace {

// Marks the wrong-number alert so clickedButtonAtIndex can tell it from any other alert.
constexpr int kWrongNumberAlertTag = 1;

// Strips only spaces and tabs at both ends; for example " 138\t" gives first=1, last=3 and
// substr(1, 3) = "138". Text made only of blanks becomes "".
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The icon is fixed at 20 by 20 and always shown; the border is 1 wide in a light gray with each
// channel at 221/255.
void giveFieldLook(TextField& field, const std::string& iconName) {
    auto icon = std::make_shared<ImageView>(Image::named(iconName));
    icon->setFrame({0, 0, 20, 20});
    field.setLeftView(icon);
    field.setLeftViewMode(TextFieldViewMode::Always);
    field.setBorderWidth(1);
    field.setBorderColor(Color::rgba(221.0 / 255, 221.0 / 255, 221.0 / 255, 1));
}

}  // namespace

PLATFORM_LAYOUT(LoginViewController, "LoginViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgba(1, 1, 1));

    auto navBg = std::make_shared<View>(Rect{0, 0, 320, 44});
    navBg->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto title = std::make_shared<Label>(Rect{110, 0, 100, 44});
    title->setText("登录");
    title->setTextAlignment(TextAlignment::Center);
    title->setTextColor(Color::rgba(1, 1, 1));
    auto cancel = std::make_shared<Button>(Rect{0, 0, 60, 44});
    cancel->setTitle("取消");
    navBg->addSubview(title);
    navBg->addSubview(cancel);
    root->addSubview(navBg);

    // The form fills the rest of the 568-high root below the 44-high bar: 568 - 44 = 524.
    auto form = std::make_shared<View>(Rect{0, 44, 320, 524});
    auto username = std::make_shared<TextField>(Rect{20, 40, 280, 40});
    username->setPlaceholder("请输入手机号");
    auto password = std::make_shared<TextField>(Rect{20, 95, 280, 40});
    password->setPlaceholder("请输入密码");
    password->setSecureTextEntry(true);
    password->setReturnKeyType(ReturnKeyType::Done);
    auto registerButton = std::make_shared<Button>(Rect{20, 215, 120, 30});
    registerButton->setTitle("快速注册");
    auto retrieveButton = std::make_shared<Button>(Rect{180, 215, 120, 30});
    retrieveButton->setTitle("忘记密码？");
    form->addSubview(username);
    form->addSubview(password);
    form->addSubview(registerButton);
    form->addSubview(retrieveButton);
    root->addSubview(form);

    b.outlet("navBgView", navBg);
    b.outlet("scrollView", form);
    b.outlet("usernameField", username);
    b.outlet("passwordField", password);
    b.action(cancel, "cancelLogin:");
    b.action(registerButton, "registerAction:");
    b.action(retrieveButton, "retrievePasswordAction:");
    // Pressing Return on either field ends editing through textFieldDoneEditing, which only drops
    // the keyboard and never starts a login.
    b.action(username, "textFieldDoneEditing:", ControlEvents::EditingDidEndOnExit);
    b.action(password, "textFieldDoneEditing:", ControlEvents::EditingDidEndOnExit);
}

void LoginViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &LoginViewController::navBgView)
        .outlet("scrollView", &LoginViewController::scrollView)
        .outlet("usernameField", &LoginViewController::usernameField)
        .outlet("passwordField", &LoginViewController::passwordField)
        .action("registerAction:", &LoginViewController::registerAction)
        .action("retrievePasswordAction:", &LoginViewController::retrievePasswordAction)
        .action("cancelLogin:", &LoginViewController::cancelLogin)
        .action("textFieldDoneEditing:", &LoginViewController::textFieldDoneEditing);
}

void LoginViewController::viewDidLoad() {
    // When the screen draws under the status bar, the bar grows from 44 to 64. The form moves from
    // y 44 to 64 and shrinks from 524 to 504, so its bottom stays at 568.
    if (drawsUnderStatusBar()) {
        Rect bar = navBgView->frame();
        bar.size.height = 64;
        navBgView->setFrame(bar);
        Rect form = scrollView->frame();
        form.origin.y += 20;
        form.size.height -= 20;
        scrollView->setFrame(form);
    }
    BaseViewController::viewDidLoad();
    isAlert_ = false;

    // Placed at y 160, between the password field (ending at 135) and the register and retrieve
    // buttons (starting at 215).
    loginButton = std::make_shared<Button>(Rect{20, 160, 280, 40});
    loginButton->setBackgroundImage(Image::named("btn_pink.png")->stretchableImage(25, 12));
    loginButton->setBackgroundImage(Image::named("btn_pink_h.png")->stretchableImage(25, 12),
                                    ControlState::Highlighted);
    loginButton->setTitle("登录");
    loginButton->setTitleColor(Color::rgba(1, 1, 1));
    loginButton->setTag(0);
    // The button keeps its handler, and the controller keeps the button through its view tree.
    // Capturing weakly stops the handler from keeping the controller alive.
    std::weak_ptr<LoginViewController> weakSelf = sharedAs<LoginViewController>();
    loginButton->addTarget(
        weakSelf,
        [weakSelf](Control& sender) {
            if (auto self = weakSelf.lock()) self->loginAction(static_cast<Button&>(sender));
        },
        ControlEvents::TouchUpInside);
    scrollView->addSubview(loginButton);

    giveFieldLook(*usernameField, "login_tel.png");
    giveFieldLook(*passwordField, "login_lock.png");

    const std::string userName = DataTool::sharedDataTool()->userName();
    // Refills the last stored name, except when that name is "admin".
    if (userName != "admin") usernameField->setText(userName);
}

void LoginViewController::loginAction(Button&) {
    usernameField->resignFirstResponder();
    passwordField->resignFirstResponder();

    // What is sent and stored is the text as typed; only the checks see it trimmed.
    const std::string userName = usernameField->text();
    const std::string password = passwordField->text();
    // The name is remembered before any check, so even a rejected attempt is refilled next time
    // the screen loads.
    DataTool::sharedDataTool()->setUserName(userName);

    // While isAlert_ is set, both name checks are skipped and only the password is checked.
    if (!isAlert_) {
        const std::string name = trimmed(userName);
        if (name.empty()) {
            showToast("请输入用户名");
            return;
        }
        if (!TTValidator::isValidMobileNumber(name)) {
            isAlert_ = true;
            auto alert = std::make_shared<AlertView>(std::nullopt, "您输入的手机号格式有误，请重试",
                                                     sharedAs<AlertViewDelegate>(), "确定");
            alert->setTag(kWrongNumberAlertTag);
            alert->show();
            return;
        }
    }
    // A password of only spaces or tabs counts as empty, but a non-blank one is sent with its
    // blanks kept.
    if (trimmed(password).empty()) {
        showToast("请输入密码");
        return;
    }

    showLoadingViewWithMessage("登录中...");
    // The bar with "取消" stays above the overlay: a login that hangs can still be left.
    if (navBgView && navBgView->superview() == view()) view()->bringSubviewToFront(navBgView);
    Device& device = Device::current();
    // The key depends on this device's identifier, so the same password encrypts differently on
    // another device.
    const std::string key = device.identifier() + std::string(deployment::kPasswordKeySuffix);
    std::optional<std::string> encrypted = EncryptUtil::encryptUseDES(password, key);
    // On failure the overlay is removed and only a log line is written; the user sees no message.
    if (!encrypted) {
        hideLoadingView();
        QLOG("password could not be encrypted");
        return;
    }
    Json parameters = Json::object();
    parameters["msisdn"] = userName;
    parameters["password"] = *encrypted;
    parameters["imei"] = device.identifier();
    parameters["ua"] = device.model();
    parameters["version"] = "1.0";
    parameters["platform"] = "ios";
    parameters["source"] = "3";

    auto self = sharedAs<LoginViewController>();
    // Both callbacks hold self strongly, so the controller stays alive until the request ends
    // either way.
    APIClient::sharedClient().postAction(
        "LoginClient", parameters,
        [self, userName, password](const APIOperation&, const std::optional<Json>& answer) {
            self->hideLoadingView();
            // A missing body becomes an empty Json, so ResponseState always gets a value to read.
            const Json body = answer.value_or(Json());
            QLOG("Response JSON is %s", body.dump().c_str());
            auto state = ResponseState::responseStateWithDic(body);
            if (!state->success()) {
                // This alert has no delegate, so its button never reaches clickedButtonAtIndex.
                auto alert = std::make_shared<AlertView>("", state->responseMessage,
                                                         std::weak_ptr<AlertViewDelegate>(), "知道了");
                alert->show();
                return;
            }
            CacheUtil::writeCache(body, "cache_login_info.plist");
            std::shared_ptr<LoginInfo> login = LoginInfo::loginInfoWithdic(body);
            // The stored number and password come from the typed text, not from the server's
            // answer. A null login skips them but is still handed to the app delegate.
            if (login) {
                login->phonenum = userName;
                login->passWord = password;
            }
            UserDefaults& defaults = UserDefaults::standardUserDefaults();
            defaults.setString(userName, "last_username");
            SavedPassword::store(password);
            // The name and password are written to defaults before the app delegate and the
            // "login_success" listeners are told.
            defaults.synchronize();
            if (auto delegate = AppDelegate::shared()) {
                delegate->saveUserLoginInfo(login);
                delegate->loginSuccess();
            }
            NotificationCenter::defaultCenter().postNotificationName("login_success");
        },
        [self](const APIOperation&, const APIError& error) {
            self->hideLoadingView();
            self->showToast("网络不给力！");
            QLOG("Response error is %s", error.description.c_str());
        });
}

void LoginViewController::registerAction(Button&) {
    // Register and retrieve differ only in the value written under "judge" before pushing the same
    // RegisterViewController. Synchronizing first puts the value in defaults before that screen
    // opens.
    UserDefaults::standardUserDefaults().setString("register", "judge");
    UserDefaults::standardUserDefaults().synchronize();
    if (auto nav = navigationController())
        nav->pushViewController(std::make_shared<RegisterViewController>(), true);
}

void LoginViewController::retrievePasswordAction(Button&) {
    UserDefaults::standardUserDefaults().setString("retrievePassword", "judge");
    UserDefaults::standardUserDefaults().synchronize();
    if (auto nav = navigationController())
        nav->pushViewController(std::make_shared<RegisterViewController>(), true);
}

void LoginViewController::cancelLogin(Button&) {
    // Listeners hear "login_canceled", and the app delegate is then sent the same loginSuccess
    // call a real login makes.
    NotificationCenter::defaultCenter().postNotificationName("login_canceled");
    if (auto delegate = AppDelegate::shared()) delegate->loginSuccess();
}

void LoginViewController::textFieldDoneEditing(Control& sender) {
    sender.resignFirstResponder();
}

void LoginViewController::clickedButtonAtIndex(AlertView& alertView, int buttonIndex) {
    // Reacts only to button 0 of the wrong-number alert, its one button "确定". It then clears
    // isAlert_ and puts the cursor back in the number field.
    if (alertView.tag() != kWrongNumberAlertTag || buttonIndex != 0) return;
    isAlert_ = false;
    usernameField->becomeFirstResponder();
}

}  // namespace quorvi
