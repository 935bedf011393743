/*
 * Checks the cinema list rows and their static helpers without opening any screen. Each row is
 * loaded from its layout resource, filled with a record through configCell, and its labels, icons,
 * buttons and star views are read back. The fixture's helpers count lit stars, count star views
 * among a cell's children, and format times relative to the wall clock, so showtime cases stay a
 * fixed distance from now. Several tests fill one row more than once to prove that a reused row
 * ends up the same as a freshly loaded one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "cinema/CinemaHeaderTableViewCell.h"
#include "cinema/CinemaTicketsTableViewCell.h"
#include "cinema/CinemaViewController.h"
#include "cinema/FilmTableViewCell.h"
#include "cinema/MoiveTableViewCell.h"
#include "cinema/SelectGroupTableViewCell.h"
#include "model/MoviesNearbyPartnerListInfo.h"
#include "model/MoviesPartnerList.h"
#include "model/PlayInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/LocalCalendar.h"
#include "service/WallClock.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"
#include "support/ProcessZone.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class CinemaRowsTest : public QuorviTest {
  protected:
    // A star counts as lit only when its image is the rating view's fully selected image, so the
    // result runs from 0 to 5.
    static int litStars(const RatingView& stars) {
        int lit = 0;
        for (const auto& star : {stars.s1, stars.s2, stars.s3, stars.s4, stars.s5})
            if (star->image() == stars.fullySelectedImage) ++lit;
        return lit;
    }
    // Counts only direct children that are GeneralRatingView, so a row that added a new star view
    // on each fill would count above 1.
    static int starViews(const View& cell) {
        int views = 0;
        for (const auto& child : cell.subviews())
            if (std::dynamic_pointer_cast<GeneralRatingView>(child)) ++views;
        return views;
    }
    // "yyyy-MM-dd HH:mm:ss" of now plus the seconds.
    static std::string fromNow(double seconds) {
        // WallClock is read at call time, so a case built from this keeps its distance from now
        // when the row checks it moments later.
        return LocalCalendar::format(WallClock::now() + seconds, "yyyy-MM-dd HH:mm:ss");
    }
};

// The score is five times good comments over all comments, to two decimals. 3 of 4 gives 3.75 with
// 3 lit stars, and 1 of 3 gives 1.67 with 1. No score object, or 0 of 0, gives 5.00 and five
// stars. Counts given as strings or as numbers read the same.
TEST_F(CinemaRowsTest, TheCinemaHeaderScoresGoodReviewsOutOfAllWithFiveOnlyWithoutReviews) {
    struct Case {
        Json score;
        std::string text;
        int stars;
    };
    const Case cases[] = {
        {Json(), "5.00分", 5},
        {Json{{"goodcommentnum", "3"}, {"commentnum", "4"}}, "3.75分", 3},
        {Json{{"goodcommentnum", 0}, {"commentnum", 6}}, "0.00分", 0},
        {Json{{"goodcommentnum", 1}, {"commentnum", 3}}, "1.67分", 1},
        {Json{{"goodcommentnum", 0}, {"commentnum", 0}}, "5.00分", 5},
    };
    // One cell serves every case, so the checks also cover a row filled again with new values.
    auto cell = LayoutResource::loadFirst<CinemaHeaderTableViewCell>(CinemaHeaderTableViewCell::kIdentifier);
    ASSERT_TRUE(cell);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto cinema = std::make_shared<MoviesPartnerList>();
        cinema->partnername = "绿城国际影城";
        cinema->PartnerScore = c.score;
        cinema->grouppurchase = "1";
        cinema->seatselect = "1";
        cell->configCell(cinema);
        EXPECT_EQ(cell->filmScroeLabel->text(), c.text);
        ASSERT_TRUE(cell->starView);
        EXPECT_EQ(litStars(*cell->starView->ratingView), c.stars);
        EXPECT_EQ(starViews(*cell), 1) << "one star view, reused";
    }
}

TEST_F(CinemaRowsTest, TheCinemaHeaderIconsFollowTheNameAndHideWhenNotOffered) {
    auto cell = LayoutResource::loadFirst<CinemaHeaderTableViewCell>(CinemaHeaderTableViewCell::kIdentifier);
    auto cinema = std::make_shared<MoviesPartnerList>();
    cinema->partnername = "影城";
    cinema->grouppurchase = "0";
    cinema->seatselect = "1";
    cell->configCell(cinema);
    const Rect name = cell->filmNameLabel->frame();
    // The short name leaves the label narrower than kNameWidth, so the icon positions below must
    // come from the label's own width.
    EXPECT_LT(name.size.width, CinemaHeaderTableViewCell::kNameWidth);
    // Deal flag 0 hides the deal icon; seat flag 1 keeps the seat icon visible.
    EXPECT_TRUE(cell->tuanIcon->isHidden());
    EXPECT_FALSE(cell->zuoIcon->isHidden());
    EXPECT_DOUBLE_EQ(cell->tuanIcon->frame().origin.x, name.origin.x + name.size.width + 10);
    // The seat icon is placed 10 past the deal icon even while the deal icon is hidden.
    EXPECT_DOUBLE_EQ(cell->zuoIcon->frame().origin.x,
                     cell->tuanIcon->frame().origin.x + cell->tuanIcon->frame().size.width + 10);
}

// Sales close 900 seconds before the start: 600 and 899 seconds ahead are closed, 901 is open, and
// a start now or a minute ago stays closed. A start without a date, or no start at all, leaves the
// button enabled.
TEST_F(CinemaRowsTest, AShowtimeClosesFifteenMinutesBeforeItStartsAndStaysClosedOnceStarted) {
    struct Case {
        std::optional<std::string> start;
        bool open;
    };
    const Case cases[] = {
        {fromNow(600), false}, {fromNow(899), false}, {fromNow(901), true},  {fromNow(7200), true},
        {fromNow(0), false},   {fromNow(-60), false}, {"19:30", true},        {std::nullopt, true},
    };
    auto cell = LayoutResource::loadFirst<CinemaTicketsTableViewCell>(CinemaTicketsTableViewCell::kIdentifier);
    ASSERT_TRUE(cell);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.value_or("none"));
        auto play = std::make_shared<PlayInfo>();
        play->starttime = c.start;
        play->endtime = "2027-01-01 21:45:30";
        play->price = "35.5";
        play->marketprice = "60";
        play->hallname = "3号厅";
        play->buypoint = "0";
        // The same cell is refilled for each case, so a case that closed the button must not carry
        // over to the next one.
        cell->configCell(play);
        EXPECT_EQ(cell->selectButton->isEnabled(), c.open);
    }
    // The same row for a later showtime is open again, and shows its texts.
    auto play = std::make_shared<PlayInfo>();
    play->starttime = "2027-01-01 19:30:00";
    play->endtime = "2027-01-01 21:45:30";
    play->price = "35.5";
    play->marketprice = "60";
    play->hallname = "3号厅";
    // A nonzero buypoint gives the points label its value and makes the label between the two
    // prices visible.
    play->buypoint = "15";
    cell->configCell(play);
    EXPECT_TRUE(cell->selectButton->isEnabled());
    // Start and end keep only hours and minutes with a leading space, and the end time carries a
    // suffix.
    EXPECT_EQ(cell->startLabel->text(), " 19:30");
    EXPECT_EQ(cell->endLabel->text(), " 21:45结束");
    EXPECT_EQ(cell->priceLabel->text(), "35.5元");
    EXPECT_EQ(cell->orginPriceLabel->text(), "60元");
    EXPECT_EQ(cell->jifenLabel->text(), "15积分");
    EXPECT_FALSE(cell->orLabel->isHidden());
}

// The process zone is switched through zones from UTC-12 to UTC+14, and every case must give the
// same answer. This holds only if the start is read in China time against the fixed instant.
TEST_F(CinemaRowsTest, AShowtimeIsReadInChinaTimeWhateverZoneTheMachineIsIn) {
    // 2015-06-01 12:00 UTC is 20:00 in China, where the stand-in stamps its showtimes.
    constexpr double kNow = 1433160000;
    struct Case {
        const char* start;
        bool open;
    };
    // 20:15:00 is exactly 15 minutes ahead and still closed, while one second later is open. 19:59
    // has already started, and 04:00 the next day is open.
    const Case cases[] = {{"2015-06-01 20:10:00", false}, {"2015-06-01 20:15:00", false},
                          {"2015-06-01 20:15:01", true},  {"2015-06-01 19:59:00", false},
                          {"2015-06-02 04:00:00", true}};
    for (const char* zone : {"Asia/Shanghai", "UTC", "Etc/GMT+12", "Pacific/Kiritimati"}) {
        setProcessZone(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + c.start);
            EXPECT_EQ(CinemaTicketsTableViewCell::isOpen(std::string(c.start), kNow), c.open);
        }
    }
}

TEST_F(CinemaRowsTest, TheFilmRowReadsItsFirstShowtimeForFormatAndRunningTime) {
    // 19:30:00 to 21:45:30 is 135.5 minutes, shown as 135. A start without a date gives no text.
    EXPECT_EQ(SelectGroupTableViewCell::runningTimeText("2027-01-01 19:30:00", "2027-01-01 21:45:30"), "片长:135分钟");
    EXPECT_EQ(SelectGroupTableViewCell::runningTimeText("19:30", "2027-01-01 21:45:30"), std::nullopt);
    // Only 3D gets a picture, with IMAX added to its name; 2D with IMAX gets none.
    EXPECT_EQ(SelectGroupTableViewCell::formatPicture("3D", "IMAX"), "film_3dimax.png");
    EXPECT_EQ(SelectGroupTableViewCell::formatPicture("3D", ""), "film_3d.png");
    EXPECT_EQ(SelectGroupTableViewCell::formatPicture("2D", "IMAX"), std::nullopt);
}

TEST_F(CinemaRowsTest, TheFilmStripSnapsToThePosterUnderItsOffset) {
    struct Case {
        double offset;
        int index;
    };
    // The index is kept within the five posters: a negative offset gives 0 and a far offset gives
    // the last, 4. An offset of 139 still gives 1.
    const Case cases[] = {{150, 2}, {139, 1}, {69.9, 0}, {-100, 0}, {10000, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(CinemaViewController::snappedIndex(c.offset, 5), c.index);
    }
    // With a single poster, any offset gives index 0.
    EXPECT_EQ(CinemaViewController::snappedIndex(500, 1), 0);
}

// Up to 1000 the distance is shown in metres, and above that in kilometres with two decimals, so
// 1001 reads 1.00. The lowest price drops its fraction, so 35.5 becomes 35, and an empty price
// reads 0.
TEST_F(CinemaRowsTest, TheOlderCinemaRowShowsItsOwnPricesDistanceAndOneReusedStarView) {
    struct Case {
        std::string distance, points, price;
        Json score;
        std::string metres, low;
        bool pointsShown;
        int stars;
    };
    // Unlike the header, this row lights no stars when there are no comments, whether 0 of 0 or no
    // score object; 4 of 5 lights 4 and 3 of 4 lights 3.
    const Case cases[] = {
        {"1000", "0", "35.5", Json{{"goodcommentnum", "4"}, {"commentnum", "5"}}, "1000米", "最低￥35", false, 4},
        {"1001", "120", "", Json{{"goodcommentnum", 0}, {"commentnum", 0}}, "1.00千米", "最低￥0", true, 0},
        {"2500", "0", "40", Json(), "2.50千米", "最低￥40", false, 0},
        {"300", "15", "40", Json{{"goodcommentnum", 3}, {"commentnum", 4}}, "300米", "最低￥40", true, 3},
    };
    auto cell = LayoutResource::loadFirst<FilmTableViewCell>(FilmTableViewCell::kIdentifier);
    ASSERT_TRUE(cell);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        auto cinema = std::make_shared<MoviesPartnerList>();
        cinema->partnername = "绿城国际影城";
        cinema->distance = c.distance;
        cinema->minpointvalue = c.points;
        cinema->minproductprice = c.price;
        cinema->PartnerScore = c.score;
        cinema->districtcode = "999999";
        // Deal flag 0 goes with points shown: the deal icon hides and the points and joining
        // labels show, as the checks below expect.
        cinema->grouppurchase = c.pointsShown ? "0" : "1";
        cinema->seatselect = "1";
        cell->configCell(cinema);
        EXPECT_EQ(cell->distanceLabel->text(), c.metres);
        EXPECT_EQ(cell->lowPriceLabel->text(), c.low);
        EXPECT_EQ(cell->jifenLabel->isHidden(), !c.pointsShown);
        EXPECT_EQ(cell->orLabel->isHidden(), !c.pointsShown);
        if (c.pointsShown) {
            EXPECT_EQ(cell->jifenLabel->text(), c.points + "积分");
        }
        // With this district code, the place label is expected to be empty.
        EXPECT_EQ(cell->placeLabel->text(), "");
        EXPECT_EQ(cell->tuanIcon->isHidden(), c.pointsShown);
        EXPECT_FALSE(cell->zuoIcon->isHidden());
        const Rect name = cell->filmNameLabel->frame();
        EXPECT_DOUBLE_EQ(cell->tuanIcon->frame().origin.x, name.origin.x + name.size.width + 10);
        EXPECT_DOUBLE_EQ(cell->zuoIcon->frame().origin.x,
                         cell->tuanIcon->frame().origin.x + cell->tuanIcon->frame().size.width + 10);
        ASSERT_TRUE(cell->starView);
        EXPECT_EQ(litStars(*cell->starView->ratingView), c.stars);
        EXPECT_EQ(starViews(*cell), 1) << "one star view, reused";
    }
    // ratingOf gives the unrounded score out of five, so 3 of 4 is 3.75.
    EXPECT_DOUBLE_EQ(FilmTableViewCell::ratingOf(Json{{"goodcommentnum", 3}, {"commentnum", 4}}), 3.75);
}

// For each of the three cinema rows, the reference is a fresh layout filled once with the long
// name and the deal flag on. A second fresh layout is filled first with the short name and no
// deal, which must narrow the name and hide the badge. It is then filled with the long name and
// the deal again, which must match the reference's name width and badge position and show the
// badge.
TEST_F(CinemaRowsTest, AReusedCinemaRowIsFilledAsAFreshOneWithItsDealBadgeShownAgain) {
    const std::string shortName = "影城";
    const std::string longName = "绿城国际影城绿城国际影城绿城国际影城绿城国际影城";
    using Parts = std::pair<std::shared_ptr<Label>, std::shared_ptr<ImageView>>;
    // Builds a partner record; MoiveTableViewCell takes a different record type, so its entry
    // builds its own.
    auto cinema = [](const std::string& name, const char* deal) {
        auto record = std::make_shared<MoviesPartnerList>();
        record->partnername = name;
        record->grouppurchase = deal;
        record->seatselect = "1";
        return record;
    };
    struct Row {
        const char* cell;
        // A row of a fresh layout, filled with a cinema of that name and deal flag: the name and the deal badge.
        std::function<std::function<Parts(const std::string&, const char*)>()> fresh;
    };
    const Row rows[] = {
        {"CinemaHeaderTableViewCell",
         [&] {
             auto cell = LayoutResource::loadFirst<CinemaHeaderTableViewCell>(CinemaHeaderTableViewCell::kIdentifier);
             // The returned function holds the loaded cell, so every call refills that same cell.
             return [cell, cinema](const std::string& name, const char* deal) {
                 cell->configCell(cinema(name, deal));
                 return Parts{cell->filmNameLabel, cell->tuanIcon};
             };
         }},
        {"FilmTableViewCell",
         [&] {
             auto cell = LayoutResource::loadFirst<FilmTableViewCell>(FilmTableViewCell::kIdentifier);
             return [cell, cinema](const std::string& name, const char* deal) {
                 cell->configCell(cinema(name, deal));
                 return Parts{cell->filmNameLabel, cell->tuanIcon};
             };
         }},
        {"MoiveTableViewCell",
         [&] {
             auto cell = LayoutResource::loadFirst<MoiveTableViewCell>(MoiveTableViewCell::kIdentifier);
             return [cell](const std::string& name, const char* deal) {
                 auto record = std::make_shared<MoviesNearbyPartnerListInfo>();
                 record->partnername = name;
                 record->grouppurchase = deal;
                 record->seatselect = "1";
                 cell->configCell(record);
                 return Parts{cell->cinemaLabel, cell->tuanIcon};
             };
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cell);
        // The returned label and badge stay alive as reference views after the function holding
        // their cell is gone.
        const auto [freshName, freshDeal] = row.fresh()(longName, "1");
        auto reused = row.fresh();
        auto [name, deal] = reused(shortName, "0");
        EXPECT_LT(name->frame().size.width, freshName->frame().size.width);
        EXPECT_TRUE(deal->isHidden());
        std::tie(name, deal) = reused(longName, "1");
        EXPECT_DOUBLE_EQ(name->frame().size.width, freshName->frame().size.width);
        EXPECT_DOUBLE_EQ(deal->frame().origin.x, freshDeal->frame().origin.x);
        EXPECT_FALSE(deal->isHidden());
    }
}

// A freshly loaded row filled once gives the reference star frames. A second fresh row is then
// filled three times and must match those frames each time, so filling never shifts the stars
// further.
TEST_F(CinemaRowsTest, ARowFilledAgainDrawsItsStarsAsAFreshRowDoes) {
    using Fill = std::function<std::shared_ptr<GeneralRatingView>()>;
    // A row of a fresh layout, and what fills it once with the record: its star view afterwards.
    auto filler = []<class Cell>(std::shared_ptr<Cell> cell, auto record) -> Fill {
        // Each call builds a new record and refills the captured cell, returning its star view
        // after the fill.
        return [cell, record] {
            cell->configCell(record());
            return cell->starView;
        };
    };
    auto partner = [] {
        auto cinema = std::make_shared<MoviesPartnerList>();
        cinema->partnername = "绿城国际影城";
        cinema->PartnerScore = Json{{"goodcommentnum", 3}, {"commentnum", 4}};
        return cinema;
    };
    auto nearby = [] {
        auto cinema = std::make_shared<MoviesNearbyPartnerListInfo>();
        cinema->partnername = "绿城国际影城";
        cinema->goodcommentnum = "4";
        cinema->commentnum = "4";
        return cinema;
    };
    const std::pair<const char*, std::function<Fill()>> rows[] = {
        {"CinemaHeaderTableViewCell",
         [&] {
             return filler(LayoutResource::loadFirst<CinemaHeaderTableViewCell>(CinemaHeaderTableViewCell::kIdentifier),
                           partner);
         }},
        {"FilmTableViewCell",
         [&] { return filler(LayoutResource::loadFirst<FilmTableViewCell>(FilmTableViewCell::kIdentifier), partner); }},
        {"MoiveTableViewCell",
         [&] { return filler(LayoutResource::loadFirst<MoiveTableViewCell>(MoiveTableViewCell::kIdentifier), nearby); }},
    };
    // The star view's own frame comes first, then the five stars, so indexes 4 and 5 hold the
    // fourth and fifth stars.
    auto starFrames = [](const GeneralRatingView& view) {
        std::vector<Rect> frames{view.frame()};
        for (const auto& star : {view.ratingView->s1, view.ratingView->s2, view.ratingView->s3, view.ratingView->s4,
                                 view.ratingView->s5})
            frames.push_back(star->frame());
        return frames;
    };
    for (const auto& [name, fresh] : rows) {
        SCOPED_TRACE(name);
        const auto freshStars = fresh()();
        ASSERT_TRUE(freshStars);
        const std::vector<Rect> once = starFrames(*freshStars);
        // Stars 20 points wide, 10 apart as built, drawn 10 points closer: one 20-point pitch.
        EXPECT_DOUBLE_EQ(once[5].origin.x - once[4].origin.x, 20);
        const Fill fill = fresh();
        for (int filling = 1; filling <= 3; ++filling) {
            SCOPED_TRACE(filling);
            const auto stars = fill();
            ASSERT_TRUE(stars);
            EXPECT_EQ(starFrames(*stars), once);
        }
    }
}

// For each named layout, check is expected to return an empty list; any entry it returns fails the
// test and is printed.
TEST_F(CinemaRowsTest, EveryCinemaLayoutBindsItsOutletsAndActions) {
    for (const char* name : {"CinemaViewController", "OnLineOrderViewController", "CinemaHeaderTableViewCell",
                             "CinemaGroupTableViewCell", "SelectGroupTableViewCell", "CinemaTicketsTableViewCell", "FilmTableViewCell"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(LayoutResource::exists(name));
        EXPECT_EQ(LayoutResource::check(name), std::vector<std::string>{});
    }
}

}  // namespace
