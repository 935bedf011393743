/*
 * Drives the merchant detail page against scripted answers for its record, its product list and,
 * with a login, its favourite state. It then reads the table, buttons, popups and pushed screens.
 * Record and detailAnswer build the record from counts of deals (type 2), coupons (type 1),
 * reviews and nearby items. open scripts both answers, and openScripted pushes merchant 1001 and
 * waits for its requests. The product list fails by default, so the rows come from the record's
 * own products. An answered list supplies the rows instead, keeping the record's entry where an id
 * matches.
 */
#include <gtest/gtest.h>

#include "account/LoginViewController.h"
#include "aroundme/PartnerMapViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "merchants/MerchantTest.h"
#include "merchants/PartnerDetailsViewController.h"
#include "merchants/PartnerHeaderCell.h"
#include "merchants/TradeDetailViewController.h"
#include "model/LoginInfo.h"
#include "model/PartnerDetail.h"
#include "model/PartnerInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/kits/ChatKit.h"
#include "platform/kits/MessageComposeViewController.h"
#include "platform/kits/ShareKit.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "reviews/CommentViewController.h"
#include "reviews/PreCommentViewController.h"
#include "shell/GroupPurchaseTableViewCell.h"
#include "shell/PartnerDetailCell.h"

using namespace platform;
using namespace quorvi;

namespace {

using P = PartnerDetailsViewController;

// A merchant record as "GetPartnerDetail" answers it.
struct Record {
    // The defaults give an address, a phone with digits, three deals, two coupons, two reviews
    // over twelve counted comments, two nearby items, and category 1, which shows the group dinner
    // button.
    bool address = true;
    std::string phone = "0371-66231188";
    int deals = 3;
    int coupons = 2;
    int reviews = 2;
    int commentNumber = 12;
    int nearby = 2;
    int category = 1;
    int groupId = 0;
};

// Deal ids run from 2001 and coupon ids from 3001, both as numbers. Nearby product ids run from
// 3101 and are strings, and each review gets its own addtime.
Json detailAnswer(const Record& r) {
    Json answer = {{"result", "1"},
                   {"partnerid", "1001"},
                   {"partnername", "蜀香源火锅"},
                   {"phone", r.phone},
                   {"category", std::to_string(r.category)},
                   {"groupid", r.groupId},
                   {"description", "川味火锅"},
                   {"others", "营业时间：10:00-22:00；人均：86元"},
                   {"partnershow", "http://m.quorvi.test/Partner/1001.html"},
                   {"partnerscore", {{"commentnum", r.commentNumber}, {"goodcommentnum", 70}, {"likednum", 512}}}};
    // Without an address the key is left out altogether.
    if (r.address) answer["address"] = "德化街58号";
    Json products = Json::array();
    for (int i = 0; i < r.deals; ++i)
        products.push_back({{"productid", 2001 + i}, {"producttype", "2"}, {"productname", "团购" + std::to_string(i)}});
    for (int i = 0; i < r.coupons; ++i)
        products.push_back({{"productid", 3001 + i}, {"producttype", "1"}, {"productname", "优惠" + std::to_string(i)}});
    answer["product"] = products;
    Json comments = Json::array();
    for (int i = 0; i < r.reviews; ++i)
        comments.push_back({{"nickname", "食客" + std::to_string(i)},
                            {"content", "好吃"},
                            {"addtime", "2026-12-0" + std::to_string(i + 1) + " 10:00:00"}});
    answer["comment"] = comments;
    Json nearby = Json::array();
    for (int i = 0; i < r.nearby; ++i)
        nearby.push_back({{"title", "周边" + std::to_string(i)}, {"productid", std::to_string(3101 + i)}});
    answer["recentproductlist"] = nearby;
    return answer;
}

// A product-list answer holding one product per (id, type) pair, each named 商品 followed by its id.
Json productsAnswer(const std::vector<std::pair<int, int>>& idsAndTypes) {
    Json products = Json::array();
    for (const auto& [id, type] : idsAndTypes)
        products.push_back({{"productid", id}, {"producttype", type}, {"productname", "商品" + std::to_string(id)}});
    return {{"result", "1"}, {"products", products}};
}

class PartnerDetailsViewControllerTest : public MerchantTest {
  protected:
    void TearDown() override {
        // The composer's static state, such as setCanSendText(false), is cleared before the base
        // tear-down so that it does not carry into the next test.
        MessageComposeViewController::reset();
        MerchantTest::TearDown();
    }

    // The page pushed for merchant 1001 with both answers scripted; waits for both.
    std::shared_ptr<P> open(const Record& record = {}, const HarnessAnswer& products =
                                                           HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt}) {
        server.answerJson(P::kDetailAction, detailAnswer(record));
        server.answer(P::kProductsAction, products);
        return openScripted();
    }
    std::shared_ptr<P> openScripted() {
        const size_t before = server.requestCount();
        page = std::make_shared<P>();
        page->setPartnerId(1001);
        show(page);
        // The favourite-state request is sent only with a login, which makes three requests
        // instead of two.
        EXPECT_TRUE(server.waitForRequests(before + (LoginSession::loginInfo() ? 3 : 2)));
        settleAnswers();
        advance(0.5);
        return page;
    }
    void logIn(int customerId = 7) {
        auto login = LoginInfo::initWithDic(Json{{"customerid", customerId}, {"customerlevel", 2}});
        login->phonenum = "13800138000";
        LoginSession::setLoginInfo(login);
    }
    // The texts of the rows of a section, "" for rows without text.
    std::vector<std::string> rowTexts(int section) {
        std::vector<std::string> texts;
        auto& table = *page->tableView;
        for (int row = 0; row < table.numberOfRowsInSection(section); ++row) {
            auto cell = page->cellForRowAtIndexPath(table, IndexPath{section, row});
            // Rows of any other cell type give "".
            auto detail = std::dynamic_pointer_cast<PartnerDetailCell>(cell);
            texts.push_back(detail ? detail->showLabel->text() : "");
        }
        return texts;
    }
    std::vector<int> rowCounts() {
        std::vector<int> counts;
        for (int s = 0; s < page->tableView->numberOfSections(); ++s)
            counts.push_back(page->tableView->numberOfRowsInSection(s));
        return counts;
    }
    double height(int section, int row) { return page->tableView->rectForRowAtIndexPath({section, row}).height(); }
    void tapRow(int section, int row) {
        // Scrolled to the top first so that the driver can choose a row lying below the visible
        // part of the table.
        page->tableView->scrollToRowAtIndexPath({section, row}, TableViewScrollPosition::Top, false);
        driver->chooseRow(IndexPath{section, row});
        advance(0.5);
    }
    bool toastShows(const std::string& text) {
        // Toasts appear in the driver's screen text as the word toast followed by the quoted text.
        return driver->screenText().find("toast \"" + text + "\"") != std::string::npos;
    }
    std::shared_ptr<AlertView> topAlert() {
        auto shown = PopupRegistry::shown();
        // Only the newest popup counts. The result is null when that popup is of another kind, so
        // an alert lying under a sheet is not found.
        return shown.empty() ? nullptr : std::dynamic_pointer_cast<AlertView>(shown.back());
    }
    std::shared_ptr<ActionSheet> topSheet() {
        auto shown = PopupRegistry::shown();
        return shown.empty() ? nullptr : std::dynamic_pointer_cast<ActionSheet>(shown.back());
    }

    std::shared_ptr<P> page;
};

TEST_F(PartnerDetailsViewControllerTest, BothLoadsInEitherOrderMergeTheProductsByType) {
    // Types 0 and 1 are coupons, every other type a deal.
    const Json products = productsAnswer({{501, 2}, {502, 0}, {503, 4}, {504, 1}, {505, 3}});
    for (const bool productsFirst : {false, true}) {
        SCOPED_TRACE(productsFirst ? "products first" : "record first");
        // Both answers are held, so the test decides which one lands first.
        server.hold(P::kDetailAction);
        server.hold(P::kProductsAction);
        // Counted per action: the coupon screen of the last round may still be sending its own.
        const size_t details = requestCount(P::kDetailAction), lists = requestCount(P::kProductsAction);
        page = std::make_shared<P>();
        page->setPartnerId(1001);
        show(page);
        ASSERT_TRUE(pumpUntil([&] {
            return requestCount(P::kDetailAction) > details && requestCount(P::kProductsAction) > lists;
        }));
        // The table stays hidden until the answers have arrived.
        EXPECT_TRUE(page->tableView->isHidden());
        const size_t detail = server.lastRequest(P::kDetailAction)->index;
        const size_t list = server.lastRequest(P::kProductsAction)->index;
        if (productsFirst) {
            server.respondJson(list, products);
            // Waits until the first answer is applied before releasing the second, so the page
            // really receives them in the order under test.
            ASSERT_TRUE(pumpUntil([&] { return page->productArray.has_value(); }));
            server.respondJson(detail, detailAnswer({}));
        } else {
            server.respondJson(detail, detailAnswer({}));
            ASSERT_TRUE(pumpUntil([&] { return page->partnerDetail != nullptr; }));
            server.respondJson(list, products);
        }
        settleAnswers();
        EXPECT_FALSE(page->tableView->isHidden());
        ASSERT_EQ(page->tableView->numberOfSections(), 8);
        EXPECT_EQ(page->tableView->numberOfRowsInSection(2), 3);  // 501, 503, 505
        EXPECT_EQ(page->tableView->numberOfRowsInSection(3), 2);  // 502, 504
        // Row 1 of the coupon section is 504, the second coupon in list order.
        tapRow(3, 1);
        auto coupon = driver->topScreen<NewCouponDetailViewController>();
        ASSERT_TRUE(coupon);
        EXPECT_EQ(coupon->couponId(), 504);
        navigation->popToRootViewControllerAnimated(false);
        server.stopHolding(P::kDetailAction);
        server.stopHolding(P::kProductsAction);
    }
    // Logged out, with no position given: the current one is sent.
    EXPECT_EQ(lastParameters(P::kDetailAction), (Json{{"msisdn", ""},
                                                      {"imei", "device-1"},
                                                      {"partnerid", "1001"},
                                                      {"longitude", "116.374200"},
                                                      {"latitude", "39.907400"}}));
    // Without a login, the customer level and id go as "0", and the list asks for the first page
    // of four.
    EXPECT_EQ(lastParameters(P::kProductsAction), (Json{{"partnerid", "1001"},
                                                        {"customerlevel", "0"},
                                                        {"customerid", "0"},
                                                        {"pagesize", "4"},
                                                        {"pageindex", "1"}}));
    // Logged out, the page never asks for its favourite state.
    EXPECT_EQ(requestCount(P::kFavoriteStateAction), 0u);
}

TEST_F(PartnerDetailsViewControllerTest, AnOpenerWithOnlyOneCoordinateGetsTheCurrentPosition) {
    server.answerJson(P::kDetailAction, detailAnswer({}));
    page = std::make_shared<P>();
    page->setPartnerId(1001);
    // A zero longitude with a set latitude counts as no position, so the current latitude
    // 39.907400 is sent instead of 34.76.
    page->setLongitude(0);
    page->setLatitude(34.76);
    show(page);
    ASSERT_TRUE(pumpUntil([&] { return requestCount(P::kDetailAction) == 1; }));
    EXPECT_EQ(lastParameters(P::kDetailAction)["latitude"], "39.907400");

    page = std::make_shared<P>();
    page->setPartnerId(1002);
    // With both coordinates set, the opener's position is sent, printed to six decimals.
    page->setLongitude(113.68);
    page->setLatitude(34.76);
    show(page);
    ASSERT_TRUE(pumpUntil([&] { return requestCount(P::kDetailAction) == 2; }));
    EXPECT_EQ(lastParameters(P::kDetailAction)["longitude"], "113.680000");
}

TEST_F(PartnerDetailsViewControllerTest, SectionsFollowTheRecord) {
    struct Case {
        const char* name;
        Record record;
        std::vector<std::string> contacts;
        std::vector<std::string> stores;
        std::vector<int> rows;
        double reviewHeight;
        std::vector<std::string> more;
    };
    // Row counts are per section: header, contacts, deals, coupons, store, an empty section, the
    // newest review, and the more rows. In the first case the contacts are the address, the phone
    // and the 本店团购 title. The more rows are 查看更多评论, the 周边商户 title and two nearby items. 点击查看更多
    // appears with five offers, but not with four or none.
    const Case cases[] = {
        {"deals, coupons, reviews and nearby items",
         Record{},
         {"德化街58号", "0371-66231188", "本店团购"},
         {"点击查看更多", "门店信息", "用户点评"},
         {1, 3, 3, 2, 3, 0, 1, 4},
         51.4131,
         {"查看更多评论", "周边商户", "周边0", "周边1"}},
        {"four offers, no address, no reviews",
         Record{.address = false, .deals = 2, .coupons = 2, .reviews = 0, .nearby = 1},
         {"0371-66231188", "本店团购"},
         {"门店信息"},
         {1, 2, 2, 2, 1, 0, 1, 2},
         0,
         {"周边商户", "周边0"}},
        {"nothing to offer, a phone without digits, reviews but no comment count",
         Record{.phone = "暂无", .deals = 0, .coupons = 0, .reviews = 1, .commentNumber = 0, .nearby = 0},
         {"德化街58号"},
         {"门店信息", "用户点评"},
         {1, 1, 0, 0, 2, 0, 0, 1},
         -1,
         {"查看更多评论"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.record);
        EXPECT_EQ(rowCounts(), c.rows);
        EXPECT_EQ(rowTexts(1), c.contacts);
        EXPECT_EQ(rowTexts(4), c.stores);
        EXPECT_EQ(rowTexts(7), c.more);
        // The header row is 115 high, a deal row 100 and a coupon row 85.
        EXPECT_EQ(height(0, 0), 115);
        if (c.rows[2] > 0) {
            EXPECT_EQ(height(2, 0), 100);
        }
        if (c.rows[3] > 0) {
            EXPECT_EQ(height(3, 0), 85);
        }
        if (c.reviewHeight >= 0) {
            // As tall as the review cell draws the newest review.
            EXPECT_NEAR(height(6, 0), c.reviewHeight, 0.001);
            EXPECT_EQ(page->cellForRowAtIndexPath(*page->tableView, {6, 0})->isHidden(), c.reviewHeight == 0);
        }
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(PartnerDetailsViewControllerTest, TheGroupDinnerButtonAndTheRatingRowFollowTheRecord) {
    open();  // category 1, a good-review share of 70 per cent
    EXPECT_FALSE(page->groupDinnerbtn->isHidden());
    // Category 1 shows the group dinner button and puts the review button at x 105. With category
    // 2 the group dinner button is hidden and the review button sits at 141.
    EXPECT_EQ(page->commentbtn->frame(), (Rect{105, 3, 38, 39}));
    auto header = page->partnerHeaderCell.lock();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->partnerNameLabel->text(), "蜀香源火锅");

    open(Record{.category = 2});
    EXPECT_TRUE(page->groupDinnerbtn->isHidden());
    EXPECT_EQ(page->commentbtn->frame(), (Rect{141, 3, 38, 39}));
}

TEST_F(PartnerDetailsViewControllerTest, RefusedAndFailedRecordsLeaveThePageHiddenAndItsButtonsOff) {
    struct Case {
        const char* name;
        HarnessAnswer answer;
        const char* toast;
    };
    const Case cases[] = {
        {"refused", HarnessAnswer::json(Json{{"result", "0"}, {"notice", "商户已下线"}}), "加载失败"},
        {"network", HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt}, "网络不给力！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(P::kDetailAction, c.answer);
        // The product list is refused in both rounds, so each round ends with that notice in an
        // alert over the failed page.
        server.answerJson(P::kProductsAction, Json{{"result", "0"}, {"notice", "暂无商品"}});
        openScripted();
        EXPECT_TRUE(toastShows(c.toast));
        EXPECT_TRUE(page->tableView->isHidden());
        for (const auto& button : {page->shareButton, page->favoritebtn, page->commentbtn, page->mapButton})
            EXPECT_FALSE(button->isEnabled());
        auto alert = topAlert();
        ASSERT_TRUE(alert);  // the refused products
        EXPECT_EQ(alert->title(), "提示");
        EXPECT_EQ(alert->message(), "暂无商品");
        // The alert is dismissed so that the next round's topAlert finds only its own popup.
        alert->tapButtonAtIndex(0);
        advance(0.5);
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(PartnerDetailsViewControllerTest, AReviewSentReloadsTheRecordOnly) {
    logIn();
    // A null info list leaves the favourite button enabled.
    server.answerJson(P::kFavoriteStateAction, Json{{"result", "1"}, {"info", nullptr}});
    open(Record{.reviews = 0});
    EXPECT_EQ(rowTexts(4), (std::vector<std::string>{"点击查看更多", "门店信息"}));
    server.answerJson(P::kDetailAction, detailAnswer(Record{.reviews = 1}));
    // Posting the comment-sent notification asks for the record again, while the product list and
    // the favourite state stay at one request each.
    NotificationCenter::defaultCenter().postNotificationName(P::kCommentSentNotification);
    ASSERT_TRUE(pumpUntil([&] { return requestCount(P::kDetailAction) == 2; }));
    settleAnswers();
    EXPECT_EQ(rowTexts(4), (std::vector<std::string>{"点击查看更多", "门店信息", "用户点评"}));
    EXPECT_EQ(requestCount(P::kProductsAction), 1u);
    EXPECT_EQ(requestCount(P::kFavoriteStateAction), 1u);
}

TEST_F(PartnerDetailsViewControllerTest, TheFavouriteStateCountsOnlyThisMerchantInAnAcceptedAnswer) {
    struct Case {
        const char* name;
        HarnessAnswer answer;
        bool enabled;
    };
    // Wraps the given ids in an accepted answer of merchant records.
    auto listed = [](Json ids) {
        Json info = Json::array();
        for (const auto& id : ids) info.push_back({{"partnerid", id}, {"partnername", "某店"}});
        return HarnessAnswer::json(Json{{"result", "1"}, {"info", info}});
    };
    // The button ends up disabled when an accepted list holds 1001 as a string or as a number,
    // when info is a single record rather than a list, and after a network failure. It stays
    // enabled for another merchant only, an empty or null list, and a refused answer.
    const Case cases[] = {
        {"accepted with this merchant", listed(Json::array({"1003", "1001"})), false},
        {"this merchant as a number", listed(Json::array({1001})), false},
        {"another merchant only", listed(Json::array({"1003"})), true},
        {"an empty list", listed(Json::array()), true},
        {"refused though listing it", HarnessAnswer::json(Json{{"result", "0"}, {"info", Json::array({{{"partnerid", "1001"}}})}}), true},
        {"null info", HarnessAnswer::json(Json{{"result", "1"}, {"info", nullptr}}), true},
        {"one record, not a list", HarnessAnswer::json(Json{{"result", "1"}, {"info", {{"partnerid", "1001"}}}}), false},
        {"network failure", HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt}, false},
    };
    logIn(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(P::kFavoriteStateAction, c.answer);
        open();
        EXPECT_EQ(page->favoritebtn->isEnabled(), c.enabled);
        navigation->popToRootViewControllerAnimated(false);
    }
    // The state request names the merchant under partnerId and asks for the first page of ten.
    EXPECT_EQ(lastParameters(P::kFavoriteStateAction),
              (Json{{"customerid", "7"}, {"partnerId", "1001"}, {"pageindex", "1"}, {"pagesize", "10"}}));
}

TEST_F(PartnerDetailsViewControllerTest, FavouritingNeedsALoginAndRaisesTheLikeCountOnce) {
    open();
    // Logged out, the tap pushes the login screen and sends no favourite request.
    driver->tap(page->favoritebtn);
    advance(0.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginViewController>(driver->topScreen()));
    EXPECT_EQ(requestCount(P::kFavoriteAction), 0u);
    window->rootViewController()->dismissViewControllerAnimated(false);
    navigation->popToRootViewControllerAnimated(false);

    logIn(7);
    server.answerJson(P::kFavoriteStateAction, Json{{"result", "1"}, {"info", nullptr}});
    open();
    ASSERT_TRUE(page->favoritebtn->isEnabled());
    auto header = page->partnerHeaderCell.lock();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->favoriteCountLabel->text(), "512人喜欢");

    // Refused: the notice, the button stays.
    server.answerJson(P::kFavoriteAction, Json{{"result", "0"}, {"notice", "已经喜欢过了"}});
    driver->tap(page->favoritebtn);
    settleAnswers();
    auto alert = topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "已经喜欢过了");
    alert->tapButtonAtIndex(0);
    advance(0.5);
    // A refused favourite leaves the button enabled, so the next tap can try again.
    EXPECT_TRUE(page->favoritebtn->isEnabled());

    // Network trouble: the toast.
    server.answer(P::kFavoriteAction, HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt});
    driver->tap(page->favoritebtn);
    settleAnswers();
    EXPECT_TRUE(toastShows("网络不给力！"));
    advance(3);

    server.answerJson(P::kFavoriteAction, Json{{"result", "1"}, {"notice", "收藏成功"}});
    driver->tap(page->favoritebtn);
    settleAnswers();
    // Only the accepted answer raises the like count from 512 to 513 and disables the button. The
    // two opens account for both record requests, so favouriting fetched nothing again.
    EXPECT_EQ(lastParameters(P::kFavoriteAction),
              (Json{{"customerid", "7"}, {"id", "1001"}, {"type", "1"}, {"optype", "1"}}));
    EXPECT_TRUE(toastShows("你已喜欢该商户"));
    EXPECT_FALSE(page->favoritebtn->isEnabled());
    EXPECT_EQ(page->partnerDetail->likeNumber, 513);
    EXPECT_EQ(page->partnerHeaderCell.lock()->favoriteCountLabel->text(), "513人喜欢");
    EXPECT_EQ(requestCount(P::kDetailAction), 2u);  // the record was not asked again
}

TEST_F(PartnerDetailsViewControllerTest, ThePhoneRowDialsTheEscapedNumberFromItsSheet) {
    // The number contains a space and a plus. It is shown as is in the sheet title and the label,
    // but escaped to %20 and %2B in the tel URL.
    open(Record{.phone = "0371 6623+1188"});
    tapRow(1, 1);
    auto sheet = topSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "电话：0371 6623+1188");
    EXPECT_EQ(page->partnerPhoneLabel->text(), "0371 6623+1188");
    sheet->tapButtonTitled("取消");
    advance(0.5);
    // Cancelling the sheet opens no URL.
    EXPECT_TRUE(Application::sharedApplication().openedURLs().empty());

    tapRow(1, 1);
    ASSERT_TRUE(topSheet());
    topSheet()->tapButtonTitled("拨打电话");
    advance(0.5);
    EXPECT_EQ(Application::sharedApplication().openedURLs(), std::vector<std::string>{"tel://0371%206623%2B1188"});
}

TEST_F(PartnerDetailsViewControllerTest, TheGroupDinnerInvitesByChatOrByTextMessage) {
    open();
    // The chat invite puts the name in brackets, then the address and the phone.
    const std::string chatText = "饭局通知:【蜀香源火锅】德化街58号，电话：0371-66231188。#eTallo推荐#";
    driver->tap(page->groupDinnerbtn);
    auto sheet = topSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "组饭局");
    EXPECT_EQ(sheet->tag(), P::kGroupDinnerSheetTag);
    sheet->tapButtonTitled("微信上组饭局");
    advance(0.5);
    auto sent = ChatKit::shared().sentRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request.text, chatText);

    struct Case {
        MessageComposeResult result;
        const char* alert;  // none for a cancelled message
    };
    // Sent and failed results each end with an alert. A cancelled message dismisses the composer
    // with no alert, which is why that round continues early.
    for (const auto& c : {Case{MessageComposeResult::Sent, "发送成功"}, Case{MessageComposeResult::Failed, "发送失败"},
                          Case{MessageComposeResult::Cancelled, nullptr}}) {
        driver->tap(page->groupDinnerbtn);
        topSheet()->tapButtonTitled("发送短信");
        advance(0.5);
        auto composers = MessageComposeViewController::openComposers();
        ASSERT_EQ(composers.size(), 1u);
        // The text message goes to the merchant's own phone, and its composer is presented on the
        // navigation container.
        EXPECT_EQ(composers[0]->recipients(), std::vector<std::string>{"0371-66231188"});
        EXPECT_EQ(composers[0]->body(), "饭局通知:【蜀香源火锅\n德化街58号电话：0371-66231188。#eTallo推荐#");
        EXPECT_EQ(navigation->presentedViewController(), composers[0]);
        composers[0]->finish(c.result);
        advance(0.5);
        EXPECT_FALSE(navigation->presentedViewController());
        auto alert = topAlert();
        if (!c.alert) {
            EXPECT_FALSE(alert);
            continue;
        }
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), c.alert);
        alert->tapButtonAtIndex(0);
        advance(0.5);
    }

    // Without text messaging, the choice shows a toast and opens no composer. TearDown resets this
    // flag.
    MessageComposeViewController::setCanSendText(false);
    driver->tap(page->groupDinnerbtn);
    topSheet()->tapButtonTitled("发送短信");
    advance(0.2);
    EXPECT_TRUE(toastShows("设备没有短信功能"));
    EXPECT_TRUE(MessageComposeViewController::openComposers().empty());
}

TEST_F(PartnerDetailsViewControllerTest, SharingAndReviewingNeedALogin) {
    open();
    // Logged out, sharing pushes the login screen and opens no share sheet.
    driver->tap(page->shareButton);
    advance(0.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginViewController>(driver->topScreen()));
    EXPECT_TRUE(ShareKit::shared().sheets().empty());
    window->rootViewController()->dismissViewControllerAnimated(false);
    navigation->popToRootViewControllerAnimated(false);

    logIn();
    server.answerJson(P::kFavoriteStateAction, Json{{"result", "1"}, {"info", nullptr}});
    open();
    driver->tap(page->shareButton);
    auto sheets = ShareKit::shared().sheets();
    ASSERT_EQ(sheets.size(), 1u);
    // The share text joins the name, the address, the phone and the record's partnershow link.
    EXPECT_EQ(sheets[0].text,
              "店名:蜀香源火锅,地址:德化街58号,电话0371-66231188 ,详情http://m.quorvi.test/Partner/1001.html");
    EXPECT_EQ(sheets[0].imageName, "icon.png");
    EXPECT_EQ(sheets[0].platforms, (std::vector<SharePlatform>{SharePlatform::MicroBlog, SharePlatform::SecondMicroBlog,
                                                               SharePlatform::ChatSession, SharePlatform::ChatTimeline}));

    driver->tap(page->commentbtn);
    advance(0.5);
    auto writer = driver->topScreen<PreCommentViewController>();
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->partnerId, 1001);
    EXPECT_EQ(writer->partnerName, "蜀香源火锅");
}

TEST_F(PartnerDetailsViewControllerTest, RowsOpenTheirScreens) {
    open();
    struct Case {
        const char* name;
        IndexPath row;
        std::function<void()> check;
    };
    // Row {2, 1} is the second deal, 2002. Row {7, 3} is the second nearby item, because row 0 of
    // that section is 查看更多评论, row 1 the title and row 2 the first item.
    const Case cases[] = {
        {"a deal", {2, 1}, [&] {
             auto deal = driver->topScreen<GroupPurchaseDetailViewController>();
             ASSERT_TRUE(deal);
             EXPECT_EQ(deal->productId(), 2002);
         }},
        {"the address", {1, 0}, [&] {
             auto map = driver->topScreen<PartnerMapViewController>();
             ASSERT_TRUE(map);
             EXPECT_EQ(map->fromType, 3);
             EXPECT_FALSE(map->listMode);
             EXPECT_EQ(map->partners.size(), 1u);
         }},
        {"点击查看更多", {4, 0}, [&] {
             auto trade = driver->topScreen<TradeDetailViewController>();
             ASSERT_TRUE(trade);
             // The description gets the 商户介绍： prefix, and the others text is split at the
             // full-width semicolon into separate lines. The expected second line starts with a
             // space.
             EXPECT_EQ(trade->detailArray,
                       (std::vector<std::string>{"商户介绍：川味火锅", " 营业时间：10:00-22:00", "人均：86元"}));
         }},
        {"门店信息", {4, 1}, [&] { EXPECT_TRUE(driver->topScreen<TradeDetailViewController>()); }},
        {"查看更多评论", {7, 0}, [&] {
             auto reviews = driver->topScreen<CommentViewController>();
             ASSERT_TRUE(reviews);
             EXPECT_EQ(reviews->partnerId, 1001);
             EXPECT_EQ(reviews->partnerName, "蜀香源火锅");
             EXPECT_EQ(reviews->fromType, 1);
         }},
        {"the second nearby item", {7, 3}, [&] {
             auto coupon = driver->topScreen<NewCouponDetailViewController>();
             ASSERT_TRUE(coupon);
             EXPECT_EQ(coupon->couponId(), 3102);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tapRow(c.row.section, c.row.row);
        c.check();
        // The stack pops back to the page rather than to the root, so every case reuses the same
        // loaded page.
        navigation->popToViewController(page, false);
    }
    // Rows that take no touches: the title "本店团购", the rating, the review, "周边商户".
    for (IndexPath row : {IndexPath{1, 2}, IndexPath{4, 2}, IndexPath{6, 0}, IndexPath{7, 1}}) {
        SCOPED_TRACE(row.description());
        // Choosing a row that takes no touches makes the driver throw, and the page stays on top.
        EXPECT_ANY_THROW(tapRow(row.section, row.row));
        EXPECT_EQ(driver->topScreen(), page);
    }
}

TEST_F(PartnerDetailsViewControllerTest, MergedProductsKeepTheRecordsOwnEntryForItsPrices) {
    Json record = detailAnswer({});
    // Only the record's entry for 2001 carries an online price.
    record["product"][0]["onlineprice"] = 36;
    server.answerJson(P::kDetailAction, record);
    server.answerJson(P::kProductsAction, productsAnswer({{2001, 2}, {777, 2}}));
    openScripted();
    // The list supplies both rows. 2001, also found in the record, shows the record's price of 36,
    // while 777, unknown to the record, shows the list's own name.
    ASSERT_EQ(page->tableView->numberOfRowsInSection(2), 2);
    auto known = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
        page->cellForRowAtIndexPath(*page->tableView, IndexPath{2, 0}));
    ASSERT_TRUE(known);
    EXPECT_EQ(known->salePriceLabel->text(), "36");
    auto bare = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
        page->cellForRowAtIndexPath(*page->tableView, IndexPath{2, 1}));
    ASSERT_TRUE(bare);
    EXPECT_NE(bare->nameLabel->text().find("商品777"), std::string::npos) << bare->nameLabel->text();
}


}  // namespace
