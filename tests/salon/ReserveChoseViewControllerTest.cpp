/*
 * Drives the salon booking screen through its test harness. Each test queues JSON answers for the
 * services and stylist loads, shows a fresh controller, waits for both requests and lets the
 * answers land before tapping. The fixture pins the clock to a fixed morning time, which decides
 * which day tabs exist and which slots on the first day are already past. Helpers find rows, slot
 * buttons and stylist tiles through the controller's own members, so taps land on the views the
 * controller built. chooseEverything fills every field a submission checks, so the order tests
 * start from a complete form.
 */
#include <gtest/gtest.h>

#include "checkout/ReserveChooseTypeViewController.h"
#include "home/HomeSearchViewController.h"
#include "platform/foundation/Device.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayerShadow.h"
#include "platform/ui/TableView.h"
#include "model/ReserveHairManListInfo.h"
#include "model/ReserveProductInfo.h"
#include "platform/ui/ImageView.h"
#include "salon/HairManView.h"
#include "salon/ProductTableViewCell.h"
#include "salon/ReserveBookingGrid.h"
#include "salon/ReserveChoseViewController.h"
#include "salon/ReserveDateTab.h"
#include "salon/SalonBookingTest.h"
#include "salon/UIButtonNoHight.h"

using namespace platform;
using namespace quorvi;

namespace {

using R = ReserveChoseViewController;

class ReserveChoseViewControllerTest : public SalonBookingTest {
  protected:
    void SetUp() override {
        SalonBookingTest::SetUp();
        // The slot checks depend on this time: on the first day 10:30 is already past and
        // disabled, while 11:00 is still open.
        setNow(2026, 12, 14, 10, 40);
    }
    // Both answers are queued before the controller exists, so its first loads find them. The
    // request count is taken beforehand, so the wait needs two new requests and earlier ones from
    // the same test cannot satisfy it.
    std::shared_ptr<R> openSalon(const Json& productsAnswer, const Json& stylistsAnswer) {
        server.answerJson(R::kProductsAction, productsAnswer);
        server.answerJson(R::kStylistsAction, stylistsAnswer);
        const size_t before = server.requestCount();
        booking = std::make_shared<R>();
        booking->partnerId = "2002";
        booking->naviTitle = "丝域美发";
        show(booking);
        EXPECT_TRUE(server.waitForRequests(before + 2));
        settleAnswers();
        return booking;
    }
    // Two services of one name, priced 38.5 and 20 yuan.
    static Json twoSameNamed() {
        Json first = service(601, "洗剪吹", 38.5);
        Json second = service(602, "洗剪吹", 20);
        // The info array keeps row order, so row 0 is id 601 at 38.5 and row 1 is id 602 at 20.
        return {{"result", "1"}, {"servicetime", "2026-12-14 10:40:00"}, {"info", Json::array({first, second})}};
    }
    void tapRow(size_t i) {
        driver->tap(booking->productRows.at(i));
        settleAnswers();
    }
    void submit() {
        driver->tap(By::text("确认预约"));
        settleAnswers();
    }
    // Matches on the button's current title, so the text must be written exactly as the grid shows
    // it, for example 9:30 with no leading zero. A title absent from the grid gives null.
    std::shared_ptr<UIButtonNoHight> slot(const std::string& title) {
        for (const auto& button : booking->grid->slotButtons())
            if (button->currentTitle() == title) return button;
        return nullptr;
    }
    // Logged in, a day, a slot, the first service and the first stylist chosen.
    void chooseEverything() {
        logIn();
        driver->tap(By::text("时间"));
        settleAnswers();
        // Day tab 1 is the day after the pinned one, so none of its slots are past.
        driver->tap(booking->grid->dateTabArray[1]);
        driver->tap(slot("9:30"));
        driver->tap(By::text("项目"));
        settleAnswers();
        tapRow(0);
        driver->tap(By::text("美发师"));
        settleAnswers();
        driver->tap(booking->manTiles.at(0));
        advance(3);
    }
    // Looks only at Label views directly under the row's content view; text nested deeper is not
    // found.
    bool rowShows(size_t i, const std::string& text) const {
        for (const auto& view : booking->productRows.at(i)->contentView()->subviews())
            if (auto label = std::dynamic_pointer_cast<Label>(view); label && label->text() == text) return true;
        return false;
    }
    std::shared_ptr<R> booking;
};

// Checks the parameters of both loads, the panel the services answer opens, and that prices show
// whole yuan, so 38.5 is shown as 38元.
TEST_F(ReserveChoseViewControllerTest, BothLoadsAskForTheSalonAndTheServicesPanelOpensOnTheAnswer) {
    openSalon(twoSameNamed(), stylists(3));
    EXPECT_EQ(lastParameters(R::kStylistsAction), Json({{"partnerid", "2002"}}));
    const Json sent = lastParameters(R::kProductsAction);
    // The services request carries 20 keys, but only the seven below are pinned by value.
    EXPECT_EQ(sent.size(), 20u);
    for (const auto& [key, value] : {std::pair{"partnerid", "2002"}, {"producttype", "0"}, {"category", "3"},
                                     {"ordertype", "6"}, {"pagesize", "10"}, {"pageindex", "1"}, {"customerid", "0"}})
        EXPECT_EQ(sent.value(key, ""), value) << key;
    EXPECT_EQ(booking->naviTitleLabel->text(), "丝域美发");
    EXPECT_EQ(booking->currentPanel, R::kProductPanel);
    ASSERT_EQ(booking->productRows.size(), 2u);
    EXPECT_TRUE(rowShows(0, "38元"));
    EXPECT_TRUE(rowShows(1, "20元"));
    // Five day tabs starting on the pinned day and 24 slot buttons are built at load, even though
    // they stay hidden until the time panel opens.
    ASSERT_EQ(booking->grid->dateTabArray.size(), 5u);
    EXPECT_TRUE(booking->grid->dateTabArray[0]->isHidden()) << "the day tabs show with the time panel only";
    EXPECT_EQ(booking->grid->dateTabArray[0]->dateLabel->text(), "12-14");
    EXPECT_EQ(booking->grid->slotButtons().size(), 24u);

    driver->tap(By::text("美发师"));
    settleAnswers();
    EXPECT_EQ(booking->manTiles.size(), 3u);
    driver->tap(By::text("时间"));
    settleAnswers();
    EXPECT_FALSE(booking->grid->dateTabArray[0]->isHidden());
    // Opening the time panel before a slot is chosen is expected to raise the time prompt toast.
    EXPECT_TRUE(showsToast("请选择预约时间"));
}

TEST_F(ReserveChoseViewControllerTest, TheMainPanelAndTheChosenSideTabCastShadowsAndTheOtherTabsClearOnes) {
    // This is the shadow of the current side tab.
    const LayerShadow chosen{.color = Color::black(), .offset = {0, 2}, .opacity = 0.7, .radius = 3};
    // A tab chosen before keeps its shadow's shape, now clear.
    const LayerShadow left{.color = Color::clear(), .offset = {0, 2}, .opacity = 0.7, .radius = 3};
    openSalon(twoSameNamed(), stylists(3));
    // The main panel's shadow differs from the tab shadow only in its 5-point offset.
    EXPECT_EQ(LayerShadow::of(*booking->mainView),
              (LayerShadow{.color = Color::black(), .offset = {0, 5}, .opacity = 0.7, .radius = 3}));
    // The services answer chose the services tab.
    EXPECT_EQ(LayerShadow::of(*booking->reserveProduceBtn), chosen);
    // Only the color is pinned for tabs that were never chosen; their other shadow values are left
    // unchecked.
    for (const auto& other : {booking->reserveTimeBtn, booking->reserveManBtn}) {
        ASSERT_TRUE(LayerShadow::of(*other));
        EXPECT_EQ(LayerShadow::of(*other)->color, Color::clear());
    }

    driver->tap(By::text("美发师"));
    EXPECT_EQ(LayerShadow::of(*booking->reserveManBtn), chosen);
    EXPECT_EQ(LayerShadow::of(*booking->reserveProduceBtn), left);
    EXPECT_EQ(LayerShadow::of(*booking->reserveTimeBtn)->color, Color::clear());

    driver->tap(By::text("时间"));
    EXPECT_EQ(LayerShadow::of(*booking->reserveTimeBtn), chosen);
    EXPECT_EQ(LayerShadow::of(*booking->reserveManBtn), left);
    EXPECT_EQ(LayerShadow::of(*booking->reserveProduceBtn), left);
}

// An empty services list and a stylist answer with result 0 both leave their views null. Reopening
// the services panel three seconds later shows its empty toast again.
TEST_F(ReserveChoseViewControllerTest, EmptyOrRefusedListsLeaveThePanelsEmptyAndTriedAgain) {
    openSalon({{"result", "1"}, {"servicetime", "2026-12-14 10:40:00"}, {"info", Json::array()}},
              {{"result", "0"}, {"info", Json::array()}});
    EXPECT_TRUE(showsToast("暂无产品,敬请期待!"));
    EXPECT_FALSE(booking->productView);
    driver->tap(By::text("美发师"));
    settleAnswers();
    EXPECT_TRUE(showsToast("暂无美发师,敬请期待!"));
    EXPECT_FALSE(booking->manView);
    advance(3);
    driver->tap(By::text("项目"));
    settleAnswers();
    EXPECT_TRUE(showsToast("暂无产品,敬请期待!"));
}

// Rows 0 and 1 share a name, so the choice must follow the row: unmarking row 1 has to remove id
// 602 and keep 601.
TEST_F(ReserveChoseViewControllerTest, UnmarkingOneOfTwoSameNamedServicesDropsThatRowsOwnChoice) {
    openSalon(twoSameNamed(), stylists(2));
    tapRow(0);
    tapRow(1);
    // The label truncates 58.5 to 58元, while the fen total keeps the half: 3850 + 2000 = 5850.
    EXPECT_EQ(booking->selectCountAndPrice->text(), "已选:2 共:58元");
    EXPECT_EQ(booking->selectedTotleFen, 5850);

    tapRow(1);
    ASSERT_EQ(booking->selectedProducts.size(), 1u);
    EXPECT_EQ(booking->selectedProducts[0].id, "601");
    EXPECT_EQ(booking->selectCountAndPrice->text(), "已选:1 共:38元");
    EXPECT_EQ(booking->selectedTotleFen, 3850);

    // Marking row 1 again and then unmarking row 0 leaves only 602 and a 20-yuan total.
    tapRow(1);
    tapRow(0);
    ASSERT_EQ(booking->selectedProducts.size(), 1u);
    EXPECT_EQ(booking->selectedProducts[0].id, "602");
    EXPECT_EQ(booking->selectCountAndPrice->text(), "已选:1 共:20元");
}

// Walks through the submission checks in the order the screen applies them: login, date, time,
// services and stylist. After those come the refused order, the accepted order and the payment
// screen.
TEST_F(ReserveChoseViewControllerTest, ASubmissionIsCheckedInOrderThenPaidWholeWithTheExactSum) {
    openSalon(twoSameNamed(), stylists(2));
    submit();
    ASSERT_TRUE(navigation->presentedViewController()) << "nobody is logged in";
    navigation->dismissViewControllerAnimated(false, nullptr);
    pump();
    logIn("");

    submit();
    EXPECT_TRUE(showsToast("请选择预约日期!"));
    driver->tap(By::text("时间"));
    settleAnswers();
    driver->tap(booking->grid->dateTabArray[0]);
    EXPECT_FALSE(slot("10:30")->isEnabled());
    ASSERT_TRUE(slot("11:00")->isEnabled());
    driver->tap(slot("11:00"));
    driver->tap(booking->grid->dateTabArray[1]);
    advance(3);
    submit();
    EXPECT_TRUE(showsToast("请选择预约时间")) << "a new day drops the slot";
    driver->tap(slot("9:30"));
    advance(3);
    submit();
    EXPECT_TRUE(showsToast("您还没有选择产品,请选择!"));
    driver->tap(By::text("项目"));
    settleAnswers();
    tapRow(0);
    tapRow(1);
    advance(3);
    submit();
    EXPECT_TRUE(showsToast("您还没有选择美发师,请选择!"));

    driver->tap(By::text("美发师"));
    settleAnswers();
    driver->tap(booking->manTiles.at(0));
    driver->tap(booking->manTiles.at(0));
    EXPECT_EQ(booking->selectedHairManID, "") << "a second tap unchooses";
    driver->tap(booking->manTiles.at(0));
    // Choosing tile 0 again and then tile 1 leaves tile 1's id, so a new tile replaces the earlier
    // choice.
    driver->tap(booking->manTiles.at(1));
    EXPECT_EQ(booking->selectedHairManID, "20102");

    // A result of 0 counts as a refusal: the screen stays on top and the toast asks the user to
    // retry.
    server.answerJson(R::kOrderAction, {{"result", 0}});
    submit();
    EXPECT_TRUE(showsToast("订单提交失败,请重试!"));
    EXPECT_EQ(navigation->topViewController(), booking);
    // productid joins both chosen ids with a comma in the order they were chosen. contracttime
    // combines the second day's date with the unpadded slot title.
    const Json expected = {{"customerid", "10001"},
                           {"isonline", "true"},
                           {"productid", "601,602"},
                           {"count", "1"},
                           {"partnercustomerid", "20102"},
                           {"partnercustomername", "发型师2"},
                           {"contracttime", "2026-12-15 9:30"},
                           {"msisdn", ""}};
    EXPECT_EQ(lastParameters(R::kOrderAction), expected);

    server.answerJson(R::kOrderAction, {{"result", 1}, {"orderid", 321}});
    advance(3);
    submit();
    // Two order requests mean both the refused submission and this accepted one were sent.
    EXPECT_EQ(requestCount(R::kOrderAction), 2u);
    auto payment = std::dynamic_pointer_cast<ReserveChooseTypeViewController>(navigation->topViewController());
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->orderId, 321);
    EXPECT_EQ(payment->core.dueFen, 5850) << "the exact sum, not the whole yuan shown";
    EXPECT_EQ(payment->productsArray.size(), 2u);
    EXPECT_EQ(payment->productName, "洗剪吹、洗剪吹") << "the success screen names both services";
    EXPECT_EQ(payment->nameLabel->text(), "丝域美发");
    EXPECT_EQ(payment->timeLabel->text(), "12-15 星期二 9:30");
    EXPECT_EQ(payment->hairdresserLabel->text(), "发型师2");
}

// Row 0 gets a primeprice of 77.99, which its old-price label shows truncated to 77元.
TEST_F(ReserveChoseViewControllerTest, ServiceRowsAndStylistTilesAreTheirOwnViewsFilledFromTheirRecords) {
    Json services = twoSameNamed();
    services["info"][0]["primeprice"] = 77.99;
    openSalon(services, stylists(3));
    ASSERT_EQ(booking->productRows.size(), 2u);
    const auto& first = booking->productRows[0];
    EXPECT_EQ(first->reuseIdentifier(), "ProductTableViewCell");
    EXPECT_EQ(first->info, booking->productArray[0]) << "the row keeps its record";
    EXPECT_EQ(first->title->text(), "洗剪吹");
    EXPECT_EQ(first->priceNow->text(), "38元");
    EXPECT_EQ(first->priceOld->text(), "77元");
    EXPECT_EQ(first->choseIcon->alpha(), 0) << "no service is chosen when the panel is built";
    // Rows stack 100 points apart and are 245 points wide.
    EXPECT_EQ(first->frame(), Rect(0, 0, 245, 100));
    EXPECT_EQ(booking->productRows[1]->frame(), Rect(0, 100, 245, 100));
    tapRow(1);
    EXPECT_EQ(booking->productRows[1]->choseIcon->alpha(), 1);
    EXPECT_EQ(first->choseIcon->alpha(), 0);

    driver->tap(By::text("美发师"));
    settleAnswers();
    ASSERT_EQ(booking->manTiles.size(), 3u);
    // Two to a row in the 250-point panel, with three equal gaps of 62 / 3 points.
    struct Case {
        size_t tile;
        const char* name;
        double x, y;
    };
    // With 94-point tiles, 250 − 2·94 = 62 leaves three gaps of 20.667. Tile 1 starts at 20.667 +
    // 94 + 20.667 = 135.333, and tile 2 wraps to a second row at 20.667 + 124 + 20.667 = 165.333.
    for (const Case& c : {Case{0, "发型师1", 20.667, 20.667}, Case{1, "发型师2", 135.333, 20.667},
                          Case{2, "发型师3", 20.667, 165.333}}) {
        SCOPED_TRACE(c.tile);
        const auto& tile = booking->manTiles[c.tile];
        EXPECT_EQ(tile->className(), "HairManView");
        EXPECT_EQ(tile->info, booking->manArray[c.tile]);
        EXPECT_EQ(tile->name->text(), c.name);
        EXPECT_EQ(tile->age->text(), "22岁");
        EXPECT_EQ(tile->city->text(), "XXX");
        EXPECT_TRUE(tile->choseIcon->isHidden());
        EXPECT_NEAR(tile->frame().origin.x, c.x, 0.001);
        EXPECT_NEAR(tile->frame().origin.y, c.y, 0.001);
        EXPECT_EQ(tile->frame().size, (Size{94, 124}));
    }
    // Tapping a tile shows its icon and records both the stylist's name and id.
    driver->tap(booking->manTiles[1]);
    EXPECT_FALSE(booking->manTiles[1]->choseIcon->isHidden());
    EXPECT_EQ(booking->selectedHairManName, "发型师2");
    driver->tap(booking->manTiles[2]);
    EXPECT_TRUE(booking->manTiles[1]->choseIcon->isHidden()) << "one stylist at most";
    EXPECT_EQ(booking->selectedHairManID, "20103");
}

// The string "true", a result of 0, and a result of 1 with no order id all stay on the booking
// screen. A boolean true with the string order id "123" pays order 123, and the string "2" pays
// the numeric 456.
TEST_F(ReserveChoseViewControllerTest, AnOrderIsMadeOnlyByANonZeroResultAndPaysTheOrderItNames) {
    struct Case {
        Json answer;
        bool paid;
        int orderId;
    };
    const Case cases[] = {
        {{{"result", "true"}, {"orderid", 77}}, false, 0},
        {{{"result", 0}, {"orderid", 77}}, false, 0},
        {{{"result", true}, {"orderid", "123"}}, true, 123},
        {{{"result", "2"}, {"orderid", 456}}, true, 456},
        {{{"result", 1}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        // Each case reopens a fresh controller, so every submission starts from a new screen.
        openSalon(twoSameNamed(), stylists(2));
        chooseEverything();
        server.answerJson(R::kOrderAction, c.answer);
        submit();
        auto payment = std::dynamic_pointer_cast<ReserveChooseTypeViewController>(navigation->topViewController());
        EXPECT_EQ(static_cast<bool>(payment), c.paid);
        if (payment) {
            EXPECT_EQ(payment->orderId, c.orderId) << "never order 0";
        } else {
            EXPECT_TRUE(showsToast("订单提交失败,请重试!"));
            EXPECT_EQ(navigation->topViewController(), booking);
        }
        navigation->popToRootViewControllerAnimated(false);
        // The payment screen's own loads are not answered here: wait until their refusals have
        // landed, so their alerts are closed before the next case taps.
        settle();
        while (driver->screenText().find("alert title") != std::string::npos) driver->tapAlertButton("确定");
        advance(3);
    }
}

// Only content below the title bar shifts. Versions 7.0 and 8.1 put the panel and tabs at 120,
// while 6.1 and 9.0 keep them at 100.
TEST_F(ReserveChoseViewControllerTest, BelowTheStatusBarAllButTheTitleBarMovesDownAndSearchOpensTheSearch) {
    // The device version is shared state, so it is saved here and restored after the loop.
    const std::string saved = Device::current().systemVersion();
    struct Case {
        const char* version;
        double panelTop;
    };
    for (const Case& c : {Case{"8.1", 120}, Case{"7.0", 120}, Case{"6.1", 100}, Case{"9.0", 100}}) {
        SCOPED_TRACE(c.version);
        Device::current().setSystemVersion(c.version);
        openSalon(twoSameNamed(), stylists(2));
        EXPECT_EQ(booking->mainView->frame().origin.y, c.panelTop);
        EXPECT_EQ(booking->reserveTimeBtn->frame().origin.y, c.panelTop);
        EXPECT_EQ(booking->naviTitleLabel->superview()->frame().origin.y, 0) << "the title bar stays";
        EXPECT_EQ(booking->grid->dateTabArray.at(0)->frame().maxY(), c.panelTop) << "the days sit on the panel";
        driver->tap(By::identifier("searchButton"));
        // Half a second lets the push finish before the top controller is read.
        advance(0.5);
        EXPECT_TRUE(std::dynamic_pointer_cast<HomeSearchViewController>(navigation->topViewController()));
        navigation->popToRootViewControllerAnimated(false);
        pump();
    }
    Device::current().setSystemVersion(saved);
}

}  // namespace
