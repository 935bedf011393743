/*
 * Tests TabbedLists, which keeps rows, page index, hasMore and loading state for each tab, through
 * a three-tab screen that loads merchant pages from the harness server. viewDidLoad builds a
 * paging container, a marker and one button per tab, then chooses tab 0. Choosing restyles the
 * buttons through showChosen and lets lists.show ask the first page of a tab that needs one. Each
 * request carries tab and pageindex as strings in its JSON req. Tests script answers or hold them
 * and answer out of order, then settle so answers reach the lists.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/PartnerInfo.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "service/ServiceSingletons.h"
#include "shell/BaseViewController.h"
#include "shell/TabbedLists.h"
#include "support/ServerTest.h"
#include "support/TabMarkerMotions.h"
#include "support/MotionReading.h"

using namespace platform;
using namespace quorvi;

namespace {

// The action every tab request uses; asked() and heldFor count or match on it.
constexpr const char* kTabbedAction = "GetPartnerList";
// Button titles, also the text the driver taps by.
constexpr const char* kTabbedTitles[] = {"甲榜", "乙榜", "丙榜"};

// Three tabs of merchant names: a tab asks its first page when first shown; "refresh" asks the
// shown tab's first page again.
class TabbedScreen : public BaseViewController {
    PLATFORM_CLASS(TabbedScreen)

  public:
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        // Tab pages lie one container width apart, so choosing tab 1 scrolls to x 320 and tab 2 to
        // x 640.
        container = std::make_shared<ScrollView>(Rect{0, 84, 320, 400});
        view()->addSubview(container);
        marker = std::make_shared<ImageView>(Rect{14, 77, 80, 3});
        view()->addSubview(marker);
        // The buttons' handlers hold only a weak reference and do nothing once the screen is gone.
        std::weak_ptr<TabbedScreen> weakSelf = sharedAs<TabbedScreen>();
        for (int i = 0; i < TabbedLists::kTabCount; ++i) {
            // Buttons 106 wide side by side at x 0, 106 and 212.
            auto button = std::make_shared<Button>(Rect{i * 106.0, 44, 106, 37});
            button->setTitle(std::string(kTabbedTitles[i]));
            button->addTarget(
                weakSelf, [weakSelf, i](Control&) { if (auto self = weakSelf.lock()) self->choose(i); },
                ControlEvents::TouchUpInside);
            view()->addSubview(button);
            buttons[static_cast<size_t>(i)] = button;
        }
        // Choosing the first tab here is why opening the screen sends exactly one request.
        choose(0);
    }
    void choose(int index) {
        TabbedLists::showChosen({.buttons = {buttons.begin(), buttons.end()}, .marker = marker, .container = container},
                                buttons[static_cast<size_t>(index)], index);
        auto self = sharedAs<TabbedScreen>();
        // The callback runs only for a tab that still needs its first page; an answered tab shown
        // again asks nothing.
        lists.show(index, [self](int tab) { self->load(tab, 1); });
    }
    void load(int tab, int32_t page) {
        auto self = sharedAs<TabbedScreen>();
        // The page goes both into the request JSON and to lists.load, which records it as the
        // tab's page index once an answer is accepted.
        lists.load(
            self, tab, kTabbedAction,
            Json{{"tab", std::to_string(tab)}, {"pageindex", std::to_string(page)}}, page,
            // No overlay: the tabs stay within reach while a page loads.
            PageLoader::Style{.overlayText = std::nullopt},
            [](const Json& answer, int32_t) { return TabbedLists::rowsOf(PartnerInfo::partnerListWithDic(answer)); },
            {}, [] {});
    }
    void more() {
        // nextPage gives nothing when the shown tab has no more pages, and then no request is
        // sent.
        if (auto next = lists.nextPage(lists.shown())) load(lists.shown(), *next);
    }
    // Asks page 1 of the shown tab even when that tab already has rows.
    void refresh() { load(lists.shown(), 1); }
    std::vector<std::string> names(int tab) const {
        std::vector<std::string> shown;
        // A partner without a name reads as "?".
        for (const auto& partner : lists.records<PartnerInfo>(tab)) shown.push_back(partner->partnerName.value_or("?"));
        return shown;
    }

    TabbedLists lists;
    std::array<std::shared_ptr<Button>, TabbedLists::kTabCount> buttons;
    std::shared_ptr<ImageView> marker;
    std::shared_ptr<ScrollView> container;
};

// Builds an answer in the service's shape: string flags for result and hasmore, and each partner
// with id and name both set to the given name.
Json tabbedPage(const std::vector<std::string>& names, bool hasMore) {
    Json info = Json::array();
    for (const auto& name : names) info.push_back({{"partnerid", name}, {"partnername", name}});
    return {{"result", "1"}, {"hasmore", hasMore ? "1" : "0"}, {"info", info}};
}

class TabbedListsTest : public ServerTest {
  protected:
    void TearDown() override {
        // The server stops first, then the service singletons are reset, so the next test starts
        // without clients from this one.
        ServerTest::TearDown();
        ServiceSingletons::reset();
    }
    void open() {
        screen = std::make_shared<TabbedScreen>();
        window = std::make_shared<Window>();
        window->setRootViewController(std::make_shared<NavigationController>(screen));
        window->makeKeyAndVisible();
        pump();
    }
    // Counts every request for the action, whether answered or held.
    size_t asked() const { return server.requests(kTabbedAction).size(); }
    // The held request of that tab and page, once it has arrived.
    size_t heldFor(const std::string& tab, const std::string& page) {
        // Pumps the main run loop until a matching request has been logged. On timeout the
        // expectation reports it and 0 is returned.
        auto request = server.waitForRequest([&](const HarnessRequest& r) {
            return r.action == kTabbedAction && r.reqJson && r.reqJson->value("tab", "") == tab &&
                   r.reqJson->value("pageindex", "") == page;
        });
        EXPECT_TRUE(request) << "tab " << tab << " page " << page;
        return request ? request->index : 0;
    }

    std::shared_ptr<TabbedScreen> screen;
    std::shared_ptr<Window> window;
    UiDriver driver;
};

// One tab's load-more must change only that tab's rows, page index and hasMore.
TEST_F(TabbedListsTest, EachTabKeepsItsOwnRowsAndPagesAndTheChosenLook) {
    server.answerJson(kTabbedAction, tabbedPage({"一", "二"}, true));
    open();
    settle();
    ASSERT_EQ(asked(), 1u);

    server.answerJson(kTabbedAction, tabbedPage({"三"}, true));
    driver.tap(By::text("乙榜"));
    settle();
    EXPECT_EQ(server.requests(kTabbedAction).at(1).reqJson->value("tab", ""), "1");
    EXPECT_FALSE(screen->buttons[1]->isEnabled()) << "the chosen tab's button";
    EXPECT_TRUE(screen->buttons[0]->isEnabled());
    EXPECT_TRUE(screen->buttons[2]->isEnabled());
    // Tab 1's page begins one container width (320) along.
    EXPECT_EQ(screen->container->contentOffset().x, 320);
    // Waits for the marker's slide to end before comparing centres.
    driver.advance(0.3);
    EXPECT_EQ(screen->marker->center().x, screen->buttons[1]->center().x);

    server.answerJson(kTabbedAction, tabbedPage({"四"}, false));
    // The scripted answer has hasmore "0", so tab 1 ends at page 2 with no more pages.
    screen->more();
    settle();
    EXPECT_EQ(server.requests(kTabbedAction).at(2).reqJson->value("pageindex", ""), "2");
    EXPECT_EQ(screen->names(1), (std::vector<std::string>{"三", "四"}));
    EXPECT_EQ(screen->lists.tab(1).pageIndex, 2);
    EXPECT_FALSE(screen->lists.tab(1).hasMore);
    EXPECT_EQ(screen->names(0), (std::vector<std::string>{"一", "二"})) << "the first tab is untouched";
    EXPECT_EQ(screen->lists.tab(0).pageIndex, 1);
    EXPECT_TRUE(screen->lists.tab(0).hasMore);
    EXPECT_FALSE(screen->lists.tab(2).rows) << "a tab never shown asks nothing";
}

// Answers arrive out of order: tab 1's first, then tab 0's while tab 1 is shown. Each must still
// land in its own tab and clear that tab's loading flag.
TEST_F(TabbedListsTest, ALateAnswerForATabNoLongerShownLandsInItsOwnList) {
    server.hold(kTabbedAction);
    open();
    const size_t first = heldFor("0", "1");
    driver.tap(By::text("乙榜"));
    const size_t second = heldFor("1", "1");

    // The newer tab answers first; the first tab's answer lands while the second is shown.
    server.respondJson(second, tabbedPage({"乙一"}, false));
    settle();
    server.respondJson(first, tabbedPage({"甲一", "甲二"}, true));
    settle();
    EXPECT_EQ(screen->lists.shown(), 1);
    EXPECT_EQ(screen->names(0), (std::vector<std::string>{"甲一", "甲二"}));
    EXPECT_EQ(screen->names(1), (std::vector<std::string>{"乙一"}));
    EXPECT_TRUE(screen->lists.tab(0).hasMore);
    EXPECT_FALSE(screen->lists.tab(1).hasMore);
    EXPECT_FALSE(screen->lists.tab(0).loading);
    EXPECT_FALSE(screen->lists.tab(1).loading);
}

TEST_F(TabbedListsTest, SwitchingBackAsksNothingOfAnAnsweredTabUntilTheScreenAsks) {
    // One scripted answer serves every request, since the server keeps reusing the last answer of
    // an action.
    server.answerJson(kTabbedAction, tabbedPage({"一"}, false));
    open();
    settle();
    driver.tap(By::text("乙榜"));
    settle();
    ASSERT_EQ(asked(), 2u);

    // Going back and forth between two answered tabs must send no new requests.
    driver.tap(By::text("甲榜"));
    driver.tap(By::text("乙榜"));
    driver.tap(By::text("甲榜"));
    settle();
    EXPECT_EQ(asked(), 2u) << "both tabs have their rows";

    screen->refresh();
    settle();
    ASSERT_EQ(asked(), 3u);
    EXPECT_EQ(server.requests(kTabbedAction).at(2).reqJson->value("tab", ""), "0");
}

TEST_F(TabbedListsTest, ATabWhoseFirstPageWasRefusedIsAskedAgainWhenShownAgain) {
    server.answerJson(kTabbedAction, tabbedPage({"一"}, false));
    open();
    settle();
    // The scripted answer reports failure, so tab 2 gets no rows and its page index stays 0.
    server.answerJson(kTabbedAction, Json{{"result", "0"}, {"notice", "忙"}});
    driver.tap(By::text("丙榜"));
    settle();
    ASSERT_EQ(asked(), 2u);
    EXPECT_FALSE(screen->lists.tab(2).rows);
    EXPECT_EQ(screen->lists.tab(2).pageIndex, 0) << "the refused page is not counted";

    // Replaces the used refusal, so tab 2's next request gets rows.
    server.answerJson(kTabbedAction, tabbedPage({"丙一"}, false));
    driver.tap(By::text("甲榜"));
    driver.tap(By::text("丙榜"));
    settle();
    EXPECT_EQ(asked(), 3u);
    EXPECT_EQ(screen->names(2), (std::vector<std::string>{"丙一"}));
    EXPECT_EQ(screen->names(0), (std::vector<std::string>{"一"}));
}

// A row per motion of the chosen look: the marker's slide under each tab in turn, and what the
// screen does once the marker is there.
TEST_F(TabbedListsTest, TheMarkerSlidesUnderTheChosenTabAndTheScreenHearsWhenItIsThere) {
    server.answerJson(kTabbedAction, tabbedPage({"一"}, false));
    open();
    settle();
    driver.advance(0.3);  // the first tab's look has settled
    const auto& tabs = screen->buttons;
    // One expected motion per tab: the marker slides under each tab in turn, driven by a tap on
    // it.
    for (const auto& motion : tabMarkerMotions(screen->marker, {{"the second tab", tabs[1]},
                                                                {"the third tab", tabs[2]},
                                                                {"the first tab", tabs[0]}},
                                               [this](const std::shared_ptr<Button>& tab) { driver.tap(tab); }))
        expectMotion(motion);

    // The container must first finish scrolling to tab 0's page, so the next scroll starts from x
    // 0.
    driver.advance(ScrollView::kAnimationDuration);  // the lists have come to the first tab's page
    expectMotion({.what = "the lists scroll to the chosen tab's page",
                  .start = [&] { driver.tap(tabs[2]); },
                  .view = [&]() -> const View& { return *screen->container; },
                  .read = Seen::scrollX,
                  .from = 0,
                  .to = 640,
                  .duration = ScrollView::kAnimationDuration});

    bool slid = false;
    expectTimedStep({.what = "the screen hears that the marker is under the tab",
                     .start = [&] {
                         // Called without a container, so only the buttons and marker change; the
                         // callback should run when the slide ends at 0.25 s.
                         TabbedLists::showChosen({.buttons = {tabs.begin(), tabs.end()}, .marker = screen->marker},
                                                 tabs[1], 1, [&slid] { slid = true; });
                     },
                     .seen = [&] { return std::string(slid ? "heard" : "not heard"); },
                     .before = "not heard",
                     .after = "heard",
                     .at = 0.25});
    settle();
}

}  // namespace
