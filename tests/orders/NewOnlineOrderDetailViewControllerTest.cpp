#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "aroundme/PartnerMapViewController.h"
#include "cinema/CinemaViewController.h"
#include "cinema/MovieDetailViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/MoviesPartnerList.h"
#include "model/PartnerDetail.h"
#include "model/PosterInfoList.h"
#include "model/RecordText.h"
#include "orders/NewOnlineOrderDetailViewController.h"
#include "orders/OnLineOrederTableViewCell.h"
#include "orders/OrderDetailTest.h"
#include "platform/kits/ProgressOverlay.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "platform/ui/LayerShadow.h"
#include "reviews/PreCommentViewController.h"
#include "service/LocalCalendar.h"
#include "shell/RatingView.h"

using namespace platform;
using namespace quorvi;

namespace {

class NewOnlineOrderDetailViewControllerTest : public OrderDetailTest {
  protected:
    // What the paid-order list sets: the order id and its picture, nothing else.
    std::shared_ptr<NewOnlineOrderDetailViewController> fromList(const Json& order) {
        // Only the order is scripted; the product request that may follow depends on the order's
        // answer.
        server.answerJson("GetOrderDetail", order);
        auto screen = std::make_shared<NewOnlineOrderDetailViewController>();
        screen->orderId = std::string("501");
        screen->iconUrl = std::string("http://img.test/list.png");
        open(screen);
        return screen;
    }
    // What the purchase-success screen sets.
    std::shared_ptr<NewOnlineOrderDetailViewController> fromSuccess(const Json& order, bool online = true) {
        server.answerJson("GetOrderDetail", order);
        server.answerJson("GetProductDetail", dealAnswer());
        auto screen = std::make_shared<NewOnlineOrderDetailViewController>();
        screen->orderId = std::string("501");
        screen->productId = 2001;
        screen->isOnlinePay = online;
        open(screen);
        return screen;
    }
    // Reads only visible voucher cells, so rows scrolled out of view are not counted.
    std::vector<std::string> rowNumbers(NewOnlineOrderDetailViewController& screen) {
        std::vector<std::string> numbers;
        for (const auto& cell : screen.listTableView->visibleCells())
            if (auto row = std::dynamic_pointer_cast<OnLineOrederTableViewCell>(cell))
                numbers.push_back(row->numLabel->text());
        return numbers;
    }
    static double bottom(const View& view) { return view.frame().origin.y + view.frame().height(); }
};

TEST_F(NewOnlineOrderDetailViewControllerTest, TheOrderAndItsProductAreAskedForAndShown) {
    server.hold("GetOrderDetail");
    server.answerJson("GetProductDetail", dealAnswer());
    auto screen = std::make_shared<NewOnlineOrderDetailViewController>();
    screen->orderId = std::string("501");
    screen->productId = 2001;
    screen->isOnlinePay = true;
    show(screen);
    waitForRequests("GetOrderDetail");
    waitForRequests("GetProductDetail");
    // Until the order answers, the content is hidden and the overlay shows "加载中...".
    EXPECT_TRUE(screen->scrollView->isHidden()) << "nothing to show before the order";
    EXPECT_EQ(LayerShadow::of(*screen->noticeView),
              (LayerShadow{.color = Color::gray(), .offset = {0, 0}, .opacity = 0.7, .radius = 2}))
        << "the notice panel casts a gray shadow";
    ASSERT_TRUE(screen->hud());
    EXPECT_EQ(screen->hud()->labelText(), "加载中...");
    // The product request goes out in parallel, carrying the location as six-decimal strings.
    EXPECT_EQ(lastParameters("GetOrderDetail"), (Json{{"customerid", "10001"}, {"orderid", "501"}}));
    EXPECT_EQ(lastParameters("GetProductDetail"),
              (Json{{"productid", "2001"}, {"longitude", "116.374200"}, {"latitude", "39.907400"}}));

    server.respondJson(indexOf("GetOrderDetail"),
                       orderAnswer(Json::array({voucher("88812345-6789", 3001, 1, 198)})));
    settleAnswers();
    pump();
    EXPECT_FALSE(screen->scrollView->isHidden());
    EXPECT_EQ(screen->orderidLabel->text(), "501");
    EXPECT_EQ(screen->orderTimeLabel->text(), "2026-12-10 12:30:00")
        << "no date from the opener: the order's own";
    EXPECT_EQ(screen->productNameLabel->text(), "【蜀香源火锅】4人火锅套餐");
    EXPECT_EQ(screen->priceLabel->text(), "198.00");
    EXPECT_EQ(screen->validityTermLabel->text(), "2027-03-01");
    EXPECT_EQ(screen->placeOrderTimeLabel->text(), "2026-12-10 12:30:00");
    EXPECT_EQ(screen->payTimeLabel->text(), "2026-12-10 12:31:05");
    EXPECT_EQ(screen->payModeLabel->text(), "线上支付");
    EXPECT_EQ(screen->orderDigest->text(), "牛油锅底1份、毛肚1份。");
    EXPECT_EQ(screen->imageView->imageURL(), "http://img.test/m.png")
        << "the order's picture, not the opener's";
    // The voucher code splits at the hyphen: the part before it is the number row and the part
    // after is the password.
    EXPECT_EQ(rowNumbers(*screen), std::vector<std::string>{"劵号:88812345"});
    EXPECT_TRUE(shows("密码:6789"));
    EXPECT_TRUE(shows("未使用"));
    // The stars show 4 whatever the answer holds.
    EXPECT_EQ(screen->totalRating->rating(), 4.0f) << "fixed stars";
    ASSERT_TRUE(screen->detailInfo);
    EXPECT_EQ(screen->detailInfo->nearestParterId, 1001);
}

// The table is 44 per row and stops growing at four rows: 0 vouchers → 44 with one blank row, 2 →
// 88, 5 → 176 with the fifth scrolled. Each block below is placed from the table's bottom, and the
// content height ends 20 below the background view.
TEST_F(NewOnlineOrderDetailViewControllerTest, TheVoucherTableGrowsToFourRowsAndTheBlocksFollowIt) {
    struct Case {
        const char* name;
        int vouchers;
        double tableHeight;
        int rows;
        const char* price;
    };
    for (const Case& c :
         {Case{"none", 0, 44, 1, "0.00"}, Case{"two", 2, 88, 2, "25.50"}, Case{"five", 5, 176, 5, "25.50"}}) {
        SCOPED_TRACE(c.name);
        Json list = Json::array();
        for (int i = 0; i < c.vouchers; ++i)
            list.push_back(voucher("7000" + std::to_string(i), 3000, 1, 25.5, 7000 + i));
        auto screen = fromList(orderAnswer(list));
        auto& table = *screen->listTableView;
        EXPECT_EQ(table.frame().height(), c.tableHeight);
        EXPECT_EQ(table.numberOfRowsInSection(0), c.rows);
        EXPECT_EQ(screen->noticeView->frame().origin.y, bottom(table) + 5);
        EXPECT_EQ(screen->productDetailView->frame().origin.y, bottom(*screen->noticeView) + 10);
        EXPECT_EQ(screen->bgView->frame().origin.y, bottom(*screen->noticeView));
        EXPECT_EQ(screen->scrollView->contentSize().height, bottom(*screen->bgView) + 20);
        EXPECT_EQ(screen->scrollView->contentSize().width, 320);
        // The price is not summed over vouchers: two and five vouchers both show 25.50, and none
        // shows 0.00.
        EXPECT_EQ(screen->priceLabel->text(), c.price);
        if (c.vouchers == 0) {
            EXPECT_EQ(rowNumbers(*screen), std::vector<std::string>{"劵号:"});
        }
        if (c.vouchers == 5) {
            EXPECT_EQ(rowNumbers(*screen).size(), 4u) << "the fifth scrolls into view";
        }
        navigation->popViewControllerAnimated(false);
    }
    // An answer with no voucher list at all behaves like an empty one.
    Json missing = orderAnswer(Json::array());
    missing.erase("coupon");
    auto screen = fromList(missing);
    EXPECT_EQ(rowNumbers(*screen), std::vector<std::string>{"劵号:"}) << "no voucher list at all";
}

// An online order shows its pay time as given, even when empty. An at-the-shop order shows "到店支付"
// in place of an empty pay time.
TEST_F(NewOnlineOrderDetailViewControllerTest, PayModeAndPayTimeFollowHowTheOrderWasPaid) {
    struct Case {
        const char* name;
        bool online;
        const char* payTime;
        const char* mode;
        const char* shownTime;
    };
    for (const Case& c :
         {Case{"online, paid", true, "2026-12-10 12:31:05", "线上支付", "2026-12-10 12:31:05"},
          Case{"online, no pay time", true, "", "线上支付", ""},
          Case{"at the shop, no pay time", false, "", "到店支付", "到店支付"},
          Case{"at the shop, paid", false, "2026-12-11 18:00:00", "到店支付", "2026-12-11 18:00:00"}}) {
        SCOPED_TRACE(c.name);
        auto screen = fromSuccess(
            orderAnswer(Json::array({voucher("123", 3000, 1)}), Json{{"paytime", c.payTime}}), c.online);
        EXPECT_EQ(screen->payModeLabel->text(), c.mode);
        EXPECT_EQ(screen->payTimeLabel->text(), c.shownTime);
        navigation->popViewControllerAnimated(false);
    }
}

// An order with film info shows the film panel and reports online payment, even when opened as not
// online. Film detail opens the film with its number and name, and the header button opens the
// cinema for the order's merchant.
TEST_F(NewOnlineOrderDetailViewControllerTest, ACinemaOrderShowsItsFilmAndLeadsToTheCinemaAndTheFilm) {
    const Json movies = Json::array({{{"movienum", "M0931"},
                                      {"moviename", "星际远航"},
                                      {"hallname", "3号厅"},
                                      {"seatinfo", "5排7座,5排8座"},
                                      {"playtime", "2026-12-12 19:30"},
                                      {"locktime", "2026-12-10 12:29:00"}}});
    auto screen = fromSuccess(orderAnswer(Json::array({voucher("661234-998877", 3004, 32)}),
                                          Json{{"ordermovieinfos", movies}, {"paytime", ""}}),
                              false);
    EXPECT_EQ(screen->payModeLabel->text(), "线上支付") << "a ticket is paid online";
    EXPECT_FALSE(screen->filmView->isHidden());
    EXPECT_EQ(screen->film_NameLabel->text(), "星际远航");
    EXPECT_EQ(screen->film_HallLabel->text(), "3号厅");
    EXPECT_EQ(screen->film_SeatsLabel->text(), "5排7座,5排8座");
    EXPECT_EQ(screen->film_TimeLabel->text(), "2026-12-12 19:30");
    EXPECT_TRUE(shows("密码:998877"));
    EXPECT_FALSE(shows("已使用")) << "a used ticket shows no state";

    tapScrolled("影片详情", 300);
    auto film = driver->topScreen<MovieDetailViewController>();
    ASSERT_TRUE(film->info);
    EXPECT_EQ(film->info->movienum, "M0931");
    EXPECT_EQ(film->info->moviesname, "星际远航");
    navigation->popViewControllerAnimated(false);

    // Scrolls back to the top so the header button is reachable.
    driver->scroll(By::outlet("scrollView"), Point{0, 0});
    advance(0.5);
    driver->tap(By::identifier("orderProductButton"));
    advance(0.5);
    auto cinema = driver->topScreen<CinemaViewController>();
    ASSERT_TRUE(cinema->partnerInfo);
    EXPECT_EQ(cinema->partnerInfo->partnerid, "1001");
    EXPECT_EQ(cinema->partnerInfo->partnername, "蜀香源火锅(二七广场店)");
    EXPECT_EQ(cinema->partnerInfo->grouppurchase, "1");
    EXPECT_EQ(cinema->partnerInfo->seatselect, "1");
}

// Without film info, the panel is hidden, its labels are blank and there is no film-detail button.
TEST_F(NewOnlineOrderDetailViewControllerTest, ACinemaOrderWithoutFilmFactsHidesTheFilmPanel) {
    auto screen = fromList(orderAnswer(Json::array({voucher("661234-998877", 3004, 1)})));
    EXPECT_TRUE(screen->filmView->isHidden());
    EXPECT_EQ(screen->film_NameLabel->text(), "");
    EXPECT_FALSE(driver->exists(By::text("影片详情")));
}

// A refused and a failed order both leave the content hidden, toast fixed words regardless of the
// notice, remove the overlay and never ask for a product.
TEST_F(NewOnlineOrderDetailViewControllerTest, ARefusedOrFailedOrderLeavesTheScreenEmptyWithAToast) {
    struct Case {
        const char* name;
        HarnessAnswer answer;
        const char* toast;
    };
    for (const Case& c : {Case{"refused", HarnessAnswer::json({{"result", "0"}, {"notice", "订单不存在"}}),
                               "获取订单详情失败"},
                          Case{"network", networkFailure(), "网络不给力！"}}) {
        SCOPED_TRACE(c.name);
        server.answer("GetOrderDetail", c.answer);
        auto screen = std::make_shared<NewOnlineOrderDetailViewController>();
        screen->orderId = std::string("501");
        open(screen);
        EXPECT_TRUE(screen->scrollView->isHidden());
        EXPECT_FALSE(shows("订单不存在")) << "the same words whatever the notice";
        expectToast(c.toast);
        EXPECT_FALSE(screen->hud() && screen->hud()->isShowing()) << "the overlay is gone";
        EXPECT_EQ(requestCount("GetProductDetail"), 0u) << "no order, so no product to ask for";
        navigation->popViewControllerAnimated(false);
    }
}

// Opened without a product id, the screen asks for the order's own product (2007) once the order
// answers. Until that answer, the map button does nothing; afterwards it opens a single-merchant
// map built from the product detail.
TEST_F(NewOnlineOrderDetailViewControllerTest,
       WithoutAProductFromTheOpenerTheOrdersProductIsLoadedAfterTheOrder) {
    server.hold("GetProductDetail");
    auto screen = fromList(orderAnswer(Json::array({voucher("123", 3000, 1)}), Json{{"productid", 2007}}));
    waitForRequests("GetProductDetail");
    EXPECT_EQ(requestCount("GetProductDetail"), 1u);
    EXPECT_EQ(lastParameters("GetProductDetail")["productid"], "2007") << "the order's product, not 0";

    tapScrolled("查看地图", 0);
    EXPECT_EQ(driver->topScreen(), screen) << "no merchant to show on a map yet";

    server.respondJson(indexOf("GetProductDetail"), dealAnswer());
    settleAnswers();
    driver->tap(By::text("查看地图"));
    advance(0.5);
    auto map = driver->topScreen<PartnerMapViewController>();
    EXPECT_FALSE(map->listMode);
    EXPECT_FALSE(map->hasMore);
    ASSERT_EQ(map->partners.size(), 1u);
    auto store = std::any_cast<std::shared_ptr<PartnerDetail>>(map->partners.front());
    EXPECT_EQ(store->partnerId, "1001");
    EXPECT_EQ(store->partnerName, "蜀香源火锅(二七广场店)");
    EXPECT_EQ(store->iconUrl, "http://img.test/m.png");
    EXPECT_EQ(store->address, "德化街58号");
    EXPECT_EQ(store->phoneNumber, "0371-6623 1188");
    EXPECT_EQ(store->longitude, 113.6794);
    EXPECT_EQ(store->latitude, 34.7641);
}

// A preset product record means no product request at all.
TEST_F(NewOnlineOrderDetailViewControllerTest, AnOpenerWithAProductRecordSendsNoProductRequest) {
    server.answerJson("GetOrderDetail", orderAnswer(Json::array({voucher("123", 3000, 1)})));
    auto screen = std::make_shared<NewOnlineOrderDetailViewController>();
    screen->orderId = std::string("501");
    screen->detailInfo = GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(dealAnswer());
    open(screen);
    EXPECT_EQ(requestCount("GetProductDetail"), 0u);
}

// The merchant and description buttons open the order's merchant, 1001. When the order's partnerid
// is 0, the product's merchant, 1077, is used. The product buttons open a coupon for producttype 1
// and a deal without score buying for type 2, from the text button and from the header alike.
TEST_F(NewOnlineOrderDetailViewControllerTest, TheMerchantAndProductButtonsOpenTheOrdersMerchantAndProduct) {
    struct Case {
        const char* name;
        Json changes;
        const char* button;
    };
    // The order's merchant (1001) when it names one; the deal answer itself names none.
    for (const Case& c : {Case{"merchant button", Json::object(), "商家详情"},
                          Case{"description button", Json::object(), "查看详情"}}) {
        SCOPED_TRACE(c.name);
        fromSuccess(orderAnswer(Json::array({voucher("123", 3000, 1)}), c.changes));
        tapScrolled(c.button, 0);
        auto merchant = driver->topScreen<PartnerDetailsViewController>();
        EXPECT_EQ(merchant->partnerId(), 1001);
        EXPECT_EQ(merchant->layoutName(), "PartnerDetailsViewController");
        navigation->popToRootViewControllerAnimated(false);
    }

    server.answerJson("GetProductDetail", dealAnswer(Json{{"partnerid", 1077}}));
    auto screen = std::make_shared<NewOnlineOrderDetailViewController>();
    server.answerJson("GetOrderDetail", orderAnswer(Json::array(), Json{{"partnerid", 0}}));
    screen->orderId = std::string("501");
    screen->productId = 2001;
    open(screen);
    tapScrolled("商家详情", 0);
    EXPECT_EQ(driver->topScreen<PartnerDetailsViewController>()->partnerId(), 1077)
        << "the product's merchant";
    navigation->popToRootViewControllerAnimated(false);

    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        fromSuccess(orderAnswer(Json::array({voucher("123", 3000, 1)}), Json{{"producttype", type}}));
        for (const char* button : {"商品详情", "(header)"}) {
            SCOPED_TRACE(button);
            if (std::string(button) == "商品详情") {
                tapScrolled(button, 0);
            } else {
                driver->tap(By::identifier("orderProductButton"));
                advance(0.5);
            }
            if (type == 1) {
                EXPECT_EQ(driver->topScreen<NewCouponDetailViewController>()->couponId(), 2001);
            } else {
                auto deal = driver->topScreen<GroupPurchaseDetailViewController>();
                EXPECT_EQ(deal->productId(), 2001);
                EXPECT_FALSE(deal->isScoreCanBuy());
            }
            navigation->popViewControllerAnimated(false);
            pump();
        }
        navigation->popToRootViewControllerAnimated(false);
    }
}

// Back skips to a deal screen lower in the stack when there is one; with no deal beneath, it goes
// back one screen.
TEST_F(NewOnlineOrderDetailViewControllerTest, BackReturnsToTheDealTheOrderCameFromElseOneScreen) {
    server.answerJson("GetOrderDetail", orderAnswer(Json::array({voucher("123", 3000, 1)})));
    server.answerJson("GetProductDetail", dealAnswer());
    auto deal = std::make_shared<GroupPurchaseDetailViewController>();
    deal->setProductId(2001);
    show(deal);
    auto between = std::make_shared<BaseViewController>();
    show(between);
    auto screen = std::make_shared<NewOnlineOrderDetailViewController>();
    screen->orderId = std::string("501");
    open(screen);
    driver->tap(By::text("返回"));
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), deal);

    navigation->popToRootViewControllerAnimated(false);
    show(between);
    auto again = std::make_shared<NewOnlineOrderDetailViewController>();
    again->orderId = std::string("501");
    open(again);
    driver->tap(By::text("返回"));
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), between);
}

// The review is presented modally, and its send carries the order's merchant and product ids and
// names as strings.
TEST_F(NewOnlineOrderDetailViewControllerTest, TheReviewButtonPresentsTheShortReview) {
    fromSuccess(orderAnswer(Json::array({voucher("123", 3000, 1)})));
    tapScrolled("我要评价", 300);
    auto review = std::dynamic_pointer_cast<PreCommentViewController>(navigation->presentedViewController());
    ASSERT_TRUE(review);
    pump();
    // The review names the order's merchant and product, so the platform accepts it.
    server.answerJson("AddComment", Json{{"result", "1"}, {"commentid", "9"}});
    review->sendCommentConent();
    ASSERT_TRUE(server.waitForRequest("AddComment"));
    const Json sent = server.lastRequest("AddComment")->reqJson.value_or(Json::object());
    EXPECT_EQ(sent["partnerid"], "1001");
    EXPECT_EQ(sent["partnername"], "蜀香源火锅(二七广场店)");
    EXPECT_EQ(sent["productid"], "2001");
    EXPECT_EQ(sent["productname"], "【蜀香源火锅】4人火锅套餐");
    settleAnswers();
    pump();
}

TEST_F(NewOnlineOrderDetailViewControllerTest, TheOrderTimeIsPaddedWithBlanks) {
    // Turns a local calendar time, given in seconds, into a Date.
    auto at = [](int year, int month, int day, int hour, int minute) {
        const double seconds = LocalCalendar::date(year, month, day, hour, minute);
        return Date{std::chrono::duration_cast<Date::duration>(std::chrono::duration<double>(seconds))};
    };
    // Single-digit month, day, hour and minute are padded with a leading blank, not a zero, so
    // minute 7 prints as " 7"; two-digit fields print unchanged.
    EXPECT_EQ(NewOnlineOrderDetailViewController::getTimeWithNSDate(at(2026, 1, 5, 9, 7)),
              "2026- 1- 5  9: 7");
    EXPECT_EQ(NewOnlineOrderDetailViewController::getTimeWithNSDate(at(2026, 12, 25, 18, 30)),
              "2026-12-25 18:30");

    server.answerJson("GetOrderDetail", orderAnswer(Json::array()));
    auto screen = std::make_shared<NewOnlineOrderDetailViewController>();
    screen->orderId = std::string("501");
    // A begin date set by the opener replaces the order's time in the order-time label, formatted
    // the same way.
    screen->beginDate = at(2026, 3, 4, 8, 0);
    open(screen);
    EXPECT_EQ(screen->orderTimeLabel->text(), "2026- 3- 4  8: 0");
}

}  // namespace
