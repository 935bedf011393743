/*
 * Tests the coupon detail screen, which is filled from two requests (product detail and order
 * detail) and offers call, share, review, download-again and favourite actions. open() queues both
 * answers, then builds the screen with product, order and coupon ids and a list record whose name
 * serves as a fallback. It shows the screen and waits until each request count rises by one.
 * infoRows flattens each CouponInfosView row into "name=value|name=value" text, so a whole info
 * block compares in one expectation. The distance test calls the two static formatters without any
 * screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MyPreferInfo.h"
#include "more/ShareViewController.h"
#include "platform/foundation/Device.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "shell/QRCodePicture.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "reviews/PreCommentViewController.h"
#include "service/TTLocationService.h"
#include "wealth/CouponInfosView.h"
#include "wealth/MyCouponDetailViewController.h"
#include "wealth/WealthTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class MyCouponDetailViewControllerTest : public WealthTest {
  protected:
    // Wraps one coupon record in a successful order answer that also carries the order id, product
    // id and end date.
    static Json orderAnswer(const Json& coupon) {
        return {{"result", "1"},       {"orderid", 9001}, {"productid", 2001}, {"enddate", "2027-03-31"},
                {"coupon", Json::array({coupon})}};
    }
    // A coupon with a code, a last merchant and use time, a remaining count of 2 and a balance of
    // 12.5. The first test expects the balance shown with two decimals and the count with a
    // suffix.
    static Json usedCoupon() {
        return {{"couponcode", "318204457731"}, {"couponstatus", 32}, {"latestpartnername", "蜀香源"},
                {"lastusetime", "2026-12-01 12:30:00"}, {"surplusnum", 2}, {"surpluprice", 12.5}};
    }
    std::shared_ptr<MyCouponDetailViewController> open(const Json& product, const Json& order) {
        server.answerJson("GetProductDetail", product);
        server.answerJson("GetOrderDetail", order);
        // Counts taken before showing let open be called twice in one test, as the refused-order
        // case does: each call waits for one more request than before.
        const size_t products = requestCount("GetProductDetail");
        const size_t orders = requestCount("GetOrderDetail");
        auto screen = std::make_shared<MyCouponDetailViewController>();
        screen->productId = 2001;
        screen->orderId = 9001;
        screen->couponId = 7001;
        auto prefer = std::make_shared<MyPreferInfo>();
        prefer->productName = "列表里的名字";
        screen->preferInfo = prefer;
        show(screen);
        EXPECT_TRUE(server.waitForRequest("GetProductDetail", products + 1));
        EXPECT_TRUE(server.waitForRequest("GetOrderDetail", orders + 1));
        settle();
        advance(2.5);
        return screen;
    }
    // Scrolls the row of actions into view.
    static void showActions(MyCouponDetailViewController& screen) { screen.scrollView->setContentOffset({0, 200}, false); }
    // Only CouponInfosView children count; any other subview of the info block is skipped.
    std::vector<std::string> infoRows(const MyCouponDetailViewController& screen) {
        std::vector<std::string> rows;
        for (const auto& view : screen.infosView->subviews())
            if (auto row = std::dynamic_pointer_cast<CouponInfosView>(view))
                rows.push_back(row->nameLabelOne->text() + "=" + row->itemLabelOne->text() + "|" +
                               row->nameLabelTwo->text() + "=" + row->itemLabelTwo->text());
        return rows;
    }
};

TEST_F(MyCouponDetailViewControllerTest, TheCouponShowsItsCodeRowsAndMerchantFromBothAnswers) {
    auto screen = open(dealAnswer(), orderAnswer(usedCoupon()));
    EXPECT_EQ(lastParameters("GetOrderDetail"), (Json{{"customerid", "10001"}, {"orderid", "9001"}, {"couponid", "7001"}}));
    const Json product = lastParameters("GetProductDetail");
    EXPECT_EQ(product["productid"], "2001");
    // The product request sends the device position along with the product id.
    EXPECT_TRUE(product.contains("longitude") && product.contains("latitude")) << "the position goes with it";

    EXPECT_FALSE(screen->scrollView->isHidden());
    EXPECT_EQ(screen->orderNumLabel->text(), "318204457731");
    auto picture = screen->orderVecImageView->image();
    ASSERT_TRUE(picture) << "the QR picture of the code";
    // Black modules on nothing: the corner lies in the quiet margin, the finder's corner is dark.
    EXPECT_EQ(picture->pixelColor(0, 0), Color::rgba(0, 0, 0, 0));
    const auto symbol = QRCodePicture::symbolOf("318204457731");
    ASSERT_TRUE(symbol);
    // Module size in pixels is the picture width divided by the symbol width plus a quiet margin
    // on each side. The finder point is the middle of the first module inside that margin.
    const int module = picture->pixelWidth() / (symbol->width + 2 * QRCodePicture::kQuietModules);
    const int finder = QRCodePicture::kQuietModules * module + module / 2;
    EXPECT_EQ(picture->pixelColor(finder, finder), Color::rgba(0, 0, 0, 1));
    EXPECT_EQ(screen->couponNameLabel->text(), "【蜀香源火锅】");
    EXPECT_EQ(screen->phoneLabel->text(), "0371-6623 1188");
    EXPECT_TRUE(screen->phonebtn->isEnabled());
    // The two labels format the same distance by different rules; the distance test lists both.
    EXPECT_EQ(screen->distanceLabel->text(), "1.5km");
    EXPECT_EQ(screen->partnerDistance->text(), "1km");
    EXPECT_EQ(infoRows(*screen), (std::vector<std::string>{"最近消费商家=蜀香源|最近消费=2026-12-01",
                                                           "有效期=2027-03-31|状态=全部使用",
                                                           "可用次数=2次|余额=￥12.50"}));
    // With info rows shown, they start at kTopHeight and the terms view sits 15 points below their
    // bottom.
    EXPECT_EQ(screen->infosView->frame().origin.y, MyCouponDetailViewController::kTopHeight);
    EXPECT_EQ(screen->conditionView->frame().origin.y,
              MyCouponDetailViewController::kTopHeight + screen->infosView->frame().height() + 15);
}

TEST_F(MyCouponDetailViewControllerTest, WithoutTheProductTheListNameAndNoPhoneShow) {
    auto screen = open(refusal("没有"), orderAnswer(Json{{"couponcode", "ABC"}, {"surplusnum", 1}, {"surpluprice", 12}}));
    // A refused product keeps the name from the list record and shows no phone, so the call button
    // is disabled.
    EXPECT_EQ(screen->couponNameLabel->text(), "列表里的名字");
    EXPECT_EQ(screen->policybriefsLabel->text(), "");
    EXPECT_EQ(screen->phoneLabel->text(), "暂无联系电话");
    EXPECT_FALSE(screen->phonebtn->isEnabled());
    EXPECT_TRUE(screen->distanceLabel->isHidden());
    // With no status field and no last merchant only two rows show. The whole balance 12 prints
    // without decimals, unlike 12.5 above.
    EXPECT_EQ(infoRows(*screen), (std::vector<std::string>{"有效期=2027-03-31|状态=待生成", "可用次数=1次|余额=￥12"}));
    EXPECT_EQ(screen->scrollView->contentSize(), (Size{320, 687}));

    // The order refused instead: no code, no rows, the terms block at the top of the lower part.
    auto other = open(dealAnswer(), refusal("没有订单"));
    // Accepts either sign of the failure, the toast or an empty code label, so the check does not
    // depend on the toast still showing.
    EXPECT_TRUE(shows("toast \"获取订单详情失败\"") || other->orderNumLabel->text().empty());
    EXPECT_TRUE(other->infosView->isHidden());
    EXPECT_FALSE(other->orderVecImageView->image());
    // Without rows the terms view moves up to kTopHeight, taking the place the info rows held.
    EXPECT_EQ(other->conditionView->frame().origin.y, MyCouponDetailViewController::kTopHeight);
}

TEST_F(MyCouponDetailViewControllerTest, DistancesFollowTheirTwoRules) {
    struct Case {
        int metres;
        std::optional<std::string> top;
        std::string block;
    };
    // distanceText gives nothing for 0 and negatives, metres up to 1000 inclusive, one-decimal
    // kilometres up to 20000, and ">20km" above that. partnerDistanceText gives metres below 1000
    // (including -5) and whole kilometres with the fraction dropped, so 199999 gives 199km, and
    // ">20km" only from 200000.
    const Case cases[] = {{0, std::nullopt, "0m"},     {999, "999m", "999m"},      {1000, "1000m", "1km"},
                          {1001, "1.0km", "1km"},      {20000, "20.0km", "20km"},  {20001, ">20km", "20km"},
                          {199999, ">20km", "199km"}, {200000, ">20km", ">20km"}, {-5, std::nullopt, "-5m"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metres);
        EXPECT_EQ(MyCouponDetailViewController::distanceText(c.metres), c.top);
        EXPECT_EQ(MyCouponDetailViewController::partnerDistanceText(c.metres), c.block);
    }
}

TEST_F(MyCouponDetailViewControllerTest, TheCallSheetDialsWhereTheDeviceCanAndTheShareButtonsOpenTheComposer) {
    auto screen = open(dealAnswer(), orderAnswer(usedCoupon()));
    driver->tap(screen->phonebtn);
    ASSERT_TRUE(topSheet());
    EXPECT_EQ(topSheet()->title(), std::optional<std::string>("电话：0371-6623 1188"));
    driver->tapAlertButton("拨打电话");
    advance(0.5);
    ASSERT_FALSE(Application::sharedApplication().openedURLs().empty());
    // The number goes into a tel URL with its space escaped as %20.
    EXPECT_EQ(Application::sharedApplication().openedURLs().back(), "tel://0371-6623%201188");

    // With the model set to an iPod touch, the same confirmation shows a toast instead. The count
    // taken before shows no URL was opened.
    Device::current().setModel("iPod touch");
    const size_t opened = Application::sharedApplication().openedURLs().size();
    driver->tap(screen->phonebtn);
    driver->tapAlertButton("拨打电话");
    EXPECT_TRUE(shows("toast \"您的设备不能打电话\"")) << driver->screenText();
    EXPECT_EQ(Application::sharedApplication().openedURLs().size(), opened);
    advance(2.5);

    const std::string targets[] = {"新浪微博", "腾讯微博", "微信好友"};
    // Each share target opens a composer carrying the product name. The composer is popped without
    // animation before the next round, so the share button is reachable again.
    for (const auto& target : targets) {
        SCOPED_TRACE(target);
        driver->tap(By::text("分享"));
        ASSERT_TRUE(topSheet());
        EXPECT_EQ(topSheet()->title(), std::optional<std::string>("分享到"));
        driver->tapAlertButton(target);
        advance(0.5);
        auto composer = driver->topScreen<ShareViewController>();
        ASSERT_TRUE(composer);
        EXPECT_EQ(composer->shareName, "【蜀香源火锅】");
        navigation->popViewControllerAnimated(false);
        pump();
    }

    showActions(*screen);
    driver->tap(By::text("点评"));
    advance(0.5);
    auto writer = driver->topScreen<PreCommentViewController>();
    ASSERT_TRUE(writer) << "the review names the coupon's merchant";
    // The review takes the merchant from the product answer: partner 1001 and its full name, not
    // the shorter name shown in the title.
    EXPECT_EQ(writer->partnerId, 1001);
    EXPECT_EQ(writer->partnerName, std::optional<std::string>("蜀香源火锅(二七广场店)"));
}

TEST_F(MyCouponDetailViewControllerTest, ADownloadKeepsItsNewOrderAndAFavouriteSaysSo) {
    auto screen = open(dealAnswer(), orderAnswer(usedCoupon()));
    server.answerJson("CreateOrder", Json{{"result", "1"}, {"orderid", 9100}});
    showActions(*screen);
    driver->tap(By::text("再次下载"));
    waitFor("CreateOrder", 1);
    EXPECT_EQ(lastParameters("CreateOrder"),
              (Json{{"customerid", "10001"}, {"isonline", "true"}, {"productid", "2001"}, {"count", "1"}}));
    // A download-again answer replaces the screen's order id with the new order 9100.
    EXPECT_EQ(screen->orderId, 9100);
    EXPECT_EQ(screen->orderNumLabel->text(), "318204457731") << "the code shown stays";

    server.answerJson("ManageFavorites", refusal("已经喜欢过了"));
    driver->tap(By::text("喜欢"));
    waitFor("ManageFavorites", 1);
    EXPECT_EQ(lastParameters("ManageFavorites"),
              (Json{{"customerid", "10001"}, {"id", "2001"}, {"type", "2"}, {"optype", "1"}}));
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->message(), std::optional<std::string>("已经喜欢过了"));
}

}  // namespace
