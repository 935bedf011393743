/*
 * Checks the hot business page, pushed onto the shell's navigation stack after Home has launched
 * and settled. One test pins the single request body and the fixed layout of its two button grids,
 * and shows that an accepted answer neither rebuilds nor removes them. Another shows that a failed
 * request shows a toast, keeps the arrays and leaves the back button working. A third checks the
 * vertical offset that depends on the reported system version.
 */
#include <gtest/gtest.h>

#include "home/HomeTest.h"
#include "home/HotBusinessViewController.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/kits/Reachability.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

using namespace platform;
using namespace quorvi;

namespace {

class HotBusinessViewControllerTest : public HomeTest {
  protected:
    std::shared_ptr<HotBusinessViewController> openPage() {
        launchHome();
        // Settling Home first means its start-up traffic is answered before this page's single
        // product request is counted.
        settle();
        auto page = std::make_shared<HotBusinessViewController>();
        app->navigationController()->pushViewController(page, true);
        // Lets the push animation finish so the page is on top before the test touches it.
        advance(0.35);
        return page;
    }

    size_t productRequests() const { return server.requests(HotBusinessViewController::kAction).size(); }

    // Only direct subviews are taken, in subview order, so the indexes below match the order the
    // grids were laid out in.
    static std::vector<std::shared_ptr<Button>> buttonsOf(const std::shared_ptr<View>& part) {
        std::vector<std::shared_ptr<Button>> buttons;
        for (const auto& subview : part->subviews()) {
            if (auto button = std::dynamic_pointer_cast<Button>(subview)) buttons.push_back(button);
        }
        return buttons;
    }
};

TEST_F(HotBusinessViewControllerTest, TheTwoGridsAreBuiltOnceAndStayAfterTheAnswer) {
    server.answerJson(HotBusinessViewController::kAction, {{"result", "1"}, {"info", Json::array()}});
    auto page = openPage();
    EXPECT_NE(UiDriver().screenText().find("label \"热门商圈\""), std::string::npos);
    ASSERT_TRUE(pumpUntil([&] { return productRequests() == 1; }));
    settle();
    EXPECT_EQ(*server.lastRequest(HotBusinessViewController::kAction)->reqJson, (Json{{"version", "1.0.0"}}))
        << "nothing but the client's version";

    auto pictures = buttonsOf(page->firstPart);
    ASSERT_EQ(pictures.size(), 4u);
    // Pictures are 70 by 70, placed 105 points apart from x 20, three to a row; the fourth starts
    // a second row at y 110.
    const std::vector<Point> pictureOrigins = {{20, 20}, {125, 20}, {230, 20}, {20, 110}};
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i]->frame(), (Rect{pictureOrigins[i], Size{70, 70}})) << i;
        ASSERT_TRUE(pictures[i]->currentImage());
        EXPECT_EQ(pictures[i]->currentImage()->name(), "btn_pink.png");
    }
    auto numbered = buttonsOf(page->secondPart);
    ASSERT_EQ(numbered.size(), 8u);
    // Numbered buttons are 50 by 20, placed 115 points apart from x 20, three to a row, with rows
    // 40 points apart. Each title is its index, "0" to "7".
    const std::vector<Point> numberOrigins = {{20, 20},  {135, 20},  {250, 20}, {20, 60},
                                              {135, 60}, {250, 60}, {20, 100}, {135, 100}};
    for (size_t j = 0; j < numbered.size(); ++j) {
        EXPECT_EQ(numbered[j]->frame(), (Rect{numberOrigins[j], Size{50, 20}})) << j;
        EXPECT_EQ(numbered[j]->currentTitle(), std::to_string(j));
    }
    EXPECT_EQ(page->firstPart->frame(), (Rect{0, 0, 320, 200}));
    EXPECT_EQ(page->secondPart->frame(), (Rect{0, 200, 320, 140}));
    // The scrollable content is 600 tall, although the two parts end at y 340.
    EXPECT_EQ(page->sv->contentSize(), (Size{320, 600}));

    EXPECT_FALSE(page->imagesArray);
    EXPECT_FALSE(page->btnsArray);
    // After the answer both arrays are empty pointers; rebuilding from that state still leaves
    // four picture buttons and no overlay.
    page->initViewWith(page->imagesArray);
    EXPECT_EQ(buttonsOf(page->firstPart).size(), 4u);
    EXPECT_FALSE(page->hud());

    // The buttons only write to the console.
    const std::string before = UiDriver().screenText();
    UiDriver().tap(numbered[4]);
    UiDriver().tap(pictures[0]);
    EXPECT_EQ(UiDriver().screenText(), before);
    EXPECT_EQ(app->navigationController()->topViewController(), page);
    EXPECT_EQ(WebImageLoader::shared().transfersInFlight(), 0u) << "fixed pictures are not fetched";
}

TEST_F(HotBusinessViewControllerTest, AFailedRequestShowsTheToast) {
    server.answer(HotBusinessViewController::kAction, HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    auto page = openPage();
    ASSERT_TRUE(pumpUntil([&] { return productRequests() == 1; }));
    settle();
    EXPECT_NE(UiDriver().screenText().find("toast \"网络不给力\""), std::string::npos);
    // Only an answer clears the arrays, so after a failure `imagesArray` is still set.
    EXPECT_TRUE(page->imagesArray) << "only an answer empties the arrays";
    EXPECT_FALSE(page->hud());

    // The last subview of the page's bar acts as back, and tapping it must take the page off the
    // top of the stack.
    UiDriver().tap(page->naviBar->subviews().back());
    advance(0.35);
    EXPECT_NE(app->navigationController()->topViewController(), page);
}

TEST_F(HotBusinessViewControllerTest, OnSystemsSevenAndEightThePageSitsTwentyPointsLower) {
    // A reported 8.1 moves the bar down 20 points and 6.1 leaves it at 0; the scroll view always
    // starts 44 points below the bar's top.
    for (const auto& [version, offset] : std::vector<std::pair<std::string, double>>{{"8.1", 20}, {"6.1", 0}}) {
        SCOPED_TRACE(version);
        Device::current().setSystemVersion(version);
        auto page = std::make_shared<HotBusinessViewController>();
        page->view();
        EXPECT_EQ(page->naviBar->frame().origin.y, offset);
        EXPECT_EQ(page->sv->frame().origin.y, 44 + offset);
        // Lets this page's request finish before the next version's page is built.
        settle();
    }
}

}  // namespace
