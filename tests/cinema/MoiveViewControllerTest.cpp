/*
 * Drives the film's cinema list screen against a scripted server. Opening the screen sends one
 * list request, and the answer fills a two-section table: a film header row, then the cinema rows.
 * The category, sort and area menus share one picker, and choosing in them re-sends the list
 * request. The fixture logs in, queues the answer, pushes the screen and waits out the animation
 * and the first request, so each test starts from a loaded list. Other tests cover sharing, a
 * cinema row's price, distance and stars, and that the list layouts bind their outlets.
 */
#include "cinema/CinemaTest.h"

#include "cinema/CinemaViewController.h"
#include "cinema/MoiveHeaderTableViewCell.h"
#include "cinema/MoiveTableViewCell.h"
#include "cinema/MoiveViewController.h"
#include "cinema/MovieDetailViewController.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/DistrictInfo.h"
#include "more/ShareViewController.h"
#include "model/MoviesNearbyPartnerListInfo.h"
#include "model/MoviesPartnerList.h"
#include "model/PosterInfoList.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "service/CategoryManager.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"
#include "shell/TTPickerView.h"

using namespace quorvi;
using platform::IndexPath;
using platform::Json;

namespace {

class MoiveListTest : public CinemaTest {
  protected:
    // Builds one cinema entry in the shape the list answer carries, with every value a string;
    // group sets grouppurchase.
    static Json cinemaEntry(int id, const std::string& group = "1") {
        return Json{{"partnerid", std::to_string(id)}, {"partnername", "影城" + std::to_string(id)},
                    {"avgprice", "35.8"},              {"grouppurchase", group},
                    {"seatselect", "1"},               {"pointbuy", "0"},
                    {"distance", "850.7"},             {"goodcommentnum", "3"},
                    {"commentnum", "4"}};
    }
    // Entries are numbered from 601 upwards. Only the first has grouppurchase "0", which lets a
    // test open a cinema without group tickets. result defaults to "1", but one test passes "0" to
    // show the screen lists the cinemas anyway.
    static Json cinemasAnswer(int count, const Json& result = "1") {
        Json info = Json::array();
        for (int i = 1; i <= count; ++i) info.push_back(cinemaEntry(600 + i, i == 1 ? "0" : "1"));
        return Json{{"result", result}, {"info", info}};
    }
    // The answer must be queued before the push because the screen asks for its list as it
    // appears. advance(0.35) lets the push animation end, and waitForRequest plus pump deliver the
    // first answer before the screen is handed back. The movie carries the fields the header row
    // shows.
    std::shared_ptr<MoiveViewController> openCinemas(const Json& answer) {
        logIn();
        server.answerJson(MoiveViewController::kAction, answer);
        auto movie = std::make_shared<PosterInfoList>();
        movie->movienum = "M001";
        movie->moviesname = "星际归途";
        movie->director = "林远";
        movie->grademark = "8.6";
        movie->moviestype = "科幻";
        movie->area = "中国";
        movie->timelength = "128分钟";
        movie->performdate = "2026-12-01 00:00:00";
        auto screen = std::make_shared<MoiveViewController>();
        screen->setInfo(movie);
        app->navigationController()->pushViewController(screen, true);
        advance(0.35);
        settle();
        waitForRequest(MoiveViewController::kAction);
        pump();
        return screen;
    }
    // Counts the stars that show the fully selected image; a rating of 3.75 lights three of the
    // five.
    static int litStars(const RatingView& stars) {
        int lit = 0;
        for (const auto& star : {stars.s1, stars.s2, stars.s3, stars.s4, stars.s5})
            if (star->image() == stars.fullySelectedImage) ++lit;
        return lit;
    }
};

TEST_F(MoiveListTest, TheCinemasOfAFilmComeInOnePageWhateverTheResultSays) {
    // Twelve cinemas arrive with result "0". All twelve rows still show in one page, two more than
    // the pagesize of 10 the request asks for, and hasMore stays false.
    auto screen = openCinemas(cinemasAnswer(12, "0"));
    const Json sent = waitForRequest(MoiveViewController::kAction);
    // The area codes go out as a single space while no area is chosen. imei and citycode depend on
    // the device and city, so only their presence is checked below.
    const Json expected{{"msisdn", "13812345678"}, {"keyword", ""},     {"provincecode", " "}, {"bigzonecode", " "},
                        {"districtcode", " "},     {"category", "2"},   {"subcategory", "33"}, {"ordertype", "5"},
                        {"isasc", "true"},         {"pagesize", "10"},  {"pageindex", "1"},    {"movienum", "M001"}};
    // value(key, "?") turns a missing key into a "?" mismatch rather than an exception, and << key
    // names the field that failed.
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(sent.value(key, "?"), value) << key;
    EXPECT_TRUE(sent.contains("imei"));
    EXPECT_TRUE(sent.contains("citycode"));
    EXPECT_EQ(screen->titleLabel->text(), "星际归途");

    auto& table = *screen->tableView();
    // Section 0 holds the 145-point film header and section 1 the 90-point cinema rows.
    ASSERT_EQ(table.numberOfSections(), 2);
    EXPECT_EQ(table.numberOfRowsInSection(1), 12) << "all twelve, no more row";
    EXPECT_FALSE(screen->hasMore());
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath{0, 0}).size.height, 145);
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath{1, 0}).size.height, 90);
    auto header = std::dynamic_pointer_cast<MoiveHeaderTableViewCell>(table.cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->nameLabel->text(), "导演:林远");
    EXPECT_EQ(header->scroeLabel->text(), "8.6");
    EXPECT_EQ(header->typeLabel->text(), "类型:科幻");
    EXPECT_EQ(header->distributeLabel->text(), "地区:中国");
    EXPECT_EQ(header->keepTimeLabel->text(), "时长:128分钟");
    EXPECT_EQ(header->onlineTimeLabel->text(), "上映时间:2026-12-01 00:00:00");

    // A cinema without group tickets still opens with both offers.
    screen->didSelectRowAtIndexPath(table, IndexPath{1, 0});
    auto cinema = std::dynamic_pointer_cast<CinemaViewController>(onTop());
    ASSERT_TRUE(cinema);
    ASSERT_TRUE(cinema->partnerInfo);
    EXPECT_EQ(cinema->partnerInfo->partnerid.value_or(""), "601");
    EXPECT_EQ(cinema->partnerInfo->partnername.value_or(""), "影城601");
    EXPECT_EQ(cinema->partnerInfo->grouppurchase.value_or(""), "1");
    EXPECT_EQ(cinema->partnerInfo->seatselect.value_or(""), "1");
}

TEST_F(MoiveListTest, WithoutCinemasTheNoDataRowShowsAndTheHeaderStillOpensTheFilm) {
    // An answer with no info array leaves one 45-point placeholder row, and selecting it pushes
    // nothing.
    auto screen = openCinemas(Json{{"result", "1"}});
    auto& table = *screen->tableView();
    ASSERT_EQ(table.numberOfRowsInSection(1), 1);
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath{1, 0}).size.height, 45);
    auto row = table.cellForRowAtIndexPath(IndexPath{1, 0});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->textLabel()->text(), "暂无信息 ");
    screen->didSelectRowAtIndexPath(table, IndexPath{1, 0});
    EXPECT_EQ(onTop(), screen);

    // A failed reload keeps nothing but ends the load.
    server.answer(MoiveViewController::kAction, 500, "text/plain", "down");
    screen->reloadTableViewDataSource();
    // A count of 2 waits for the reload's request, since opening the screen sent the first one.
    waitForRequest(MoiveViewController::kAction, 2);
    EXPECT_TRUE(pumpUntil([&] { return !screen->isLoading(); }));
    EXPECT_EQ(table.numberOfRowsInSection(1), 1);

    // The header row opens the film detail with the same info the list screen holds.
    screen->didSelectRowAtIndexPath(table, IndexPath{0, 0});
    auto detail = std::dynamic_pointer_cast<MovieDetailViewController>(onTop());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->info, screen->info);
}

TEST_F(MoiveListTest, TheMenusChangeOnlyTheirCaptionsAndSendTheSameRequest) {
    auto screen = openCinemas(cinemasAnswer(2));
    const Json first = waitForRequest(MoiveViewController::kAction);
    auto& picker = *screen->pickerView;

    // The category menu offers three texts, also after a fresh category tree.
    platform::NotificationCenter::defaultCenter().postNotificationName(CategoryManager::kUpdateNotification);
    pump();
    ASSERT_EQ(screen->categoryArray().size(), 3u);
    EXPECT_EQ(screen->categoryArray()[2]->name.value_or(""), "选座");

    // Opening a menu shows the picker and selects its icon button. Picking row 1 closes the
    // picker, sets the caption and index, and sends a request equal to the first, so the choice
    // does not change the request body.
    screen->categoryButtonAction(*screen->categroyButton);
    EXPECT_FALSE(picker.isHidden());
    EXPECT_TRUE(screen->categoryIconButton->isSelected());
    screen->didSelectTopLevel(picker, 1);
    EXPECT_TRUE(picker.isHidden());
    EXPECT_EQ(screen->categoryLabel->text(), "团购");
    EXPECT_EQ(screen->categorySelectIndex(), 1);
    const Json second = waitForRequest(MoiveViewController::kAction, 2);
    EXPECT_EQ(second, first);

    screen->sortButtonAction(*screen->sortButton);
    // Sort row 6 sets its caption and index, and again re-sends an unchanged request, the third in
    // all.
    screen->didSelectTopLevel(picker, 6);
    EXPECT_EQ(screen->sortLabel->text(), "按好评度");
    EXPECT_EQ(screen->sortSelectIndex(), 6);
    EXPECT_EQ(waitForRequest(MoiveViewController::kAction, 3), first);

    // The open menu's button closes it; the next tap opens it again.
    screen->sortButtonAction(*screen->sortButton);
    EXPECT_FALSE(picker.isHidden());
    screen->sortButtonAction(*screen->sortButton);
    EXPECT_TRUE(picker.isHidden());
    EXPECT_FALSE(screen->sortIconButton->isSelected());
}

TEST_F(MoiveListTest, ADistrictWithZonesNeedsTwoChoicesAndAZoneDoesNotReload) {
    auto screen = openCinemas(cinemasAnswer(2));
    auto zone = [](const char* code, const char* name) {
        auto z = std::make_shared<BizzoneInfo>();
        z->code = code;
        z->name = name;
        return z;
    };
    auto district = [](const char* code, const char* name) {
        auto d = std::make_shared<DistrictInfo>();
        d->code = code;
        d->name = name;
        return d;
    };
    // The area list has an all-areas entry, a district with two zones, and a district without
    // zones.
    auto all = district("0", "全部地区");
    auto zoned = district("410105", "金水区");
    zoned->bizzoneArray = {zone("1", "花园路"), zone("2", "经三路")};
    auto plain = district("410102", "中原区");
    screen->setDistrictArray({all, zoned, plain});
    auto& picker = *screen->pickerView;
    // before records the list requests sent so far, so the last check can prove that zone choices
    // sent none.
    const size_t before = server.requests(MoiveViewController::kAction).size();

    screen->areaButtonAction(*screen->areaButton);
    ASSERT_FALSE(picker.isHidden());
    // Choosing the zoned district keeps the picker open. Its second column holds the two zones
    // plus a leading all-zones entry, three in all.
    screen->didSelectTopLevel(picker, 1);
    EXPECT_FALSE(picker.isHidden()) << "the zones fill the second column";
    ASSERT_EQ(screen->curbizzoneArray.size(), 3u);
    EXPECT_EQ(screen->curbizzoneArray[0]->name.value_or(""), "全部商圈");
    // TTIndexPath{1, 0} is column 1, row 0, the all-zones entry, which captions the area with the
    // district's name. Row 2 later captions it with the second zone.
    screen->didSelectLevelsAtIndexPath(picker, TTIndexPath{1, 0});
    EXPECT_TRUE(picker.isHidden());
    EXPECT_EQ(screen->areaLabel->text(), "金水区");
    screen->areaButtonAction(*screen->areaButton);
    screen->didSelectLevelsAtIndexPath(picker, TTIndexPath{1, 2});
    EXPECT_EQ(screen->areaLabel->text(), "经三路");
    EXPECT_EQ(screen->bizzoneSelectIndex(), 2);

    // A district without zones closes the menu and reloads: the only request since the zones.
    screen->areaButtonAction(*screen->areaButton);
    // Row 2 is the district without zones. Choosing it closes the menu, captions it with its name
    // and sends exactly one request, and the count still reads before + 1 after pumping.
    screen->didSelectTopLevel(picker, 2);
    EXPECT_EQ(screen->areaLabel->text(), "中原区");
    waitForRequest(MoiveViewController::kAction, before + 1);
    pump();
    EXPECT_EQ(server.requests(MoiveViewController::kAction).size(), before + 1);
}

TEST_F(MoiveListTest, SharingOpensABlankComposerForTheChosenPlatform) {
    auto screen = openCinemas(cinemasAnswer(1));
    // The tapped item index is passed through as the composer's shareType. The composer opens with
    // flag 0, and the app's scene becomes 1.
    screen->DidTapOnItemAtIndex(3);
    auto composer = std::dynamic_pointer_cast<ShareViewController>(onTop());
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->shareType, 3);
    EXPECT_EQ(composer->flag, 0);
    EXPECT_EQ(app->scene(), 1);
}

TEST_F(MoiveListTest, ACinemaRowShowsItsOwnPricesDistanceAndOneReusedStarView) {
    struct Case {
        std::string avgprice, pointbuy, distance, good, all;
        std::string price, points, metres;
        bool pointsShown;
        int stars;
    };
    // The price truncates the average to whole yuan, so 35.8 shows as 35, and an empty value shows
    // 0. Distances up to 1000 stay in metres; above that they show in kilometres with two
    // decimals, so 1001 becomes 1.00 and 1500 becomes 1.50. Stars follow good over all comments:
    // 4/4 lights 5, 3/4 lights 3, 4/5 lights 4, and 0/0 lights none.
    const Case cases[] = {
        {"35.8", "0", "1000", "4", "4", "平均￥35", "0积分", "1000米", false, 5},
        {"", "200", "1001", "3", "4", "平均￥0", "200积分", "1.00千米", true, 3},
        {"40", "0", "850.7", "4", "5", "平均￥40", "0积分", "850.7米", false, 4},
        {"40", "15", "1500", "0", "0", "平均￥40", "15积分", "1.50千米", true, 0},
    };
    start();
    auto cell = platform::LayoutResource::loadFirst<MoiveTableViewCell>(MoiveTableViewCell::kIdentifier);
    ASSERT_TRUE(cell);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        auto cinema = std::make_shared<MoviesNearbyPartnerListInfo>();
        cinema->partnername = "绿城国际影城";
        cinema->avgprice = c.avgprice;
        cinema->pointbuy = c.pointbuy;
        cinema->distance = c.distance;
        cinema->goodcommentnum = c.good;
        cinema->commentnum = c.all;
        // The points label and the "or" label show only when grouppurchase is "0", and the group
        // icon hides in that case.
        cinema->grouppurchase = c.pointsShown ? "0" : "1";
        cinema->seatselect = "1";
        cell->configCell(cinema);
        EXPECT_EQ(cell->priceLabel->text(), c.price);
        EXPECT_EQ(cell->jifenLabel->text(), c.points);
        EXPECT_EQ(cell->distenLabel->text(), c.metres);
        EXPECT_EQ(cell->jifenLabel->isHidden(), !c.pointsShown);
        EXPECT_EQ(cell->orLabel->isHidden(), !c.pointsShown);
        EXPECT_EQ(cell->tuanIcon->isHidden(), c.pointsShown);
        EXPECT_FALSE(cell->zuoIcon->isHidden());
        const auto name = cell->cinemaLabel->frame();
        // The icons are laid out after the name: the group icon 10 points past the name's right
        // edge, the seat icon 10 past the group icon. The group icon keeps its frame even while
        // hidden.
        EXPECT_DOUBLE_EQ(cell->tuanIcon->frame().origin.x, name.origin.x + name.size.width + 10);
        EXPECT_DOUBLE_EQ(cell->zuoIcon->frame().origin.x,
                         cell->tuanIcon->frame().origin.x + cell->tuanIcon->frame().size.width + 10);
        ASSERT_TRUE(cell->starView);
        EXPECT_EQ(litStars(*cell->starView->ratingView), c.stars);
        // Configuring the same cell again must reuse its one GeneralRatingView child rather than
        // add another each time.
        int starViews = 0;
        for (const auto& child : cell->subviews())
            if (std::dynamic_pointer_cast<GeneralRatingView>(child)) ++starViews;
        EXPECT_EQ(starViews, 1) << "one star view, reused";
    }
    auto cinema = MoviesNearbyPartnerListInfo{};
    cinema.goodcommentnum = "3";
    cinema.commentnum = "4";
    // ratingOf scales good over all comments to five stars: 3 of 4 gives 5 × 3 / 4 = 3.75.
    EXPECT_DOUBLE_EQ(MoiveTableViewCell::ratingOf(cinema), 3.75);
}

TEST_F(MoiveListTest, TheCinemaListLayoutsBindTheirOutlets) {
    for (const char* name : {"MoiveViewController", "MoiveTableViewCell", "MoiveHeaderTableViewCell"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(platform::LayoutResource::exists(name));
        // check must report nothing for each of the three layouts.
        EXPECT_EQ(platform::LayoutResource::check(name), std::vector<std::string>{});
    }
}

TEST_F(MoiveListTest, TheCategoryMenuIsOneColumnOfThreeTextsEachCaptionedAsItStands) {
    // Unlike the direct calls above, this test taps the named outlet and chooses rows by their
    // text. advance(0.5) lets the picker animate. Each choice shows a one-column picker of three
    // rows, closes it, captions the label with the chosen text, and raises the request count by
    // one.
    auto screen = openCinemas(cinemasAnswer(2));
    auto& picker = *screen->pickerView;
    size_t asked = sent(MoiveViewController::kAction);
    for (const char* choice : {"团购", "全部影院", "选座"}) {
        SCOPED_TRACE(choice);
        driver->tap(platform::By::outlet("categroyButton"));
        advance(0.5);
        ASSERT_FALSE(picker.isHidden());
        EXPECT_EQ(picker.levelCount(), 1);
        EXPECT_EQ(picker.topLevelTableView()->numberOfRowsInSection(0), 3);
        driver->chooseRow(choice);
        advance(0.5);
        EXPECT_TRUE(picker.isHidden());
        EXPECT_EQ(screen->categoryLabel->text(), choice);
        waitForRequest(MoiveViewController::kAction, ++asked);
    }
}

}  // namespace
