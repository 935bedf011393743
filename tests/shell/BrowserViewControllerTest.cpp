/*
 * Drives BrowserViewController inside a navigation stack against fake web pages, checking how it
 * loads an address or an HTML string, keeps the title label, the spinner and the history buttons
 * in step with the web view, pops back, and sizes its bar per system version. SetUp installs a
 * page provider that reads the fixture's `pages` map, then shows a window whose navigation
 * controller starts on a titled home screen. `open` is how each test pushes a browser and runs its
 * first load, with the UiDriver advancing the clock and pumping events.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "shell/BrowserViewController.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// True when `part` occurs anywhere in `text`, including when `part` is empty.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class BrowserViewControllerTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        // The lambda looks `pages` up at the moment of each request, so entries added later in a
        // test, such as later.html, start loading from then on.
        WebView::setPageProvider([this](const std::string& address) -> WebView::Page {
            auto it = pages.find(address);
            // An address missing from `pages` answers with an empty page and a cannot-find-host
            // error, which is how the tests produce a failed load.
            if (it == pages.end()) return {"", WebError{WebError::kCannotFindHost, "no such host"}};
            return {it->second, std::nullopt};
        });
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        home = std::make_shared<ViewController>();
        home->setTitle("首页");
        nav = std::make_shared<NavigationController>(home);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }

    // Pushes a browser the way screens open it and lets its first load run.
    std::shared_ptr<BrowserViewController> open(std::optional<std::string> url,
                                                std::optional<std::string> html = std::nullopt) {
        // The address and the HTML string must be set before the push, because the first load
        // happens as the view appears.
        auto browser = std::make_shared<BrowserViewController>();
        browser->targetUrl = std::move(url);
        browser->jsString = std::move(html);
        nav->pushViewController(browser, true);
        driver.advance(0.35);
        return browser;
    }

    std::map<std::string, std::string> pages = {
        {"http://m.shop.test/deal/1.html", "<title>团购详情</title><a href=\"2.html\">more</a>"},
        {"http://m.shop.test/deal/2.html", "<title>商家介绍</title>"},
        {"http://m.shop.test/plain.html", "<p>no title here</p>"},
    };
    std::shared_ptr<Window> window;
    std::shared_ptr<ViewController> home;
    std::shared_ptr<NavigationController> nav;
    UiDriver driver;
};

TEST_F(BrowserViewControllerTest, OpensTheAddressAndShowsThePageTitle) {
    Log::Capture log;
    // When both an address and an HTML string are given, the address wins: the label shows the
    // page's own title, not the one in the string.
    auto browser = open("http://m.shop.test/deal/1.html", "<title>ignored</title>");
    std::string screen = driver.screenText();
    EXPECT_TRUE(contains(screen, "label \"团购详情\"")) << screen;
    EXPECT_TRUE(contains(screen, "web title \"团购详情\" address \"http://m.shop.test/deal/1.html\""))
        << screen;
    EXPECT_TRUE(browser->indicatorView->isHidden());
    EXPECT_FALSE(driver.find<Button>(By::outlet("backwardButton"))->isEnabled());
    EXPECT_FALSE(driver.find<Button>(By::outlet("forwardButton"))->isEnabled());
    // Each load the browser starts is logged as "request:" followed by the address.
    EXPECT_TRUE(log.contains("request:http://m.shop.test/deal/1.html"));

    // Links the page sends, whatever their scheme, are not vetoed.
    EXPECT_TRUE(browser->webView->tapLink("app://pay?order=9"));
}

TEST_F(BrowserViewControllerTest, WithoutAnAddressShowsTheHtmlTextOrNothing) {
    // With no address, the HTML string becomes the page, and its <title> still reaches the label.
    auto form = open(std::nullopt, "<html><head><title>支付</title></head><form></form></html>");
    EXPECT_EQ(form->webView->pageHTML(), "<html><head><title>支付</title></head><form></form></html>");
    EXPECT_NO_THROW(driver.find(By::text("支付").ofClass("Label")));

    auto empty = open(std::nullopt);
    EXPECT_EQ(empty->webView->pageURL(), "");
    EXPECT_FALSE(empty->webView->isLoading());

    // Text that does not parse as an address loads nothing and leaves the web view idle, just as
    // having no address at all does.
    auto broken = open("not an address");
    EXPECT_EQ(broken->webView->pageURL(), "");
    EXPECT_FALSE(broken->webView->isLoading());
}

TEST_F(BrowserViewControllerTest, HistoryButtonsFollowThePages) {
    auto browser = open("http://m.shop.test/deal/1.html");
    // On the first page the backward button is disabled, and its action does nothing.
    EXPECT_THROW(driver.tap(By::outlet("backwardButton")), UiDriverError);
    browser->backwardAction(*browser->backwardButton);
    driver.pump();
    EXPECT_EQ(browser->webView->pageURL(), "http://m.shop.test/deal/1.html");

    // The relative link resolves against the current page, so "2.html" opens deal/2.html, as the
    // check after the forward tap confirms.
    ASSERT_TRUE(browser->webView->tapLink("2.html"));
    driver.pump();
    EXPECT_EQ(browser->titleLabel->text(), "商家介绍");
    EXPECT_TRUE(browser->backwardButton->isEnabled());
    EXPECT_FALSE(browser->forwardButton->isEnabled());

    driver.tap(By::outlet("backwardButton"));
    driver.pump();
    EXPECT_EQ(browser->webView->pageURL(), "http://m.shop.test/deal/1.html");
    EXPECT_EQ(browser->titleLabel->text(), "团购详情");
    EXPECT_FALSE(browser->backwardButton->isEnabled());
    EXPECT_TRUE(browser->forwardButton->isEnabled());

    driver.tap(By::outlet("forwardButton"));
    driver.pump();
    EXPECT_EQ(browser->webView->pageURL(), "http://m.shop.test/deal/2.html");
}

TEST_F(BrowserViewControllerTest, APageWithoutTitleKeepsTheLastTitle) {
    auto browser = open("http://m.shop.test/deal/1.html");
    ASSERT_TRUE(browser->webView->tapLink("http://m.shop.test/plain.html"));
    driver.pump();
    EXPECT_EQ(browser->webView->pageURL(), "http://m.shop.test/plain.html");
    // A page without a <title> leaves the label with the last title it showed.
    EXPECT_EQ(browser->titleLabel->text(), "团购详情");
}

TEST_F(BrowserViewControllerTest, AFailedLoadHidesTheSpinnerAndRefreshTriesAgain) {
    auto browser = open("http://m.shop.test/deal/1.html");
    // later.html is not in `pages` yet, so this load fails and history keeps only the first page.
    ASSERT_TRUE(browser->webView->tapLink("http://m.shop.test/later.html"));
    driver.pump();
    EXPECT_TRUE(browser->indicatorView->isHidden());
    EXPECT_FALSE(browser->backwardButton->isEnabled());
    EXPECT_FALSE(browser->forwardButton->isEnabled());
    EXPECT_EQ(browser->titleLabel->text(), "团购详情");

    // After the page exists, refresh retries the address that failed rather than the page still on
    // screen, which adds it to history and enables the backward button.
    pages["http://m.shop.test/later.html"] = "<title>稍后再试</title>";
    driver.tap(By::outlet("refreshButton"));
    driver.pump();
    EXPECT_EQ(browser->webView->pageURL(), "http://m.shop.test/later.html");
    EXPECT_EQ(browser->titleLabel->text(), "稍后再试");
    EXPECT_TRUE(browser->backwardButton->isEnabled());
}

TEST_F(BrowserViewControllerTest, BackButtonPopsTheScreen) {
    auto browser = open("http://m.shop.test/deal/1.html");
    ASSERT_EQ(driver.topScreen(), browser);
    // The screen's back button is taken to be the first subview of the bar view.
    auto back = std::dynamic_pointer_cast<Button>(browser->navBgView->subviews().front());
    ASSERT_TRUE(back);
    driver.tap(back);
    driver.advance(0.35);
    EXPECT_EQ(driver.topScreen(), home);
}

// Systems 7.0 and 8.4 give a bar 64 high, 20 more than the 44 used on 6.1 and 9.0. Each case
// builds a new controller and loads its view after setting the version, because the frame is fixed
// when the view loads.
TEST_F(BrowserViewControllerTest, BarGrowsUnderTheStatusBarOnSystemsSevenAndEight) {
    struct Case {
        const char* version;
        double height;
    } cases[] = {{"6.1", 44}, {"7.0", 64}, {"8.4", 64}, {"9.0", 44}};
    for (const auto& c : cases) {
        Device::current().setSystemVersion(c.version);
        auto browser = std::make_shared<BrowserViewController>();
        browser->loadViewIfNeeded();
        EXPECT_EQ(browser->navBgView->frame(), (Rect{0, 0, 320, c.height})) << c.version;
    }
}

}  // namespace
