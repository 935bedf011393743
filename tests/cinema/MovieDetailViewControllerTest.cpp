/*
 * Drives the film detail screen against a scripted server. Opening the screen sends
 * GetMovieDetail, and the answer fills a single header row with carousel pictures, page dots and a
 * synopsis that has a more button. A like goes through ManageFavorites, and GetFavoriteProduct
 * sets the like button's state. No request loads comments, so a helper plants one data item to
 * make the comment box row and one comment row appear. That lets tests drive the box's toggle, its
 * five-character rule, the login check and the comment row heights.
 */
#include "cinema/CinemaTest.h"

#include <algorithm>

#include "cinema/DetailTableViewCell.h"
#include "cinema/MovieDetailViewController.h"
#include "cinema/ZSTCommentDetailTableViewCell.h"
#include "cinema/ZSTCommentPublishTableViewCell.h"
#include "model/PosterInfoList.h"
#include "platform/kits/Toast.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"

using namespace quorvi;
using platform::IndexPath;
using platform::Json;

namespace {

class MovieDetailTest : public CinemaTest {
  protected:
    // Builds a detail answer with the given number of carousel URLs on a test host and the given
    // synopsis; result is "1" unless a test changes it.
    static Json movieAnswer(size_t pictures, const std::string& synopsis) {
        Json carousel = Json::array();
        for (size_t i = 0; i < pictures; ++i) carousel.push_back(Json{{"url", "http://m.quorvi.test/s" + std::to_string(i) + ".png"}});
        return Json{{"result", "1"}, {"info", Json{{"moviesname", "星际归途"}, {"detailcontent", synopsis}, {"carousel", carousel}}}};
    }
    // Opened as an order detail opens it: only the number and the name.
    std::shared_ptr<MovieDetailViewController> openMovie(const Json& answer, bool loggedIn = true) {
        // A logged-out open starts the app only if it is not yet running, so the screen can still
        // be opened with no session.
        if (loggedIn) {
            logIn();
        } else if (!app) {
            start();
        }
        // The answer must be queued before the push because the screen asks for the film as it
        // appears. The poster carries only a number and a name, so anything else shown must come
        // from the answer.
        server.answerJson("GetMovieDetail", answer);
        auto poster = std::make_shared<PosterInfoList>();
        poster->movienum = "M001";
        poster->moviesname = "星际归途";
        auto screen = std::make_shared<MovieDetailViewController>();
        screen->info = poster;
        app->navigationController()->pushViewController(screen, true);
        advance(0.35);
        settle();
        pump();
        return screen;
    }
    std::shared_ptr<DetailTableViewCell> header(MovieDetailViewController& screen) {
        // The header is row 0 of section 0; the cast yields null if that row is some other cell
        // type.
        return std::dynamic_pointer_cast<DetailTableViewCell>(screen.tableView()->cellForRowAtIndexPath(IndexPath{0, 0}));
    }
    static int pictures(const DetailTableViewCell& cell) {
        int count = 0;
        // Counts the image views in the carousel's scroll view, which tests expect to match the
        // number of picture URLs.
        for (const auto& view : cell.scrollView->subviews())
            if (std::dynamic_pointer_cast<platform::ImageView>(view)) ++count;
        return count;
    }
    // No request loads comments: one is put in place so that the box and a comment row show.
    static std::shared_ptr<ZSTCommentPublishTableViewCell> commentBox(MovieDetailViewController& screen) {
        // The item is planted only once, so repeated calls return the live box cell at row 1.
        // reloadData is needed so the table adds the box row and the comment row, three rows in
        // all.
        if (screen.dataArray().empty()) {
            screen.setDataArray({std::any(1)});
            screen.tableView()->reloadData();
        }
        return std::dynamic_pointer_cast<ZSTCommentPublishTableViewCell>(
            screen.tableView()->cellForRowAtIndexPath(IndexPath{0, 1}));
    }
    static std::string longSynopsis() {
        std::string text;
        // Six repeats make a synopsis long enough to be clipped at the closed height, so the more
        // button shows.
        for (int i = 0; i < 6; ++i) text += "一支补给船队在木星轨道失联，年轻的领航员必须带着残破的飞船回到地球。";
        return text;
    }
};

TEST_F(MovieDetailTest, TheFilmLoadsItsPicturesAndSynopsisIntoTheOneHeaderRow) {
    struct Case {
        size_t pictures;
        bool dotsHidden;
    };
    // One picture hides the page dots and three show them. The header row is 270 points, and a
    // short synopsis hides the more button.
    for (const Case& c : {Case{1, true}, Case{3, false}}) {
        SCOPED_TRACE(c.pictures);
        auto screen = openMovie(movieAnswer(c.pictures, "短简介"));
        const Json sent = waitForRequest("GetMovieDetail");
        EXPECT_EQ(sent.value("movienum", ""), "M001");
        EXPECT_EQ(sent.value("msisdn", ""), "13812345678");
        EXPECT_EQ(screen->detailTitleLabel->text(), "星际归途");
        ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 1);
        EXPECT_EQ(screen->tableView()->rectForRowAtIndexPath(IndexPath{0, 0}).size.height, 270);
        auto cell = header(*screen);
        ASSERT_TRUE(cell);
        EXPECT_EQ(pictures(*cell), static_cast<int>(c.pictures));
        EXPECT_EQ(cell->pageControl->isHidden(), c.dotsHidden);
        EXPECT_EQ(cell->detailLabel->text(), "短简介");
        EXPECT_TRUE(cell->moreButton->isHidden());
        EXPECT_FALSE(shows("progress"));
    }
}

TEST_F(MovieDetailTest, TheFilmShowsWhateverTheAnswersResultSays) {
    struct Case {
        const char* name;
        Json result;
    };
    size_t loads = 0;
    // The result field is ignored: "0", false and a missing result all still fill the header and
    // end loading.
    for (const Case& c : {Case{"refused", "0"}, Case{"false", false}, Case{"none", nullptr}}) {
        SCOPED_TRACE(c.name);
        Json answer = movieAnswer(1, "照样显示");
        // The null case removes the key entirely rather than sending a JSON null.
        if (c.result.is_null()) {
            answer.erase("result");
        } else {
            answer["result"] = c.result;
        }
        auto screen = openMovie(answer);
        // Each case opens a fresh screen, so the request count rises by one per case.
        waitForRequest("GetMovieDetail", ++loads);
        pump();
        EXPECT_FALSE(screen->isLoading());
        ASSERT_TRUE(screen->detailInfo);
        auto cell = header(*screen);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->detailLabel->text(), "照样显示");
        EXPECT_FALSE(shows("progress"));
    }
}

TEST_F(MovieDetailTest, ALongSynopsisOpensToItsHeightAndClosesAgain) {
    auto screen = openMovie(movieAnswer(0, longSynopsis()));
    auto cell = header(*screen);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->detailLabel->frame().size.height, DetailTableViewCell::kClosedHeight);
    EXPECT_EQ(cell->moreButton->currentTitle(), "查看更多");
    const double closedMoreY = cell->moreButton->frame().origin.y;
    // Opening makes the row introHeight + 210 tall and moves the more button down by introHeight −
    // 60. Closing restores the 270-point row and the button's first position. Two rounds show the
    // toggle can be repeated.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        driver->tap(cell->moreButton);
        pump();
        // The header cell is looked up again after each tap because the reload may hand out a
        // different cell object.
        cell = header(*screen);
        const double open = cell->introHeight;
        EXPECT_GT(open, DetailTableViewCell::kClosedHeight);
        EXPECT_LE(open, 1000);
        EXPECT_DOUBLE_EQ(screen->tableView()->rectForRowAtIndexPath(IndexPath{0, 0}).size.height, open + 210);
        EXPECT_DOUBLE_EQ(cell->moreButton->frame().origin.y, closedMoreY + open - 60);
        EXPECT_EQ(cell->moreButton->currentTitle(), "隐藏显示");
        driver->tap(cell->moreButton);
        pump();
        cell = header(*screen);
        EXPECT_DOUBLE_EQ(screen->tableView()->rectForRowAtIndexPath(IndexPath{0, 0}).size.height, 270);
        EXPECT_DOUBLE_EQ(cell->moreButton->frame().origin.y, closedMoreY);
    }
}

TEST_F(MovieDetailTest, ALikeLoggedOutAsksForTheLoginAndSendsNothing) {
    // Logged out, the like button leads to the login screen, and no ManageFavorites request is
    // sent.
    auto loggedOut = openMovie(movieAnswer(0, ""), false);
    driver->tap(loggedOut->favoritebtn);
    advance(0.5);
    EXPECT_TRUE(shows("LoginViewController")) << driver->screenText();
    EXPECT_EQ(sent("ManageFavorites"), 0u);
}

TEST_F(MovieDetailTest, ALikeIsSentAndItsRefusalOrFailureSaid) {
    auto screen = openMovie(movieAnswer(0, ""));
    server.answerJson("ManageFavorites", Json{{"result", "1"}, {"notice", ""}});
    driver->tap(screen->favoritebtn);
    const Json liked = waitForRequest("ManageFavorites");
    // The like request carries the logged-in customer's id along with type "2" and optype "1".
    EXPECT_EQ(liked, (Json{{"customerid", "5021"}, {"id", ""}, {"type", "2"}, {"optype", "1"}, {"version", "1.0.0"}}));
    pump();
    expectToast(MovieDetailViewController::kLiked);

    // A refusal alerts its notice under an empty title, and a 500 answer shows the network toast
    // instead.
    server.answerJson("ManageFavorites", Json{{"result", "0"}, {"notice", "已经喜欢过了"}});
    driver->tap(screen->favoritebtn);
    waitForRequest("ManageFavorites", 2);
    pump();
    expectAlert(std::string(""), "已经喜欢过了");

    server.answer("ManageFavorites", 500, "text/plain", "down");
    driver->tap(screen->favoritebtn);
    waitForRequest("ManageFavorites", 3);
    pump();
    expectToast("网络不给力！");
}

TEST_F(MovieDetailTest, ARefusedLikeAlwaysAlertsUnderABlankTitleWithTheNoticeOrNothing) {
    struct Case {
        const char* name;
        std::string body;
        std::string message;
    };
    // The notice is optional: a missing or empty notice gives an empty message, and an alert
    // appears in every case.
    const Case cases[] = {
        {"a notice", R"({"result":"0","notice":"已经喜欢过了"})", "已经喜欢过了"},
        {"no notice", R"({"result":"0"})", ""},
        {"an empty notice", R"({"result":"0","notice":""})", ""},
    };
    auto screen = openMovie(movieAnswer(0, ""));
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer("ManageFavorites", 200, "application/json", c.body);
        driver->tap(screen->favoritebtn);
        waitForRequest("ManageFavorites", ++n);
        pump();
        expectAlert(std::string(""), c.message);
        // Advancing lets each alert clear before the next tap.
        advance(0.5);
    }
}

TEST_F(MovieDetailTest, APullLoadsTheFilmAgainAndEndsItsLoading) {
    auto screen = openMovie(movieAnswer(1, "短简介"));
    server.answerJson("GetMovieDetail", movieAnswer(3, "新简介"));
    screen->tableView()->setContentOffset({0, 0});
    // Dragging to −70 from the top pulls to refresh. The new answer replaces both the synopsis and
    // the pictures.
    screen->tableView()->dragTo({0, -70});
    waitForRequest("GetMovieDetail", 2);
    pump();
    EXPECT_FALSE(screen->isLoading());
    EXPECT_EQ(header(*screen)->detailLabel->text(), "新简介");
    EXPECT_EQ(pictures(*header(*screen)), 3);

    // A 500 answer keeps the previous content but must still end the loading state.
    server.answer("GetMovieDetail", 500, "text/plain", "down");
    screen->tableView()->setContentOffset({0, 0});
    screen->tableView()->dragTo({0, -70});
    waitForRequest("GetMovieDetail", 3);
    pump();
    EXPECT_FALSE(screen->isLoading());
    EXPECT_EQ(header(*screen)->detailLabel->text(), "新简介");
}

TEST_F(MovieDetailTest, TheCommentBoxOpensWithItsTextViewAndClosesWithItsNotesMovedUp) {
    auto screen = openMovie(movieAnswer(0, "短简介"));
    auto box = commentBox(*screen);
    ASSERT_TRUE(box);
    ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 3);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        box = commentBox(*screen);
        // Closed, the row is 80 points, the text view and publish button are hidden, and the notes
        // sit at 40 and 58 beside film_down. Open, the row is 140, both controls show, the notes
        // move down 60 to 100 and 118, the image switches to film_up, and the text view has a
        // border.
        EXPECT_EQ(screen->tableView()->rectForRowAtIndexPath(IndexPath{0, 1}).size.height, 80);
        EXPECT_TRUE(box->commentTextView->isHidden());
        EXPECT_TRUE(box->publishButton->isHidden());
        EXPECT_EQ(box->noticeLabel->frame().origin.y, 40);
        EXPECT_EQ(box->persentLabel->frame().origin.y, 58);
        EXPECT_EQ(box->moreButton->imageForState(platform::ControlState::Normal)->name(), "film_down.png");
        driver->tap(box->moreButton);
        pump();
        box = commentBox(*screen);
        EXPECT_EQ(screen->tableView()->rectForRowAtIndexPath(IndexPath{0, 1}).size.height, 140);
        EXPECT_FALSE(box->commentTextView->isHidden());
        EXPECT_FALSE(box->publishButton->isHidden());
        EXPECT_EQ(box->noticeLabel->frame().origin.y, 100);
        EXPECT_EQ(box->persentLabel->frame().origin.y, 118);
        EXPECT_EQ(box->moreButton->imageForState(platform::ControlState::Normal)->name(), "film_up.png");
        EXPECT_EQ(box->commentTextView->borderWidth(), 1);
        EXPECT_EQ(box->commentTextView->cornerRadius(), 5);
        driver->tap(box->moreButton);
        pump();
    }
}

TEST_F(MovieDetailTest, ACommentOfFewerThanFiveCharactersIsKeptWithANoticeAndALongerOneCleared) {
    struct Case {
        std::string text;
        bool accepted;
    };
    // Characters count as UTF-16 units: an emoji counts twice.
    const Case cases[] = {{"好看好看", false}, {"好看好看!", true}, {"abcd", false}, {"abcde", true},
                          {"😀😀", false},     {"😀😀😀", true}};
    auto screen = openMovie(movieAnswer(0, "短简介"));
    driver->tap(commentBox(*screen)->moreButton);
    pump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto box = commentBox(*screen);
        ASSERT_TRUE(driver->type(box->commentTextView, c.text));
        driver->tap(box->publishButton);
        pump();
        EXPECT_FALSE(driver->editingField()) << "the keyboard goes first";
        EXPECT_EQ(box->commentTextView->text(), c.accepted ? "" : c.text);
        EXPECT_EQ(shows("toast \"请您输入至少5个字符\""), !c.accepted) << driver->screenText();
        // The wait outlasts the toast, so the next case does not see it.
        advance(2.5);
        driver->clear(box->commentTextView);
    }
    // Even accepted comments send no AddComment request here.
    EXPECT_EQ(sent("AddComment"), 0u);
}

TEST_F(MovieDetailTest, ACommentLoggedOutAsksForTheLoginAndKeepsTheText) {
    // Logged out, publishing shows the kCommentNeedsLogin toast for 2 seconds, then the login
    // screen covers the film, and the typed text stays in the box.
    auto screen = openMovie(movieAnswer(0, "短简介"), false);
    driver->tap(commentBox(*screen)->moreButton);
    pump();
    auto box = commentBox(*screen);
    ASSERT_TRUE(driver->type(box->commentTextView, "这部电影真好看"));
    driver->tap(box->publishButton);
    pump();
    // The toast goes up on the film, under the login screen that covers it at once.
    const auto toasts = platform::Toast::visibleToasts();
    EXPECT_TRUE(std::any_of(toasts.begin(), toasts.end(), [](const auto& toast) {
        return toast->text() == MovieDetailViewController::kCommentNeedsLogin && toast->duration() == 2.0;
    }));
    advance(0.5);
    EXPECT_TRUE(shows("LoginViewController")) << driver->screenText();
    EXPECT_EQ(box->commentTextView->text(), "这部电影真好看");
}

TEST_F(MovieDetailTest, ACommentRowIsAsTallAsItsTextAndItsNameAtMostOneHundredTwentyPointsWide) {
    auto screen = openMovie(movieAnswer(0, "短简介"));
    commentBox(*screen);
    auto row = std::dynamic_pointer_cast<ZSTCommentDetailTableViewCell>(
        screen->tableView()->cellForRowAtIndexPath(IndexPath{0, 2}));
    ASSERT_TRUE(row);
    // A comment row's height is its content label's height plus 50, with a minimum content height
    // of 30, so an empty comment gives 30 + 50 = 80.
    const double height = row->resizeTheCellHeight();
    EXPECT_EQ(screen->tableView()->rectForRowAtIndexPath(IndexPath{0, 2}).size.height, height);
    EXPECT_EQ(height, row->publishContent->frame().size.height + 50);
    EXPECT_GT(row->publishContent->frame().size.height, 30);
    EXPECT_LT(row->registerName->frame().size.width, 120);

    auto cell = platform::LayoutResource::loadFirst<ZSTCommentDetailTableViewCell>(ZSTCommentDetailTableViewCell::kIdentifier);
    // A long name is capped at 120 points, and the time label starts exactly at that cap.
    cell->registerName->setText("一位名字非常非常非常长的影迷朋友");
    cell->publishContent->setText("");
    EXPECT_EQ(cell->resizeTheCellHeight(), 80);
    EXPECT_EQ(cell->registerName->frame().size.width, 120);
    EXPECT_EQ(cell->publishTime->frame().origin.x, cell->registerName->frame().origin.x + 120);
    EXPECT_EQ(cell->publishContent->frame().size.height, 30);
}

TEST_F(MovieDetailTest, TheLikeStateDisablesTheButtonWhileAskingAndShowsWhetherAnythingIsLiked) {
    struct Case {
        Json info;
        std::string title;
        bool enabled;
    };
    // A null info means nothing is liked: the title is "喜欢" and the button is enabled. Any liked
    // product gives "已喜欢" and leaves the button disabled. The highlighted title matches in both
    // cases.
    const Case cases[] = {{nullptr, "喜欢", true}, {Json::array({Json{{"productid", "2101"}}}), "已喜欢", false}};
    auto screen = openMovie(movieAnswer(0, "短简介"));
    // hold leaves GetFavoriteProduct unanswered, so the button can be checked as disabled
    // mid-request; respondJson then answers the held request.
    server.hold("GetFavoriteProduct");
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        screen->loadFavorateState();
        const Json asked = waitForRequest("GetFavoriteProduct", ++n);
        EXPECT_EQ(asked, (Json{{"customerid", "5021"}, {"producttype", "1"}, {"pageindex", "1"}, {"pagesize", "10"},
                               {"version", "1.0.0"}}));
        EXPECT_FALSE(screen->favoritebtn->isEnabled());
        Json answer{{"result", "1"}, {"hasmore", false}};
        answer["info"] = c.info;
        server.respondJson(*server.lastIndexOf("GetFavoriteProduct"), answer);
        ASSERT_TRUE(pumpUntil([&] {
            return screen->favoritebtn->isEnabled() == c.enabled && screen->favoritebtn->currentTitle() == c.title;
        }));
        EXPECT_EQ(screen->favoritebtn->titleForState(platform::ControlState::Highlighted), c.title);
    }
}

}  // namespace
