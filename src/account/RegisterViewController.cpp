/*
 * Runs registration and password retrieval as three pages side by side in a paged scroll view,
 * under a row of step tabs with a sliding marker. switchMe is where the page offset, the tabs'
 * enabled states and the marker move together; it is reached from the tabs, from the end of a
 * swipe and from each step that succeeds. Each submit button carries its step as its tag, and
 * submitAction dispatches on it. The purpose read from "judge" in user defaults sets the title,
 * the type and the kind of code requested. The code request, the code check and the registration
 * request come from CodeFormViewController.
 */
#include "account/RegisterViewController.h"

#include "model/ResponseState.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Utf16.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "platform/foundation/Device.h"

using namespace platform;

namespace quorvi {

namespace {

// Pages sit at x 0, 320 and 640, which matches the content width of 960 set in viewDidLoad.
constexpr double kPageWidth = 320;

}  // namespace

PLATFORM_LAYOUT(RegisterViewController, "RegisterViewController", b) {
    auto root = CodeFormViewController::buildScreen(b, "注册");

    auto menu = std::make_shared<View>(Rect{0, 44, 320, 42});
    menu->setBackgroundColor(Color::rgb255(245, 245, 245));
    const char* stepTitles[] = {"1.输入手机号", "2.输入验证码", "3.设置密码"};
    std::shared_ptr<Button> tabs[3];
    for (int i = 0; i < 3; ++i) {
        // Each tab is a third of 320 wide (about 106.7), and its tag is the step that switchAction
        // passes on.
        tabs[i] = std::make_shared<Button>(Rect{i * 320.0 / 3, 0, 320.0 / 3, 40});
        tabs[i]->setTitle(stepTitles[i]);
        tabs[i]->setTag(i);
        menu->addSubview(tabs[i]);
        b.action(tabs[i], "switchAction:");
    }
    auto slide = std::make_shared<ImageView>(Image::named("register_slide.png"));
    // The marker starts under the first tab at the same width; switchMe later moves only its
    // centre.
    slide->setFrame({0, 40, 320.0 / 3, 2});
    menu->addSubview(slide);

    auto form = std::make_shared<View>(Rect{0, 86, 320, 482});
    auto container = std::make_shared<ScrollView>(Rect{0, 0, 320, 300});
    // Paging makes a swipe stop on whole pages of the container's 320 width.
    container->setPagingEnabled(true);
    container->setShowsHorizontalScrollIndicator(false);
    form->addSubview(container);

    auto page1 = std::make_shared<View>(Rect{0, 0, kPageWidth, 300});
    auto phone = CodeFormViewController::buildField(b, {20, 15, 280, 40}, "请输入手机号", false);
    phone->setKeyboardType(KeyboardType::NumberPad);
    auto forget = std::make_shared<Button>(Rect{180, 125, 120, 30});
    forget->setTitle("忘记密码？");
    page1->addSubview(phone);
    page1->addSubview(forget);

    auto page2 = std::make_shared<View>(Rect{kPageWidth, 0, kPageWidth, 300});
    auto code = CodeFormViewController::buildField(b, {20, 15, 160, 40}, "请输入验证码", false);
    code->setKeyboardType(KeyboardType::NumberPad);
    auto reget = std::make_shared<Button>(Rect{190, 15, 110, 40});
    reget->setTitle("重新获取验证码");
    auto tip = std::make_shared<Label>(Rect{20, 125, 280, 30});
    page2->addSubview(code);
    page2->addSubview(reget);
    page2->addSubview(tip);

    auto page3 = std::make_shared<View>(Rect{kPageWidth * 2, 0, kPageWidth, 300});
    auto password = CodeFormViewController::buildField(b, {20, 15, 280, 40}, "请设置密码", true);
    page3->addSubview(password);

    container->addSubview(page1);
    container->addSubview(page2);
    container->addSubview(page3);
    // Index 0 and 1 put the form and then the menu at the bottom of the root's stack, below
    // whatever buildScreen already placed there.
    root->insertSubview(form, 0);
    root->insertSubview(menu, 1);

    b.outlet("menuView", menu);
    b.outlet("itemOne", tabs[0]);
    b.outlet("itemTwo", tabs[1]);
    b.outlet("itemThree", tabs[2]);
    b.outlet("slideImageView", slide);
    // The "scrollView" outlet is bound to the plain form view; the paging scroll view is the
    // "containerView" outlet.
    b.outlet("scrollView", form);
    b.outlet("containerView", container);
    b.outlet("item1", page1);
    b.outlet("item2", page2);
    b.outlet("item3", page3);
    b.outlet("phoneNumberField", phone);
    b.outlet("verificationCodeField", code);
    b.outlet("passwordField", password);
    b.outlet("tipLabel", tip);
    b.outlet("regetBtn", reget);
    b.action(reget, "regetCode:");
    b.action(forget, "forgetPassword:");
}

RegisterViewController::RegisterViewController()
    : CodeFormViewController(CodeStyle{true, true, false, false, "%d秒后重获", "重新获取验证码"}) {}

void RegisterViewController::bindings(LayoutBindings& b) {
    // The base bindings come first so its own outlets and actions are registered before this class
    // adds its own.
    CodeFormViewController::bindings(b);
    b.outlet("menuView", &RegisterViewController::menuView)
        .outlet("itemOne", &RegisterViewController::itemOne)
        .outlet("itemTwo", &RegisterViewController::itemTwo)
        .outlet("itemThree", &RegisterViewController::itemThree)
        .outlet("slideImageView", &RegisterViewController::slideImageView)
        .outlet("containerView", &RegisterViewController::containerView)
        .outlet("item1", &RegisterViewController::item1)
        .outlet("item2", &RegisterViewController::item2)
        .outlet("item3", &RegisterViewController::item3)
        .outlet("tipLabel", &RegisterViewController::tipLabel)
        .outlet("regetBtn", &RegisterViewController::regetBtn)
        .action("regetCode:", &RegisterViewController::regetCode)
        .action("switchAction:", &RegisterViewController::switchAction)
        .action("forgetPassword:", &RegisterViewController::forgetPassword);
}

void RegisterViewController::viewDidLoad() {
    // Under a status bar the menu and the three pages are moved down 20 points before
    // moveBelowStatusBar adjusts the navigation background and the form.
    if (underStatusBar()) {
        for (const auto& moved : {menuView, item1, item2, item3}) {
            Rect frame = moved->frame();
            frame.origin.y += 20;
            moved->setFrame(frame);
        }
    }
    moveBelowStatusBar(navBgView, scrollView, true);
    CodeFormViewController::viewDidLoad();
    // Set after the base viewDidLoad, so it overrides whatever value the base gives it.
    isAlert = false;

    // 960 is three pages of 320; a content height of 0 leaves no vertical scroll range.
    containerView->setContentSize({960, 0});
    // As delegate, the controller gets scrollViewDidEndDecelerating, which keeps the tabs in step
    // with swipes.
    containerView->setDelegate(sharedAs<ScrollViewDelegate>());

    const char* stepTitles[] = {"获取验证码", "提交验证码", "提交资料"};
    const std::shared_ptr<View> pages[] = {item1, item2, item3};
    for (int i = 0; i < 3; ++i)
        pages[i]->addSubview(makeSubmitButton({20, 70, 280, 40}, stepTitles[i], i, &RegisterViewController::submitAction));

    // Keeps taps on the band over the step menu from reaching the step tabs.
    auto shield = std::make_shared<View>(Rect{0, 44, 320, 42});
    // Fully clear and added last, so it sits above everything else in the root at the menu band's
    // frame.
    shield->setBackgroundColor(Color::rgba(0, 0, 0, 0));
    view()->addSubview(shield);

    // A tap outside the fields puts the keyboard away.
    std::weak_ptr<RegisterViewController> weakSelf = sharedAs<RegisterViewController>();
    // Captured weakly so the recognizer, which the view keeps, does not keep the controller alive.
    auto tap = std::make_shared<TapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer&) {
        if (auto self = weakSelf.lock()) self->endEditing();
    });
    // Not cancelling touches lets the same taps still reach buttons and fields.
    tap->setCancelsTouchesInView(false);
    view()->addGestureRecognizer(tap);

    // Run after the layout and the base setup, because it writes to titleLabel.
    readPurpose();

    for (const auto& field : {verificationCodeField, phoneNumberField, passwordField})
        giveFieldLook(*field, std::string("login_tel.png"));
}

void RegisterViewController::readPurpose() {
    // Any other stored value leaves the layout's title and the current type unchanged.
    judgeStr = UserDefaults::standardUserDefaults().stringForKey("judge");
    if (judgeStr == "register") {
        titleLabel->setText("注册");
        type = "1";
    } else if (judgeStr == "retrievePassword") {
        titleLabel->setText("取回密码");
        type = "2";
    }
}

void RegisterViewController::endEditing() {
    for (const auto& field : {phoneNumberField, verificationCodeField, passwordField}) field->resignFirstResponder();
}

void RegisterViewController::submitAction(Button& sender) {
    switch (sender.tag()) {
        case 0:
            getCode();
            break;
        case 1: {
            // The trimmed code is hashed by codeDigest and checked by codeMatches; only a match
            // moves on to the password page.
            const std::string code = trimmed(verificationCodeField->text());
            if (code.empty()) {
                showAlertWithTitle("提示", "请输入验证码！");
            } else if (!codeMatches(codeDigest(code))) {
                showAlertWithTitle("提示", "验证码错误！");
            } else {
                switchMe(2);
            }
            break;
        }
        default:
            submitPassword();
    }
}

void RegisterViewController::regetCode(Button&) {
    getCode();
}

void RegisterViewController::getCode() {
    std::weak_ptr<RegisterViewController> weakSelf = sharedAs<RegisterViewController>();
    const std::string number = trimmed(phoneNumberField->text());
    // Kind "0" for registration and "1" for every other purpose, retrieval included.
    requestCode(judgeStr == "register" ? "0" : "1", [weakSelf, number] {
        auto self = weakSelf.lock();
        if (!self) return;
        // Masks the middle of the number: 13812345678 gives head "138", length 11 and tail "5678"
        // from index 7, so "138***5678". Positions count UTF-16 units; if the substring yields
        // nothing the whole number is used, and a number of 7 units or fewer gets no tail.
        const std::string head = Utf16::substring(number, {0, 3}).value_or(number);
        const size_t length = Utf16::length(number);
        const std::string tail = length > 7 ? Utf16::substring(number, {7, length - 7}).value_or("") : "";
        self->tipLabel->setText("验证码已发送至" + head + "***" + tail + ",");
        self->switchMe(1);
    });
}

void RegisterViewController::switchAction(Button& sender) {
    switchMe(sender.tag());
}

void RegisterViewController::switchMe(int index) {
    step_ = index;
    // The offset is the index times the view's width: with a width of 320, index 2 gives 640, the
    // third page.
    containerView->setContentOffset({index * view()->frame().size.width, 0}, true);
    const std::shared_ptr<Button> tabs[] = {itemOne, itemTwo, itemThree};
    // Only the tab of the current step is disabled.
    for (int i = 0; i < 3; ++i) tabs[i]->setEnabled(i != index);
    auto marker = slideImageView;
    // An index outside 0 to 2 puts the marker under the first tab.
    const double x = tabs[index >= 0 && index < 3 ? index : 0]->center().x;
    View::animate(0.25, [marker, x] { marker->setCenter({x, marker->center().y}); });
}

void RegisterViewController::scrollViewDidEndDecelerating(ScrollView& scroll) {
    // Adding 160, half a page, rounds to the nearest page: an offset of 500 gives 660 / 320 =
    // 2.06, so step 2.
    switchMe(static_cast<int>((scroll.contentOffset().x + 160) / view()->frame().size.width));
}

void RegisterViewController::forgetPassword(Button&) {
    titleLabel->setText("取回密码");
    type = "2";
    // The purpose is stored and then read back, so judgeStr matches what is stored and a later
    // getCode asks for kind "1".
    UserDefaults::standardUserDefaults().setString("retrievePassword", "judge");
    UserDefaults::standardUserDefaults().synchronize();
    judgeStr = UserDefaults::standardUserDefaults().stringForKey("judge");
}

void RegisterViewController::submitPassword() {
    endEditing();
    // The untrimmed phone and password texts are kept for logIn; the trimmed phone is used for the
    // checks and the request.
    const std::string phoneText = phoneNumberField->text();
    const std::string passwordText = passwordField->text();
    const std::string phone = trimmed(phoneText);
    const std::string digest = codeDigest(trimmed(verificationCodeField->text()));

    // A failed number check returns here without sending anything.
    if (!passesNumberChecks(phone)) return;
    if (trimmed(passwordText).empty()) {
        showToast("请输入密码");
        return;
    }
    const std::optional<Json> parameters = registerParameters(phone, passwordText, digest);
    // Without parameters nothing is sent.
    if (!parameters) return;
    auto self = sharedAs<RegisterViewController>();
    // On acceptance the server's message is shown, the customer is logged in with the typed phone
    // and password, and "login_success" is posted; self is held strongly until then.
    postSubmit("RegisterClient", *parameters, [self, phoneText, passwordText](const Json& answer) {
        self->showToast(ResponseState::responseStateWithDic(answer)->responseMessage.value_or(""));
        self->logIn(answer, phoneText, passwordText);
        NotificationCenter::defaultCenter().postNotificationName("login_success");
    });
}

}  // namespace quorvi
