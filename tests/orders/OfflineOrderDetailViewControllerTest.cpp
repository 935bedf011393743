/*
 * Tests the offline order detail screen against a scripted server. Each test answers or holds the
 * GetOrderDetail and GetProductDetail requests, opens the screen and lets the answers settle. It
 * then checks the labels, the refund badges, the QR picture of the voucher code, the layout of the
 * description block and the screens that the buttons push. The screen asks for the product at once
 * beside the order, keeps its scroll view hidden until a good order arrives, and takes its code
 * and coupon id from the first voucher unless the opener set them. Each test pops what it pushed
 * before opening another screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "aroundme/ProductMapViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "orders/OfflineOrderDetailViewController.h"
#include "orders/OrderDetailTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "shell/QRCodePicture.h"

using namespace platform;
using namespace quorvi;

namespace {

class OfflineOrderDetailViewControllerTest : public OrderDetailTest {
  protected:
    // Scripts both answers before the screen exists and sets the order id 601 and product id 2001
    // that the request checks expect. The caller's hook runs before open, so its values are in
    // place when the screen first loads.
    std::shared_ptr<OfflineOrderDetailViewController> openOrder(
        const Json& order, const std::function<void(OfflineOrderDetailViewController&)>& set = {}) {
        server.answerJson("GetOrderDetail", order);
        server.answerJson("GetProductDetail", dealAnswer());
        auto screen = std::make_shared<OfflineOrderDetailViewController>();
        screen->orderId = std::string("601");
        screen->productId = 2001;
        if (set) set(*screen);
        open(screen);
        return screen;
    }
    // Bottom edge of a view in its parent: a frame at y 373 with height 110 gives 483. Content
    // sizes and the blocks that follow are checked against it.
    static double bottom(const View& view) { return view.frame().origin.y + view.frame().height(); }
};

TEST_F(OfflineOrderDetailViewControllerTest, TheOrderShowsWithTheFirstVouchersCodeAsAQRPicture) {
    // The order answer is held back so the screen can be checked before the order arrives, while
    // the product answer is scripted to come at once.
    server.hold("GetOrderDetail");
    server.answerJson("GetProductDetail", dealAnswer());
    auto screen = std::make_shared<OfflineOrderDetailViewController>();
    screen->orderId = std::string("601");
    screen->productId = 2001;
    screen->detailInfo = nullptr;
    show(screen);
    waitForRequests("GetOrderDetail");
    waitForRequests("GetProductDetail");
    // Nothing is shown until an order has been read.
    EXPECT_TRUE(screen->scrollView->isHidden());
    EXPECT_EQ(lastParameters("GetOrderDetail"), (Json{{"customerid", "10001"}, {"orderid", "601"}}));
    EXPECT_EQ(lastParameters("GetProductDetail"),
              (Json{{"productid", "2001"}, {"longitude", "116.374200"}, {"latitude", "39.907400"}}))
        << "asked at once, beside the order";

    // Releases the held request with two vouchers. Only the first, code 7001234567 with id 7001,
    // should reach the screen.
    server.respondJson(indexOf("GetOrderDetail"),
                       orderAnswer(Json::array({voucher("7001234567", 3000, 1, 0, 7001),
                                                voucher("7001234568", 3000, 1, 0, 7002)})));
    settleAnswers();
    EXPECT_FALSE(screen->scrollView->isHidden());
    EXPECT_EQ(screen->productNameLabel->text(), "【蜀香源火锅】4人火锅套餐");
    EXPECT_EQ(screen->payModeLabel->text(), "到店支付");
    EXPECT_EQ(screen->orderStateLabel->text(), "【支付成功】");
    EXPECT_EQ(screen->expiredTimeLabel->text(), "2027-03-01过期");
    EXPECT_EQ(screen->partnerDescriptionLabel->text(), "牛油锅底1份、毛肚1份。");
    EXPECT_EQ(screen->passwordLabel->text(), "7001234567");
    EXPECT_EQ(screen->couponId, 7001) << "the first voucher's id is kept";

    auto picture = screen->barCodeImage->image();
    ASSERT_TRUE(picture);
    ASSERT_TRUE(picture->hasPixels()) << "a real bitmap";
    // The bitmap is as wide as the image view's frame, so a fresh picture made at that same width
    // must match it pixel for pixel.
    EXPECT_EQ(picture->size().width, screen->barCodeImage->frame().width());
    auto expected = QRCodePicture::imageOf("7001234567", screen->barCodeImage->frame().width());
    EXPECT_EQ(picture->pixels(), expected->pixels()) << "the picture of the first voucher's code";
    // The order's arrival does not trigger a second product request.
    EXPECT_EQ(requestCount("GetProductDetail"), 1u);
}

TEST_F(OfflineOrderDetailViewControllerTest, TheStateAndRefundBadgesFollowTheOrder) {
    // Each row gives the orderstatus sent, the state text expected and the two refund flags. The
    // flags are sent as 1 or 0, and each one picks both a label text and a badge image.
    struct Case {
        int state;
        const char* text;  // "" : as laid out
        bool refund;
        bool expiredRefund;
    };
    // Apart from 0 and 1, the listed states are powers of two. 3 is none of these and gets no text
    // of its own.
    const std::vector<Case> cases = {
        {0, "【非待定】", true, true},   {1, "【正常】", false, false},     {8, "【支付成功】", true, false},
        {64, "【已完成】", false, true}, {256, "【取消订单】", true, true}, {1024, "【已过期】", true, true},
        {2048, "【无效】", true, true},  {4096, "【待支付】", true, true},  {3, "", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        auto screen = openOrder(orderAnswer(Json::array({voucher("123456", 3000, 1)}),
                                            Json{{"orderstatus", c.state},
                                                 {"isrefund", c.refund ? 1 : 0},
                                                 {"isexpiredrefund", c.expiredRefund ? 1 : 0}}));
        EXPECT_EQ(screen->orderStateLabel->text(), c.text);
        EXPECT_EQ(screen->isRefundLabel->text(), c.refund ? "支持无条件退款" : "不支持无条件退款");
        EXPECT_EQ(screen->isRefundImage->image()->name(),
                  c.refund ? "support_any_refund.png" : "not_support_any_refund.png");
        EXPECT_EQ(screen->isExpiredRefundLabel->text(), c.expiredRefund ? "支持过期退款" : "不支持过期退款");
        EXPECT_EQ(screen->isExpiredRefundImage->image()->name(),
                  c.expiredRefund ? "support_any_refund.png" : "not_support_any_refund.png");
        // Pops the screen so the next case opens a fresh one on the same navigation stack.
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(OfflineOrderDetailViewControllerTest, TheOpenersCodeWinsAndWithoutAnyCodeNothingIsDrawn) {
    // The hook sets a code and an id before the order loads, and the order's own voucher must
    // overwrite neither.
    auto given = openOrder(orderAnswer(Json::array({voucher("7001234567", 3000, 1, 0, 7001)})),
                           [](OfflineOrderDetailViewController& screen) {
                               screen.couponCode = std::string("QV-88881111");
                               screen.couponId = 55;
                           });
    EXPECT_EQ(given->passwordLabel->text(), "QV-88881111");
    EXPECT_EQ(given->couponId, 55) << "untouched";
    ASSERT_TRUE(given->barCodeImage->image());
    EXPECT_EQ(given->barCodeImage->image()->pixels(),
              QRCodePicture::imageOf("QV-88881111", given->barCodeImage->frame().width())->pixels());
    navigation->popViewControllerAnimated(false);

    // An empty voucher array and a null voucher field are treated alike: the order still shows,
    // but with no picture, code or id.
    for (const Json& vouchers : {Json::array(), Json(nullptr)}) {
        SCOPED_TRACE(vouchers.dump());
        auto none = openOrder(orderAnswer(vouchers));
        EXPECT_FALSE(none->scrollView->isHidden());
        EXPECT_FALSE(none->barCodeImage->image()) << "no picture";
        EXPECT_EQ(none->passwordLabel->text(), "");
        EXPECT_EQ(none->couponId, 0);
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(OfflineOrderDetailViewControllerTest, TheDescriptionBlockFitsItsTextAndTheButtonsFollow) {
    // An empty detail keeps the label at its laid-out height of 20, so the background is 20 + 7 =
    // 27 and the button block sits at 373.
    auto plain = openOrder(orderAnswer(Json::array(), Json{{"detail", ""}}));
    EXPECT_EQ(plain->partnerDescriptionLabel->frame().height(), 20) << "as laid out";
    EXPECT_EQ(plain->partnerDescriptionBg->frame().height(), 27);
    EXPECT_EQ(plain->bgView->frame().origin.y, 373);
    // The content height is the bottom of the button block plus a 20-point margin.
    EXPECT_EQ(plain->scrollView->contentSize(), (Size{320, bottom(*plain->bgView) + 20}));
    navigation->popViewControllerAnimated(false);

    std::string detail;
    // Twelve repeats of a long sentence force many wrapped lines at the label's 290-point width.
    for (int i = 0; i < 12; ++i) detail += "本店提供免费停车位，节假日通用，每桌限用一张，不与其他优惠同享。";
    auto screen = openOrder(orderAnswer(Json::array(), Json{{"detail", detail}}));
    const double text = screen->partnerDescriptionLabel->frame().height();
    EXPECT_GT(text, 100) << "a dozen lines";
    // The measured text height is rounded up to whole points.
    EXPECT_EQ(text, std::ceil(text)) << "whole points";
    EXPECT_EQ(screen->partnerDescriptionLabel->frame().width(), 290);
    // The background keeps its 7-point pad over the text. The 110-point button block starts right
    // at the background's bottom, so it moves down as the text grows.
    EXPECT_EQ(screen->partnerDescriptionBg->frame().height(), text + 7);
    EXPECT_EQ(screen->bgView->frame().origin.y, bottom(*screen->partnerDescriptionBg));
    EXPECT_EQ(screen->bgView->frame().height(), 110);
    EXPECT_EQ(screen->scrollView->contentSize(), (Size{320, bottom(*screen->bgView) + 20}));

    // The merchant button lies below the long text, so the scroll amount is derived from the
    // button block's bottom.
    tapScrolled("商家详情", bottom(*screen->bgView) - 400);
    EXPECT_EQ(driver->topScreen<PartnerDetailsViewController>()->partnerId(), 1001);
}

TEST_F(OfflineOrderDetailViewControllerTest, TheButtonsOpenTheDealMapTheMerchantAndTheProduct) {
    openOrder(orderAnswer(Json::array({voucher("123456", 3000, 1)})));
    tapScrolled("查看地图", 100);
    auto map = driver->topScreen<ProductMapViewController>();
    // The map screen is pushed without any parameters set.
    EXPECT_TRUE(map->params.is_null()) << "made with nothing set";
    navigation->popViewControllerAnimated(false);

    tapScrolled("商家详情", 100);
    EXPECT_EQ(driver->topScreen<PartnerDetailsViewController>()->partnerId(), 1001);
    navigation->popViewControllerAnimated(false);

    tapScrolled("商品详情", 100);
    EXPECT_EQ(driver->topScreen<GroupPurchaseDetailViewController>()->productId(), 2001);
    navigation->popToRootViewControllerAnimated(false);

    // producttype 1 makes the product button open the coupon detail for the order's productid,
    // 3005, instead of the group purchase detail.
    openOrder(orderAnswer(Json::array(), Json{{"producttype", 1}, {"productid", 3005}}));
    tapScrolled("商品详情", 100);
    EXPECT_EQ(driver->topScreen<NewCouponDetailViewController>()->couponId(), 3005);
}

TEST_F(OfflineOrderDetailViewControllerTest, ARefusedOrderLeavesTheScreenEmptyAndWithoutAProductIdTheOrdersIsAsked) {
    // A result of "0" marks a refused order.
    server.answerJson("GetOrderDetail", Json{{"result", "0"}, {"notice", "no"}});
    auto refused = std::make_shared<OfflineOrderDetailViewController>();
    refused->orderId = std::string("601");
    open(refused);
    EXPECT_TRUE(refused->scrollView->isHidden());
    // No product id was set and the order was refused, so no product request goes out at all.
    EXPECT_EQ(requestCount("GetProductDetail"), 0u);
    expectToast("获取订单详情失败");
    navigation->popViewControllerAnimated(false);

    // Without a product id from the opener, the product request waits for the order and uses its
    // productid, 2007 here.
    server.answerJson("GetOrderDetail", orderAnswer(Json::array(), Json{{"productid", 2007}}));
    auto screen = std::make_shared<OfflineOrderDetailViewController>();
    screen->orderId = std::string("601");
    open(screen);
    waitForRequests("GetProductDetail");
    EXPECT_EQ(lastParameters("GetProductDetail")["productid"], "2007");
}

}  // namespace
