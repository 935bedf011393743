/*
 * Covers the filter pull-down and the shake screen. FilterViewTest checks FilterView by itself:
 * the size and place of its table for several row counts, the checkmark on the row that matches
 * the current value, and what it reports to its delegate, the row index for a row tap and -1 for a
 * tap beside the list. ShakeMeViewControllerTest pushes the shake screen, fires shakes through
 * motionEnded and waits until a new request is answered and loading ends. It then checks the sent
 * parameters, the played sounds and the shown views, and follows the excluded ids, which are kept
 * across screens until clearShakeMeData.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "merchants/FilterView.h"
#include "merchants/MerchantTest.h"
#include "merchants/PartnerDetailsViewController.h"
#include "merchants/ShakeMePartnerCell.h"
#include "merchants/ShakeMeViewController.h"
#include "model/LoginInfo.h"
#include "model/PartnerInfo.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/kits/SystemSound.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

using namespace platform;
using namespace quorvi;

namespace {

// An owner that records what its filter reports.
class FilterOwner : public FilterViewDelegate {
  public:
    // Keeps every report in order, so a row tap followed by a cancel reads as {index, -1}.
    void selectItemIndex(FilterView&, int index) override { reports.push_back(index); }
    std::vector<int> reports;
};

class FilterViewTest : public QuorviTest {};

TEST_F(FilterViewTest, TheListIsCentredAndAtMostSevenRowsHigh) {
    // Rows are 44 high and the table stops growing at seven: 3 rows give 132, 7 and 10 give 308,
    // none gives 0.
    const std::pair<size_t, double> cases[] = {{3, 132}, {7, 308}, {10, 308}, {0, 0}};
    for (const auto& [count, height] : cases) {
        auto filter = std::make_shared<FilterView>(Rect{0, 0, 320, 568});
        filter->setArray(std::vector<std::string>(count, "x"));
        auto owner = std::make_shared<FilterOwner>();
        filter->setDelegate(owner);
        const Rect frame = filter->tableView()->frame();
        // The table is 160 wide at x 80, centred in 320; y is half the free height less 10,
        // truncated, so 3 rows give (568 - 132) / 2 - 10 = 208.
        EXPECT_EQ(frame, (Rect{80, std::trunc((568 - height) / 2 - 10), 160, height})) << count << " texts";
        EXPECT_EQ(filter->tableView()->numberOfRowsInSection(0), static_cast<int>(count));
    }
}

TEST_F(FilterViewTest, TapsReportTheRowOrACancelAndTheCurrentValueIsChecked) {
    auto window = std::make_shared<Window>();
    window->makeKeyAndVisible();
    auto filter = std::make_shared<FilterView>(Rect{0, 0, 320, 568});
    filter->setArray({"不限价格", "小于50元", "50-100元"});
    // The current value matches the second text, so only row 1 carries the checkmark and
    // currentIndexPath points at it.
    filter->setCurrentValue(std::string("小于50元"));
    auto owner = std::make_shared<FilterOwner>();
    filter->setDelegate(owner);
    window->addSubview(filter);
    UiDriver driver(window);

    auto checked = filter->tableView()->cellForRowAtIndexPath({0, 1});
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->accessoryType(), TableViewCellAccessoryType::Checkmark);
    EXPECT_EQ(filter->tableView()->cellForRowAtIndexPath({0, 0})->accessoryType(),
              TableViewCellAccessoryType::None);
    EXPECT_EQ(filter->currentIndexPath(), (IndexPath{0, 1}));

    driver.chooseRow("50-100元");
    // x 20 is left of the table, which starts at x 80, so this counts as a cancel and reports -1.
    window->tap(Point{20, 20});  // beside the list
    EXPECT_EQ(owner->reports, (std::vector<int>{2, -1}));
    EXPECT_TRUE(filter->superview()) << "the filter never removes itself";
}

class ShakeMeViewControllerTest : public MerchantTest {
  protected:
    static constexpr const char* kAction = ShakeMeViewController::kAction;

    void open() {
        screen = std::make_shared<ShakeMeViewController>();
        show(screen);
    }
    // A shake answered with `answer`, waited for.
    void shakeWith(const Json& answer) {
        server.answerJson(kAction, answer);
        // The count is taken before the shake, so the wait needs a new request and not just an
        // earlier one.
        const size_t before = requestCount(kAction);
        screen->motionEnded(MotionSubtype::Shake);
        ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) > before && !screen->isLoading(); }));
        advance(0.5);
    }
    // Unlike the list pages, result is a number here; each row is named 商户 followed by its id.
    static Json suggestions(std::vector<int> ids) {
        Json info = Json::array();
        for (int id : ids) info.push_back(partner(id, "商户" + std::to_string(id)));
        return {{"result", 1}, {"info", info}};
    }
    std::string sent(const std::string& key) {
        // Values that are not strings come back as their JSON text, so numeric parameters can be
        // compared too.
        Json value = lastParameters(kAction).value(key, Json("(missing)"));
        return value.is_string() ? value.get<std::string>() : value.dump();
    }
    // Picks a row of a filter opened by the button.
    void choose(const std::shared_ptr<Button>& button, const std::string& row) {
        // The button opens the filter, the row is chosen, and 0.4 s lets the filter fade away.
        driver->tap(button);
        driver->chooseRow(row);
        advance(0.4);
    }

    std::shared_ptr<ShakeMeViewController> screen;
};

TEST_F(ShakeMeViewControllerTest, AFirstShakeAsksForTwoSuggestionsWithNoFilterAndShowsThem) {
    open();
    // The screen takes first responder as soon as it is shown, which is what lets it receive
    // shakes.
    EXPECT_TRUE(screen->isFirstResponder());
    EXPECT_TRUE(screen->shakeMeButton->isHidden());
    shakeWith(suggestions({1001, 1002}));

    // Without a login customerid is "0"; coordinates carry four decimals, two suggestions are
    // asked for, and nothing is excluded yet.
    const Json expected = {
        {"customerid", "0"},
        {"provincecode", delegate->area()->province()->provinceCode()},
        {"citycode", *delegate->area()->city()->cityCode()},
        {"latitude", "39.9074"},
        {"longitude", "116.3742"},
        {"category", "0"},
        {"minavgprice", "0"},
        {"maxavgprice", "0"},
        {"excludeid", ""},
        {"pagesize", "2"},
        {"pageindex", "1"},
    };
    EXPECT_EQ(lastParameters(kAction), expected);
    // A shake plays its own sound first, then the match sound once suggestions arrive.
    EXPECT_EQ(SystemSound::played(), (std::vector<std::string>{"shake_sound_male", "shake_match"}));
    EXPECT_FALSE(screen->tableView->isHidden());
    EXPECT_TRUE(screen->shakeButton->isHidden());
    EXPECT_FALSE(screen->shakeMeButton->isHidden());
    // Each of the two suggestions gets its own section.
    EXPECT_EQ(screen->tableView->numberOfSections(), 2);

    // Section 1 holds the second suggestion, so its details screen opens for 1002, and the covered
    // shake screen gives up first responder.
    driver->chooseRow(By::outlet("tableView"), IndexPath{1, 0});
    advance(0.5);
    auto detail = std::dynamic_pointer_cast<PartnerDetailsViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->partnerId(), 1002);
    EXPECT_FALSE(screen->isFirstResponder());
}

TEST_F(ShakeMeViewControllerTest, WithoutAChosenCityTheShakeAsksForCityZero) {
    // With no area, the city code falls back to "0" and the province code to an empty string.
    delegate->setArea(nullptr);
    open();
    shakeWith(suggestions({1001}));
    EXPECT_EQ(sent("citycode"), "0");
    EXPECT_EQ(sent("provincecode"), "");
}

TEST_F(ShakeMeViewControllerTest, SuggestedMerchantsAreLeftOutUntilTheApplicationGoesToTheBackground) {
    auto login = LoginInfo::initWithDic(Json{{"customerid", 5021}});
    LoginSession::setLoginInfo(login);
    open();
    shakeWith(suggestions({1001, 1002}));
    shakeWith(suggestions({1003}));
    // Ids of every suggestion shown so far are sent comma-joined, in the order they came.
    EXPECT_EQ(sent("excludeid"), "1001,1002");
    EXPECT_EQ(sent("customerid"), "5021");
    // An empty answer still adds nothing, and the screen shows the no-match state: table hidden,
    // shake button back, no-match sound.
    shakeWith(suggestions({}));
    EXPECT_EQ(sent("excludeid"), "1001,1002,1003");
    EXPECT_TRUE(screen->tableView->isHidden()) << "no suggestion: the no-match look";
    EXPECT_FALSE(screen->shakeButton->isHidden());
    EXPECT_EQ(SystemSound::played().back(), "shake_nomatch");

    // Another screen reads the stored list; after the background it is empty.
    navigation->popViewControllerAnimated(false);
    // A new screen reads the stored ids, so the list outlives the screen that built it.
    open();
    shakeWith(suggestions({1004}));
    EXPECT_EQ(sent("excludeid"), "1001,1002,1003");
    navigation->popViewControllerAnimated(false);
    // clearShakeMeData empties the stored ids, so the next screen excludes nothing.
    delegate->clearShakeMeData();
    open();
    shakeWith(suggestions({}));
    EXPECT_EQ(sent("excludeid"), "");
}

TEST_F(ShakeMeViewControllerTest, RefusalsAndFailuresShowNoMatchAndKeepTheLastSuggestions) {
    open();
    shakeWith(suggestions({1001}));
    const std::vector<std::pair<const char*, HarnessAnswer>> failures = {
        {"refused", HarnessAnswer::json({{"result", "0"}, {"info", suggestions({1009})["info"]}})},
        {"transport", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt}},
    };
    for (const auto& [what, answer] : failures) {
        SCOPED_TRACE(what);
        server.answer(kAction, answer);
        const size_t before = requestCount(kAction);
        screen->motionEnded(MotionSubtype::Shake);
        ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) > before && !screen->isLoading(); }));
        EXPECT_TRUE(screen->tableView->isHidden());
        EXPECT_FALSE(screen->shakeButton->isHidden());
        // A failed answer leaves the earlier suggestion in partners; ids are held as strings.
        ASSERT_EQ(screen->partners.size(), 1u);
        EXPECT_EQ(screen->partners[0]->partnerId, "1001");
        EXPECT_EQ(SystemSound::played().back(), "shake_nomatch");
    }
    // Neither failure added ids, so only the one good answer's id is excluded.
    EXPECT_EQ(sent("excludeid"), "1001") << "nothing more was stored";
}

TEST_F(ShakeMeViewControllerTest, AShakeDuringARequestStartsNothingAndPlaysNoSound) {
    open();
    // The held request stays unanswered, so the screen keeps loading.
    server.hold(kAction);
    screen->motionEnded(MotionSubtype::Shake);
    ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) == 1; }));
    // While loading, another shake and a motion of another kind start no request and play no
    // sound.
    screen->motionEnded(MotionSubtype::Shake);
    screen->motionEnded(MotionSubtype::None);
    pump();
    EXPECT_EQ(requestCount(kAction), 1u);
    EXPECT_EQ(SystemSound::played(), std::vector<std::string>{"shake_sound_male"});
    // The held request is answered by its index, after which the suggestions show.
    server.respondJson(server.requests(kAction)[0].index, suggestions({1001}));
    ASSERT_TRUE(pumpUntil([&] { return !screen->isLoading(); }));
    EXPECT_FALSE(screen->tableView->isHidden());
}

TEST_F(ShakeMeViewControllerTest, ChosenFiltersGoWithTheNextShake) {
    open();
    // Each price row with the bounds it sends; the top row's upper bound is 999999999 and "any
    // price" sends 0 for both.
    const std::vector<std::tuple<std::string, std::string, std::string>> prices = {
        {"50-100元", "50", "100"},
        {"100元以上", "100", "999999999"},
        {"小于50元", "0", "50"},
        {"不限价格", "0", "0"}};
    for (const auto& [row, low, high] : prices) {
        choose(screen->priceButton, row);
        EXPECT_EQ(screen->priceButton->currentTitle(), row);
        // Choosing a row takes the filter off screen.
        EXPECT_FALSE(driver->exists(By::className("FilterView"))) << "the chosen filter fades away";
        shakeWith(suggestions({}));
        EXPECT_EQ(sent("minavgprice"), low) << row;
        EXPECT_EQ(sent("maxavgprice"), high) << row;
    }

    choose(screen->subCategoryButton, "美容美发");
    EXPECT_EQ(screen->subCategoryButton->currentTitle(), "美容美发");
    shakeWith(suggestions({}));
    // The category goes out as a JSON number, not a string.
    EXPECT_EQ(lastParameters(kAction)["category"], Json(3)) << "the third category, as a number";

    // A tap beside the list cancels: nothing changes.
    driver->tap(screen->subCategoryButton);
    auto filter = driver->find<FilterView>(By::className("FilterView"));
    // x 20 is beside the filter's list, so this is a cancel: the filter leaves and the choice
    // stays.
    window->tap(Point{20, 300});
    advance(0.4);
    EXPECT_FALSE(filter->superview());
    EXPECT_EQ(screen->subCategoryButton->currentTitle(), "美容美发");
    shakeWith(suggestions({}));
    EXPECT_EQ(lastParameters(kAction)["category"], Json(3));

    // Rows after the sixth are sent by their position too, as the button names them.
    screen->switchPriceWithIndexs(6);
    EXPECT_EQ(screen->subCategory, Json(7));
    // Index 2 is the 50-100 row, which sets the upper bound to 100; index 4 has no row and leaves
    // that bound as it was.
    screen->switchPriceWithIndex(2);
    screen->switchPriceWithIndex(4);
    EXPECT_EQ(screen->maxAveragePrice, "100") << "no such price row: nothing changes";
}

TEST_F(ShakeMeViewControllerTest, TheSuggestionRowShowsSpendReviewsAndNearDistances) {
    auto cell = LayoutResource::loadFirst<ShakeMePartnerCell>(ShakeMePartnerCell::kIdentifier);
    ASSERT_TRUE(cell);
    auto info = PartnerInfo::initWithDic(partner(1001, "蜀香源火锅"));
    // Under 1000 m the distance is shown in metres; from 1000 it is shown in km with one decimal,
    // so 9999 reads 10.0km.
    const std::pair<int, const char*> distances[] = {{999, "999m"}, {1000, "1.0km"}, {9999, "10.0km"}};
    for (const auto& [metres, text] : distances) {
        info->distance = metres;
        cell->setPartner(info);
        EXPECT_FALSE(cell->mapIndicator->isHidden()) << metres;
        EXPECT_EQ(cell->distanceLabel->text(), text);
    }
    // At 10000 m or more, or at 0, the distance and map indicator are hidden.
    for (int metres : {10000, 0}) {
        info->distance = metres;
        cell->setPartner(info);
        EXPECT_TRUE(cell->distanceLabel->isHidden()) << metres;
        EXPECT_TRUE(cell->mapIndicator->isHidden()) << metres;
    }
    EXPECT_EQ(cell->nameLabel->text(), "蜀香源火锅");
    EXPECT_EQ(cell->consumptionLabel->text(), "人均45.50");
    EXPECT_EQ(cell->reviewLabel->text(), "好评度80%");
    EXPECT_EQ(cell->partner(), info);

    // A zero average price or comment number shows "--"; a nonzero coupon discount shows the
    // coupon indicator, and no group purchase hides the group one.
    info->averagePrice = 0;
    info->commentNumber = 0;
    info->couponDiscount = 8;
    info->groupPurchase = false;
    cell->setPartner(info);
    EXPECT_EQ(cell->consumptionLabel->text(), "人均--");
    EXPECT_EQ(cell->reviewLabel->text(), "好评度--");
    EXPECT_FALSE(cell->couponIndicator->isHidden());
    EXPECT_TRUE(cell->groupIndicator->isHidden());
}

}  // namespace
