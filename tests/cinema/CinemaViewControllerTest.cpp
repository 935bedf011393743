/*
 * Drives the cinema screen end to end. openCinema scripts the server's showtime and cinema-detail
 * answers, pushes a CinemaViewController for one cinema and lets it load. Each test then reads the
 * film row, showtime rows and ticket list, or taps through the driver. Showtimes are stamped
 * relative to the wall clock, so which ones are closed follows from their distance to now. Tests
 * that open several screens pop back to the root between cases.
 */
#include "cinema/CinemaTest.h"

#include "cinema/CinemaTicketsTableViewCell.h"
#include "cinema/CinemaViewController.h"
#include "cinema/SelectGroupTableViewCell.h"
#include "model/MoviesPartnerList.h"
#include "more/ShareViewController.h"
#include "shell/AWActionSheet.h"
#include "shell/AWActionSheetCell.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TableView.h"
#include "service/LocalCalendar.h"

using namespace quorvi;
using platform::By;
using platform::IndexPath;
using platform::Json;

namespace {

class CinemaScreenTest : public CinemaTest {
  protected:
    static std::string cinemaFromNow(double seconds) {
        return LocalCalendar::format(WallClock::now() + seconds, "yyyy-MM-dd HH:mm:ss");
    }
    // Each showtime is 3D IMAX and ends 6000 seconds after its start; startsIn is seconds from
    // now.
    static Json cinemaPlay(const std::string& id, double startsIn) {
        return Json{{"playid", id},         {"price", "35.5"},
                    {"marketprice", "60"},  {"buypoint", "10"},
                    {"hallname", "3号厅"},   {"moviename", "星际归途"},
                    {"starttime", cinemaFromNow(startsIn)}, {"endtime", cinemaFromNow(startsIn + 6000)},
                    {"moviedimensional", "3D"}, {"moviesize", "IMAX"}};
    }
    // Two films: the first with a showtime closing soon and one later today, and one tomorrow;
    // the second with nothing today and two tomorrow.
    static Json plays() {
        // The first film's showtime 600 seconds ahead falls inside the 15-minute close, while its
        // 7200-second one is open.
        return Json{{"result", "1"},
                    {"info", Json::array({Json{{"movienum", "M001"}, {"moviename", "星际归途"}, {"iconimg", ""},
                                               {"today", Json::array({cinemaPlay("1", 600), cinemaPlay("2", 7200)})},
                                               {"tomorrow", Json::array({cinemaPlay("3", 86400)})}},
                                          Json{{"movienum", "M002"}, {"moviename", "胡辣汤的秘密"}, {"iconimg", ""},
                                               {"today", Json::array()},
                                               {"tomorrow", Json::array({cinemaPlay("4", 90000), cinemaPlay("5", 95000)})}}})}};
    }
    // Product ids count up from 2101; the address is the text the expanded ticket list shows.
    static Json detail(int products) {
        Json list = Json::array();
        for (int i = 0; i < products; ++i)
            list.push_back(Json{{"productid", std::to_string(2101 + i)}, {"productname", "选座票"}, {"onlineprice", "35"},
                                {"primeprice", "60"}, {"point", "0"}, {"producttype", "1"}});
        return Json{{"result", "1"}, {"notice", ""}, {"address", "大学路与航海路交叉口"}, {"product", list}};
    }

    // With a detail (or showtime) answer given, that one instead of the cinema's products (or films).
    std::shared_ptr<CinemaViewController> openCinema(int products = 3, bool loggedIn = true,
                                                     const Json& detailAnswer = Json(),
                                                     const Json& playsAnswer = Json()) {
        // Logged out, the app is started only when not already running, so repeated opens reuse
        // it.
        if (loggedIn) {
            logIn();
        } else if (!app) {
            start();
        }
        // Both answers are set before the push, so the requests the screen sends while loading
        // receive them; a null argument picks the default.
        server.answerJson("GetMoviePlays", playsAnswer.is_null() ? plays() : playsAnswer);
        server.answerJson("GetPartnerDetail", detailAnswer.is_null() ? detail(products) : detailAnswer);
        auto cinema = std::make_shared<MoviesPartnerList>();
        cinema->partnerid = "1015";
        cinema->partnername = "绿城国际影城";
        cinema->grouppurchase = "1";
        cinema->seatselect = "1";
        auto screen = std::make_shared<CinemaViewController>();
        screen->partnerInfo = cinema;
        app->navigationController()->pushViewController(screen, true);
        advance(0.35);
        settle();
        pump();
        return screen;
    }
    // The page scrolled down to the showtimes, as a finger would.
    void scrollToShowtimes() {
        driver->scroll(By::outlet("cinemaScrollView"), platform::Point{0, 300});
        pump();
    }
    // Walks the shown popups from newest to oldest, so the sheet opened last is found; returns
    // null when none is shown.
    static std::shared_ptr<AWActionSheet> cinemaSheet() {
        auto shown = platform::PopupRegistry::shown();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (auto sheet = std::dynamic_pointer_cast<AWActionSheet>(*it)) return sheet;
        return nullptr;
    }
    // Returns null when the cell at that row of section 0 is not a showtime row.
    std::shared_ptr<CinemaTicketsTableViewCell> showtimeRow(CinemaViewController& screen, int row) {
        return std::dynamic_pointer_cast<CinemaTicketsTableViewCell>(
            screen.onlineTableView->cellForRowAtIndexPath(IndexPath{0, row}));
    }
    std::shared_ptr<SelectGroupTableViewCell> filmRow(CinemaViewController& screen) {
        return std::dynamic_pointer_cast<SelectGroupTableViewCell>(
            screen.selectTableView->cellForRowAtIndexPath(IndexPath{0, 0}));
    }
};

TEST_F(CinemaScreenTest, TheFirstFilmsShowtimesOfTodayAreListedAndTheTabsSwitchTheDay) {
    auto screen = openCinema();
    // The request names the cinema and the customer, and carries moviesid as an empty string; the
    // default "x" would show it missing.
    const Json sent = waitForRequest("GetMoviePlays");
    EXPECT_EQ(sent.value("partnerid", ""), "1015");
    EXPECT_EQ(sent.value("customerid", ""), "5021");
    EXPECT_EQ(sent.value("moviesid", "x"), "");
    ASSERT_EQ(screen->onlineTableView->numberOfRowsInSection(0), 2);
    auto film = filmRow(*screen);
    ASSERT_TRUE(film);
    EXPECT_EQ(film->movieNameLabel->text(), "星际归途");
    EXPECT_EQ(film->noticeLabel->text(), CinemaViewController::kClosingNotice);
    EXPECT_TRUE(film->todayButton->isSelected());
    // The first showtime starts 600 seconds from now, inside the 15-minute close, so its button is
    // off.
    EXPECT_FALSE(showtimeRow(*screen, 0)->selectButton->isEnabled());
    EXPECT_TRUE(showtimeRow(*screen, 1)->selectButton->isEnabled());

    driver->tap(film->tommorButton);
    pump();
    EXPECT_EQ(screen->onlineTableView->numberOfRowsInSection(0), 1);
    // Another film keeps the tomorrow tab.
    driver->tap(film->scrollView->subviews().back());
    pump();
    // The tomorrow tab stays selected, so the second film's two tomorrow showtimes are listed.
    EXPECT_EQ(screen->moviename, "胡辣汤的秘密");
    EXPECT_TRUE(screen->tomorrowFlag);
    EXPECT_EQ(screen->onlineTableView->numberOfRowsInSection(0), 2);
    driver->tap(film->todayButton);
    pump();
    // The second film has nothing today, so the list empties and the notice changes.
    EXPECT_EQ(screen->onlineTableView->numberOfRowsInSection(0), 0);
    EXPECT_EQ(film->noticeLabel->text(), CinemaViewController::kNoShowtimes);
}

TEST_F(CinemaScreenTest, AShowtimeOnSaleOpensItsSeatPageAndAClosedOneDoesNothing) {
    auto screen = openCinema();
    scrollToShowtimes();
    // Its button is disabled; a tap on the row does nothing either.
    EXPECT_FALSE(showtimeRow(*screen, 0)->selectButton->isEnabled());
    // Choosing the closed row through the table must also leave the cinema screen on top.
    driver->chooseRow(By::outlet("onlineTableView"), IndexPath{0, 0});
    advance(0.35);
    EXPECT_EQ(onTop(), screen);
    driver->tap(showtimeRow(*screen, 1)->selectButton);
    advance(0.35);
    settle();
    auto seats = std::dynamic_pointer_cast<OnLineOrderViewController>(onTop());
    ASSERT_TRUE(seats) << driver->screenText();
    // The seat page receives the open showtime's id, price and record, and the page it asks for
    // carries that id.
    EXPECT_EQ(seats->playId, "2");
    EXPECT_EQ(seats->price, "35.5");
    ASSERT_TRUE(seats->info);
    EXPECT_EQ(seats->info->moviename, "星际归途");
    EXPECT_EQ(pagesAsked.back(), "http://film.quorvi.test/moviewap/?play_id=2");
}

TEST_F(CinemaScreenTest, ChoosingAShowtimeLoggedOutAsksForTheLogin) {
    auto screen = openCinema(3, false);
    scrollToShowtimes();
    driver->tap(showtimeRow(*screen, 1)->selectButton);
    advance(0.5);
    EXPECT_TRUE(shows("LoginViewController")) << driver->screenText();
    EXPECT_FALSE(std::dynamic_pointer_cast<OnLineOrderViewController>(onTop()));
}

TEST_F(CinemaScreenTest, GroupTicketsShowTwoAndExpandToAll) {
    struct Case {
        int products;
        int rows;
        double height;
    };
    // Zero products still leave a 20-tall table. 2 products give 2 rows at 180, and 3 give 3 rows
    // at 224 with the expand row showing.
    const Case cases[] = {{0, 0, 20}, {2, 2, 180}, {3, 3, 224}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.products);
        auto screen = openCinema(c.products);
        EXPECT_EQ(screen->groupTableView->numberOfRowsInSection(0), c.rows);
        EXPECT_DOUBLE_EQ(screen->groupTableView->frame().size.height, c.height);
        // The film list starts right under the ticket list, whatever its height.
        EXPECT_DOUBLE_EQ(screen->selectTableView->frame().origin.y,
                         screen->groupTableView->frame().origin.y + c.height);
    }
    // The last screen pushed in the loop, the one with 3 products, is on top.
    auto screen = driver->topScreen<CinemaViewController>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(shows(CinemaViewController::kExpandRow)) << driver->screenText();
    // Choosing the third row expands the list: the row count stays 3, the table grows to 260, the
    // expand row goes and the cinema's address shows.
    driver->chooseRow(By::outlet("groupTableView"), IndexPath{0, 2});
    pump();
    EXPECT_EQ(screen->groupTableView->numberOfRowsInSection(0), 3);
    EXPECT_DOUBLE_EQ(screen->groupTableView->frame().size.height, 260);
    EXPECT_FALSE(shows(CinemaViewController::kExpandRow));
    EXPECT_TRUE(shows("大学路与航海路交叉口"));
}

TEST_F(CinemaScreenTest, SharingLoggedOutAsksForTheLoginAndShowsNoSheet) {
    openCinema(0, false);
    driver->tap(By::text("分享"));
    advance(0.5);
    EXPECT_TRUE(shows("LoginViewController")) << driver->screenText();
    EXPECT_FALSE(cinemaSheet());
}

TEST_F(CinemaScreenTest, SharingOpensTheComposerForTheChosenTarget) {
    struct Case {
        int index;
        int shareType;
        std::string imageUrl;
        int scene;  // 7: left as it was
    };
    // Targets 0 and 1 give share types 1 and 2 with no image and leave the scene as it was.
    // Targets 2 and 3 both give type 3 with the cinema's icon, setting scenes 0 and 1.
    for (const Case& c : std::vector<Case>{{0, 1, "", 7}, {1, 2, "", 7}, {2, 3, "icon.png", 0}, {3, 3, "icon.png", 1}}) {
        SCOPED_TRACE(c.index);
        auto screen = openCinema(0);
        screen->partnerInfo->iconurl = "icon.png";
        // Set to a value that no target writes, so a target that leaves the scene alone still
        // reads 7.
        app->setScene(7);
        driver->tap(By::text("分享"));
        auto sheet = cinemaSheet();
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->items.size(), 4u);
        driver->tap(std::static_pointer_cast<platform::View>(sheet->items[static_cast<size_t>(c.index)]));
        advance(0.35);
        auto share = driver->topScreen<ShareViewController>();
        ASSERT_TRUE(share);
        EXPECT_EQ(share->shareType, c.shareType);
        EXPECT_EQ(share->flag, 0);
        EXPECT_EQ(share->shareName, "绿城国际影城");
        EXPECT_EQ(share->contentUrl, "icon.png");
        EXPECT_EQ(share->imageUrl, c.imageUrl);
        EXPECT_EQ(app->scene(), c.scene);
    }
}

// A result of 0 gives the load-failed toast with or without a notice. Each open sends exactly one
// request, leaves no progress showing and lists no ticket rows.
TEST_F(CinemaScreenTest, ARefusedCinemaDetailSaysLoadFailedWhateverItsNotice) {
    for (const char* notice : {"该商户已下线", ""}) {
        SCOPED_TRACE(notice);
        const size_t before = sent("GetPartnerDetail");
        auto screen = openCinema(3, true, Json{{"result", "0"}, {"notice", notice}});
        ASSERT_EQ(sent("GetPartnerDetail"), before + 1);
        expectToast("加载失败");
        EXPECT_FALSE(shows("progress"));
        EXPECT_EQ(screen->groupTableView->numberOfRowsInSection(0), 0);
        app->navigationController()->popToRootViewControllerAnimated(false);
        advance(0.35);
    }
}

// A result field of 0, "false" or none at all changes nothing: the first film and its two
// showtimes for today still show.
TEST_F(CinemaScreenTest, TheFilmsAreShownWhateverTheShowtimeAnswersResultSays) {
    for (const Json& result : {Json("0"), Json("false"), Json()}) {
        SCOPED_TRACE(result.dump());
        Json answer = plays();
        if (result.is_null()) {
            answer.erase("result");
        } else {
            answer["result"] = result;
        }
        const size_t before = sent("GetMoviePlays");
        auto screen = openCinema(3, true, Json(), answer);
        ASSERT_EQ(sent("GetMoviePlays"), before + 1);
        EXPECT_FALSE(shows("progress"));
        auto film = filmRow(*screen);
        ASSERT_TRUE(film);
        EXPECT_EQ(film->movieNameLabel->text(), "星际归途");
        EXPECT_EQ(screen->onlineTableView->numberOfRowsInSection(0), 2);
        app->navigationController()->popToRootViewControllerAnimated(false);
        advance(0.35);
    }
}

}  // namespace
