/*
 * Tests the stylist page and the stylist list that leads to it. The record helper builds a stylist
 * through the same model parsing the app uses, with a chosen number of work photos and a like
 * mark, and openStylist pushes a page for it, marked as opened from a stylist. The tests check
 * that the booking layouts bind, how the work photos are placed in their scroll view, where each
 * layout pass puts the comment buttons, what a like or a take-back sends and shows, how a list
 * row's like icon flips and its tap opens the page, how the photo viewer pages and closes, and
 * that booking from a liked stylist goes to the salon named by the record's contractpartnerid.
 */
#include <gtest/gtest.h>

#include "model/ReserveHairManListInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "salon/FairPhotoViewController.h"
#include "salon/HairManListViewController.h"
#include "salon/HairManViewController.h"
#include "salon/ReserveChoseViewController.h"
#include "salon/SalonBookingTest.h"
#include "shell/HairManListCell.h"
#include "wealth/FavouriteViewController.h"

using namespace platform;
using namespace quorvi;

namespace {

class HairManViewControllerTest : public SalonBookingTest {
  protected:
    // The like mark is written inside employeeprivatephoto and the partner id as a string. The
    // record then goes through initWithDic, so the tests depend on the same parsing as live
    // answers.
    static std::shared_ptr<ReserveHairManListInfo> record(int photos, int liked) {
        Json answer = stylist(20101, "Tony", photos);
        answer["employeeprivatephoto"]["islike"] = liked;
        answer["partnerid"] = "1019";
        return ReserveHairManListInfo::initWithDic(answer);
    }
    // The page is built with its layout name, and info and fromViewController are set before the
    // push because the page reads them as it appears.
    std::shared_ptr<HairManViewController> openStylist(std::shared_ptr<ReserveHairManListInfo> info) {
        auto page = std::make_shared<HairManViewController>("HairManViewController");
        page->info = std::move(info);
        page->fromViewController = HairManViewController::kFromStylist;
        show(page);
        return page;
    }
};

// check returns the problems found while binding a layout, so an empty vector means it binds.
// SCOPED_TRACE names the layout that failed.
TEST_F(HairManViewControllerTest, EveryBookingLayoutBinds) {
    for (const char* name : {"NewSelfserviceViewController", "SelfserverProductCell", "SelfservicePartnerTableViewCell",
                             "MoreButtonCell", "HairManCollectionViewCell", "HairManViewController",
                             "HairManListViewController", "HairManListCell", "FairPhotoViewController", "HairManViewCommentCell",
                             "ReserveChoseViewController", "ProductTableViewCell", "HairManView",
                             "SelfserverHairManCell", "CommentCell", "SelfservicePartnerMenus"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LayoutResource::check(name), std::vector<std::string>{});
    }
}

// For a 320-point width, each photo fewer than four moves the first photo 40 points right: two
// photos start at (4 - 2) * 40 = 80. Below four photos the content stays 300 wide. From four
// photos on it grows by 80 per photo, so five photos give 400.
TEST_F(HairManViewControllerTest, TheWorksAreCentredUpToFourPhotos) {
    struct Case {
        int photos;
        double firstX;
        double contentWidth;
    };
    for (const Case& c : {Case{0, 0, 300}, Case{1, 120, 300}, Case{2, 80, 300}, Case{3, 40, 300}, Case{4, 0, 320},
                          Case{5, 0, 400}}) {
        SCOPED_TRACE(c.photos);
        auto page = openStylist(record(c.photos, 0));
        EXPECT_DOUBLE_EQ(HairManViewController::getPhotoFrameXFrom(c.photos, 320), c.firstX);
        EXPECT_DOUBLE_EQ(page->productionScrollView->contentSize().width, c.contentWidth);
        // The scroll view may hold other views besides the photos, so only a lower bound is
        // checked.
        EXPECT_EQ(page->productionScrollView->subviews().size() >= static_cast<size_t>(c.photos), true);
        EXPECT_EQ(page->titleLabel->text(), "Tony");
        // Each case pops back to the root, so the next case opens a fresh page.
        navigation->popToRootViewControllerAnimated(false);
        pump();
    }
}

// After a pump the comment space is 5 high and the button row sits 10 points under its bottom.
TEST_F(HairManViewControllerTest, EveryLayoutPassPutsTheCommentButtonsUnderTheCommentSpace) {
    auto page = openStylist(record(2, 0));
    pump();
    EXPECT_EQ(page->commentTableView->frame().height(), 5);
    EXPECT_EQ(page->commentBtnView->frame().origin.y, page->commentTableView->frame().maxY() + 10);
    // The comment space moved and grew; the next pass of the page, here a shorter screen, mends it.
    for (const double top : {500.0, 200.0}) {
        SCOPED_TRACE(top);
        // The test moves the comment space and makes it 60 high, then changes the screen height
        // between 480 and 568, so each pass really resizes the view and runs a new layout.
        page->commentTableView->setFrame(Rect{0, top, 320, 60});
        Rect screen = page->view()->frame();
        screen.size.height = screen.height() == 480 ? 568 : 480;
        page->view()->setFrame(screen);
        pump();
        // The layout keeps the new top and gives the height back as 5. The buttons then sit at top
        // + 5 + 10 = top + 15, and the content ends 30 and 20 points further down. For example,
        // top 500 gives buttons at 515 and a content height of 565.
        EXPECT_EQ(page->commentTableView->frame(), (Rect{0, top, 320, 5}));
        EXPECT_EQ(page->commentBtnView->frame().origin.y, top + 15);
        EXPECT_EQ(page->scrollView->contentSize().height, top + 15 + 30 + 20);
    }
}

// The first tap likes with addtype "0" and the second takes the like back with addtype "1". Logged
// out, the customer id goes as "0". The three-second advance keeps the two toasts apart.
TEST_F(HairManViewControllerTest, ALikeAndATakeBackSendTheirTypeAndNameTheOutcome) {
    server.answerJson(HairManViewController::kLikeAction, {{"result", "1"}});
    auto page = openStylist(record(2, 0));
    EXPECT_TRUE(page->favourityBtn->isEnabled());
    driver->tap(By::outlet("favourityBtn"));
    settleAnswers();
    EXPECT_EQ(lastParameters(HairManViewController::kLikeAction)["addtype"], "0");
    EXPECT_EQ(lastParameters(HairManViewController::kLikeAction)["customerid"], "0");
    EXPECT_TRUE(showsToast("我已喜欢该美发师"));
    advance(3);
    driver->tap(By::outlet("favourityBtn"));
    settleAnswers();
    EXPECT_EQ(lastParameters(HairManViewController::kLikeAction)["addtype"], "1");
    EXPECT_TRUE(showsToast("取消喜欢该美发师"));
    navigation->popToRootViewControllerAnimated(false);
    pump();
    // A stylist liked on arrival cannot be liked again from here.
    EXPECT_FALSE(openStylist(record(2, 1))->favourityBtn->isEnabled());
}

// Each case's mark sets both the addtype sent and the icon shown after the answer. Marks 1 and 2
// behave alike.
TEST_F(HairManViewControllerTest, TheStylistListLikesFromItsRowsAndOpensAStylistsPage) {
    struct Case {
        int liked;
        const char* addtype;
        const char* icon;
        const char* toast;
    };
    server.answerJson(HairManListViewController::kLikeAction, {{"result", "1"}});
    for (const Case& c : {Case{0, "0", HairManListCell::kLikedIcon, "我已喜欢该美发师"},
                          Case{1, "1", HairManListCell::kNotLikedIcon, "取消喜欢该美发师"},
                          // Any mark but 0 reads as liked, as the flip after the answer reads it.
                          Case{2, "1", HairManListCell::kNotLikedIcon, "取消喜欢该美发师"}}) {
        SCOPED_TRACE(c.liked);
        auto list = std::make_shared<HairManListViewController>();
        // The rows are set before the push, so the table builds its one row from this record.
        list->hairManArray = {record(1, c.liked)};
        show(list);
        auto cell = std::dynamic_pointer_cast<HairManListCell>(list->sourceTableView->cellForRowAtIndexPath({0, 0}));
        ASSERT_TRUE(cell);
        // The tap goes to the icon, not the row, so it likes without opening the page. The photoid
        // sent is the stylist id 20101.
        driver->tap(cell->favourityIcon);
        settleAnswers();
        EXPECT_EQ(lastParameters(HairManListViewController::kLikeAction)["addtype"], c.addtype);
        EXPECT_EQ(lastParameters(HairManListViewController::kLikeAction)["photoid"], "20101");
        // The cell is fetched again because the reload after the answer may have built a new one.
        cell = std::dynamic_pointer_cast<HairManListCell>(list->sourceTableView->cellForRowAtIndexPath({0, 0}));
        ASSERT_TRUE(cell->favourityIcon->image());
        EXPECT_EQ(cell->favourityIcon->image()->name(), c.icon);
        EXPECT_TRUE(showsToast(c.toast));
        // Choosing the row pushes the stylist page with the very same record object, checked by
        // pointer equality below.
        driver->chooseRow(IndexPath{0, 0});
        advance(0.5);
        auto page = std::dynamic_pointer_cast<HairManViewController>(navigation->topViewController());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->fromViewController, HairManViewController::kFromStylist);
        EXPECT_EQ(page->info, list->hairManArray[0]);
        navigation->popToRootViewControllerAnimated(false);
        pump();
        // Advancing three seconds lets the next case's toast be told apart from this one.
        advance(3);
    }
}

// Photo tags count up from kPhotoTagBase, so base + 2 is the third work. The viewer opens on page
// "3/3" at an x offset of 2 * 320 = 640.
TEST_F(HairManViewControllerTest, ATappedWorkOpensTheViewerAtItsPageAndBackDismissesIt) {
    auto page = openStylist(record(3, 0));
    auto third = page->productionScrollView->viewWithTag(HairManViewController::kPhotoTagBase + 2);
    ASSERT_TRUE(third);
    driver->tap(third);
    advance(0.5);
    auto viewer = std::dynamic_pointer_cast<FairPhotoViewController>(page->presentedViewController());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->photoArrays.size(), 3u);
    EXPECT_EQ(viewer->pageLabel->text(), "3/3");
    EXPECT_DOUBLE_EQ(viewer->scrollView->contentOffset().x, 640);
    // The test resets the offset and then calls the deceleration-end method itself, and that call
    // moves the label to "1/3".
    viewer->scrollView->setContentOffset({0, 0});
    viewer->scrollViewDidEndDecelerating(*viewer->scrollView);
    EXPECT_EQ(viewer->pageLabel->text(), "1/3");
    driver->tap(By::text("返回"));
    advance(0.5);
    // The back button dismisses the viewer and leaves the stylist page on top.
    EXPECT_FALSE(page->presentedViewController());
    EXPECT_EQ(navigation->topViewController(), page);
}

// Favourites lists a liked stylist whose partnerid (20201) differs from its contractpartnerid
// (1020). The booking must use 1020, the salon the stylist works at.
TEST_F(HairManViewControllerTest, ABookingFromALikedStylistGoesToTheSalonTheStylistWorksAt) {
    logIn();
    // An empty product list lets the favourites screen's first load finish before the stylist tab
    // is tapped.
    server.answerJson("GetFavoriteProduct", {{"result", "1"}, {"hasmore", false}, {"info", Json::array()}});
    server.answerJson("getlikepartnercustomer",
                      {{"result", "1"},
                       {"hasmore", false},
                       {"info", Json::array({{{"partnerid", 20201},
                                              {"partnercustomernickname", "小杰"},
                                              {"positionname", "发型总监"},
                                              {"likednum", "7"},
                                              {"photoid", "20201"},
                                              {"contractpartnerid", "1020"},
                                              {"employeejobphotos", Json::array()}}})}});
    auto favourites = std::make_shared<FavouriteViewController>();
    show(favourites);
    ASSERT_TRUE(server.waitForRequest("GetFavoriteProduct", 1));
    settleAnswers();
    driver->tap(favourites->hairManButton);
    ASSERT_TRUE(server.waitForRequest("getlikepartnercustomer", 1));
    settleAnswers();
    advance(0.5);
    // The cell is asked for first so the row exists before it is tapped.
    favourites->hairManTableView->cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(favourites->hairManTableView->tapRowAtIndexPath({0, 0}));
    advance(0.5);
    auto page = std::dynamic_pointer_cast<HairManViewController>(navigation->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->titleLabel->text(), "小杰");
    // The liked count "7" from the record shows in the page's liked label.
    EXPECT_EQ(page->likedLabel->text(), "7个人喜欢");

    // Both booking answers are queued, and their counts read, before the tap, so each wait looks
    // only for the request this tap sends.
    server.answerJson(ReserveChoseViewController::kStylistsAction,
                      {{"result", "1"}, {"info", Json::array({stylist(20201, "小杰")})}});
    server.answerJson(ReserveChoseViewController::kProductsAction,
                      {{"result", "1"}, {"servicetime", "2026-12-14 10:40:00"},
                       {"info", Json::array({service(2027, "男士精剪", 58)})}});
    const size_t stylistsBefore = requestCount(ReserveChoseViewController::kStylistsAction);
    const size_t servicesBefore = requestCount(ReserveChoseViewController::kProductsAction);
    driver->tap(By::text("预约TA"));
    ASSERT_TRUE(server.waitForRequest(ReserveChoseViewController::kProductsAction, servicesBefore + 1));
    ASSERT_TRUE(server.waitForRequest(ReserveChoseViewController::kStylistsAction, stylistsBefore + 1));
    settleAnswers();
    advance(0.5);
    auto booking = std::dynamic_pointer_cast<ReserveChoseViewController>(navigation->topViewController());
    ASSERT_TRUE(booking);
    EXPECT_EQ(booking->partnerId, "1020");
    // The stylist request carries only the salon id, taken from contractpartnerid.
    EXPECT_EQ(lastParameters(ReserveChoseViewController::kStylistsAction), Json({{"partnerid", "1020"}}));
    EXPECT_EQ(lastParameters(ReserveChoseViewController::kProductsAction)["partnerid"], "1020");
    ASSERT_EQ(booking->productRows.size(), 1u);
}

}  // namespace
