/*
 * Shows one order paid at the shop. viewDidLoad keeps the scroll area hidden, places the content
 * and starts the order request, plus the product request when the opener gave a product id. When
 * the order arrives, configView fills the card, the QR picture, the refund badges and the
 * description. It then calls viewDidLayoutSubviews again, so the description block and the button
 * block beneath it resize and move to fit the text. The product reply only stores detailInfo,
 * which the merchant button passes on together with the order; the screen itself comes from
 * PLATFORM_LAYOUT and is wired to the fields by bindings.
 */
#include "orders/OfflineOrderDetailViewController.h"

#include <algorithm>
#include <cmath>

#include "model/GroupPurchaseDetailInfo.h"
#include "model/OrderDetailInfo.h"
#include "model/SimpleCouponInfo.h"
#include "orders/OrderDetailLayout.h"
#include "orders/OrderDetailLoad.h"
#include "orders/OrderDetailRoutes.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextMeasure.h"
#include "shell/QRCodePicture.h"
#include "shell/ScreenLayout.h"
#include "shell/routes/ProductMapRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Image name and caption for one refund badge.
struct RefundBadge {
    const char* image;
    const char* text;
};

// Both badges in configView go through here, so each image always matches its caption.
RefundBadge refundBadge(bool supported, const char* yes, const char* no) {
    return supported ? RefundBadge{"support_any_refund.png", yes} : RefundBadge{"not_support_any_refund.png", no};
}

}  // namespace

// Each outlet and action name must match a name given in PLATFORM_LAYOUT below; for example, the
// product button is built with "orderDetailButtonAction:".
void OfflineOrderDetailViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using Self = OfflineOrderDetailViewController;
    b.outlet("navBgView", &Self::navBgView)
        .outlet("scrollView", &Self::scrollView)
        .outlet("roundedView", &Self::roundedView)
        .outlet("productNameLabel", &Self::productNameLabel)
        .outlet("payModeLabel", &Self::payModeLabel)
        .outlet("orderStateLabel", &Self::orderStateLabel)
        .outlet("expiredTimeLabel", &Self::expiredTimeLabel)
        .outlet("barCodeImage", &Self::barCodeImage)
        .outlet("passwordLabel", &Self::passwordLabel)
        .outlet("isRefundImage", &Self::isRefundImage)
        .outlet("isRefundLabel", &Self::isRefundLabel)
        .outlet("isExpiredRefundImage", &Self::isExpiredRefundImage)
        .outlet("isExpiredRefundLabel", &Self::isExpiredRefundLabel)
        .outlet("partnerDescriptionBg", &Self::partnerDescriptionBg)
        .outlet("partnerDescriptionLabel", &Self::partnerDescriptionLabel)
        .outlet("bgView", &Self::bgView)
        .outlet("payBgView", &Self::payBgView)
        .outlet("partnerButton", &Self::partnerButton)
        .outlet("orderButton", &Self::orderButton)
        .action<View>("backButtonAction:", &Self::backButtonAction)
        .action("mapButtonAction:", &Self::mapButtonAction)
        .action("partnerInfoButtonAction:", &Self::partnerInfoButtonAction)
        .action("orderDetailButtonAction:", &Self::orderDetailButtonAction);
}

void OfflineOrderDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    roundedView->setCornerRadius(8);
    roundedView->setClipsToBounds(true);
    OrderDetailLayout::stretchInputBackground(*payBgView);
    OrderDetailLayout::roundButton(*partnerButton);
    OrderDetailLayout::roundButton(*orderButton);
    // Until an order arrives the content stays hidden; configView shows it.
    scrollView->setHidden(!orderDetailInfo);
    // Sets the content size from the laid-out frames before any data has come.
    viewDidLayoutSubviews();
    // When productId is 0, the order reply loads the product by the order's own product id, so the
    // product is requested exactly once.
    loadOrderDetail();
    // The product is asked for even when the opener gave one; without an id the order names it.
    if (productId != 0) loadProductDetail(productId);
}

void OfflineOrderDetailViewController::viewDidLayoutSubviews() {
    // With no order, or an empty description, no frames move and only the content size is set.
    const std::string detail = orderDetailInfo ? orderDetailInfo->detail.value_or("") : "";
    if (!detail.empty()) {
        Rect text = partnerDescriptionLabel->frame();
        // Measures the text wrapped at the label's width rounded down, so the measurement never
        // assumes more room than the label has.
        const Size fitted = TextMeasure::boundingSize(detail, partnerDescriptionLabel->font(),
                                                      std::floor(text.width()), LineBreakMode::WordWrap);
        // The height is rounded up and capped at kMostDescriptionHeight; for example, a fitted
        // 31.2 becomes 32.
        text.size.height = std::min(std::ceil(fitted.height), kMostDescriptionHeight);
        partnerDescriptionLabel->setFrame(text);
        Rect background = partnerDescriptionBg->frame();
        // Adds the padding to the text height: 32 becomes 39.
        background.size.height = text.height() + kDescriptionPadding;
        partnerDescriptionBg->setFrame(background);
        Rect lower = bgView->frame();
        // Only bgView moves, to sit under the background: a background at y 346 with height 39
        // puts bgView at 385.
        lower.origin.y = background.origin.y + background.height();
        bgView->setFrame(lower);
    }
    const Rect lower = bgView->frame();
    // The content height is bgView's bottom plus 20: 385 + 110 + 20 = 515, with the width fixed at
    // 320.
    scrollView->setContentSize(Size{kContentWidth, lower.origin.y + lower.height() + 20});
}

// ---- user actions

void OfflineOrderDetailViewController::backButtonAction(View&) {
    OrderDetailRoutes::back(*this);
}

void OfflineOrderDetailViewController::mapButtonAction(Button&) {
    // The route is made with no arguments; if it yields nothing, or there is no navigation
    // controller, the tap does nothing.
    auto map = Route<ProductMapRoute>::make({});
    if (!map) return;
    if (auto navigation = navigationController()) navigation->pushViewController(map, true);
}

void OfflineOrderDetailViewController::partnerInfoButtonAction(Button&) {
    // Logs both partner ids, with 0 for any info that has not arrived yet.
    QLOG("%d, %d", orderDetailInfo ? orderDetailInfo->partnerId : 0, detailInfo ? detailInfo->partnerId : 0);
    OrderDetailRoutes::openMerchant(*this, orderDetailInfo, detailInfo);
}

void OfflineOrderDetailViewController::orderDetailButtonAction(Button&) {
    // Does nothing until the order has arrived.
    if (orderDetailInfo) OrderDetailRoutes::openProduct(*this, *orderDetailInfo);
}

// ---- requests

void OfflineOrderDetailViewController::loadOrderDetail() {
    auto self = sharedAs<OfflineOrderDetailViewController>();
    OrderDetailLoad::loadOrder(*this, orderId, [self](const Json& answer) {
        self->orderDetailInfo = OrderDetailInfo::orderDetailWithdic(answer);
        // An answer that does not parse leaves orderDetailInfo null and the content hidden.
        if (!self->orderDetailInfo) return;
        self->configView();
        // With an opener's product id, viewDidLoad has already asked for the product.
        if (self->productId == 0) self->loadProductDetail(self->orderDetailInfo->productId);
    });
}

void OfflineOrderDetailViewController::loadProductDetail(int productId) {
    auto self = sharedAs<OfflineOrderDetailViewController>();
    OrderDetailLoad::loadProduct(*this, productId, [self](std::shared_ptr<GroupPurchaseDetailInfo> product) {
        // Only stores the product; nothing on screen is refilled from it.
        self->detailInfo = std::move(product);
    });
}

// ---- filling the screen

std::optional<std::string> OfflineOrderDetailViewController::takeVoucherCode() {
    // A non-empty code from the opener wins, and couponId keeps its given value.
    if (couponCode && !couponCode->empty()) return couponCode;
    // Called only from configView after its null check, so orderDetailInfo is set here.
    const auto& vouchers = orderDetailInfo->couponArray;
    // No list, an empty list or a null first voucher gives none, so the QR picture and the code
    // label keep their laid-out contents.
    if (!vouchers || vouchers->empty() || !vouchers->front()) return std::nullopt;
    // Records the first voucher's id as a side effect.
    couponId = vouchers->front()->couponId;
    return vouchers->front()->couponCode;
}

std::optional<std::string> OfflineOrderDetailViewController::orderStateText(int orderState) {
    // Matching is by exact value, so any other number, including a sum of two listed ones, gives
    // none.
    switch (orderState) {
        case 0: return "【非待定】";
        case 1: return "【正常】";
        case 8: return "【支付成功】";
        case 64: return "【已完成】";
        case 256: return "【取消订单】";
        case 1024: return "【已过期】";
        case 2048: return "【无效】";
        case 4096: return "【待支付】";
        default: return std::nullopt;
    }
}

void OfflineOrderDetailViewController::configOrderState() {
    // For a state without text, the label keeps whatever it already showed.
    if (auto text = orderStateText(orderDetailInfo->orderState)) orderStateLabel->setText(*text);
}

void OfflineOrderDetailViewController::configView() {
    if (!orderDetailInfo) return;
    const OrderDetailInfo& order = *orderDetailInfo;
    scrollView->setHidden(false);

    // An empty code is treated like none: no QR picture and no code text.
    if (const std::optional<std::string> code = takeVoucherCode(); code && !code->empty()) {
        // The QR picture is drawn at the image view's width; if it cannot be made, the old image
        // stays, but the code text is still set.
        if (auto picture = QRCodePicture::imageOf(*code, barCodeImage->frame().width()))
            barCodeImage->setImage(picture);
        passwordLabel->setText(*code);
    }

    productNameLabel->setText(order.productName.value_or(""));
    // The pay mode is fixed here, whatever the order says.
    payModeLabel->setText("到店支付");
    configOrderState();
    // A missing end date leaves only the suffix.
    expiredTimeLabel->setText(order.endDate.value_or("") + "过期");

    const RefundBadge refund = refundBadge(order.isRefund, "支持无条件退款", "不支持无条件退款");
    isRefundImage->setImage(Image::named(refund.image));
    isRefundLabel->setText(refund.text);
    const RefundBadge expired = refundBadge(order.isExpiredRefund, "支持过期退款", "不支持过期退款");
    isExpiredRefundImage->setImage(Image::named(expired.image));
    isExpiredRefundLabel->setText(expired.text);

    partnerDescriptionLabel->setText(order.detail.value_or(""));
    // Runs the fit again now that the description text is set.
    viewDidLayoutSubviews();
}

// Bar; in the scroll area a rounded card with the product, pay mode, state, expiry, QR picture
// and code, the refund badges, the merchant's description and the buttons beneath it.
PLATFORM_LAYOUT(OfflineOrderDetailViewController, "OfflineOrderDetailViewController", b) {
    // Title bar whose back control calls backButtonAction:.
    auto root = ScreenLayout::withBar(b, "订单详情", "backButtonAction:");
    OrderDetailLayout layout(b);
    auto scroll = layout.scrollArea(*root);

    // Fixed 300×300 card; viewDidLoad rounds and clips it.
    auto card = layout.block(*scroll, Rect{10, 10, 300, 300}, "roundedView");
    layout.label(*card, Rect{10, 10, 280, 36}, 15, "productNameLabel")->setNumberOfLines(2);
    layout.caption(*card, Rect{10, 50, 70, 20}, "支付方式：");
    layout.label(*card, Rect{80, 50, 200, 20}, 13, "payModeLabel");
    layout.label(*card, Rect{10, 72, 280, 20}, 13, "orderStateLabel");
    layout.label(*card, Rect{10, 94, 280, 20}, 13, "expiredTimeLabel");
    layout.picture(*card, Rect{75, 118, 150, 150}, "barCodeImage");
    layout.label(*card, Rect{10, 272, 280, 20}, 15, "passwordLabel")->setTextAlignment(TextAlignment::Center);

    layout.picture(*scroll, Rect{10, 322, 16, 16}, "isRefundImage");
    layout.label(*scroll, Rect{30, 320, 125, 20}, 12, "isRefundLabel");
    layout.picture(*scroll, Rect{160, 322, 16, 16}, "isExpiredRefundImage");
    layout.label(*scroll, Rect{180, 320, 130, 20}, 12, "isExpiredRefundLabel");

    // The starting heights agree with the fit: 27 is the 20-high label plus kDescriptionPadding,
    // and bgView starts at 346 + 27 = 373.
    layout.block(*scroll, Rect{10, 346, 300, 27}, "partnerDescriptionBg");
    layout.label(*scroll, Rect{15, 349, 290, 20}, 12, "partnerDescriptionLabel")->setNumberOfLines(0);

    // viewDidLayoutSubviews moves only this block, so every control below the description must
    // live inside it.
    auto lower = layout.block(*scroll, Rect{0, 373, 320, 110}, "bgView");
    lower->setBackgroundColor(Color::clear());
    layout.picture(*lower, Rect{10, 10, 300, 44}, "payBgView");
    layout.button(*lower, Rect{18, 15, 135, 34}, "商家详情", "partnerInfoButtonAction:", "partnerButton");
    layout.button(*lower, Rect{167, 15, 135, 34}, "商品详情", "orderDetailButtonAction:", "orderButton");
    // The map button has no outlet, so viewDidLoad does not round it.
    layout.button(*lower, Rect{10, 64, 300, 34}, "查看地图", "mapButtonAction:");
}

}  // namespace quorvi
