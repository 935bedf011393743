/*
 * Tests the film list screen. The fixture builds answers holding films plus one entry that is not
 * a film, scripts that answer and opens the screen, waiting for its first request. The tests check
 * the request parameters and the row text. They also check the switch to the coming-soon tab, that
 * taps open the cinema list or the film detail, that the layouts bind, and the poster cell's
 * geometry.
 */
#include "cinema/CinemaTest.h"

#include "cinema/AllMovieTableViewCell.h"
#include "cinema/AllMovieViewController.h"
#include "cinema/PosterCell.h"
#include "cinema/MoiveViewController.h"
#include "cinema/MovieDetailViewController.h"
#include "model/PosterInfoList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"

using namespace quorvi;
using platform::IndexPath;
using platform::Json;

namespace {

class AllMovieTest : public CinemaTest {
  protected:
    // Each name becomes a film with movienum "M-" plus the name. The trailing string entry is
    // there for the screen to skip.
    static Json filmsAnswer(std::vector<std::string> names, const std::string& performdate = "2026-12-01 00:00:00") {
        Json info = Json::array();
        for (const auto& name : names)
            info.push_back(Json{{"movienum", "M-" + name}, {"moviesname", name}, {"moviestype", "科幻"},
                                {"area", "中国"}, {"timelength", "128分钟"}, {"grademark", "8.6"},
                                {"performdate", performdate}});
        info.push_back("not a film");
        return Json{{"result", "1"}, {"info", info}};
    }
    // The answer is scripted before the push because the screen asks for films as soon as it
    // appears.
    std::shared_ptr<AllMovieViewController> openFilms(const Json& answer) {
        start();
        server.answerJson(AllMovieViewController::kAction, answer);
        auto screen = std::make_shared<AllMovieViewController>();
        app->navigationController()->pushViewController(screen, true);
        advance(0.35);
        settle();
        waitForRequest(AllMovieViewController::kAction);
        pump();
        return screen;
    }
};

TEST_F(AllMovieTest, TheTabsAskForFilmsShowingNowOrSoonAndOpenTheirOwnScreens) {
    auto screen = openFilms(filmsAnswer({"星际归途", "长河"}));
    // Request values are compared as strings, such as "false" for the now-showing tab and a page
    // size of "100".
    const Json now = waitForRequest(AllMovieViewController::kAction);
    EXPECT_EQ(now.value("isfutureplay", ""), "false");
    EXPECT_EQ(now.value("pageindex", ""), "0");
    EXPECT_EQ(now.value("pagesize", ""), "100");
    EXPECT_EQ(now.value("customerid", ""), "0");
    EXPECT_EQ(now.value("source", ""), "3");
    EXPECT_EQ(now.value("lowrightlatitude", ""), "0");
    ASSERT_EQ(screen->tableView->numberOfRowsInSection(0), 2) << "the entry that is no film is skipped";
    auto row = std::dynamic_pointer_cast<AllMovieTableViewCell>(screen->tableView->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->movieNameLabel->text(), "星际归途");
    EXPECT_EQ(row->movieTypeLabel->text(), "类型:科幻");
    EXPECT_EQ(row->movieDistributeLabel->text(), "地区:中国");
    EXPECT_EQ(row->movieTimeLabel->text(), "时长:128分钟");
    EXPECT_EQ(row->movieScroeLabel->text(), "8.6分");
    EXPECT_FALSE(row->movieScroeLabel->isHidden());
    EXPECT_EQ(row->onlineTimeLabel->text(), "上映时间 : 2026-12-01");

    server.answerJson(MoiveViewController::kAction, Json{{"result", "1"}, {"info", Json::array()}});
    // On the now-showing tab a row opens the cinema list for that film. Row 1 here is the second
    // film.
    screen->didSelectRowAtIndexPath(*screen->tableView, IndexPath{0, 1});
    auto cinemas = std::dynamic_pointer_cast<MoiveViewController>(onTop());
    ASSERT_TRUE(cinemas);
    EXPECT_EQ(cinemas->info->moviesname.value_or(""), "长河");
    app->navigationController()->popViewControllerAnimated(false);
    pump();

    // Coming soon: a refusal keeps the rows; an answer replaces them and hides the grade.
    server.answerJson(AllMovieViewController::kAction, Json{{"result", "0"}, {"notice", "稍后再试"}});
    screen->willOnlineButtonTargetAction(*screen->willOnlineButton);
    // The 2 waits for the second request, the one sent by the coming-soon tab.
    EXPECT_EQ(waitForRequest(AllMovieViewController::kAction, 2).value("isfutureplay", ""), "true");
    pump();
    EXPECT_EQ(screen->dataArray.size(), 2u);
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 2);
    // The refusal's notice is not shown.
    EXPECT_FALSE(shows("稍后再试"));

    // A release date with no time part is shown as given.
    server.answerJson(AllMovieViewController::kAction, filmsAnswer({"远山"}, "2027-02-10"));
    screen->refreshFilm(false);
    waitForRequest(AllMovieViewController::kAction, 3);
    pump();
    ASSERT_EQ(screen->tableView->numberOfRowsInSection(0), 1);
    row = std::dynamic_pointer_cast<AllMovieTableViewCell>(screen->tableView->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(row);
    // Coming-soon rows hide the grade, and tapping one opens the film's detail rather than the
    // cinema list.
    EXPECT_TRUE(row->movieScroeLabel->isHidden());
    EXPECT_EQ(row->onlineTimeLabel->text(), "上映时间 : 2027-02-10");
    screen->didSelectRowAtIndexPath(*screen->tableView, IndexPath{0, 0});
    auto detail = std::dynamic_pointer_cast<MovieDetailViewController>(onTop());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->info->movienum.value_or(""), "M-远山");
}

TEST_F(AllMovieTest, TheFilmListLayoutsBindTheirOutlets) {
    for (const char* name : {"AllMovieViewController", "AllMovieTableViewCell", "FilePosterTableViewCell"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(platform::LayoutResource::exists(name));
        EXPECT_EQ(platform::LayoutResource::check(name), std::vector<std::string>{});
    }
}

// For a 100 by 160 frame, everything is inset 5 and 90 wide: the poster is 120 tall, the name sits
// at y 125 and the score at 145, each 20 tall. These three are the last subviews, in that order.
TEST_F(AllMovieTest, ThePosterButtonPlacesPosterNameAndScoreByItsSize) {
    quorvi::PosterCell poster(platform::Rect{0, 0, 100, 160});
    EXPECT_EQ(poster.posterImageView->frame(), (platform::Rect{5, 5, 90, 120}));
    EXPECT_EQ(poster.movieLabel->frame(), (platform::Rect{5, 125, 90, 20}));
    EXPECT_EQ(poster.scoreLabel->frame(), (platform::Rect{5, 145, 90, 20}));
    const auto& views = poster.subviews();
    ASSERT_GE(views.size(), 3u);
    EXPECT_EQ(views[views.size() - 3], poster.posterImageView);
    EXPECT_EQ(views[views.size() - 2], poster.movieLabel);
    EXPECT_EQ(views.back(), poster.scoreLabel);
}

}  // namespace
