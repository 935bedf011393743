/*
 * Drives ReserveOrderDetailViewController through the DealTest harness. Each test opens the detail
 * the way the reservation list does, with a booking record built through ReserveListInfo. The
 * screen then sends two order requests, one keyed by ordergroupid and one by orderid, plus a
 * product request, and the test answers them in a chosen order. It then checks labels, the voucher
 * row, toasts and the screens that buttons push or present. `detail` is shared by every helper, so
 * open must run before respondTo, voucherRow or scrollToEnd. Loops pop to the root and advance
 * time before opening again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "aroundme/PartnerMapViewController.h"
#include "cinema/MovieDetailViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/DealTest.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "merchants/PartnerHairDetailsViewController.h"
#include "model/OrderInfo.h"
#include "model/PartnerDetail.h"
#include "model/PosterInfoList.h"
#include "model/ReserveListInfo.h"
#include "orders/OnLineOrederTableViewCell.h"
#include "orders/ReserveOrderDetailViewController.h"
#include "platform/kits/Toast.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/LayerShadow.h"
#include "reviews/PreCommentViewController.h"
#include "shell/RatingView.h"

using namespace platform;
using namespace quorvi;

namespace {

// Fixture on DealTest, which supplies server, driver, navigation, show, settle and advance;
// `detail` keeps the screen under test between helper calls.
class ReserveOrderDetailTest : public DealTest {
  protected:
    // Action names are read from the controller itself, so the server holds and matches exactly
    // the actions the screen sends.
    static constexpr const char* kDetail = ReserveOrderDetailViewController::kDetailAction;
    static constexpr const char* kProduct = ReserveOrderDetailViewController::kProductAction;

    // The order as "getyudingorderdetail" sends it; `changes` replaces or adds top-level keys.
    static Json orderAnswer(const Json& changes = Json::object()) {
        // The defaults give one voucher on channel 3001 whose dashed code splits into number and
        // password, an empty paytime, and partnerid 0, which makes the merchant button fall back
        // to the product answer's partner.
        Json answer = {{"result", "1"},
                       {"contractpartnerid", "5001"},
                       {"tdcode", "7788"},
                       {"quanstatus", "2"},
                       {"partnerid", 0},
                       {"producttype", 2},
                       {"productid", 2001},
                       {"enddate", "2027-01-31 23:59:59"},
                       {"addtime", "2026-12-01 09:30:00"},
                       {"paytime", ""},
                       {"coupon", Json::array({coupon(3001, "1234-5678", 1)})}};
        // Only top-level keys are replaced: a change to "coupon" swaps the whole list, and a null
        // value is stored as null instead of removing the key.
        for (const auto& [key, value] : changes.items()) answer[key] = value;
        return answer;
    }
    // couponstatus values used below pair 1, 2 and 32 with state texts on the row, while 64 and 16
    // give the row no state text.
    static Json coupon(int channel, const std::string& code, int state) {
        return {{"channelid", channel}, {"couponcode", code}, {"couponstatus", state}};
    }
    // A refusal of the request by booking raises a toast; a refusal of the request by order stays
    // silent, as the voucher-row cases check.
    static Json refusal() { return {{"result", "0"}, {"notice", "无此订单"}}; }

    // Opens the detail as the reservation list does and answers both order requests: the one
    // by booking first, then the one by order (none: left unanswered).
    void open(const std::optional<Json>& byGroup, const std::optional<Json>& byOrder,
              const Json& product = dealAnswer({{"partnerid", 3003}})) {
        // Holding kDetail leaves both order requests pending, so the test decides which answer
        // lands first; the product request gets its canned answer immediately.
        logIn();
        server.hold(kDetail);
        server.answerJson(kProduct, product);
        detail = std::make_shared<ReserveOrderDetailViewController>();
        // The booking holds a single order, orderid 11; quanArray.front() becomes orderInfo and
        // supplies product name, price and order time.
        auto booking = ReserveListInfo::initWithDic(
            {{"ordergroupid", "G1"},
             {"partnername", "丝域美发"},
             {"contracttime", "2026-12-20 14:30"},
             {"partnercustomername", "Tony"},
             {"orderlist", Json::array({{{"orderid", 11},
                                         {"productname", "精剪造型"},
                                         {"sellingprice", 12.5},
                                         {"ordertime", "2026-12-01 09:30:00"},
                                         {"imageurl", "http://img.test/cut.png"}}})}});
        // These four fields are set before showing, as the list does when it pushes the detail;
        // ordergroupid and orderId key the two requests.
        detail->ordergroupid = booking->ordergroupid;
        detail->orderId = "11";
        detail->orderInfo = booking->quanArray.front();
        detail->reserveListInfo = booking;
        show(detail);
        // Both order requests must be out before either is answered, and the product request must
        // be out as well, so no answer races ahead of a request.
        ASSERT_TRUE(server.waitForRequest(kDetail, 2));
        waitForRequests(kProduct);
        // The group answer goes first and the order answer second, and later answers overwrite
        // fields both set, which several tests rely on.
        if (byGroup) respondTo("ordergroupid", *byGroup);
        if (byOrder) respondTo("orderid", *byOrder);
    }
    void respondTo(const char* key, const Json& answer) { respondTo(key, HarnessAnswer::json(answer)); }
    // Answers the latest order request that carries the key.
    void respondTo(const char* key, HarnessAnswer answer) {
        auto sent = server.requestsWhere([&](const HarnessRequest& r) {
            return r.action == kDetail && r.reqJson && r.reqJson->contains(key);
        });
        // Fails the calling test if no request carries the key; the key is streamed into the
        // failure message.
        ASSERT_FALSE(sent.empty()) << key;
        // back() takes the latest matching request, so after a reopen in a loop the new screen's
        // request is answered, not one from an earlier round.
        server.respond(sent.back().index, std::move(answer));
        // settle lets the answer's callbacks update the screen before the caller asserts.
        settle();
    }
    // First row of the voucher table; the cast yields null if that cell is of another class.
    std::shared_ptr<OnLineOrederTableViewCell> voucherRow() {
        return std::dynamic_pointer_cast<OnLineOrederTableViewCell>(
            detail->listTableView->cellForRowAtIndexPath({0, 0}));
    }
    // Scrolls the page to its end, where the lower panel's buttons are.
    void scrollToEnd() {
        // The offset is content height minus visible height, clamped at 0, e.g. 900 − 568 gives
        // 332 while 400 − 568 gives 0.
        const double end = detail->scrollView->contentSize().height - detail->scrollView->bounds().height();
        detail->scrollView->setContentOffset({0, end > 0 ? end : 0});
    }
    std::vector<std::string> toastTexts() {
        std::vector<std::string> texts;
        // The texts come in the order Toast::visibleToasts returns them; an empty vector means no
        // toast is showing.
        for (const auto& toast : Toast::visibleToasts()) texts.push_back(toast->text());
        return texts;
    }

    std::shared_ptr<ReserveOrderDetailViewController> detail;
};

TEST_F(ReserveOrderDetailTest, AsksForTheBookingTheOrderAndTheProductAndShowsThemWithFourFixedStars) {
    // No answer is given yet, so only the outgoing parameters and the hidden content can be
    // checked.
    open(std::nullopt, std::nullopt);
    auto sent = server.requests(kDetail);
    // Both requests share device, customer and an empty msisdn, and differ only in ordergroupid
    // versus orderid.
    const Json common = {{"msisdn", ""}, {"imei", "device-1"}, {"customerid", "10001"}};
    Json byGroup = common, byOrder = common;
    byGroup["ordergroupid"] = "G1";
    byOrder["orderid"] = "11";
    std::vector<Json> parameters;
    for (const auto& request : sent) {
        Json p = *request.reqJson;
        // The version key is dropped because its value is not part of what the test pins.
        p.erase("version");
        parameters.push_back(p);
    }
    // Both go out at once, so they may reach the server in either order.
    std::sort(parameters.begin(), parameters.end(),
              [](const Json& a, const Json& b) { return a.dump() < b.dump(); });
    std::vector<Json> expected{byGroup, byOrder};
    std::sort(expected.begin(), expected.end(),
              [](const Json& a, const Json& b) { return a.dump() < b.dump(); });
    EXPECT_EQ(parameters, expected);
    // The product is requested with productid "0" while the order answer that carries productid
    // 2001 is still held.
    EXPECT_EQ(lastParameters(kProduct)["productid"], "0");
    EXPECT_TRUE(detail->scrollView->isHidden()) << "nothing shows before an answer";

    // The booking answer alone is enough to reveal the content and fill every label below.
    respondTo("ordergroupid", orderAnswer());
    EXPECT_FALSE(detail->scrollView->isHidden());
    EXPECT_EQ(detail->validityTermLabel->text(), "2027-01-31 23:59:59");
    EXPECT_EQ(detail->placeOrderTimeLabel->text(), "2026-12-01 09:30:00");
    EXPECT_EQ(detail->payModeLabel->text(), "到店支付");
    EXPECT_EQ(detail->payTimeLabel->text(), "到店支付") << "paid at the shop, no pay time";
    EXPECT_EQ(detail->productNameLabel->text(), "精剪造型");
    // sellingprice 12.5 from the list record is printed with two decimals.
    EXPECT_EQ(detail->priceLabel->text(), "12.50");
    EXPECT_EQ(detail->orderTimeLabel->text(), "2026-12-01 09:30:00");
    // The order id label shows the group G1, not the order 11.
    EXPECT_EQ(detail->orderIdLabel->text(), "G1");
    EXPECT_EQ(detail->hairManLabel->text(), "Tony");
    EXPECT_EQ(detail->reserveTimeLabel->text(), "2026-12-20 14:30");
    EXPECT_EQ(detail->orderDigest->text(), "");
    EXPECT_EQ(detail->contractpartnerid, "5001");
    // Content height is bgView's bottom plus 20, e.g. origin 300 and height 400 give 720.
    EXPECT_EQ(detail->scrollView->contentSize().height,
              detail->bgView->frame().origin.y + detail->bgView->frame().height() + 20);

    // The rating is fixed at 4 and read-only; no answer sets it.
    ASSERT_TRUE(detail->totalRating);
    EXPECT_FLOAT_EQ(detail->totalRating->rating(), 4);
    EXPECT_FALSE(detail->totalRating->isUserInteractionEnabled());

    // The second answer overwrites the pay time but not contractpartnerid, which only the
    // booking's answer fills.
    respondTo("orderid", orderAnswer({{"paytime", "2026-12-01 10:00:00"}, {"tdcode", "0000"}}));
    EXPECT_EQ(detail->payTimeLabel->text(), "2026-12-01 10:00:00");
    EXPECT_EQ(detail->contractpartnerid, "5001") << "only the booking's answer brings the salon";
}

TEST_F(ReserveOrderDetailTest, TheOrderPanelHasRoundCornersAndAGrayShadow) {
    open(std::nullopt, std::nullopt);
    // Checked with no answer given, so the panel's corner and shadow are set when the view is
    // built.
    EXPECT_EQ(detail->noticeView->cornerRadius(), 4);
    EXPECT_EQ(LayerShadow::of(*detail->noticeView),
              (LayerShadow{.color = Color::gray(), .offset = {0, 0}, .opacity = 0.7, .radius = 2}));
}

TEST_F(ReserveOrderDetailTest, TheVoucherRowShowsNumberPasswordAndStateByChannel) {
    const Color green = Color::rgba(0, 1, 0), blue = Color::rgba(0, 0, 1), gray = Color::gray();
    const Json movie = Json::array({{{"movienum", "M9"},
                                     {"moviename", "星际"},
                                     {"hallname", "3号厅"},
                                     {"seatinfo", "5排6座"},
                                     {"playtime", "2026-12-24 19:30"}}});
    // Each case alters the booking answer while the order request is refused, so only the booking
    // answer shapes the row and film area.
    struct Case {
        const char* name;
        Json changes;
        const char* number;
        std::optional<std::string> password;  // none: hidden
        std::optional<std::string> state;     // none: hidden
        Color stateColor;
        bool film;
        const char* filmName;
        const char* payMode;
    };
    // Channels 3001 and 3004 split a dashed code into number and password, and 3000 keeps only the
    // part before the dash. Channel 3004 also shows the film area and the online pay mode, and
    // colours state 1 blue instead of green; other states are gray. With no coupon list the number
    // falls back to tdcode 7788 and the state to quanstatus.
    const Case cases[] = {
        {"number and password",
         {{"coupon", Json::array({coupon(3001, "1234-5678", 1)})}},
         "劵号:1234",
         "密码:5678",
         "未使用",
         green,
         false,
         "",
         "到店支付"},
        {"password channel without a dash",
         {{"coupon", Json::array({coupon(3001, "12345678", 32)})}},
         "劵号:12345678",
         std::nullopt,
         "已使用",
         gray,
         false,
         "",
         "到店支付"},
        {"plain code",
         {{"coupon", Json::array({coupon(3000, "9988-77", 2)})}},
         "劵号:9988",
         std::nullopt,
         "已过期",
         gray,
         false,
         "",
         "到店支付"},
        {"a state without text",
         {{"coupon", Json::array({coupon(3000, "9988", 64)})}},
         "劵号:9988",
         std::nullopt,
         std::nullopt,
         gray,
         false,
         "",
         "到店支付"},
        {"cinema ticket, used",
         {{"coupon", Json::array({coupon(3004, "T1-P1", 32)})}, {"ordermovieinfos", movie}},
         "劵号:T1",
         "密码:P1",
         std::nullopt,
         gray,
         true,
         "星际",
         "线上支付"},
        {"cinema ticket, no film entry",
         {{"coupon", Json::array({coupon(3004, "T1-P1", 1)})}, {"ordermovieinfos", Json::array()}},
         "劵号:T1",
         "密码:P1",
         "未使用",
         blue,
         true,
         "",
         "线上支付"},
        {"no voucher list",
         {{"coupon", nullptr}},
         "劵号:7788",
         std::nullopt,
         "已过期",
         gray,
         false,
         "",
         "到店支付"},
        {"an empty voucher list",
         {{"coupon", Json::array()}, {"quanstatus", "16"}},
         "劵号:7788",
         std::nullopt,
         std::nullopt,
         gray,
         false,
         "",
         "到店支付"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a fresh detail; the refused order answer exercises the silent path.
        open(orderAnswer(c.changes), refusal());
        auto row = voucherRow();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->numLabel->text(), c.number);
        if (c.password) {
            EXPECT_FALSE(row->passwordLabel->isHidden());
            EXPECT_EQ(row->passwordLabel->text(), *c.password);
        } else if (std::string(c.name).find("voucher list") == std::string::npos) {
            EXPECT_TRUE(row->passwordLabel->isHidden());
        }
        EXPECT_EQ(row->statusLabel->isHidden(), !c.state);
        if (c.state) {
            EXPECT_EQ(row->statusLabel->text(), *c.state);
            EXPECT_EQ(row->statusLabel->textColor(), c.stateColor);
        }
        // The film area shows exactly when a 3004 voucher is present, even with an empty
        // ordermovieinfos.
        EXPECT_EQ(!detail->filmView->isHidden(), c.film);
        EXPECT_EQ(detail->film_NameLabel->text(), c.filmName);
        EXPECT_EQ(detail->payModeLabel->text(), c.payMode);
        EXPECT_TRUE(toastTexts().empty()) << "a refused order answer is silent";
        // Returning to the root and advancing 2.5 seconds clears this case's screen and toasts
        // before the next open.
        navigation->popToRootViewControllerAnimated(false);
        advance(2.5);
    }
}

TEST_F(ReserveOrderDetailTest, ACinemaCodeWithoutADashLeavesTheRowAndTheLastAnswerDecides) {
    // The booking answer first fills the row from channel 3001, giving number 1234.
    open(orderAnswer(), std::nullopt);
    ASSERT_EQ(voucherRow()->numLabel->text(), "劵号:1234");

    // The later order answer brings a 3004 code with no dash. The row keeps its earlier number and
    // password, but the state, from couponstatus 2, and the film area follow this answer.
    respondTo("orderid", orderAnswer({{"coupon", Json::array({coupon(3004, "T77", 2)})}}));
    auto row = voucherRow();
    EXPECT_EQ(row->numLabel->text(), "劵号:1234");
    EXPECT_EQ(row->passwordLabel->text(), "密码:5678");
    EXPECT_EQ(row->statusLabel->text(), "已过期");
    EXPECT_FALSE(detail->filmView->isHidden());
    // The hall label stays empty because this answer carries no ordermovieinfos.
    EXPECT_EQ(detail->film_HallLabel->text(), "") << "no film entries in the answer";
}

TEST_F(ReserveOrderDetailTest, WithOnlyTheOrderAnswerTheRowHasNoNumberAndNoState) {
    // The booking is refused and the order answer has an empty voucher list. One toast shows and
    // the content appears, but the row's number is only its prefix and its state is hidden: the
    // order answer's own tdcode and quanstatus are not used for the row.
    open(refusal(), orderAnswer({{"coupon", Json::array()}}));
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"获取订单详情失败"});
    EXPECT_FALSE(detail->scrollView->isHidden());
    EXPECT_EQ(voucherRow()->numLabel->text(), "劵号:");
    EXPECT_TRUE(voucherRow()->statusLabel->isHidden());
}

TEST_F(ReserveOrderDetailTest, FailedOrRefusedLoadsKeepTheContentHiddenAndToastAsTheySay) {
    struct Case {
        const char* name;
        HarnessAnswer byGroup;
        HarnessAnswer byOrder;
        std::vector<std::string> toasts;
    };
    // A 500 with a plain-text body is the network failure path.
    const HarnessAnswer down{500, "text/plain", "down", {}, std::nullopt};
    // Network failures toast once per request, while two refusals toast once in all; either way
    // the content stays hidden.
    const Case cases[] = {
        {"both fail on the network", down, down, {"网络不给力！", "网络不给力！"}},
        {"both refused",
         HarnessAnswer::json(refusal()),
         HarnessAnswer::json(refusal()),
         {"获取订单详情失败"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(std::nullopt, std::nullopt);
        respondTo("ordergroupid", c.byGroup);
        respondTo("orderid", c.byOrder);
        EXPECT_EQ(toastTexts(), c.toasts);
        EXPECT_TRUE(detail->scrollView->isHidden());
        // Passes when there is no hud or when the hud has been removed from its superview.
        EXPECT_FALSE(detail->hud() && detail->hud()->superview());
        navigation->popToRootViewControllerAnimated(false);
        advance(2.5);
    }
}

TEST_F(ReserveOrderDetailTest, TheMerchantButtonPrefersTheOrdersMerchantAndTheProductButtonFollowsTheType) {
    struct Case {
        int orderPartner;
        int productType;
        int merchantOpened;
        bool couponOpened;
    };
    // An order partnerid of 0 falls back to the product answer's 3003, and a non-zero one wins.
    // producttype 1 opens the coupon detail and 2 the group-purchase detail, both with productid
    // 2001.
    for (const Case& c : {Case{0, 2, 3003, false}, Case{4004, 1, 4004, true}}) {
        SCOPED_TRACE(c.orderPartner);
        open(orderAnswer({{"partnerid", c.orderPartner}, {"producttype", c.productType}}), refusal());
        driver->tap(detail->partnerButton);
        advance(0.5);
        EXPECT_EQ(driver->topScreen<PartnerDetailsViewController>()->partnerId(), c.merchantOpened);
        // The merchant button never opens the hair-salon screen, whichever partner it picks.
        EXPECT_FALSE(std::dynamic_pointer_cast<PartnerHairDetailsViewController>(driver->topScreen()));
        // Going back only to the detail lets the product button be tapped on the same screen.
        navigation->popToViewController(detail, false);

        driver->tap(detail->orderButton);
        advance(0.5);
        if (c.couponOpened) {
            EXPECT_EQ(driver->topScreen<NewCouponDetailViewController>()->couponId(), 2001);
        } else {
            EXPECT_EQ(driver->topScreen<GroupPurchaseDetailViewController>()->productId(), 2001);
        }
        navigation->popToRootViewControllerAnimated(false);
        settle();
        advance(2.5);
    }
}

TEST_F(ReserveOrderDetailTest, TheSalonMapFilmAndReviewButtonsOpenTheirScreens) {
    // A 3004 voucher with a film entry makes the film button available in the lower panel.
    open(orderAnswer({{"coupon", Json::array({coupon(3004, "T1-P1", 1)})},
                      {"ordermovieinfos", Json::array({{{"movienum", "M9"}, {"moviename", "星际"}}})}}),
         refusal());

    // The buttons sit at the page's end, so it is scrolled before each tap.
    scrollToEnd();
    driver->tap(detail->partnerDetailBtn);
    advance(0.5);
    // The salon button opens the hair screen with contractpartnerid 5001 from the booking answer.
    EXPECT_EQ(driver->topScreen<PartnerHairDetailsViewController>()->partnerId(), 5001);
    navigation->popToViewController(detail, false);

    scrollToEnd();
    driver->tap(By::text("地图"));
    advance(0.5);
    auto map = driver->topScreen<PartnerMapViewController>();
    // The map opens in map mode with one merchant and nothing more to load.
    EXPECT_FALSE(map->listMode);
    EXPECT_FALSE(map->hasMore);
    ASSERT_EQ(map->partners.size(), 1u);
    auto store = std::any_cast<std::shared_ptr<PartnerDetail>>(map->partners[0]);
    EXPECT_EQ(store->partnerId, "1001");
    EXPECT_EQ(store->partnerName, "蜀香源火锅(二七广场店)");
    EXPECT_DOUBLE_EQ(store->latitude, 34.7641);
    navigation->popToViewController(detail, false);

    scrollToEnd();
    driver->tap(By::text("影片详情"));
    advance(0.5);
    auto film = driver->topScreen<MovieDetailViewController>();
    ASSERT_TRUE(film->info);
    // The film entry's moviename reaches the film screen as moviesname.
    EXPECT_EQ(film->info->movienum, "M9");
    EXPECT_EQ(film->info->moviesname, "星际");
    navigation->popToViewController(detail, false);

    scrollToEnd();
    driver->tap(By::text("点评"));
    advance(0.5);
    // The review screen is presented, not pushed.
    EXPECT_TRUE(std::dynamic_pointer_cast<PreCommentViewController>(navigation->presentedViewController()));
}

TEST_F(ReserveOrderDetailTest, AReviewWrittenFromTheBookingNamesItsSalonAndItsService) {
    open(orderAnswer({{"partnerid", 5001}, {"partnername", "丝域美发"}, {"productname", "精剪造型"}}), refusal());
    scrollToEnd();
    driver->tap(By::text("点评"));
    advance(0.5);
    ASSERT_TRUE(std::dynamic_pointer_cast<PreCommentViewController>(navigation->presentedViewController()));
    // The AddComment answer is queued before sending, so the post completes within the test.
    server.answerJson("AddComment", Json{{"result", "1"}, {"commentid", "9"}});
    driver->type(By::outlet("commentTextView"), "剪得很精神");
    driver->tap(By::text("发表"));
    ASSERT_TRUE(server.waitForRequest("AddComment"));
    const Json sent = server.lastRequest("AddComment")->reqJson.value_or(Json::object());
    // All four fields go out as strings, including the numeric ids.
    EXPECT_EQ(sent["partnerid"], "5001");
    EXPECT_EQ(sent["partnername"], "丝域美发");
    EXPECT_EQ(sent["productid"], "2001");
    EXPECT_EQ(sent["productname"], "精剪造型");
    // Letting answers settle and time pass finishes the post before teardown.
    settleAnswers();
    advance(1);
}

TEST_F(ReserveOrderDetailTest, AReviewNamesTheBookedSalonWhereTheServiceBelongsToAnotherMerchant) {
    // The order answer names the service's merchant; the booking its salon, 5001.
    open(orderAnswer({{"partnerid", 1001}, {"partnername", "名剪总店"}, {"productname", "精剪造型"}}), refusal());
    scrollToEnd();
    driver->tap(By::text("点评"));
    advance(0.5);
    auto review = std::dynamic_pointer_cast<PreCommentViewController>(navigation->presentedViewController());
    ASSERT_TRUE(review);
    // The partner id and name come from the booking, from contractpartnerid and the list record's
    // partnername; only productId comes from the order answer.
    EXPECT_EQ(review->partnerId, 5001);
    EXPECT_EQ(review->partnerName, std::optional<std::string>("丝域美发"));
    EXPECT_EQ(review->productId, 2001);
}

TEST_F(ReserveOrderDetailTest, WithoutAProductAnswerTheMapGetsAnEmptyMerchant) {
    // The product request is refused too, so the merchant handed to the map has id "0" and no
    // name.
    open(orderAnswer(), refusal(), refusal());
    scrollToEnd();
    driver->tap(By::text("地图"));
    advance(0.5);
    auto map = driver->topScreen<PartnerMapViewController>();
    ASSERT_EQ(map->partners.size(), 1u);
    auto store = std::any_cast<std::shared_ptr<PartnerDetail>>(map->partners[0]);
    EXPECT_EQ(store->partnerId, "0");
    EXPECT_FALSE(store->partnerName);
}

TEST_F(ReserveOrderDetailTest, BackReturnsToADealDetailFurtherDownElseOneScreen) {
    // The deal screen requests its product when it shows, so an answer is queued for it.
    server.answerJson("GetProductDetail", dealAnswer());
    auto deal = std::make_shared<GroupPurchaseDetailViewController>();
    auto between = std::make_shared<BaseViewController>();
    open(orderAnswer(), refusal());
    // The stack is root, deal, an unrelated screen, then detail; back skips the unrelated screen
    // to reach the deal.
    navigation->setViewControllers({navigation->viewControllers()[0], deal, between, detail}, false);
    pump();
    driver->tap(By::path("返回"));
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), deal);
    settle();

    // Without a deal screen below it, back pops only the detail.
    navigation->setViewControllers({navigation->viewControllers()[0], between, detail}, false);
    pump();
    driver->tap(By::path("返回"));
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), between);
}

}  // namespace
