/*
 * Tests the four-step self-service booking screen: service, stylist, salon, then day and time
 * slot. The fixture sets the clock to 10:40 and queues default stylist and salon answers unless a
 * test queued its own. reachTimeStep walks the first three steps with the first choice on each.
 * The tests cover how each step is guarded, what each request sends, the login needed before an
 * order, how refused, duplicate and late answers are handled, paging, comments and likes on the
 * shown stylist, the filter drop-downs and their animations, the comment bar following the
 * keyboard, and the stylist page shown over the booking. SelfservicePartnerMenusTest builds on the
 * fixture to drive the salon step's area and sort pickers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "checkout/ReserveChooseTypeViewController.h"
#include "model/CityInfo.h"
#include "model/PartnerInfo.h"
#include "model/ProvinceInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "model/ReserveProductInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/LastAnimation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "salon/FiltersView.h"
#include "salon/HairManViewController.h"
#include "salon/ReserveBookingGrid.h"
#include "salon/ReserveChoseViewController.h"
#include "salon/ReserveDateTab.h"
#include "salon/SalonBookingTest.h"
#include "salon/SelfservicePartnerMenus.h"
#include "salon/SelfservicePartnerTableViewCell.h"
#include "salon/UIButtonNoHight.h"
#include "shell/TTPickerView.h"
#include "support/ProcessZone.h"

using namespace platform;
using namespace quorvi;

namespace {

using S = NewSelfserviceViewController;

class NewSelfserviceViewControllerTest : public SalonBookingTest {
  protected:
    // The clock is set after the base SetUp, so every test starts at 10:40 unless it sets its own
    // time. The closed-slot checks depend on this.
    void SetUp() override {
        SalonBookingTest::SetUp();
        setNow(2026, 12, 14, 10, 40);
    }
    // Two stylists and two salons, unless the test scripted its own first.
    std::shared_ptr<S> open(const Json& firstPage) {
        // Each default is queued at most once per test. A test that queued its own answer sets the
        // flag first, so the default does not replace it.
        if (!stylistsScripted) server.answerJson(S::kHairMenAction, stylists(2));
        stylistsScripted = true;
        if (!salonsScripted)
            server.answerJson(S::kPartnersAction, {{"result", "1"}, {"hasmore", 0}, {"info", Json::array({
                                                       partner(1019, "名剪造型"), partner(1020, "丝艺美发")})}});
        salonsScripted = true;
        return SalonBookingTest::open(firstPage);
    }
    // The search covers the slot buttons of the day on show and returns nullptr when no title
    // matches, so callers assert before using the result.
    std::shared_ptr<UIButtonNoHight> slot(const std::string& title) {
        for (const auto& button : screen->grid->slotButtons())
            if (button->currentTitle() == title) return button;
        return nullptr;
    }
    bool stylistsScripted = false;
    bool salonsScripted = false;
    // Service 0, stylist 0 chosen, salon 0 marked, on the day and slot step.
    void reachTimeStep() {
        mark(0);
        submit();
        driver->tap(By::outlet("hairManSelectBtn"));
        submit();
        mark(0);
        submit();
        ASSERT_EQ(screen->showWhichPart, S::kTimeStep);
    }
};

// Each submit and each tab jump past an unmade choice toasts and stays put. No stylist request
// goes out until a service is marked.
TEST_F(NewSelfserviceViewControllerTest, EachStepIsGuardedUntilItsChoiceIsMade) {
    open(services(501, 2, false));
    submit();
    EXPECT_TRUE(showsToast("您还没有选择服务"));
    driver->tap(By::outlet("buttonTwo"));
    EXPECT_TRUE(showsToast("您还未选择服务类型"));
    EXPECT_EQ(requestCount(S::kHairMenAction), 0u);

    mark(0);
    EXPECT_EQ(screen->selectedPriceAndCount->text(), "共:38元");
    submit();
    EXPECT_EQ(screen->showWhichPart, S::kHairManStep);
    // The stylist request carries the filter's position and price ids and starts at page 1.
    const Json asked = lastParameters(S::kHairMenAction);
    EXPECT_EQ(asked["positionid"], "1");
    EXPECT_EQ(asked["priceid"], "1");
    EXPECT_EQ(asked["pageindex"], "1");
    // The first stylist is shown, but counts as chosen only with the choose button on.
    EXPECT_EQ(screen->hairManNameLabel->text(), "发型师1");
    submit();
    EXPECT_TRUE(showsToast("您还没有选择美发师"));
    EXPECT_EQ(screen->showWhichPart, S::kHairManStep);
    driver->tap(By::outlet("buttonFour"));
    EXPECT_TRUE(showsToast("您还未选择发型师"));

    driver->tap(By::outlet("hairManSelectBtn"));
    submit();
    EXPECT_EQ(screen->showWhichPart, S::kPartnerStep);
    EXPECT_EQ(lastParameters(S::kPartnersAction)["productid"], "501");
    submit();
    EXPECT_TRUE(showsToast("您还没有选择商户"));
    driver->tap(By::outlet("buttonFour"));
    EXPECT_TRUE(showsToast("您还未选择商户"));

    mark(1);
    submit();
    EXPECT_EQ(screen->showWhichPart, S::kTimeStep);
    // On the last step the tab underline measures 320.
    EXPECT_DOUBLE_EQ(screen->tabRedLine->frame().width(), 320);
    // Back to the first step by its tab, and forward again by the last tab: the choices stand.
    driver->tap(By::outlet("buttonOne"));
    advance(0.3);
    EXPECT_EQ(screen->showWhichPart, S::kServiceStep);
    driver->tap(By::outlet("buttonFour"));
    advance(0.3);
    EXPECT_EQ(screen->showWhichPart, S::kTimeStep);
}

// The dumped texts are compared, so the keys must match in the order the expected object dumps
// them, not just in content. The city code falls back to "0" when the area's city has none.
TEST_F(NewSelfserviceViewControllerTest, TheSalonStepAsksForTheServicesSalonsWithItsKeysInTheSignedOrder) {
    logIn("zhangsan");
    open(services(501, 1, false));
    mark(0);
    submit();
    driver->tap(By::outlet("hairManSelectBtn"));
    submit();
    ASSERT_EQ(screen->showWhichPart, S::kPartnerStep);
    auto area = delegate->area();
    // The district, zone and group are sent empty while no area menu choice was made.
    const Json expected = {
        {"msisdn", "zhangsan"},
        {"citycode", area->city()->cityCode().value_or("0")},
        {"bizzonecode", ""},
        {"districtcode", ""},
        {"productid", "501"},
        {"ordertype", "1"},
        {"isasc", "false"},
        {"groupid", ""},
        {"pageSize", "10"},
        {"pageIndex", "1"},
        {"provincecode", area->province()->provinceCode()},
        {"imei", "device-1"},
        {"ua", Device::current().model()},
        {"platform", "ios"},
        {"source", "3"},
    };
    EXPECT_EQ(lastParameters(S::kPartnersAction).dump(), expected.dump());
}

// A price of 25.5 shows in the total text. Submitting without a slot toasts. At 10:40 the 10:30
// slot has begun and is closed, while 11:00 is open.
TEST_F(NewSelfserviceViewControllerTest, TheLastStepAsksForALoginThenSendsTheBookingAndOpensItsPayment) {
    open(services(501, 1, false, 25.5));
    reachTimeStep();
    EXPECT_EQ(screen->selectedPriceAndCount->text(), "共:25.5元");
    submit();
    EXPECT_TRUE(showsToast("请选择预约时间"));

    // 10:40 on the first day: the slots that have begun are closed.
    ASSERT_TRUE(slot("10:30") && slot("11:00"));
    EXPECT_FALSE(slot("10:30")->isEnabled());
    driver->tap(slot("11:00"));
    // Logged out, the submit presents the login and sends no order. The test dismisses it before
    // logging in.
    submit();
    EXPECT_EQ(requestCount(S::kOrderAction), 0u);
    ASSERT_TRUE(navigation->presentedViewController());
    navigation->dismissViewControllerAnimated(false, nullptr);
    pump();

    // The login here has an empty msisdn, and the order sends it as an empty string.
    logIn("");
    server.answerJson(S::kOrderAction, {{"result", true}, {"orderid", 123}});
    submit();
    const Json sent = lastParameters(S::kOrderAction);
    // contracttime is the chosen day followed by the slot, without seconds.
    const Json expected = {{"partnercustomerid", "20101"},
                           {"partnercustomername", "发型师1"},
                           {"contracttime", "2026-12-14 11:00"},
                           {"contractpartnerid", "1019"},
                           {"contractpartnername", "名剪造型"},
                           {"hairid", "501"},
                           {"hairname", "【名剪】服务501"},
                           {"contractpartneraddress", "金水路1019号"},
                           {"contractpartnertel", ""},
                           {"customerid", "10001"},
                           {"productid", "501"},
                           {"count", "1"},
                           {"isonline", "true"},
                           {"msisdn", ""}};
    EXPECT_EQ(sent, expected);
    auto payment = std::dynamic_pointer_cast<ReserveChooseTypeViewController>(navigation->topViewController());
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->orderId, 123);
    // The amount due is kept in fen: 25.5 * 100 = 2550.
    EXPECT_EQ(payment->core.dueFen, 2550);
    EXPECT_EQ(payment->timeLabel->text(), "2026-12-14 11:00");
    EXPECT_EQ(payment->hairdresserLabel->text(), "发型师1");
    EXPECT_EQ(payment->productName, "【名剪】服务501") << "the success screen names the service";
}

// In both cases the order counts as refused. The first case's result is the string "true", and its
// orderid 77 is still stored. The second has no orderid and leaves 0. The screen stays on top.
TEST_F(NewSelfserviceViewControllerTest, ARefusedBookingKeepsTheScreenAndItsOrderId) {
    logIn();
    open(services(501, 1, false));
    reachTimeStep();
    driver->tap(slot("15:00"));
    struct Case {
        Json answer;
        int orderId;
    };
    // A boolean true (and, later, the number 1) opens payment, while the string "true" here is
    // refused.
    for (const Case& c : {Case{{{"result", "true"}, {"orderid", 77}}, 77}, Case{{{"result", "0"}}, 0}}) {
        SCOPED_TRACE(c.answer.dump());
        server.answerJson(S::kOrderAction, c.answer);
        submit();
        EXPECT_TRUE(showsToast("订单提交失败,请重试!"));
        EXPECT_EQ(screen->orderId, c.orderId);
        EXPECT_EQ(navigation->topViewController(), screen);
        advance(3);
    }
}

// The price bands and then the order are held. The price answer lands while the order is still
// out, and a second tap on the next button must not send a second order.
TEST_F(NewSelfserviceViewControllerTest, AnOrderOnItsWayIsSentOnceThoughAnotherAnswerTakesItsOverlay) {
    logIn();
    // The price bands are slow: their answer lands while the order is out.
    server.hold("cogetcustomerprice");
    open(services(501, 1, false));
    reachTimeStep();
    driver->tap(slot("15:00"));
    server.hold(S::kOrderAction);
    driver->tap(By::text("下一步"));
    ASSERT_TRUE(server.waitForRequest(S::kOrderAction, 1));
    // lastIndexOf finds the held request, and respondJson answers exactly that one.
    server.respondJson(*server.lastIndexOf("cogetcustomerprice"), {{"result", "1"}, {"info", Json::array()}});
    server.stopHolding("cogetcustomerprice");
    settleAnswers();
    driver->tap(By::text("下一步"));
    settleAnswers();
    advance(0.3);
    EXPECT_EQ(requestCount(S::kOrderAction), 1u) << "one tap, one order";

    // Only once the held order is answered does the payment screen open with that order's id.
    server.respondJson(*server.lastIndexOf(S::kOrderAction), {{"result", 1}, {"orderid", 88}});
    server.stopHolding(S::kOrderAction);
    settleAnswers();
    auto payment = std::dynamic_pointer_cast<ReserveChooseTypeViewController>(navigation->topViewController());
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->orderId, 88);
}

// In the first case, marking another service drops the chosen salon and asks for the new product's
// salons from page 1. In the second, unmarking and re-marking the same service keeps the salon and
// sends nothing.
TEST_F(NewSelfserviceViewControllerTest, AnotherServiceDropsTheOldServicesSalonsAndAsksForItsOwn) {
    struct Case {
        const char* name;
        int row;
        bool unmarkFirst;
        bool salonKept;
        const char* listedFor;
    };
    for (const Case& c : {Case{"another service", 1, false, false, "502"},
                          Case{"the same service again", 0, true, true, "501"}}) {
        SCOPED_TRACE(c.name);
        open(services(501, 2, false));
        reachTimeStep();
        driver->tap(By::outlet("buttonOne"));
        advance(0.3);
        const size_t asked = requestCount(S::kPartnersAction);
        // Marking toggles, so marking row 0 twice unmarks and then re-marks the same service.
        if (c.unmarkFirst) mark(c.row);
        mark(c.row);
        EXPECT_EQ(static_cast<bool>(screen->chosenPartner()), c.salonKept);
        EXPECT_EQ(requestCount(S::kPartnersAction), asked + (c.salonKept ? 0 : 1));
        EXPECT_EQ(lastParameters(S::kPartnersAction)["productid"], c.listedFor);
        EXPECT_EQ(lastParameters(S::kPartnersAction)["pageIndex"], "1");
        // Only a salon chosen for this service opens the last step.
        driver->tap(By::outlet("buttonFour"));
        advance(0.3);
        // A tab jump to the last step succeeds only while a salon is chosen for the current
        // service.
        EXPECT_EQ(screen->showWhichPart == S::kTimeStep, c.salonKept);
        navigation->popToRootViewControllerAnimated(false);
        pump();
        advance(3);
    }
}

// Slots run every half hour from 9:00 to 22:00, which is 13 * 2 + 1 = 27 buttons. At 10:40, 10:30
// is closed. At 21:45, 22:00 is still open. At 9:00 nothing is closed, so a slot starting at this
// very minute stays open.
TEST_F(NewSelfserviceViewControllerTest, TheSlotGridClosesWhatHasBegunOnTheFirstDayOnly) {
    struct Case {
        int hour;
        int minute;
        std::string lastClosed;
        std::string firstOpen;
    };
    for (const Case& c : {Case{10, 40, "10:30", "11:00"}, Case{21, 45, "21:30", "22:00"}, Case{9, 0, "", "9:00"}}) {
        SCOPED_TRACE(c.firstOpen);
        setNow(2026, 12, 14, c.hour, c.minute);
        open(services(501, 1, false));
        reachTimeStep();
        ASSERT_EQ(screen->grid->slotButtons().size(), 27u);
        EXPECT_EQ(screen->grid->slotButtons().back()->currentTitle(), "22:00");
        // At 9:00 no slot has begun, so there is no closed slot to check.
        if (!c.lastClosed.empty()) {
            EXPECT_FALSE(slot(c.lastClosed)->isEnabled());
        }
        EXPECT_TRUE(slot(c.firstOpen)->isEnabled());
        // The second day is all open.
        driver->tap(screen->grid->dateTabArray[1]);
        for (const auto& button : screen->grid->slotButtons()) EXPECT_TRUE(button->isEnabled());
        navigation->popToRootViewControllerAnimated(false);
        pump();
    }
}

// The clock is set to 8:00 on the year's last day, so the second tab falls in the next year. The
// contract time shows the year of the chosen tab, with no zero padding on the month, day or hour.
TEST_F(NewSelfserviceViewControllerTest, ASlotTappedTwiceAndADayTappedAgainAreUnchosen) {
    setNow(2026, 12, 31, 8, 0);
    open(services(501, 1, false));
    reachTimeStep();
    EXPECT_EQ(screen->grid->dateTabArray[0]->dateLabel->text(), "  12-31");
    EXPECT_EQ(screen->grid->dateTabArray[0]->weekLabel->text(), "  星期四");
    driver->tap(screen->grid->dateTabArray[1]);
    // A second tap on the chosen slot unchooses it.
    driver->tap(slot("9:30"));
    EXPECT_EQ(screen->grid->contractTime(), "2027-1-1 9:30");
    driver->tap(slot("9:30"));
    EXPECT_FALSE(screen->grid->selectedTime);
    driver->tap(slot("10:00"));
    // Tapping the day already on show again clears its slot choice.
    driver->tap(screen->grid->dateTabArray[1]);
    EXPECT_FALSE(screen->grid->selectedTime);
    EXPECT_FALSE(slot("10:00")->isSelected());
}

// Ten services with hasmore give 11 rows, the more row being 30 high. A refused page 2 adds
// nothing, and the next tap asks for page 2 again. Its four services, 511 to 514, make 14 rows.
TEST_F(NewSelfserviceViewControllerTest, TheServiceListPagesByItsMoreRowAndAskesARefusedPageAgain) {
    open(services(501, 10, true));
    ASSERT_EQ(screen->tableOne->numberOfRowsInSection(0), 11);
    EXPECT_DOUBLE_EQ(screen->tableOne->rectForRowAtIndexPath({0, 10}).height(), 30);

    server.answerJson(S::kProductsAction, {{"result", "0"}, {"notice", "忙"}});
    screen->tableOne->scrollToRowAtIndexPath({0, 10}, TableViewScrollPosition::Bottom, false);
    driver->tap(By::text("加载更多"));
    settleAnswers();
    EXPECT_EQ(lastParameters(S::kProductsAction)["pageindex"], "2");
    EXPECT_EQ(screen->tableOne->numberOfRowsInSection(0), 11);

    server.answerJson(S::kProductsAction, services(511, 4, false));
    driver->tap(By::text("加载更多"));
    settleAnswers();
    EXPECT_EQ(lastParameters(S::kProductsAction)["pageindex"], "2");
    EXPECT_EQ(screen->tableOne->numberOfRowsInSection(0), 14);
    EXPECT_EQ(screen->tableOneArray.back()->productId, 514);
}

// While service pages are held, two drags past the end send one page-2 request, and a pull then
// sends page 1. Page 1 is answered first with two services. The late page 2 must then be dropped,
// leaving those two rows.
TEST_F(NewSelfserviceViewControllerTest, APageTwoAnsweredAfterAPulledPageOneIsDroppedAndADoubleDragAsksOnce) {
    open(services(501, 10, true));
    server.hold(S::kProductsAction);
    const size_t before = server.requestCount();
    auto& table = *screen->tableOne;
    auto dragPastTheEnd = [&] {
        // The end is the bottom offset, and it is 0 when the content is shorter than the table.
        // The drag goes 70 points beyond it.
        const double end = std::max(table.contentSize().height, table.frame().height()) - table.frame().height();
        table.setContentOffset({0, end});
        table.dragTo({0, end + 70});
    };
    dragPastTheEnd();
    dragPastTheEnd();
    ASSERT_TRUE(server.waitForRequests(before + 1));
    table.setContentOffset({0, 0});
    table.dragTo({0, -70});
    ASSERT_TRUE(server.waitForRequests(before + 2));
    settleAnswers();
    const auto pages = server.requests(S::kProductsAction);
    ASSERT_EQ(pages.size(), 3u);  // page 1 at opening, one page 2, the pulled page 1
    EXPECT_EQ((*pages[1].reqJson)["pageindex"], "2");
    EXPECT_EQ((*pages[2].reqJson)["pageindex"], "1");
    server.respondJson(pages[2].index, services(601, 2, false));
    settleAnswers();
    server.respondJson(pages[1].index, services(511, 10, true));
    settleAnswers();
    EXPECT_EQ(table.numberOfRowsInSection(0), 2);
    EXPECT_EQ(screen->tableOneArray.front()->productId, 601);
}

// A comment under five characters is refused with a toast. A second typing adds to the text
// already in the field, so the sent comment joins both. Sending it reloads the stylists once and
// shows the same second stylist again, unselected, with the field cleared.
TEST_F(NewSelfserviceViewControllerTest, ASentCommentReloadsTheStylistsAndSelectsTheSameOneAgain) {
    logIn();
    open(services(501, 1, false));
    mark(0);
    submit();
    screen->selectHairManAt(1);
    EXPECT_EQ(screen->hairManNameLabel->text(), "发型师2");
    driver->tap(By::outlet("hairManCommentBtn"));
    advance(0.5);
    server.answerJson(S::kLikeAction, {{"result", "1"}});
    const size_t stylistLoads = requestCount(S::kHairMenAction);
    // The single character typed here stays in the field and becomes the start of the comment sent
    // later.
    driver->type(By::outlet("commentTextFile"), "好");
    driver->tap(By::outlet("commentPublicBtn"));
    EXPECT_TRUE(showsToast("评论内容有点少,至少5个字哟"));
    advance(3);
    driver->type(By::outlet("commentTextFile"), "剪得很精神");
    driver->tap(By::outlet("commentPublicBtn"));
    settleAnswers();
    const Json sent = lastParameters(S::kLikeAction);
    EXPECT_EQ(sent["comment"], "好剪得很精神");
    EXPECT_EQ(sent["customername"], "郑州小吃货");
    EXPECT_EQ(sent["partnercustomerid"], "20102");
    EXPECT_EQ(sent["iscomment"], "1");
    EXPECT_EQ(requestCount(S::kHairMenAction), stylistLoads + 1);
    pump();
    EXPECT_EQ(screen->hairManNameLabel->text(), "发型师2");
    EXPECT_FALSE(screen->hairManSelectBtn->isSelected());
    EXPECT_EQ(screen->commentTextFile->text(), "");
}

// The drop-down grows 30 points per row up to 150. Two categories give 90, one row more than the
// categories, as the one-position list later shows two rows. From four categories on, the height
// stops at 150.
TEST_F(NewSelfserviceViewControllerTest, TheFilterDropDownShowsTheCurrentListAndAChoiceReloadsTheServices) {
    struct Case {
        int categories;
        double height;
    };
    filterListsScripted = true;
    server.answerJson("cogetcustomerposition", {{"result", "1"}, {"info", Json::array()}});
    server.answerJson("cogetcustomerprice", {{"result", "1"}, {"info", Json::array()}});
    for (const Case& c : {Case{2, 90}, Case{4, 150}, Case{11, 150}}) {
        SCOPED_TRACE(c.categories);
        Json info = Json::array();
        for (int i = 0; i < c.categories; ++i)
            info.push_back({{"zzmfcategoryid", std::to_string(i + 1)}, {"zzmfcategoryname", "类别" + std::to_string(i + 1)}});
        server.answerJson("cogetcustomerzzmfcategory", {{"result", "1"}, {"info", info}});
        open(services(501, 2, false));
        // From these tests, tag 2000 opens the category column and 2001 the position column.
        driver->tap(By::tag(2000));
        EXPECT_DOUBLE_EQ(screen->filterView->tableView->frame().height(), c.height);
        navigation->popToRootViewControllerAnimated(false);
        pump();
    }

    // A list that arrives while its column is open is read when the column is opened again.
    server.hold("cogetcustomerposition");
    open(services(501, 2, false));
    mark(0);
    driver->tap(By::tag(2001));
    EXPECT_EQ(screen->filterView->tableView->numberOfRowsInSection(0), 0);
    Json positions = Json::array({{{"positionid", 7}, {"positionname", "店长"}}});
    server.respondJson(*server.lastIndexOf("cogetcustomerposition"), {{"result", "1"}, {"info", positions}});
    server.stopHolding("cogetcustomerposition");
    settleAnswers();
    driver->tap(By::tag(2001));
    ASSERT_EQ(screen->filterView->tableView->numberOfRowsInSection(0), 2);
    const size_t loads = requestCount(S::kProductsAction);
    // Choosing a position reloads the services from page 1 with position 7 and price 0, asks for
    // the price bands of position 7, and drops the marked service, which brings the total back to
    // 0.
    driver->chooseRow("店长");
    settleAnswers();
    EXPECT_EQ(requestCount(S::kProductsAction), loads + 1);
    const Json asked = lastParameters(S::kProductsAction);
    EXPECT_EQ(asked["positionid"], "7");
    EXPECT_EQ(asked["priceid"], "0");
    EXPECT_EQ(asked["pageindex"], "1");
    EXPECT_EQ(lastParameters("cogetcustomerprice")["positionid"], "7");
    // Every choice drops the chosen service.
    EXPECT_FALSE(screen->chosenProduct());
    EXPECT_EQ(screen->selectedPriceAndCount->text(), "共:0元");
}

// The bar's background is a stretchable image with 15 and 10 point caps. While a column is open,
// the bar covers the whole screen with the 60-high rows under its 40-high strip and shows the
// mask. Only the open column's arrow is turned.
TEST_F(NewSelfserviceViewControllerTest, TheFilterBarSettlesOverTheScreenOpenAndAsItsStretchedStripClosed) {
    filterListsScripted = true;
    server.answerJson(
        "cogetcustomerzzmfcategory",
        {{"result", "1"}, {"info", Json::array({{{"zzmfcategoryid", "1"}, {"zzmfcategoryname", "剪发"}}})}});
    server.answerJson("cogetcustomerposition", {{"result", "1"}, {"info", Json::array()}});
    server.answerJson("cogetcustomerprice", {{"result", "1"}, {"info", Json::array()}});
    open(services(501, 2, false));
    auto& bar = *screen->filterView;
    std::shared_ptr<Image> background;
    for (const auto& view : bar.subviews())
        if (auto picture = std::dynamic_pointer_cast<ImageView>(view))
            if (picture->image() && picture->image()->name() == "top_tab_bg.png")
                background = picture->image();
    ASSERT_TRUE(background);
    EXPECT_TRUE(background->isResizable());
    EXPECT_EQ(background->leftCapWidth(), 15);
    EXPECT_EQ(background->topCapHeight(), 10);

    // "Up" is the rotation of a half turn, and only the rotation value is compared.
    const double up = Transform::rotate(M_PI).rotation;
    driver->tap(By::tag(2001));
    driver->tap(By::tag(2000));
    advance(0.2);
    EXPECT_EQ(bar.frame(), (Rect{0, 0, 320, 568}));
    EXPECT_EQ(bar.tableView->frame(), (Rect{0, 40, 320, 60}));
    EXPECT_FALSE(bar.maskView()->isHidden());
    EXPECT_EQ(bar.arrowOf(0)->transform().rotation, up);
    EXPECT_EQ(bar.arrowOf(1)->transform(), Transform::identity());
    // Opened again it drops down again with its arrow still up, not turned on round.
    driver->tap(By::tag(2000));
    // The presentation values show the column dropping again from height 0 while its arrow stays
    // up, not turning round once more.
    EXPECT_EQ(bar.arrowOf(0)->presentationTransform().rotation, up);
    EXPECT_EQ(bar.tableView->presentationFrame().height(), 0);
    advance(0.2);
    EXPECT_EQ(bar.arrowOf(0)->transform().rotation, up);

    // The mask hides at once; the rows lift after.
    driver->tap(bar.maskView());
    EXPECT_TRUE(bar.maskView()->isHidden());
    // The mask hides at once while the rows still show at 60 in the presentation layer. After 0.2
    // s the bar is back to its 40-high strip and no animation remains.
    EXPECT_EQ(bar.tableView->presentationFrame().height(), 60);
    advance(0.2);
    EXPECT_EQ(bar.frame(), (Rect{0, 0, 320, 40}));
    EXPECT_EQ(bar.tableView->frame(), (Rect{0, 40, 320, 0}));
    EXPECT_EQ(bar.arrowOf(0)->transform(), Transform::identity());
    EXPECT_EQ(View::runningAnimationCount(), 0);
}

// The position list is answered, reordered or with a row added in front, while its drop-down is
// open. Choosing the manager by name must still send id 7 and title the column with it, not the id
// at the row's old index.
TEST_F(NewSelfserviceViewControllerTest, APositionChosenAfterItsListChangedUnderTheOpenDropDownSendsItsOwnId) {
    const Json manager = {{"positionid", 7}, {"positionname", "店长"}};
    const Json director = {{"positionid", 8}, {"positionname", "总监"}};
    const Json assistant = {{"positionid", 5}, {"positionname", "助理"}};
    struct Case {
        const char* name;
        Json positions;
    };
    filterListsScripted = true;
    server.answerJson("cogetcustomerzzmfcategory",
                      {{"result", "1"}, {"info", Json::array({{{"zzmfcategoryid", "1"}, {"zzmfcategoryname", "剪发"}}})}});
    server.answerJson("cogetcustomerprice", {{"result", "1"}, {"info", Json::array()}});
    for (const Case& c : {Case{"reordered", Json::array({director, manager})},
                          Case{"grown in front", Json::array({assistant, director, manager})}}) {
        SCOPED_TRACE(c.name);
        server.answerJson("cogetcustomerposition", {{"result", "1"}, {"info", Json::array({manager, director})}});
        open(services(501, 2, false));
        // A category asks for its positions again; they land while the positions are dropped down.
        server.hold("cogetcustomerposition");
        driver->tap(By::tag(2000));
        driver->chooseRow("剪发");
        settleAnswers();
        driver->tap(By::tag(2001));
        server.respondJson(*server.lastIndexOf("cogetcustomerposition"), {{"result", "1"}, {"info", c.positions}});
        server.stopHolding("cogetcustomerposition");
        settleAnswers();
        driver->chooseRow("店长");
        settleAnswers();
        EXPECT_EQ(screen->filterView->titleOf(1)->text(), "店长");
        EXPECT_EQ(lastParameters(S::kProductsAction)["positionid"], "7");
        EXPECT_EQ(lastParameters("cogetcustomerprice")["positionid"], "7");
        navigation->popToRootViewControllerAnimated(false);
        pump();
    }
}

// A 500 on sending a comment shows an alert carrying the error's own text rather than the network
// toast, and the typed comment stays in the field.
TEST_F(NewSelfserviceViewControllerTest, ACommentLostOnTheWayShowsTheErrorsOwnTextAndKeepsTheComment) {
    logIn();
    open(services(501, 1, false));
    mark(0);
    submit();
    driver->tap(By::outlet("hairManCommentBtn"));
    advance(0.5);
    server.answer(S::kLikeAction, 500, "application/json", "{}");
    driver->type(By::outlet("commentTextFile"), "剪得很精神");
    driver->tap(By::outlet("commentPublicBtn"));
    settleAnswers();
    const std::string shown = driver->screenText();
    EXPECT_NE(shown.find("提示"), std::string::npos);
    EXPECT_NE(shown.find("got 500"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("网络不给力！"), std::string::npos);
    EXPECT_EQ(screen->commentTextFile->text(), "剪得很精神");
}

// The bar starts hidden one bar height below a 568 screen, at 568 + 44 = 612. Opened for comments,
// it moves at once to 568 - 44 = 524 in one of two 0.3 s animations. Switching to services moves
// it back to 612 at once but hides it only when that slide ends.
TEST_F(NewSelfserviceViewControllerTest, TheCommentBarSlidesOntoTheBottomEdgeForCommentsAndBelowTheScreenOtherwise) {
    open(services(501, 1, false));
    auto& bar = *screen->commentView;
    EXPECT_EQ(bar.frame(), (Rect{0, 612, 320, 44})) << "a bar's height below the screen";
    EXPECT_TRUE(bar.isHidden());
    mark(0);
    submit();
    advance(3);
    ASSERT_EQ(View::runningAnimationCount(), 0);

    // The stand-in moves a view at once and ends its animation after the duration.
    driver->tap(By::outlet("hairManCommentBtn"));
    EXPECT_EQ(bar.frame(), (Rect{0, 524, 320, 44}));
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(View::runningAnimationCount(), 2) << "the panel and the bar slide";
    advance(0.29);
    EXPECT_EQ(View::runningAnimationCount(), 2);
    advance(0.01);
    EXPECT_EQ(View::runningAnimationCount(), 0);
    EXPECT_EQ(bar.frame().origin.y, 524);

    driver->tap(By::outlet("hairManProductBtn"));
    EXPECT_EQ(bar.frame().origin.y, 612);
    advance(0.29);
    EXPECT_FALSE(bar.isHidden()) << "still sliding out";
    advance(0.01);
    EXPECT_TRUE(bar.isHidden());

    // Shown again while it slides out: the slide out's end leaves it shown.
    driver->tap(By::outlet("hairManCommentBtn"));
    advance(0.3);
    driver->tap(By::outlet("hairManProductBtn"));
    advance(0.1);
    driver->tap(By::outlet("hairManCommentBtn"));
    advance(0.5);
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.frame().origin.y, 524);
}

// The mask dims the whole screen, lies just below the bar in the same parent and hides until the
// keyboard is up. Each move below puts the bar on the keyboard's top edge inside one animation
// that starts from the bar's current place and uses the keyboard's duration and curve.
TEST_F(NewSelfserviceViewControllerTest, TheCommentBarRidesTheKeyboardInItsAnimationOverADimmingMask) {
    open(services(501, 1, false));
    auto& bar = *screen->commentView;
    auto& mask = *screen->commentMaskView;
    // A grey veil over the whole screen, directly below the bar, hidden until the keyboard is up.
    EXPECT_EQ(mask.backgroundColor(), Color::rgba(0.3, 0.3, 0.3, 0.6));
    EXPECT_TRUE(mask.isHidden());
    EXPECT_EQ(mask.frame(), screen->view()->bounds());
    ASSERT_EQ(mask.superview(), bar.superview());
    const auto& layers = bar.superview()->subviews();
    const auto barAt = std::find(layers.begin(), layers.end(), screen->commentView);
    ASSERT_NE(barAt, layers.begin());
    EXPECT_EQ(*std::prev(barAt), screen->commentMaskView);

    mark(0);
    submit();
    driver->tap(By::outlet("hairManCommentBtn"));
    advance(3);
    ASSERT_EQ(bar.frame().origin.y, 524);
    ASSERT_EQ(View::runningAnimationCount(), 0);

    struct Move {
        const char* what;
        std::function<void()> act;
        double barY;
        bool masked;
        double duration;
        unsigned curve;
    };
    auto& center = NotificationCenter::defaultCenter();
    // Each notice returns a closure that posts the named notification with a copy of its info.
    auto notice = [&center](const char* name, Json info) {
        return [&center, name, info] { center.postNotificationName(name, nullptr, info); };
    };
    // The point is given in the mask and converted to window coordinates so the window's hit test
    // lands on the mask.
    auto tapDimmedArea = [&] { window->tap(mask.convertPointTo(Point{160, 100}, window.get())); };
    // A 252-high keyboard puts the bar at 568 - 252 - 44 = 272.
    const Rect taller{0, 316, 320, 252};
    const Move moves[] = {
        // The stand-in's own keyboard: 216 high, 0.25 s on the keyboard's curve.
        {"field focused", [&] { driver->tap(By::outlet("commentTextFile")); }, 568 - 216 - 44, true, 0.25, 7},
        // A taller keyboard announced with its own duration and curve.
        {"taller keyboard",
         notice(Keyboard::WillShowNotification, Json{{Keyboard::FrameEndKey, Keyboard::rectToJson(taller)},
                                                     {Keyboard::AnimationDurationKey, 0.4},
                                                     {Keyboard::AnimationCurveKey, 2}}),
         568 - 252 - 44, true, 0.4, 2},
        {"dimmed area tapped", tapDimmedArea, 524, false, 0.25, 7},
        {"field focused again", [&] { driver->tap(By::outlet("commentTextFile")); }, 308, true, 0.25, 7},
        // A notice without them moves as the keyboard does.
        {"bare will-hide", notice(Keyboard::WillHideNotification, Json::object()), 524, false, 0.25, 7},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        move.act();
        EXPECT_EQ(bar.frame().origin.y, move.barY);
        EXPECT_EQ(mask.isHidden(), !move.masked);
        // The curve goes into the options shifted left by 16 bits, next to BeginFromCurrentState.
        EXPECT_EQ(lastAnimationOptions(), AnimationOptionBeginFromCurrentState | (move.curve << 16))
            << "from where the bar is, on the keyboard's curve";
        EXPECT_EQ(View::runningAnimationCount(), 1) << "the bar moves inside one animation";
        // Advancing 0.01 s short of the duration and then 0.02 s past it brackets the end of the
        // bar's animation.
        advance(move.duration - 0.01);
        EXPECT_EQ(View::runningAnimationCount(), 1) << "for the keyboard's whole duration";
        advance(0.02);
        EXPECT_EQ(View::runningAnimationCount(), 0);
    }
}

// The shown stylist starts with counts 3, 0 and 0, and the third count's right edge is at 225.
// Logged out, a like presents the login and sends nothing. Logged in, a like sends addtype "0" and
// raises the count to 4, and a take-back sends "1" and lowers it to 3.
TEST_F(NewSelfserviceViewControllerTest, TheShownStylistIsLikedAfterALoginAndItsCountersFollow) {
    open(services(501, 1, false));
    mark(0);
    submit();
    EXPECT_EQ(screen->hairManNumLabelOne->text(), "3");
    EXPECT_EQ(screen->hairManNumLabelTwl->text(), "0");
    EXPECT_EQ(screen->hairManNumLabelThree->text(), "0");
    EXPECT_DOUBLE_EQ(screen->hairManNumLabelThree->frame().maxX(), 225);
    driver->tap(By::outlet("hairManNumBtnOne"));
    EXPECT_EQ(requestCount(S::kLikeAction), 0u);
    ASSERT_TRUE(navigation->presentedViewController());
    navigation->dismissViewControllerAnimated(false, nullptr);
    pump();

    logIn();
    server.answerJson(S::kLikeAction, {{"result", "1"}});
    struct Case {
        const char* addtype;
        const char* count;
        bool liked;
        const char* toast;
    };
    for (const Case& c : {Case{"0", "4", true, "添加喜欢成功"}, Case{"1", "3", false, "取消喜欢成功"}}) {
        SCOPED_TRACE(c.addtype);
        driver->tap(By::outlet("hairManNumBtnOne"));
        settleAnswers();
        const Json sent = lastParameters(S::kLikeAction);
        EXPECT_EQ(sent["addtype"], c.addtype);
        // iscomment "2" marks a like, while "1" marks a comment in the comment test.
        EXPECT_EQ(sent["iscomment"], "2");
        EXPECT_EQ(sent["partnercustomerid"], "20101");
        EXPECT_EQ(screen->hairManNumLabelOne->text(), c.count);
        EXPECT_EQ(screen->hairManNumBtnOne->isSelected(), c.liked);
        EXPECT_TRUE(showsToast(c.toast));
        advance(3);
    }
    // A refused like names the refusal and changes nothing.
    server.answerJson(S::kLikeAction, {{"result", "0"}, {"notice", "操作太频繁"}});
    driver->tap(By::outlet("hairManNumBtnOne"));
    settleAnswers();
    EXPECT_TRUE(showsToast("操作太频繁"));
    EXPECT_EQ(screen->hairManNumLabelOne->text(), "3");
}

// The stylist's two comments come from its dps array. The longer text gives the taller row.
TEST_F(NewSelfserviceViewControllerTest, TheShownStylistsCommentsAreRowsAsTallAsTheirText) {
    Json answer = stylists(1);
    answer["info"][0]["dps"] = Json::array(
        {{{"username", "小美"}, {"addtime", "2026-11-20 15:02"}, {"description", "好"}},
         {{"username", "阿强"},
          {"addtime", "2026-11-26 19:40"},
          {"description", "手艺好，就是要等一会儿。下次还来，推荐给朋友们，环境也不错，价格公道。"}}});
    server.answerJson(S::kHairMenAction, answer);
    stylistsScripted = true;
    open(services(501, 1, false));
    mark(0);
    submit();
    auto& comments = *screen->hairManCommentTableView;
    ASSERT_EQ(comments.numberOfRowsInSection(0), 2);
    EXPECT_LT(comments.rectForRowAtIndexPath({0, 0}).height(), comments.rectForRowAtIndexPath({0, 1}).height());
    driver->tap(By::outlet("hairManCommentBtn"));
    advance(0.5);
    EXPECT_NE(driver->screenText().find("阿强"), std::string::npos);
}

// Of eight comments on the second stylist, only the row at index 6 opens the stylist page. It
// opens in a navigation container of its own, presented over the booking, and the booking keeps
// its step and its shown stylist.
TEST_F(NewSelfserviceViewControllerTest, OnlyTheSeventhCommentOpensTheStylistsPageOverTheBooking) {
    Json answer = stylists(2);
    for (int i = 1; i <= 8; ++i)
        answer["info"][1]["dps"].push_back(
            {{"username", "顾客" + std::to_string(i)}, {"addtime", "2026-11-20 15:02"}, {"description", "剪得不错"}});
    server.answerJson(S::kHairMenAction, answer);
    stylistsScripted = true;
    open(services(501, 1, false));
    mark(0);
    submit();
    // The second stylist, so the page shows the one in view rather than the first.
    screen->selectHairManAt(1);
    pump();
    ASSERT_EQ(screen->hairManNameLabel->text(), "发型师2");
    driver->tap(By::outlet("hairManCommentBtn"));
    advance(0.5);
    auto& comments = *screen->hairManCommentTableView;
    ASSERT_EQ(comments.numberOfRowsInSection(0), 8);
    // Scrolling to the middle makes the row's cell exist before the tap. Every tapped row must end
    // unselected.
    auto tapRow = [&](int row) {
        comments.scrollToRowAtIndexPath({0, row}, TableViewScrollPosition::Middle, false);
        auto cell = comments.cellForRowAtIndexPath({0, row});
        ASSERT_TRUE(cell) << row;
        driver->tap(cell);
        advance(0.5);
        EXPECT_FALSE(comments.indexPathForSelectedRow()) << "the tapped row " << row << " stays unselected";
    };
    for (int row : {0, 5, 7}) {
        tapRow(row);
        EXPECT_EQ(driver->topScreen().get(), screen.get()) << "row " << row << " opened a screen";
        EXPECT_FALSE(screen->presentedViewController()) << row;
    }

    tapRow(6);
    auto container = std::dynamic_pointer_cast<NavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(container) << "the page comes in its own container, over the booking's";
    ASSERT_EQ(container->viewControllers().size(), 1u);
    auto page = std::dynamic_pointer_cast<HairManViewController>(container->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(driver->topScreen().get(), page.get());
    EXPECT_EQ(page->fromViewController, HairManViewController::kFromStylist);
    // The page gets the booking's selected record itself, so the two share one object.
    EXPECT_EQ(page->info.get(), screen->selectedReserverHairManListInfo.get());
    EXPECT_EQ(page->titleLabel->text(), "发型师2");
    EXPECT_EQ(page->photosArray.size(), 2u);
    // Opening the page chooses no stylist: the select button stays off and the chosen id stays
    // empty.
    EXPECT_FALSE(screen->hairManSelectBtn->isSelected()) << "opening the page chooses no stylist";
    EXPECT_EQ(screen->selectedHairManID, "");

    // Logged out, a share asks for the login over the page rather than under it.
    driver->tap(By::text("分享"));
    advance(0.5);
    // Logged out, the share presents the login over the container, so the login is the top screen.
    auto login = std::dynamic_pointer_cast<NavigationController>(container->presentedViewController());
    ASSERT_TRUE(login) << "the login comes over the presented page";
    EXPECT_EQ(driver->topScreen().get(), login->topViewController().get());
    container->dismissViewControllerAnimated(false, nullptr);
    advance(0.5);
    EXPECT_EQ(driver->topScreen().get(), page.get());

    // Nothing to pop under it: its back closes the container and the booking is as it was.
    driver->tap(By::text("返回"));
    advance(0.5);
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(driver->topScreen().get(), screen.get());
    EXPECT_EQ(navigation->viewControllers().back().get(), screen.get());
    EXPECT_EQ(screen->showWhichPart, S::kHairManStep);
    EXPECT_EQ(screen->hairManNameLabel->text(), "发型师2");

    // Opened again, its booking button closes it first, so the booking it pushes is not hidden under it.
    tapRow(6);
    // The cast reads the top screen, which is the page inside the newly presented container.
    page = std::dynamic_pointer_cast<HairManViewController>(driver->topScreen());
    ASSERT_TRUE(page);
    driver->tap(By::text("预约TA"));
    advance(0.5);
    settleAnswers();
    // The page's booking button dismisses the container before the booking is pushed on the main
    // stack.
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_TRUE(std::dynamic_pointer_cast<ReserveChoseViewController>(navigation->topViewController()));
    EXPECT_EQ(driver->topScreen().get(), navigation->topViewController().get());
}

// A refused salon list shows an alert on the salon step. The next submit finds the list still
// empty, asks again, and only then toasts the missing salon. The one salon answered with hasmore 0
// gives one row and no more row.
TEST_F(NewSelfserviceViewControllerTest, ARefusedSalonListIsNamedAndAskedAgainOnTheNextPress) {
    server.answerJson(S::kPartnersAction, {{"result", "0"}, {"notice", "忙"}});
    salonsScripted = true;
    open(services(501, 1, false));
    mark(0);
    submit();
    driver->tap(By::outlet("hairManSelectBtn"));
    submit();
    EXPECT_EQ(screen->showWhichPart, S::kPartnerStep);
    EXPECT_NE(driver->screenText().find("网络数据加载失败，请稍后重试！"), std::string::npos);
    driver->tapAlertButton("确定");
    // The list is still empty: the next press asks again before naming the missing salon.
    const size_t asked = requestCount(S::kPartnersAction);
    server.answerJson(S::kPartnersAction, {{"result", "1"}, {"hasmore", 0}, {"info", Json::array({partner(1019, "名剪造型")})}});
    submit();
    EXPECT_EQ(requestCount(S::kPartnersAction), asked + 1);
    EXPECT_TRUE(showsToast("您还没有选择商户"));
    EXPECT_EQ(screen->tableThree->numberOfRowsInSection(0), 1);
}

// Two salons with hasmore give three rows, the last one being the more row. A refused page 2
// changes nothing and is asked again on the next tap. The later page keeps the chosen salon and
// its row's mark. A pulled page 1 starts a new list and drops the choice.
TEST_F(NewSelfserviceViewControllerTest, TheSalonListPagesByItsMoreRowAndKeepsItsChosenSalonUntilAFirstPage) {
    server.answerJson(S::kPartnersAction, {{"result", "1"}, {"hasmore", 1}, {"info", Json::array({
                                               partner(1019, "名剪造型"), partner(1020, "丝艺美发")})}});
    salonsScripted = true;
    open(services(501, 1, false));
    mark(0);
    submit();
    driver->tap(By::outlet("hairManSelectBtn"));
    submit();
    ASSERT_EQ(screen->showWhichPart, S::kPartnerStep);
    ASSERT_EQ(screen->tableThree->numberOfRowsInSection(0), 3) << "two salons and the more row";
    mark(1);
    ASSERT_TRUE(screen->chosenPartner());
    EXPECT_EQ(screen->chosenPartner()->partnerId, std::optional<std::string>("1020"));

    auto tapMore = [&] {
        screen->tableThree->scrollToRowAtIndexPath({0, screen->tableThree->numberOfRowsInSection(0) - 1},
                                                   TableViewScrollPosition::Bottom, false);
        driver->tap(By::text("加载更多"));
        settleAnswers();
    };
    server.answerJson(S::kPartnersAction, {{"result", "0"}, {"notice", "忙"}});
    tapMore();
    EXPECT_EQ(lastParameters(S::kPartnersAction)["pageIndex"], "2");
    EXPECT_NE(driver->screenText().find("网络数据加载失败，请稍后重试！"), std::string::npos);
    driver->tapAlertButton("确定");
    EXPECT_EQ(screen->tableThree->numberOfRowsInSection(0), 3) << "a refused page changes nothing";

    server.answerJson(S::kPartnersAction,
                      {{"result", "1"}, {"hasmore", 0}, {"info", Json::array({partner(1021, "尚美造型")})}});
    tapMore();
    EXPECT_EQ(lastParameters(S::kPartnersAction)["pageIndex"], "2") << "the refused page is asked again";
    EXPECT_EQ(screen->tableThree->numberOfRowsInSection(0), 3) << "three salons and no more row";
    ASSERT_TRUE(screen->chosenPartner()) << "a later page keeps the chosen salon";
    EXPECT_EQ(screen->chosenPartner()->partnerId, std::optional<std::string>("1020"));
    auto second = std::dynamic_pointer_cast<SelfservicePartnerTableViewCell>(
        screen->tableThree->cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->selectBtn->isSelected()) << "the row's mark and the choice stay together";

    server.answerJson(S::kPartnersAction,
                      {{"result", "1"}, {"hasmore", 0}, {"info", Json::array({partner(1019, "名剪造型")})}});
    const size_t before = requestCount(S::kPartnersAction);
    screen->tableThree->setContentOffset({0, 0});
    screen->tableThree->dragTo({0, -70});
    ASSERT_TRUE(server.waitForRequest(S::kPartnersAction, before + 1));
    settleAnswers();
    EXPECT_EQ(lastParameters(S::kPartnersAction)["pageIndex"], "1");
    EXPECT_FALSE(screen->chosenPartner()) << "a first page is a new list";
    EXPECT_EQ(screen->tableThree->numberOfRowsInSection(0), 1);
}

// The salon step with its list answered, reached from a chosen service and stylist.
class SelfservicePartnerMenusTest : public NewSelfserviceViewControllerTest {
  protected:
    // The salon step is reached with the default answers. The menus pointer is taken from the
    // screen only once the step is on show.
    void reachSalonStep() {
        open(services(501, 1, false));
        mark(0);
        submit();
        driver->tap(By::outlet("hairManSelectBtn"));
        submit();
        ASSERT_EQ(screen->showWhichPart, S::kPartnerStep);
        menus = screen->partnerMenus;
        ASSERT_TRUE(menus);
    }
    // The texts of the picker's rows in one column.
    static std::vector<std::string> rowsOf(TableView& column) {
        std::vector<std::string> texts;
        for (int row = 0; row < column.numberOfRowsInSection(0); ++row)
            if (auto cell = column.cellForRowAtIndexPath({0, row})) texts.push_back(cell->textLabel()->text());
        return texts;
    }
    // A finger on the picker's row showing the text, in the left or the right column.
    void pick(const std::string& text, bool rightColumn = false) {
        auto& column = rightColumn ? *menus->pickerView->secondLevelTableView() : *menus->pickerView->topLevelTableView();
        const auto texts = rowsOf(column);
        const auto found = std::find(texts.begin(), texts.end(), text);
        ASSERT_NE(found, texts.end()) << text;
        ASSERT_TRUE(column.tapRowAtIndexPath({0, static_cast<int>(found - texts.begin())}));
        settleAnswers();
    }
    // A finger on the dimming cover below the open picker.
    void tapCover() {
        window->tap(menus->transparentView->convertPointTo(Point{160, 330}, window.get()));
        settleAnswers();
    }
    // The salon request a choice sent: its district, zone and sort.
    struct Sent {
        std::string district, zone, order, ascending;
        bool operator==(const Sent&) const = default;
    };
    // Missing keys read as "?", so a key left out is told apart from one sent empty.
    Sent sent() {
        const Json asked = lastParameters(S::kPartnersAction);
        return {asked.value("districtcode", "?"), asked.value("bizzonecode", "?"), asked.value("ordertype", "?"),
                asked.value("isasc", "?")};
    }
    std::shared_ptr<SelfservicePartnerMenus> menus;
};

// Logged in, the salon request sends the user's msisdn and the fixed paging and filter values.
// citycode, provincecode, imei and ua are checked only for being present. The sorted key list must
// match exactly, so these fifteen keys are the whole request. Before any choice the menus are
// closed, the sort shows the default label and the category button is hidden.
TEST_F(SelfservicePartnerMenusTest, TheSalonListSendsTheChosenAreaAndSortWithTheDevicesKeys) {
    logIn();
    reachSalonStep();
    const Json asked = lastParameters(S::kPartnersAction);
    for (const auto& [key, value] :
         {std::pair{"msisdn", "13838371234"}, {"bizzonecode", ""}, {"districtcode", ""}, {"productid", "501"},
          {"ordertype", "1"}, {"isasc", "false"}, {"groupid", ""}, {"pageSize", "10"}, {"pageIndex", "1"},
          {"platform", "ios"}, {"source", "3"}})
        EXPECT_EQ(asked.value(key, "(missing)"), value) << key;
    for (const char* key : {"citycode", "provincecode", "imei", "ua"}) EXPECT_TRUE(asked.contains(key)) << key;
    std::vector<std::string> keys;
    for (const auto& [key, value] : asked.items()) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"bizzonecode", "citycode", "districtcode", "groupid", "imei", "isasc",
                                              "msisdn", "ordertype", "pageIndex", "pageSize", "platform", "productid",
                                              "provincecode", "source", "ua"}))
        << "the platform measures the distances from what it already knows";
    EXPECT_FALSE(menus->isOpen());
    EXPECT_EQ(menus->sortLabel->text(), "智能排序");
    EXPECT_TRUE(menus->categroyButton->isHidden()) << "only area and sort narrow the salons";
}

// With a salon chosen, a district that has zones keeps the picker open and asks nothing until a
// zone or another choice. Each step then checks the label, the sent district and zone and page 1,
// and at the end the chosen salon is gone.
TEST_F(SelfservicePartnerMenusTest, AreaChoicesSendTheirDistrictAndZoneAndADistrictStartsItsZonesAgain) {
    reachSalonStep();
    mark(1);
    ASSERT_TRUE(screen->chosenPartner());

    driver->tap(menus->areaButton);
    ASSERT_TRUE(menus->isOpen());
    EXPECT_FALSE(menus->transparentView->isHidden());
    EXPECT_TRUE(menus->areaIconButton->isSelected());
    EXPECT_EQ(rowsOf(*menus->pickerView->topLevelTableView()),
              (std::vector<std::string>{"全部地区", "金水区", "二七区", "中原区"}));
    const size_t before = requestCount(S::kPartnersAction);
    pick("金水区");
    EXPECT_TRUE(menus->isOpen()) << "a district with zones offers them first";
    EXPECT_EQ(requestCount(S::kPartnersAction), before);
    EXPECT_EQ(rowsOf(*menus->pickerView->secondLevelTableView()),
              (std::vector<std::string>{"全部商圈", "花园路", "经三路"}));

    struct Step {
        std::vector<std::pair<std::string, bool>> picks;  // text, in the right column
        std::string label;
        Sent sent;
    };
    // The 二七区 step keeps the earlier zone label because the picker stays open without a zone
    // choice. The loop below then closes it by the cover and sends by picking a sort.
    const std::vector<Step> steps{
        {{{"经三路", true}}, "经三路", {"410105", "9002", "1", "false"}},
        // 二七区 has one zone: the remembered third row is not read past its list.
        {{{"二七区", false}}, "经三路", {"410103", "", "1", "false"}},
        {{{"中原区", false}}, "中原区", {"410102", "", "1", "false"}},
        {{{"金水区", false}, {"全部商圈", true}}, "金水区", {"410105", "", "1", "false"}},
        {{{"全部地区", false}}, "全部区域", {"", "", "1", "false"}},
    };
    // The picker is open from the district pick above, so the first step does not tap the area
    // button again.
    bool open = true;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        if (!open) driver->tap(menus->areaButton);
        for (const auto& [text, right] : step.picks) pick(text, right);
        open = menus->isOpen();
        if (open) {
            // Closed by the cover without a zone: nothing is asked until another choice.
            tapCover();
            open = false;
            driver->tap(menus->sortButton);
            pick("智能排序");
        }
        EXPECT_FALSE(menus->isOpen());
        EXPECT_FALSE(menus->areaIconButton->isSelected());
        EXPECT_EQ(menus->areaLabel->text(), step.label);
        EXPECT_EQ(sent(), step.sent);
        EXPECT_EQ(lastParameters(S::kPartnersAction)["pageIndex"], "1");
    }
    EXPECT_FALSE(screen->chosenPartner()) << "a new first page drops the salon chosen from the old one";
}

// Sort rows send order types "5", "3" and "1", and only the nearest ("5") sends isasc "true". The
// sort picker has one level with three rows.
TEST_F(SelfservicePartnerMenusTest, SortChoicesSendTheirOrderAndOnlyTheNearestIsAscending) {
    reachSalonStep();
    struct Case {
        const char* row;
        Sent sent;
    };
    for (const Case& c : {Case{"离我最近", {"", "", "5", "true"}}, Case{"卖得最多", {"", "", "3", "false"}},
                          Case{"智能排序", {"", "", "1", "false"}}}) {
        SCOPED_TRACE(c.row);
        driver->tap(menus->sortButton);
        ASSERT_TRUE(menus->isOpen());
        EXPECT_EQ(menus->pickerView->levelCount(), 1);
        EXPECT_EQ(rowsOf(*menus->pickerView->topLevelTableView()),
                  (std::vector<std::string>{"智能排序", "卖得最多", "离我最近"}));
        const size_t before = requestCount(S::kPartnersAction);
        pick(c.row);
        EXPECT_EQ(requestCount(S::kPartnersAction), before + 1);
        EXPECT_EQ(menus->sortLabel->text(), c.row);
        EXPECT_EQ(sent(), c.sent);
    }
}

// A second tap on the same button closes the menu, the other button switches the picker, and the
// cover or a step tab closes it.
TEST_F(SelfservicePartnerMenusTest, AMenuClosesByItsButtonTheCoverOrAStepTabAndTheOtherButtonSwitchesIt) {
    reachSalonStep();
    driver->tap(menus->areaButton);
    driver->tap(menus->areaButton);
    EXPECT_FALSE(menus->isOpen()) << "a second tap closes";
    EXPECT_TRUE(menus->transparentView->isHidden());

    driver->tap(menus->areaButton);
    driver->tap(menus->sortButton);
    ASSERT_TRUE(menus->isOpen()) << "the other button switches the picker";
    EXPECT_EQ(menus->selectItem, SelfservicePartnerMenus::kSortMenu);
    EXPECT_TRUE(menus->sortIconButton->isSelected());
    EXPECT_FALSE(menus->areaIconButton->isSelected());
    EXPECT_EQ(rowsOf(*menus->pickerView->topLevelTableView()).size(), 3u);

    tapCover();
    EXPECT_FALSE(menus->isOpen());
    driver->tap(menus->sortButton);
    ASSERT_TRUE(menus->isOpen());
    driver->tap(By::outlet("buttonTwo"));
    advance(0.3);
    EXPECT_EQ(screen->showWhichPart, S::kHairManStep);
    EXPECT_FALSE(menus->isOpen()) << "a step tab closes the menu";
}

// Opening from closed dims to 0.3. Switching from area to sort keeps the dimming at 0. The pointer
// stands at x 120 under the area menu and 283 under the sort menu, 35 down and 14 by 10 in size.
TEST_F(SelfservicePartnerMenusTest, EachMenuButtonFlipsTheDimmingAndThePointerStandsUnderTheOpenMenu) {
    reachSalonStep();
    auto tapMask = [&] {
        const Rect mask = menus->pickViewMaskBtn->bounds();
        // The tap lands 30 points above the mask button's bottom, below the open picker.
        window->tap(menus->pickViewMaskBtn->convertPointTo(Point{160, mask.height() - 30}, window.get()));
        settleAnswers();
    };
    struct Step {
        const char* tapped;
        bool open;
        double dimming;
        double pointerX;
    };
    const Step steps[] = {{"area", true, 0.3, 120}, {"sort", true, 0, 283}, {"sort", false, 0, 283},
                          {"sort", true, 0.3, 283}, {"dimming", false, 0, 283}, {"area", true, 0.3, 120}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(std::to_string(i) + " " + step.tapped);
        if (std::string(step.tapped) == "area") driver->tap(menus->areaButton);
        if (std::string(step.tapped) == "sort") driver->tap(menus->sortButton);
        if (std::string(step.tapped) == "dimming") tapMask();
        EXPECT_EQ(menus->isOpen(), step.open);
        EXPECT_DOUBLE_EQ(menus->pickViewMaskBtn->alpha(), step.dimming);
        EXPECT_EQ(menus->indicatorImage->isHidden(), !step.open);
        if (step.open) {
            EXPECT_EQ(menus->indicatorImage->frame(), (Rect{step.pointerX, 35, 14, 10}));
        }
    }
}

// With the process zone twelve hours behind UTC and the clock at 23:30 in China time, the tabs
// must still show the China days and each tab's own year. Where the five days cross the new year,
// the fourth tab carries the next year. At 23:30 the first day's last slot has begun, while later
// days open at 9:00.
TEST_F(NewSelfserviceViewControllerTest, DayTabsNearTheYearEndKeepEachDaysOwnYearInChinaTime) {
    struct Case {
        int firstDay;
        std::vector<std::string> days;
        std::vector<std::string> years;
        std::string firstWeekDay;
    };
    const Case cases[] = {
        {25, {"12-25", "12-26", "12-27", "12-28", "12-29"}, {"2026", "2026", "2026", "2026", "2026"}, "星期五"},
        {29, {"12-29", "12-30", "12-31", "1-1", "1-2"}, {"2026", "2026", "2026", "2027", "2027"}, "星期二"},
    };
    // Late evening in China is still the morning of that day twenty hours west.
    setProcessZone("Etc/GMT+12");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstDay);
        setNow(2026, 12, c.firstDay, 23, 30);
        open(services(501, 1, false));
        reachTimeStep();
        const auto& tabs = screen->grid->dateTabArray;
        ASSERT_EQ(tabs.size(), 5u);
        EXPECT_EQ(tabs[0]->weekLabel->text(), "  " + c.firstWeekDay);
        EXPECT_FALSE(slot("22:00")->isEnabled()) << "the first day's slots have all begun";
        for (size_t i = 0; i < tabs.size(); ++i) {
            SCOPED_TRACE(c.days[i]);
            EXPECT_EQ(tabs[i]->dateLabel->text(), "  " + c.days[i]);
            driver->tap(tabs[i]);
            EXPECT_EQ(screen->grid->selectedYear, c.years[i]);
            if (i > 0) {
                EXPECT_TRUE(slot("9:00")->isEnabled());
            }
        }
        driver->tap(slot("9:00"));
        // The contract time uses the last tab's year and day.
        EXPECT_EQ(screen->grid->contractTime(), c.years[4] + "-" + c.days[4] + " 9:00");
        navigation->popToRootViewControllerAnimated(false);
        pump();
    }
}

}  // namespace
