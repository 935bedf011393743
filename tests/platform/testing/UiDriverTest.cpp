/*
 * Runs a small sample app through UiDriver the way a UI test would. A tab bar holds a navigation
 * stack that starts at a login screen built from a registered layout, and a second tab holds a
 * swipeable card and a table of twenty shops. Tests act only through the driver (find, tap, type,
 * choose rows and tabs, answer alerts, advance time) and check the sample screens' recorded state
 * and the text screenText renders. failure() turns a UiDriverError into its message, so the tests
 * also pin how the driver explains a view it cannot find or touch.
 */
#include <cctype>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/MapView.h"
#include "platform/kits/ProgressOverlay.h"
#include "platform/kits/Toast.h"
#include "platform/testing/PictureName.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TransitionCoordinator.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// The screen the login leads to.
class SampleHomeScreen : public ViewController {
    PLATFORM_CLASS(SampleHomeScreen)

  public:
    // Sets the title and the greeting that the login test looks for after the push.
    void viewDidLoad() override {
        setTitle("首页");
        auto hello = std::make_shared<Label>(Rect{20, 20, 280, 30});
        hello->setText("你好");
        view()->addSubview(hello);
    }
};

// A login screen from a layout: a phone field that takes at most 11 digits, a password, a login
// button enabled once the phone number is whole, and a login that waits under the overlay.
class SampleLoginScreen : public ViewController, public TextFieldDelegate, public AlertViewDelegate {
    PLATFORM_CLASS(SampleLoginScreen)

  public:
    // These names must match the ones the SampleLoginScreen layout registers. Actions ending in
    // ':' receive the control that sent them, as loginAction and phoneChanged do, while helpAction
    // takes none.
    static void bindings(LayoutBindings& b) {
        ViewController::bindings(b);
        b.outlet("welcomeLabel", &SampleLoginScreen::welcomeLabel)
            .outlet("phoneField", &SampleLoginScreen::phoneField)
            .outlet("passwordField", &SampleLoginScreen::passwordField)
            .outlet("loginButton", &SampleLoginScreen::loginButton)
            .outlet("helpButton", &SampleLoginScreen::helpButton)
            .outlet("rememberSwitch", &SampleLoginScreen::rememberSwitch)
            .action("loginAction:", &SampleLoginScreen::loginAction)
            .action("helpAction", &SampleLoginScreen::helpAction)
            .action("phoneChanged:", &SampleLoginScreen::phoneChanged);
    }

    void viewDidLoad() override {
        setTitle("登录");
        // Makes the screen the phone field's delegate, so typing into that field passes through
        // shouldChangeCharactersInRange.
        phoneField->setDelegate(sharedAs<TextFieldDelegate>());
        // Stays disabled until phoneChanged sees exactly 11 UTF-16 units.
        loginButton->setEnabled(false);
    }

    // Other fields take anything. For the phone field, every byte typed must be a digit and the
    // length after the replacement may not pass 11. With 10 digits, an empty range and "5" typed,
    // 10 - 0 + 1 = 11 is accepted; one more digit would give 12 and is refused.
    bool shouldChangeCharactersInRange(TextField& field, TextRange range, const std::string& text) override {
        if (&field != phoneField.get()) return true;
        for (unsigned char c : text)
            if (!std::isdigit(c)) return false;
        return Utf16::length(field.text()) - range.length + Utf16::length(text) <= 11;
    }
    // Tests set allowClear to false to make a clear fail.
    bool textFieldShouldClear(TextField&) override { return allowClear; }
    // Records the index of each alert button tapped.
    void clickedButtonAtIndex(AlertView&, int index) override { alertAnswers.push_back(index); }

    void phoneChanged(TextField&) { loginButton->setEnabled(Utf16::length(phoneField->text()) == 11); }
    void helpAction() { ++helpTaps; }
    // Covers the screen with the overlay and schedules finishLogin one second later on the main
    // run loop. Nothing more happens until the driver advances time.
    void loginAction(Button&) {
        overlay = ProgressOverlay::showInView(view(), true);
        overlay->setLabelText("登录中...");
        RunLoop::main().performAfterDelay(shared_from_this(), 1.0, [this] { finishLogin(); });
    }
    // The password "secret" pushes the home screen with animation. Any other password shows an
    // alert whose cancel button is index 0 and whose "重试" button is index 1.
    void finishLogin() {
        overlay->hide(false);
        if (passwordField->text() == "secret") {
            navigationController()->pushViewController(std::make_shared<SampleHomeScreen>(), true);
            return;
        }
        auto alert = std::make_shared<AlertView>("提示", "密码错误", sharedAs<AlertViewDelegate>(), "确定",
                                                 std::vector<std::string>{"重试"});
        alert->show();
    }

    std::shared_ptr<Label> welcomeLabel;
    std::shared_ptr<TextField> phoneField;
    std::shared_ptr<TextField> passwordField;
    std::shared_ptr<Button> loginButton;
    std::shared_ptr<Button> helpButton;
    std::shared_ptr<Switch> rememberSwitch;
    std::shared_ptr<ProgressOverlay> overlay;
    std::vector<int> alertAnswers;
    int helpTaps = 0;
    bool allowClear = true;
};

// Builds the login view tree and registers each control under the outlet name that bindings
// expects. login and help fire their actions on the default event, and the phone field fires
// phoneChanged on EditingChanged. The help button's tag 7 and the switch's "remember" identifier
// are what the finder tests look up.
PLATFORM_LAYOUT(SampleLoginScreen, "SampleLoginScreen", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 455}));
    auto welcome = std::make_shared<Label>(Rect{20, 10, 280, 30});
    welcome->setText("欢迎回来");
    auto phone = std::make_shared<TextField>(Rect{20, 50, 280, 40});
    phone->setPlaceholder("手机号");
    auto password = std::make_shared<TextField>(Rect{20, 100, 280, 40});
    password->setPlaceholder("密码");
    password->setSecureTextEntry(true);
    auto remember = std::make_shared<Switch>(Rect{20, 150, 51, 31});
    remember->setAccessibilityIdentifier("remember");
    auto login = std::make_shared<Button>(Rect{20, 200, 280, 44});
    login->setTitle("登录");
    auto help = std::make_shared<Button>(Rect{20, 260, 280, 44});
    help->setTitle("帮助");
    help->setTag(7);
    for (const auto& v : std::vector<std::shared_ptr<View>>{welcome, phone, password, remember, login, help})
        root->addSubview(v);
    b.outlet("welcomeLabel", welcome);
    b.outlet("phoneField", phone);
    b.outlet("passwordField", password);
    b.outlet("rememberSwitch", remember);
    b.outlet("loginButton", login);
    b.outlet("helpButton", help);
    b.action(login, "loginAction:");
    b.action(help, "helpAction");
    b.action(phone, "phoneChanged:", ControlEvents::EditingChanged);
}

// The second tab: a card that goes on with a left swipe, and a list of twenty shops.
class SampleMoreScreen : public ViewController, public TableViewDataSource, public TableViewDelegate {
    PLATFORM_CLASS(SampleMoreScreen)

  public:
    int numberOfRowsInSection(TableView&, int) override { return static_cast<int>(shops.size()); }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& table,
                                                         const IndexPath& indexPath) override {
        // Reuses a "shop" cell if one is free, or makes a Value1 cell, which has both the text and
        // the detail label filled in below.
        auto cell = table.dequeueReusableCellWithIdentifier("shop");
        if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Value1, "shop");
        // Rows index shops, so after a deletion each later row shows the next shop number.
        const int shop = shops[static_cast<size_t>(indexPath.row)];
        cell->textLabel()->setText("商户 " + std::to_string(shop));
        cell->detailTextLabel()->setText(std::to_string(shop) + " km");
        return cell;
    }
    // Every shop but the first may be swiped away.
    bool canEditRowAtIndexPath(TableView&, const IndexPath& indexPath) override { return indexPath.row > 0; }
    void commitEditingStyle(TableView& table, TableViewCellEditingStyle, const IndexPath& indexPath) override {
        // Removes the shop first, then reloadData makes the table ask for the new count.
        shops.erase(shops.begin() + indexPath.row);
        table.reloadData();
    }
    void didSelectRowAtIndexPath(TableView&, const IndexPath& indexPath) override {
        chosen.push_back(indexPath);
    }
    void scrollViewWillBeginDragging(ScrollView&) override { ++drags; }

    void viewDidLoad() override {
        list = std::make_shared<TableView>(Rect{0, 250, 320, 200});
        list->setDataSource(sharedAs<TableViewDataSource>());
        list->setDelegate(sharedAs<TableViewDelegate>());
        view()->addSubview(list);
        auto settings = std::make_shared<Label>(Rect{20, 20, 280, 30});
        settings->setText("设置");
        view()->addSubview(settings);
        card = std::make_shared<View>(Rect{20, 80, 280, 160});
        card->setAccessibilityIdentifier("card");
        // The recognizer has no target object, and the lambda counts every swipe it accepts. With
        // the direction set to left, a right swipe must not count.
        auto swipe = std::make_shared<SwipeGestureRecognizer>(std::weak_ptr<void>(),
                                                              [this](GestureRecognizer&) { ++leftSwipes; });
        swipe->setDirection(SwipeDirectionLeft);
        card->addGestureRecognizer(swipe);
        view()->addSubview(card);
    }

    std::shared_ptr<View> card;
    std::shared_ptr<TableView> list;
    // Starts as the shop numbers 0 to 19.
    std::vector<int> shops = [] {
        std::vector<int> all;
        for (int i = 0; i < 20; ++i) all.push_back(i);
        return all;
    }();
    std::vector<IndexPath> chosen;
    int leftSwipes = 0;
    int drags = 0;
};

// A plain screen shown over everything.
class SampleModalScreen : public ViewController {
    PLATFORM_CLASS(SampleModalScreen)
};

// What the action threw, or "" when it went through.
std::string failure(const std::function<void()>& action) {
    try {
        action();
    } catch (const UiDriverError& e) {
        return e.what();
    }
    return "";
}

class UiDriverTest : public QuorviTest {
  protected:
    // Each test gets a fresh window: the login stack in tab 0, the more screen in tab 1, made key
    // and visible and pumped once before the test body runs.
    void SetUp() override {
        QuorviTest::SetUp();
        login = std::make_shared<SampleLoginScreen>();
        nav = std::make_shared<NavigationController>(login);
        nav->setTabBarItem(std::make_shared<TabBarItem>("账户", ""));
        more = std::make_shared<SampleMoreScreen>();
        more->setTabBarItem(std::make_shared<TabBarItem>("更多", ""));
        tabs = std::make_shared<TabBarController>();
        tabs->setViewControllers({nav, more});
        window = std::make_shared<Window>();
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        pump();
    }

    std::shared_ptr<SampleLoginScreen> login;
    std::shared_ptr<NavigationController> nav;
    std::shared_ptr<SampleMoreScreen> more;
    std::shared_ptr<TabBarController> tabs;
    std::shared_ptr<Window> window;
    UiDriver driver;  // drives the key window
};

TEST_F(UiDriverTest, TheScreenReadsAsText) {
    // Set directly, so the delegate is bypassed and the login button stays disabled.
    login->phoneField->setText("138");
    tabs->tabBar()->items()[1]->setBadgeValue("2");
    // A badge shows on the tab's entry, the secure field is marked secure, and the text reads the
    // login button as disabled because the phone is incomplete.
    EXPECT_EQ(driver.screenText(),
              "screen: TabBarController > NavigationController > SampleLoginScreen \"登录\"\n"
              "stack: SampleLoginScreen \"登录\"\n"
              "label \"欢迎回来\"\n"
              "field \"138\" placeholder \"手机号\"\n"
              "field \"\" placeholder \"密码\" secure\n"
              "switch off #remember\n"
              "button \"登录\" disabled\n"
              "button \"帮助\" enabled\n"
              "navbar: title \"登录\"\n"
              "tabs: \"账户\" selected | \"更多\" badge \"2\"\n");
}

TEST_F(UiDriverTest, FindsWhatShowsByTextOutletClassTagIdentifierAndPath) {
    // The identifier becomes the first step of the paths below: "login/remember" and
    // "login/TextField[1]", where [1] is the second text field, the password field.
    login->view()->setAccessibilityIdentifier("login");
    struct Case {
        By by;
        std::shared_ptr<View> expected;
    } cases[] = {
        {By::text("欢迎回来"), login->welcomeLabel},
        {By::textContaining("欢迎"), login->welcomeLabel},
        {By::text("手机号"), login->phoneField},  // a field by its placeholder
        {By::text("登录").ofClass("Button"), login->loginButton},
        {By::text("登录").at(0), login->loginButton},  // the screen lies beneath the bar's title
        {By::outlet("passwordField"), login->passwordField},
        {By::outlet("SampleLoginScreen.helpButton"), login->helpButton},
        {By::className("Switch"), login->rememberSwitch},
        {By::tag(7), login->helpButton},
        {By::identifier("remember"), login->rememberSwitch},
        {By::path("login/remember"), login->rememberSwitch},
        {By::path("login/TextField[1]"), login->passwordField},
        {By::path("TabBar/Button[1]"), tabs->tabBar()->buttonAtIndex(1)},
    };
    for (const auto& c : cases) {
        std::shared_ptr<View> found;
        EXPECT_EQ(failure([&] { found = driver.find(c.by); }), "") << c.by.description();
        EXPECT_EQ(found, c.expected) << c.by.description();
    }
    EXPECT_EQ(driver.find<Button>(By::tag(7)), login->helpButton);
    // Only the login screen's two fields count; the other tab is not on screen.
    EXPECT_EQ(driver.findAll(By::className("TextField")).size(), 2u);

    // What the other tab shows is not on screen.
    EXPECT_FALSE(driver.exists(By::text("设置")));
    EXPECT_EQ(driver.topScreen(), login);
}

TEST_F(UiDriverTest, FailedFindsSayWhatMatchedAndWhatTheScreenShowed) {
    // "登录" matches both the button and the bar's title label. The message lists each candidate
    // with its index and then appends the screen text.
    std::string ambiguous = failure([&] { driver.find(By::text("登录")); });
    EXPECT_NE(ambiguous.find("find text \"登录\": 2 views match; say which with at():"), std::string::npos)
        << ambiguous;
    EXPECT_NE(ambiguous.find("[0] Button \"登录\"\n  [1] Label \"登录\""), std::string::npos) << ambiguous;
    EXPECT_NE(ambiguous.find("--- the screen showed ---\nscreen: TabBarController"), std::string::npos);

    // A hidden view still matches, and the failure names it and says why it does not show.
    login->helpButton->setHidden(true);
    std::string hidden = failure([&] { driver.find(By::text("帮助")); });
    EXPECT_NE(
        hidden.find(
            "nothing on screen matches; what matches does not show:\n  Button \"帮助\" tag 7: it is hidden"),
        std::string::npos)
        << hidden;

    EXPECT_NE(failure([&] { driver.find(By::text("没有")); }).find("find text \"没有\": nothing matches"),
              std::string::npos);
    EXPECT_NE(failure([&] { driver.find(By::outlet("nosuchOutlet")); }).find("nothing matches"),
              std::string::npos);
    // The outlet exists but holds a Button, so a typed find names the type the view actually has.
    EXPECT_NE(failure([&] {
                  driver.find<Switch>(By::outlet("loginButton"));
              }).find("it is Button \"登录\", not a Switch"),
              std::string::npos);
}

TEST_F(UiDriverTest, TextsAreMetExactlySpacesAndAllUnlessTheDriverReadsWhiteSpaceApart) {
    // A trailing blank, as some screens pad a label.
    login->welcomeLabel->setText("欢迎 回来 ");
    // This driver compares texts after white space is removed, as NameMatch folding does; the
    // plain driver compares them as set.
    UiDriver asRead(UiDriver::Reading::WhiteSpaceApart);
    for (const By& by : {By::text("欢迎 回来"), By::text("欢迎回来 "), By::textContaining("迎回")}) {
        EXPECT_FALSE(driver.exists(by)) << by.description();
        EXPECT_EQ(asRead.findAll(by), (std::vector<std::shared_ptr<View>>{login->welcomeLabel})) << by.description();
    }
    // The plain driver matches only the text as set, trailing blank included.
    EXPECT_EQ(driver.find(By::text("欢迎 回来 ")), login->welcomeLabel);
    EXPECT_EQ(driver.find(By::textContaining("回来 ")), login->welcomeLabel);

    // The alert's second button reads "重 试", so "重试" fits it only when white space is read apart.
    // The tap records index 1.
    auto alert = std::make_shared<AlertView>("提示", "密码错误", login, "确定", std::vector<std::string>{"重 试"});
    alert->show();
    EXPECT_NE(failure([&] { driver.tapAlertButton("重试"); }).find("the alert's buttons are"), std::string::npos);
    asRead.tapAlertButton("重试");
    EXPECT_EQ(login->alertAnswers, (std::vector<int>{1}));
    // Lets the alert finish dismissing before the tab is changed.
    driver.advance(AlertView::kDismissDuration);

    EXPECT_NE(failure([&] { driver.chooseTab("更 多"); }).find("the tabs are"), std::string::npos);
    asRead.chooseTab("更 多");
    EXPECT_EQ(driver.topScreen(), more);
    // Rows read "商户 2" with a space, so the plain driver finds no such row and scrollToRowShowing
    // returns false. The driver that reads white space apart finds, chooses and deletes the rows.
    EXPECT_NE(failure([&] { driver.chooseRow("商户2"); }).find("no row on screen shows it"), std::string::npos);
    EXPECT_FALSE(driver.scrollToRowShowing("商户15"));
    asRead.chooseRow("商户2");
    EXPECT_TRUE(asRead.scrollToRowShowing("商户15"));
    EXPECT_NE(failure([&] { driver.deleteRow("商户15"); }).find("no row on screen shows it"), std::string::npos);
    asRead.deleteRow("商户15");
    EXPECT_EQ(more->chosen, (std::vector<IndexPath>{{0, 2}}));
    EXPECT_EQ(more->shops.size(), 19u);
}

TEST_F(UiDriverTest, TapsReachOnlyWhatAFingerCould) {
    auto screenView = login->view();
    auto help = login->helpButton;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
        const char* reason;
    } cases[] = {
        {"hidden", [&] { help->setHidden(true); }, [&] { help->setHidden(false); }, "it is hidden"},
        {"transparent", [&] { help->setAlpha(0.005); }, [&] { help->setAlpha(1); }, "it is transparent"},
        {"inside a hidden view",
         [&] {
             auto box = std::make_shared<View>(Rect{0, 0, 320, 455});
             box->setHidden(true);
             screenView->addSubview(box);
             box->addSubview(help);
         },
         [&] {
             // Moves help back onto the screen view before the empty box is removed.
             auto box = help->superview();
             screenView->addSubview(help);
             box->removeFromSuperview();
         },
         "it is inside a hidden View"},
        {"without touches", [&] { help->setUserInteractionEnabled(false); },
         [&] { help->setUserInteractionEnabled(true); }, "it does not take touches"},
        {"disabled", [&] { help->setEnabled(false); }, [&] { help->setEnabled(true); }, "it is disabled"},
        {"off screen",
         [&] {
             help->setFrame({20, 900, 280, 44});
         },
         [&] {
             help->setFrame({20, 260, 280, 44});
         },
         "it is off screen"},
        {"under another view",
         [&] {
             auto cover = std::make_shared<View>(Rect{0, 250, 320, 100});
             cover->setAccessibilityIdentifier("cover");
             screenView->addSubview(cover);
         },
         [&] { screenView->subviews().back()->removeFromSuperview(); }, "it is covered by View #cover"},
        {"under the overlay",
         [&] { ProgressOverlay::showInView(screenView, false)->setLabelText("加载中..."); },
         [&] { ProgressOverlay::hideOverlayForView(screenView, false); },
         "it is covered by the progress overlay \"加载中...\""},
        {"under an alert",
         [&] {
             std::make_shared<AlertView>("提示", "网络不给力！", std::weak_ptr<AlertViewDelegate>(), "确定")
                 ->show();
         },
         [&] { PopupRegistry::reset(); }, "it is covered by the alert \"提示\""},
    };
    // Each case is arranged, tried and undone in turn, so every tap meets only its own obstacle;
    // the order of the cases does not matter.
    for (const auto& c : cases) {
        c.arrange();
        std::string why = failure([&] { driver.tap(help); });
        EXPECT_NE(why.find(std::string("tap Button \"帮助\" tag 7: ") + c.reason), std::string::npos)
            << c.what << ":\n"
            << why;
        c.undo();
    }
    // None of the refused taps reached helpAction.
    EXPECT_EQ(login->helpTaps, 0);
    driver.tap(By::text("帮助"));
    EXPECT_EQ(login->helpTaps, 1);

    // A label does not take touches: tapping it is refused, not passed to what lies below.
    EXPECT_NE(failure([&] { driver.tap(By::text("欢迎回来")); }).find("it does not take touches"),
              std::string::npos);
}

TEST_F(UiDriverTest, ScreensNotOnTopCannotBeTouched) {
    auto help = login->helpButton;
    auto modal = std::make_shared<SampleModalScreen>();
    // Presented without animation, so the modal is on top at once and the login screen's views no
    // longer count as shown.
    tabs->presentViewController(modal, false);
    EXPECT_NE(failure([&] {
                  driver.tap(help);
              }).find("it belongs to SampleLoginScreen, which is not on screen (SampleModalScreen is)"),
              std::string::npos);
    EXPECT_FALSE(driver.exists(By::text("帮助")));
    EXPECT_NE(driver.screenText().find("presented: SampleModalScreen\n"), std::string::npos)
        << driver.screenText();
    modal->dismissViewControllerAnimated(false);

    // A view added to the window beneath the root screen's view does not show.
    auto under = std::make_shared<Label>(Rect{0, 0, 100, 20});
    under->setText("底下");
    // Index 0 puts the label beneath the root screen's view. anywhere() lifts the on-screen rule,
    // so the label is still found.
    window->insertSubview(under, 0);
    EXPECT_FALSE(driver.exists(By::text("底下")));
    EXPECT_TRUE(driver.exists(By::text("底下").anywhere()));
}

TEST_F(UiDriverTest, TypingGoesThroughTheFieldsDelegate) {
    // The delegate refuses the dashes, the spaces and the digits past the eleventh, so type
    // returns false because not all of the text went in.
    EXPECT_FALSE(driver.type(By::outlet("phoneField"), "138-0013-8000 99"));
    EXPECT_EQ(login->phoneField->text(), "13800138000");  // no dashes or spaces, 11 digits at most
    EXPECT_TRUE(login->phoneField->isFirstResponder());
    EXPECT_TRUE(login->loginButton->isEnabled());  // its change events went out

    // "pässword" is 8 characters but 9 bytes, and the screen shows 8 bullets, one per character.
    // The field is now the one being edited.
    EXPECT_TRUE(driver.type(By::text("密码"), "pässword"));
    EXPECT_EQ(login->passwordField->text(), "pässword");
    // Shown as a phone shows it: a dot a character.
    EXPECT_NE(driver.screenText().find("field \"\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\" placeholder \"密码\" secure editing\n"),
              std::string::npos)
        << driver.screenText();

    // Clearing sends change events too, so phoneChanged disables the login button again.
    driver.clear(By::outlet("phoneField"));
    EXPECT_EQ(login->phoneField->text(), "");
    EXPECT_FALSE(login->loginButton->isEnabled());
    login->phoneField->setText("1");
    // With the delegate refusing, clear fails and the text stays "1".
    login->allowClear = false;
    EXPECT_NE(
        failure([&] { driver.clear(By::outlet("phoneField")); }).find("its delegate refused to clear it"),
        std::string::npos);
    EXPECT_EQ(login->phoneField->text(), "1");

    EXPECT_NE(failure([&] { driver.type(By::outlet("loginButton"), "x"); }).find("not a text input"),
              std::string::npos);
    login->passwordField->setEnabled(false);
    EXPECT_NE(failure([&] { driver.type(By::outlet("passwordField"), "x"); }).find("it is disabled"),
              std::string::npos);
}

TEST_F(UiDriverTest, ALoginWaitsUnderTheOverlayAndAnswersWithAnAlertOrTheNextScreen) {
    driver.type(By::outlet("phoneField"), "13800138000");
    driver.type(By::outlet("passwordField"), "wrong");
    // ofClass picks the button over the bar's title label, which shows the same text.
    driver.tap(By::text("登录").ofClass("Button"));
    EXPECT_NE(driver.screenText().find("progress \"登录中...\"\n"), std::string::npos);
    EXPECT_NE(failure([&] { driver.tap(By::outlet("loginButton")); }).find("covered by the progress overlay"),
              std::string::npos);

    // Runs the delayed finishLogin: the overlay goes and, with the wrong password, the alert
    // appears.
    driver.advance(1.0);
    EXPECT_EQ(driver.screenText().find("progress"), std::string::npos);
    EXPECT_NE(
        driver.screenText().find("alert title \"提示\" message \"密码错误\" buttons \"确定\" | \"重试\"\n"),
        std::string::npos);
    EXPECT_NE(failure([&] {
                  driver.tapAlertButton("取消");
              }).find("the alert's buttons are [0] \"确定\", [1] \"重试\""),
              std::string::npos);
    // A swipe back is refused while the alert covers the screen.
    EXPECT_NE(failure([&] { driver.swipeBack(); }).find("covered by an alert"), std::string::npos);
    driver.tapAlertButton("重试");
    EXPECT_EQ(login->alertAnswers, (std::vector<int>{1}));
    // The alert is gone after its button was tapped, so an index has nothing to answer.
    EXPECT_NE(failure([&] { driver.tapAlertButton(0); }).find("no alert or action sheet is shown"),
              std::string::npos);

    driver.clear(By::outlet("passwordField"));
    driver.type(By::outlet("passwordField"), "secret");
    driver.tap(By::outlet("loginButton"));
    // One second for the login delay plus the length of the animated push.
    driver.advance(1.0 + TransitionCoordinator::kDuration);
    EXPECT_EQ(driver.topScreen()->className(), "SampleHomeScreen");
    std::string text = driver.screenText();
    EXPECT_NE(text.find("stack: SampleLoginScreen \"登录\" > SampleHomeScreen \"首页\"\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("navbar: back \"登录\" | title \"首页\"\n"), std::string::npos) << text;

    driver.tapNavigationButton(UiDriver::NavigationButton::Back);
    driver.advance(TransitionCoordinator::kDuration);
    EXPECT_EQ(driver.topScreen(), login);
    EXPECT_NE(failure([&] {
                  driver.tapNavigationButton(UiDriver::NavigationButton::Back);
              }).find("the bar has no back button"),
              std::string::npos);
    // swipeBack returns false when the stack holds one screen.
    EXPECT_FALSE(driver.swipeBack());  // nothing to go back to

    // Pushes again without animation. The back button is found by its title, the previous screen's
    // title.
    nav->pushViewController(std::make_shared<SampleHomeScreen>(), false);
    driver.tapNavigationButton("登录");
    EXPECT_EQ(driver.topScreen(), login);
    nav->pushViewController(std::make_shared<SampleHomeScreen>(), false);
    EXPECT_TRUE(driver.swipeBack());
    EXPECT_EQ(driver.topScreen(), login);
}

TEST_F(UiDriverTest, ActionSheetButtonsAreAnsweredByTitleOrIndex) {
    struct Answers : ActionSheetDelegate {
        void clickedButtonAtIndex(ActionSheet&, int index) override { clicked.push_back(index); }
        std::vector<int> clicked;
    };
    auto answers = std::make_shared<Answers>();
    // The screen text lists the two other buttons first and the cancel button last, so they take
    // indices 0, 1 and 2. Index 3 is out of range, and index 1 answers the second other button.
    auto sheet = std::make_shared<ActionSheet>("分享到", answers, "取消", std::nullopt,
                                               std::vector<std::string>{"微博", "短信"});
    sheet->showInView(login->view());
    EXPECT_NE(driver.screenText().find("sheet title \"分享到\" buttons \"微博\" | \"短信\" | \"取消\"\n"),
              std::string::npos);
    EXPECT_NE(failure([&] { driver.tapAlertButton(3); }).find("the action sheet's buttons are"),
              std::string::npos);
    driver.tapAlertButton(1);
    EXPECT_EQ(answers->clicked, (std::vector<int>{1}));
}

TEST_F(UiDriverTest, TabsAreChosenByTitleOrIndexAndSwipesFollowTheirDirection) {
    driver.chooseTab("更多");
    EXPECT_EQ(driver.topScreen(), more);
    EXPECT_TRUE(driver.exists(By::text("设置")));
    EXPECT_FALSE(driver.exists(By::text("欢迎回来")));

    // The card's recognizer takes only left swipes, so the right swipe counts nothing.
    driver.swipe(By::identifier("card"), SwipeDirectionRight);
    EXPECT_EQ(more->leftSwipes, 0);
    driver.swipe(By::identifier("card"), SwipeDirectionLeft);
    EXPECT_EQ(more->leftSwipes, 1);

    EXPECT_NE(failure([&] { driver.chooseTab("我的"); }).find("the tabs are [0] \"账户\", [1] \"更多\""),
              std::string::npos);
    // Indices run 0 to 1, so 2 is refused with the count.
    EXPECT_NE(failure([&] { driver.chooseTab(2); }).find("there are 2 tabs"), std::string::npos);
    driver.chooseTab(0);
    EXPECT_EQ(driver.topScreen(), login);

    // A pushed screen that hides the tab bar leaves no tab to choose.
    auto home = std::make_shared<SampleHomeScreen>();
    // Once the pushed screen hides the bar, no tab can be chosen, even by index.
    home->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(home, false);
    EXPECT_NE(failure([&] { driver.chooseTab(1); }).find("hidden"), std::string::npos);
}

TEST_F(UiDriverTest, ViewsShowingOnlyAPictureReadAndAreReachedByItsName) {
    auto scan = std::make_shared<Button>(Rect{200, 400, 40, 40});
    scan->setImage(Image::named("btn_scan.png"));
    login->view()->addSubview(scan);
    auto& moreTab = *tabs->tabBar()->items()[1];
    // With an empty title, the tab is read and chosen by its image name.
    moreTab.setTitle("");
    moreTab.setImageName("tab_more.png");

    const std::string text = driver.screenText();
    EXPECT_NE(text.find("button image \"btn_scan.png\" enabled\n"), std::string::npos) << text;
    EXPECT_NE(text.find("tabs: \"账户\" selected | image \"tab_more.png\"\n"), std::string::npos) << text;
    EXPECT_EQ(PictureName::of(*scan), "btn_scan.png");
    scan->setTitle("扫一扫");
    // Once a title is set, the picture no longer names the button.
    EXPECT_FALSE(PictureName::of(*scan)) << "a title is what a button goes by";
    driver.chooseTab("tab_more.png");
    EXPECT_EQ(driver.topScreen(), more);
}

TEST_F(UiDriverTest, RowsOnScreenAreReadChosenAndScrolledTo) {
    driver.chooseTab("更多");
    // Rows are 44 points: row 4 spans y 176 to 220 of the 200-point table and shows in part, while
    // row 5 starts at 220, below the bottom edge.
    std::string text = driver.screenText();
    // 200 points of 44-point rows: the fifth shows in part, the sixth not at all.
    EXPECT_NE(text.find("row [0, 0] \"商户 0\" | \"0 km\"\nrow [0, 1] \"商户 1\" | \"1 km\"\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("row [0, 4] \"商户 4\" | \"4 km\"\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("[0, 5]"), std::string::npos) << text;

    driver.chooseRow("商户 2");
    driver.chooseRow(IndexPath{0, 3});
    EXPECT_EQ(more->chosen, (std::vector<IndexPath>{{0, 2}, {0, 3}}));
    EXPECT_NE(driver.screenText().find("row [0, 3] \"商户 3\" | \"3 km\" selected\n"), std::string::npos);

    std::string offScreen = failure([&] { driver.chooseRow(IndexPath{0, 12}); });
    EXPECT_NE(
        offScreen.find("choose row [0, 12]: row [0, 12] is not on screen; the rows on screen are\n  [0, 0] "
                       "\"商户 0\" | \"0 km\""),
        std::string::npos)
        << offScreen;
    EXPECT_NE(failure([&] { driver.chooseRow("商户 12"); }).find("no row on screen shows it"),
              std::string::npos);

    // 440 is ten rows of 44 points. Row 12 now spans 88 to 132 within the table, row 2 lies above
    // its top, and the single drag callback shows the scroll went through as a drag.
    driver.scroll(By::className("TableView"), {0, 440});
    EXPECT_EQ(more->drags, 1);
    EXPECT_EQ(more->list->contentOffset(), (Point{0, 440}));
    driver.chooseRow(By::className("TableView"), IndexPath{0, 12});
    EXPECT_EQ(more->chosen.back(), (IndexPath{0, 12}));
    EXPECT_FALSE(driver.exists(By::text("商户 2")));  // scrolled out above the table's top

    // A scroll view shows only its bounds' part of the content.
    auto scroller = std::make_shared<ScrollView>(Rect{0, 455, 320, 60});
    scroller->setContentSize({320, 200});
    auto extra = std::make_shared<Label>(Rect{0, 100, 320, 30});
    extra->setText("更多内容");
    scroller->addSubview(extra);
    more->view()->addSubview(scroller);
    std::string hidden = failure([&] { driver.find(By::text("更多内容")); });
    EXPECT_NE(hidden.find("it is off screen"), std::string::npos) << hidden;
    driver.scroll(By::className("ScrollView"), {0, 80});
    EXPECT_EQ(driver.find(By::text("更多内容")), extra);

    // The overlay refuses choosing rows and scrolling alike, and the card is refused because it is
    // no scroll view.
    ProgressOverlay::showInView(more->view(), false);
    EXPECT_NE(failure([&] {
                  driver.chooseRow("商户 11");
              }).find("row [0, 11]: it is covered by the progress overlay"),
              std::string::npos);
    EXPECT_NE(failure([&] {
                  driver.scroll(By::className("TableView"), {0, 0});
              }).find("covered by the progress overlay"),
              std::string::npos);
    EXPECT_NE(failure([&] {
                  driver.scroll(By::identifier("card"), {0, 0});
              }).find("not a scroll view"),
              std::string::npos);
}

TEST_F(UiDriverTest, TwoRowsShowingOneTextAreToldApartByAnotherOfTheirTexts) {
    driver.chooseTab("更多");
    // Two rows now read "商户 1". The second one's detail is changed to "9 km" so the rows can be
    // told apart by text and detail joined with " | ".
    more->shops = {1, 1, 2};
    more->list->reloadData();
    driver.pump();
    auto second = more->list->cellForRowAtIndexPath({0, 1});
    ASSERT_TRUE(second);
    second->detailTextLabel()->setText("9 km");

    EXPECT_NE(failure([&] { driver.chooseRow("商户 1"); }).find("2 rows show it: [0, 0] [0, 1]"), std::string::npos);
    driver.chooseRow("商户 1 | 9 km");
    driver.chooseRow("商户 1 | 1 km");
    // The rows are chosen in the order tapped: row 1 for "9 km", then row 0 for "1 km".
    EXPECT_EQ(more->chosen, (std::vector<IndexPath>{{0, 1}, {0, 0}}));
    EXPECT_NE(failure([&] { driver.chooseRow("商户 2 | 9 km"); }).find("no row on screen shows it"),
              std::string::npos);
}

TEST_F(UiDriverTest, ARowFurtherDownIsFoundPageByPageAndASwipedRowIsDeletedByItsButton) {
    driver.chooseTab("更多");
    // Shop 15 starts far below the table's visible part, so the driver scrolls page by page until
    // a row shows it.
    EXPECT_TRUE(driver.scrollToRowShowing("商户 15"));
    driver.chooseRow("商户 15");
    EXPECT_EQ(more->chosen.back(), (IndexPath{0, 15}));
    // What no row shows leaves the list where it was.
    const Point before = more->list->contentOffset();
    // When no row matches, the content offset goes back to where it was before the search.
    EXPECT_FALSE(driver.scrollToRowShowing("商户 99"));
    EXPECT_EQ(more->list->contentOffset(), before);

    // The row is swiped and removed through its delete button: one shop fewer, and shop 16 takes
    // its place.
    driver.deleteRow("商户 15");
    EXPECT_EQ(more->shops.size(), 19u);
    EXPECT_FALSE(driver.exists(By::text("商户 15")));
    EXPECT_TRUE(driver.exists(By::text("商户 16")));
    driver.scroll(By::className("TableView"), {0, 0});
    // Row 0 cannot be edited, so it offers no delete and the count stays at 19.
    EXPECT_NE(failure([&] { driver.deleteRow("商户 0"); }).find("the row offers no delete"), std::string::npos);
    EXPECT_EQ(more->shops.size(), 19u);
}

TEST_F(UiDriverTest, ButtonsReadByTheirLabelsOrPictureAndRowsListTheirButtonsWithTheirState) {
    // A day tab: a date over a weekday, no title.
    auto day = std::make_shared<Button>(Rect{20, 320, 60, 40});
    // The button has no title, so it reads as its two labels joined by a space, "12-14 星期日", and
    // can be tapped by that text.
    for (auto [text, y] : {std::pair{"12-14", 0.0}, std::pair{"星期日", 20.0}}) {
        auto label = std::make_shared<Label>(Rect{0, y, 60, 20});
        label->setText(text);
        day->addSubview(label);
    }
    int days = 0;
    day->addAction([&](Control&) { ++days; }, ControlEvents::TouchUpInside);
    login->view()->addSubview(day);
    // A check box drawn as the background.
    auto check = std::make_shared<Button>(Rect{200, 320, 40, 40});
    // With no title and no image, the background for the current state names the button:
    // box_off.png while it is not selected.
    check->setBackgroundImage(Image::named("box_off.png"), ControlState::Normal);
    check->setBackgroundImage(Image::named("box_on.png"), ControlState::Selected);
    login->view()->addSubview(check);
    // Nine characters are shown as nine bullets, and the raw text must appear nowhere in the
    // screen text.
    login->passwordField->setText("quorvi123");

    std::string text = driver.screenText();
    EXPECT_NE(text.find("button \"12-14 星期日\" enabled\n"), std::string::npos) << text;
    EXPECT_NE(text.find("button image \"box_off.png\" enabled\n"), std::string::npos) << text;
    EXPECT_NE(text.find("field \"\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\" placeholder \"密码\" secure\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("quorvi123"), std::string::npos) << text;
    driver.tap(By::text("12-14 星期日"));
    EXPECT_EQ(days, 1);

    // A bar cell: a bare button laid over its label and beside its arrow reads as the label.
    auto cellView = std::make_shared<View>(Rect{0, 380, 160, 40});
    auto area = std::make_shared<Label>(Rect{40, 10, 80, 20});
    area->setText("全部地区");
    auto arrow = std::make_shared<Button>(Rect{130, 10, 20, 20});
    arrow->setImage(Image::named("deal_area_icon.png"), ControlState::Normal);
    auto bare = std::make_shared<Button>(Rect{0, 0, 160, 40});
    int areas = 0;
    bare->addAction([&](Control&) { ++areas; }, ControlEvents::TouchUpInside);
    for (const auto& v : std::vector<std::shared_ptr<View>>{area, arrow, bare}) cellView->addSubview(v);
    login->view()->addSubview(cellView);
    text = driver.screenText();
    EXPECT_NE(text.find("button \"全部地区\" enabled\n"), std::string::npos) << text;
    EXPECT_NE(text.find("button image \"deal_area_icon.png\" enabled\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("button \"\""), std::string::npos) << text;
    driver.tap(By::text("全部地区").ofClass("Button"));
    EXPECT_EQ(areas, 1);

    // In a row: its texts, then its buttons with their state.
    driver.chooseTab("更多");
    auto cell = more->list->cellForRowAtIndexPath({0, 1});
    ASSERT_TRUE(cell);
    // In a row, the buttons follow the texts with their state. The selected check box reads by its
    // selected background, box_on.png.
    auto mark = std::make_shared<Button>(Rect{270, 2, 40, 40});
    mark->setBackgroundImage(Image::named("box_off.png"), ControlState::Normal);
    mark->setBackgroundImage(Image::named("box_on.png"), ControlState::Selected);
    mark->setSelected(true);
    cell->addSubview(mark);
    auto titled = std::make_shared<Button>(Rect{200, 2, 40, 40});
    titled->setTitle("删");
    titled->setEnabled(false);
    cell->addSubview(titled);
    text = driver.screenText();
    EXPECT_NE(text.find("row [0, 1] \"商户 1\" | \"1 km\" | button image \"box_on.png\" selected | button \"删\" disabled\n"),
              std::string::npos)
        << text;
}

TEST_F(UiDriverTest, AViewSomethingInFrontCoversIsMarkedCoveredAndAMapTakesAPinch) {
    driver.chooseTab("更多");
    // A bar over the foot of the list, as a tab bar over a screen's last row.
    auto bar = std::make_shared<Button>(Rect{0, 400, 320, 50});
    bar->setTitle("底栏");
    more->view()->addSubview(bar);
    std::string text = driver.screenText();
    EXPECT_NE(text.find("row [0, 0] \"商户 0\" | \"0 km\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("row [0, 3] \"商户 3\" | \"3 km\" covered\n"), std::string::npos) << text;
    // A button laid over a label in the same place is what a finger on the label means.
    auto label = std::make_shared<Label>(Rect{20, 20, 100, 30});
    label->setText("设置项");
    auto over = std::make_shared<Button>(Rect{10, 10, 200, 50});
    more->view()->addSubview(label);
    more->view()->addSubview(over);
    text = driver.screenText();
    // The label is still listed as a label although a button lies over it.
    EXPECT_NE(text.find("label \"设置项\"\n"), std::string::npos) << text;

    auto map = std::make_shared<MapView>(Rect{0, 60, 320, 180});
    map->setRegion({{34.7466, 113.6254}, {0.4, 0.8}}, false);
    more->view()->addSubview(map);
    // Pinching by 4 divides both spans by 4, from 0.4 and 0.8 to 0.1 and 0.2, and keeps the
    // centre. Pinching by 0.5 doubles them back. Pinching by 1000 stops at kNarrowestSpan.
    driver.pinch(map, 4);
    EXPECT_DOUBLE_EQ(map->region().span.latitudeDelta, 0.1);
    EXPECT_DOUBLE_EQ(map->region().span.longitudeDelta, 0.2);
    EXPECT_DOUBLE_EQ(map->region().center.latitude, 34.7466);
    driver.pinch(map, 0.5);
    EXPECT_DOUBLE_EQ(map->region().span.latitudeDelta, 0.2);
    driver.pinch(map, 1000);
    EXPECT_DOUBLE_EQ(map->region().span.latitudeDelta, MapView::kNarrowestSpan);
}

TEST_F(UiDriverTest, ToastsAndPagesReadAsText) {
    Toast::show(login->view(), "已保存", 2.0);
    EXPECT_NE(driver.screenText().find("toast \"已保存\"\n"), std::string::npos);
    // Advancing by the toast's 2.0 s removes it from the screen text.
    driver.advance(2.0);
    EXPECT_EQ(driver.screenText().find("toast"), std::string::npos);

    auto web = std::make_shared<WebView>(Rect{0, 320, 320, 100});
    login->view()->addSubview(web);
    web->loadHTMLString("<title>帮助中心</title>", "http://help.test/");
    // Until the main loop is pumped, the page is loading and has no title yet.
    EXPECT_NE(driver.screenText().find("web title \"\" address \"http://help.test/\" loading\n"),
              std::string::npos);
    driver.pump();
    EXPECT_NE(driver.screenText().find("web title \"帮助中心\" address \"http://help.test/\"\n"),
              std::string::npos);
}

TEST(UiDriverWithoutWindowTest, SaysThereIsNoWindow) {
    // A driver with no window fails every find and says there is no window.
    UiDriver driver;
    EXPECT_NE(failure([&] { driver.find(By::text("x")); }).find("no window"), std::string::npos);
}

}  // namespace
