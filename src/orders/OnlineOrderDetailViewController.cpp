/*
 * Shows one order fetched from the server. The screen opens with its scroll area hidden, requests
 * the order, and requests the product too when the opener gave none. When the order's answer
 * arrives it fills the labels and shows the area. fillOrderDetail calls fillVoucher, which may
 * lift the notice and lower panels when the password panel is dropped, and only then does
 * fitScrollContent size the scroll content from the lower panel's bottom edge. The layout below
 * gives each view the outlet name that bindings maps to a member, and the button actions hand
 * navigation to OrderDetailRoutes.
 */
#include "orders/OnlineOrderDetailViewController.h"

#include <any>
#include <vector>

#include "model/GroupPurchaseDetailInfo.h"
#include "model/OrderDetailInfo.h"
#include "model/RecordText.h"
#include "model/SimpleCouponInfo.h"
#include "orders/OrderDetailLayout.h"
#include "orders/OrderDetailLoad.h"
#include "orders/OrderDetailRoutes.h"
#include "platform/foundation/Json.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "shell/ScreenLayout.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr const char* kPayModeOnline = "线上支付";
constexpr const char* kPayModeAtShop = "到店支付";
// Shown in both the number and the password label when the code cannot be split into two parts.
constexpr const char* kMissingCodePart = "--";
// Added to the password panel's height when the panels below move up; with the 60-point panel the
// shift is 70.
constexpr double kVoucherPanelGap = 10;

// Takes a copy of the frame, lowers its y by `by` and writes it back, so a positive `by` moves the
// view up.
void moveViewUp(View& view, double by) {
    Rect frame = view.frame();
    frame.origin.y -= by;
    view.setFrame(frame);
}

}  // namespace

// The base class's bindings come first; the names here are the ones the layout below gives its
// views and buttons.
void OnlineOrderDetailViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &OnlineOrderDetailViewController::navBgView)
        .outlet("scrollView", &OnlineOrderDetailViewController::scrollView)
        .outlet("imageView", &OnlineOrderDetailViewController::imageView)
        .outlet("productNameLabel", &OnlineOrderDetailViewController::productNameLabel)
        .outlet("passView", &OnlineOrderDetailViewController::passView)
        .outlet("numberLabel", &OnlineOrderDetailViewController::numberLabel)
        .outlet("passwordLabel", &OnlineOrderDetailViewController::passwordLabel)
        .outlet("noticeView", &OnlineOrderDetailViewController::noticeView)
        .outlet("bgView", &OnlineOrderDetailViewController::bgView)
        .outlet("validityTermLabel", &OnlineOrderDetailViewController::validityTermLabel)
        .outlet("payModeLabel", &OnlineOrderDetailViewController::payModeLabel)
        .outlet("placeOrderTimeLabel", &OnlineOrderDetailViewController::placeOrderTimeLabel)
        .outlet("payTimeLabel", &OnlineOrderDetailViewController::payTimeLabel)
        .outlet("payBgView", &OnlineOrderDetailViewController::payBgView)
        .outlet("nextBgView", &OnlineOrderDetailViewController::nextBgView)
        .outlet("partnerButton", &OnlineOrderDetailViewController::partnerButton)
        .outlet("orderButton", &OnlineOrderDetailViewController::orderButton)
        .action("backButtonAction:", &OnlineOrderDetailViewController::backButtonAction)
        .action("mapButtonAction:", &OnlineOrderDetailViewController::mapButtonAction)
        .action("partnerInfoButtonAction:", &OnlineOrderDetailViewController::partnerInfoButtonAction)
        .action("orderInfoButtonAction:", &OnlineOrderDetailViewController::orderInfoButtonAction)
        .action("detailProductTarget:", &OnlineOrderDetailViewController::detailProductTarget);
}

void OnlineOrderDetailViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), scrollView.get(), true);
    BaseViewController::viewDidLoad();
    // Until the order arrives, the pay mode comes from isOnlinePay alone; an online order's label
    // stays empty until fillOrderDetail.
    if (!isOnlinePay) payModeLabel->setText(kPayModeAtShop);
    // Stays hidden until the order's answer; fillOrderDetail shows it again even when the answer
    // parsed to nothing.
    scrollView->setHidden(true);
    OrderDetailLayout::stretchInputBackground(*payBgView);
    OrderDetailLayout::stretchInputBackground(*nextBgView);
    OrderDetailLayout::roundButton(*partnerButton);
    OrderDetailLayout::roundButton(*orderButton);
    // Sized from the untouched layout: bgView at y 320 with height 90 gives 320 + 90 + 20 = 430.
    fitScrollContent();
    loadOrderDetail();
    // The product is requested only when the opener passed no detailInfo.
    if (!detailInfo) loadProductDetail();
}

// User actions

void OnlineOrderDetailViewController::backButtonAction(Button&) { OrderDetailRoutes::back(*this); }

// Passes detailInfo as it stands; while it is null, the route opens a store with id "0" and empty
// fields.
void OnlineOrderDetailViewController::mapButtonAction(Button&) { OrderDetailRoutes::openStoreMap(*this, detailInfo); }

void OnlineOrderDetailViewController::partnerInfoButtonAction(Button&) {
    // The order's merchant is used first; the product's merchant is used when the order is null or
    // names an id below 1.
    OrderDetailRoutes::openMerchant(*this, orderDetailInfo, detailInfo);
}

void OnlineOrderDetailViewController::orderInfoButtonAction(Button&) { openProduct(); }

void OnlineOrderDetailViewController::detailProductTarget(Button&) { openProduct(); }

void OnlineOrderDetailViewController::openProduct() {
    // Before the order has come its product type reads 0: a deal with product 0.
    OrderDetailRoutes::openProduct(*this, orderDetailInfo ? *orderDetailInfo : OrderDetailInfo{});
}

// Requests

void OnlineOrderDetailViewController::loadOrderDetail() {
    // The callback holds a shared reference, so the screen stays alive until the answer arrives.
    auto self = sharedAs<OnlineOrderDetailViewController>();
    OrderDetailLoad::loadOrder(*this, orderId, [self](const Json& answer) {
        // The parsed order replaces any earlier one before the labels are filled from it.
        self->orderDetailInfo = OrderDetailInfo::orderDetailWithdic(answer);
        self->fillOrderDetail();
    });
}

void OnlineOrderDetailViewController::loadProductDetail() {
    auto self = sharedAs<OnlineOrderDetailViewController>();
    OrderDetailLoad::loadProduct(*this, productId, [self](std::shared_ptr<GroupPurchaseDetailInfo> product) {
        self->detailInfo = std::move(product);
        // An absent image URL becomes empty; the placeholder is set first, and the loader is given
        // the URL only when there is one.
        const std::string url = self->detailInfo->imageUrl.value_or("");
        self->imageView->setImage(Image::named("partner_detail_pic@2x.png"));
        if (!url.empty()) WebImageLoader::shared().setImageWithURL(self->imageView, url);
    });
}

// Filling

void OnlineOrderDetailViewController::fillOrderDetail() {
    // Shown before the null check, so an unparsable answer still reveals the area, with its labels
    // as the layout left them.
    scrollView->setHidden(false);
    if (!orderDetailInfo) return;
    // The voucher goes first because it may move noticeView and bgView, and fitScrollContent at
    // the end reads bgView's new position.
    fillVoucher();
    productNameLabel->setText(orderDetailInfo->productName.value_or(""));
    validityTermLabel->setText(orderDetailInfo->endDate.value_or(""));
    placeOrderTimeLabel->setText(orderDetailInfo->addTime.value_or(""));
    payTimeLabel->setText(orderDetailInfo->payTime.value_or(""));
    if (isOnlinePay) {
        payModeLabel->setText(kPayModeOnline);
    } else {
        payModeLabel->setText(kPayModeAtShop);
        // An at-shop order without a pay time shows the pay mode in the time label instead of a
        // blank.
        if (payTimeLabel->text().empty()) payTimeLabel->setText(kPayModeAtShop);
    }
    fitScrollContent();
}

void OnlineOrderDetailViewController::fillVoucher() {
    const auto& vouchers = orderDetailInfo->couponArray;
    // Only the first voucher counts; a missing array, an empty one or a null first entry leaves
    // the panels and labels as the layout made them.
    if (!vouchers || vouchers->empty() || !vouchers->front()) return;
    const SimpleCouponInfo& voucher = *vouchers->front();
    // A password-channel voucher keeps the panel in place; a missing code returns before the panel
    // or its labels change.
    if (voucher.channelid == kCodeChannel) {
        if (!voucher.couponCode) return;
        passView->setHidden(false);
        // Both read "--" when the code has no "-"; with more dashes only the first two parts show.
        const auto parts = VoucherCodeText::firstTwoParts(*voucher.couponCode);
        numberLabel->setText(parts ? parts->first : kMissingCodePart);
        passwordLabel->setText(parts ? parts->second : kMissingCodePart);
        return;
    }
    // A cinema voucher returns before anything is set or moved, so the panels keep their layout
    // positions.
    if (voucher.channelid == kCinemaChannel) return;
    // Every other channel shows the opener's couponCode, not the voucher's own code, and drops the
    // password panel.
    numberLabel->setText(couponCode.value_or(""));
    // The panels below move up by the panel's height plus the gap: 60 + 10 = 70, so noticeView
    // goes from 160 to 90 and bgView from 320 to 250.
    const double shift = passView->frame().height() + kVoucherPanelGap;
    moveViewUp(*noticeView, shift);
    moveViewUp(*bgView, shift);
    passView->setHidden(true);
}

void OnlineOrderDetailViewController::fitScrollContent() {
    // The width is fixed at 320; the height is bgView's bottom edge plus a 20-point margin, so
    // after the shift it is 250 + 90 + 20 = 360.
    scrollView->setContentSize(Size{320, bgView->frame().origin.y + bgView->frame().height() + 20});
}

// Inside the scroll view: picture and name; the password panel (number, password); the order
// panel (validity, pay mode, order and pay times, the product button); the lower panel with the
// merchant and map buttons.
PLATFORM_LAYOUT(OnlineOrderDetailViewController, "OnlineOrderDetailViewController", b) {
    // Builds the bar with the title and the back selector, and returns the root that the scroll
    // area goes into.
    auto root = ScreenLayout::withBar(b, "订单详情", "backButtonAction:");
    OrderDetailLayout layout(b);
    auto scroll = layout.scrollArea(*root);

    layout.picture(*scroll, Rect{10, 10, 80, 60}, "imageView");
    layout.label(*scroll, Rect{100, 10, 210, 40}, 15, "productNameLabel")->setNumberOfLines(2);
    // A titleless button laid over the picture and the name makes the whole 320×80 band open the
    // product.
    layout.button(*scroll, Rect{0, 0, 320, 80}, "", "detailProductTarget:")->setAccessibilityLabel("商品");

    auto pass = layout.block(*scroll, Rect{10, 90, 300, 60}, "passView");
    layout.caption(*pass, Rect{10, 5, 60, 25}, "券号：");
    layout.label(*pass, Rect{70, 5, 220, 25}, 14, "numberLabel");
    layout.caption(*pass, Rect{10, 30, 60, 25}, "密码：");
    layout.label(*pass, Rect{70, 30, 220, 25}, 14, "passwordLabel");

    // Starts 10 points below the password panel, which ends at 90 + 60 = 150; this is the same gap
    // fillVoucher adds when it lifts the panels.
    auto notice = layout.block(*scroll, Rect{10, 160, 300, 150}, "noticeView");
    layout.picture(*notice, Rect{0, 0, 300, 150}, "payBgView");
    const char* captions[] = {"有效期：", "支付方式：", "下单时间：", "支付时间："};
    const char* outlets[] = {"validityTermLabel", "payModeLabel", "placeOrderTimeLabel", "payTimeLabel"};
    // Four caption-and-label pairs 25 points apart, with rows at 5, 30, 55 and 80; captions and
    // outlets are matched by index.
    for (int i = 0; i < 4; ++i) {
        layout.caption(*notice, Rect{10, 5 + 25.0 * i, 80, 25}, captions[i]);
        layout.label(*notice, Rect{90, 5 + 25.0 * i, 200, 25}, 13, outlets[i]);
    }
    // Placed below the last row, which ends at 80 + 25 = 105.
    layout.button(*notice, Rect{10, 110, 280, 32}, "查看商品详情", "orderInfoButtonAction:", "orderButton");

    // Starts 10 points below the notice panel, which ends at 310; its bottom edge decides the
    // scroll content height.
    auto lower = layout.block(*scroll, Rect{10, 320, 300, 90}, "bgView");
    layout.picture(*lower, Rect{0, 0, 300, 90}, "nextBgView");
    layout.button(*lower, Rect{10, 10, 280, 32}, "商家详情", "partnerInfoButtonAction:", "partnerButton");
    layout.button(*lower, Rect{10, 50, 280, 32}, "商家地图", "mapButtonAction:");
}

}  // namespace quorvi
