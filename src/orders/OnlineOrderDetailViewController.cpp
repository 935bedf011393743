#include "orders/OnlineOrderDetailViewController.h"

#include <any>
#include <vector>

#include "account/AccountLayout.h"
#include "aroundme/PartnerMapViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/LoginInfo.h"
#include "model/OrderDetailInfo.h"
#include "model/PartnerDetail.h"
#include "model/RecordText.h"
#include "model/SimpleCouponInfo.h"
#include "platform/foundation/Json.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "service/CoordinateText.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr const char* kPayModeOnline = "线上支付";
constexpr const char* kPayModeAtShop = "到店支付";
constexpr const char* kMissingCodePart = "--";
constexpr double kVoucherPanelGap = 10;

void moveViewUp(View& view, double by) {
    Rect frame = view.frame();
    frame.origin.y -= by;
    view.setFrame(frame);
}

}  // namespace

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
    if (!isOnlinePay) payModeLabel->setText(kPayModeAtShop);
    scrollView->setHidden(true);
    auto background = Image::named("login_inputbg_max.png")->stretchableImage(20, 10);
    payBgView->setImage(background);
    nextBgView->setImage(background);
    for (const auto& button : {partnerButton, orderButton}) {
        button->setCornerRadius(4);
        button->setClipsToBounds(true);
    }
    fitScrollContent();
    loadOrderDetail();
    if (!detailInfo) loadProductDetail();
}

// User actions

void OnlineOrderDetailViewController::backButtonAction(Button&) {
    auto navigation = navigationController();
    if (!navigation) return;
    for (const auto& screen : navigation->viewControllers()) {
        if (std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(screen)) {
            navigation->popToViewController(screen, true);
            return;
        }
    }
    navigation->popViewControllerAnimated(true);
}

void OnlineOrderDetailViewController::mapButtonAction(Button&) {
    auto merchant = std::make_shared<PartnerDetail>();
    const GroupPurchaseDetailInfo empty;
    const GroupPurchaseDetailInfo& product = detailInfo ? *detailInfo : empty;
    merchant->partnerId = std::to_string(product.nearestParterId);
    merchant->partnerName = product.partnerName;
    merchant->iconUrl = product.imageUrl;
    merchant->address = product.address;
    merchant->phoneNumber = product.phone;
    merchant->longitude = product.longitude;
    merchant->latitude = product.latitude;
    auto map = std::make_shared<PartnerMapViewController>();
    map->listMode = false;
    map->hasMore = false;
    map->partners = std::vector<std::any>{merchant};
    if (auto navigation = navigationController()) navigation->pushViewController(map, true);
}

void OnlineOrderDetailViewController::partnerInfoButtonAction(Button&) {
    const int ordered = orderDetailInfo ? orderDetailInfo->partnerId : 0;
    auto merchant = std::make_shared<PartnerDetailsViewController>();
    merchant->setPartnerId(ordered >= 1 ? ordered : detailInfo ? detailInfo->partnerId : 0);
    if (auto navigation = navigationController()) navigation->pushViewController(merchant, true);
}

void OnlineOrderDetailViewController::orderInfoButtonAction(Button&) { openProduct(); }

void OnlineOrderDetailViewController::detailProductTarget(Button&) { openProduct(); }

void OnlineOrderDetailViewController::openProduct() {
    const int product = orderDetailInfo ? orderDetailInfo->productId : 0;
    std::shared_ptr<ViewController> next;
    if (orderDetailInfo && orderDetailInfo->productType == 1) {
        auto coupon = std::make_shared<NewCouponDetailViewController>();
        coupon->setCouponId(product);
        next = coupon;
    } else {
        auto deal = std::make_shared<GroupPurchaseDetailViewController>();
        deal->setProductId(product);
        next = deal;
    }
    if (auto navigation = navigationController()) navigation->pushViewController(next, true);
}

// Requests

void OnlineOrderDetailViewController::loadOrderDetail() {
    auto login = LoginSession::loginInfo();
    const Json parameters{{"customerid", std::to_string(login ? login->customerId : 0)},
                          {"orderid", orderId.value_or("")}};
    auto self = sharedAs<OnlineOrderDetailViewController>();
    ScreenRequest::send(
        *this, kOrderAction, parameters,
        {.overlayText = "加载中...",
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::None,
         .failure = ScreenRequest::FailureNotice::Toast,
         .failureText = "网络不给力！"},
        [self](const Json& answer) {
            self->orderDetailInfo = OrderDetailInfo::orderDetailWithdic(answer);
            self->fillOrderDetail();
        },
        [self](const Json&) { self->showToast("获取订单详情失败"); });
}

void OnlineOrderDetailViewController::loadProductDetail() {
    const Location position = TTLocationService::sharedService()->location();
    const Json parameters{{"productid", std::to_string(productId)},
                          {"longitude", formatCoordinate(position.longitude)},
                          {"latitude", formatCoordinate(position.latitude)}};
    auto self = sharedAs<OnlineOrderDetailViewController>();
    ScreenRequest::send(*this, kProductAction, parameters,
                        {.overlayText = std::nullopt,
                         .rule = AnswerRule::ResponseState,
                         .refusal = ScreenRequest::RefusalNotice::None,
                         .failure = ScreenRequest::FailureNotice::None},
                        [self](const Json& answer) {
                            self->detailInfo = GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(answer);
                            const std::string url = self->detailInfo->imageUrl.value_or("");
                            self->imageView->setImage(Image::named("partner_detail_pic@2x.png"));
                            if (!url.empty()) WebImageLoader::shared().setImageWithURL(self->imageView, url);
                        });
}

// Filling

std::pair<std::string, std::string> OnlineOrderDetailViewController::codeParts(const std::string& code) {
    const auto parts = componentsSeparatedByString(code, "-");
    if (parts.size() < 2) return {kMissingCodePart, kMissingCodePart};
    return {parts[0], parts[1]};
}

void OnlineOrderDetailViewController::fillOrderDetail() {
    scrollView->setHidden(false);
    if (!orderDetailInfo) return;
    fillVoucher();
    productNameLabel->setText(orderDetailInfo->productName.value_or(""));
    validityTermLabel->setText(orderDetailInfo->endDate.value_or(""));
    placeOrderTimeLabel->setText(orderDetailInfo->addTime.value_or(""));
    payTimeLabel->setText(orderDetailInfo->payTime.value_or(""));
    if (isOnlinePay) {
        payModeLabel->setText(kPayModeOnline);
    } else {
        payModeLabel->setText(kPayModeAtShop);
        if (payTimeLabel->text().empty()) payTimeLabel->setText(kPayModeAtShop);
    }
    fitScrollContent();
}

void OnlineOrderDetailViewController::fillVoucher() {
    const auto& vouchers = orderDetailInfo->couponArray;
    if (!vouchers || vouchers->empty() || !vouchers->front()) return;
    const SimpleCouponInfo& voucher = *vouchers->front();
    if (voucher.channelid == kCodeChannel) {
        if (!voucher.couponCode) return;
        passView->setHidden(false);
        const auto [number, password] = codeParts(*voucher.couponCode);
        numberLabel->setText(number);
        passwordLabel->setText(password);
        return;
    }
    if (voucher.channelid == kCinemaChannel) return;
    numberLabel->setText(couponCode.value_or(""));
    const double shift = passView->frame().height() + kVoucherPanelGap;
    moveViewUp(*noticeView, shift);
    moveViewUp(*bgView, shift);
    passView->setHidden(true);
}

void OnlineOrderDetailViewController::fitScrollContent() {
    scrollView->setContentSize(Size{320, bgView->frame().origin.y + bgView->frame().height() + 20});
}

// Inside the scroll view: picture and name; the password panel (number, password); the order
// panel (validity, pay mode, order and pay times, the product button); the lower panel with the
// merchant and map buttons.
PLATFORM_LAYOUT(OnlineOrderDetailViewController, "OnlineOrderDetailViewController", b) {
    auto root = b.top(AccountLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = AccountLayout::navigationBar("订单详情", &back);
    b.outlet("navBgView", bar);
    b.action(back, "backButtonAction:");

    auto label = [](Rect frame, double size, const std::string& text = {}) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        made->setTextColor(Color::rgb255(66, 66, 66));
        if (!text.empty()) made->setText(text);
        return made;
    };
    auto scroll = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    auto picture = std::make_shared<ImageView>(Rect{10, 10, 80, 60});
    auto name = label(Rect{100, 10, 210, 40}, 15);
    auto product = std::make_shared<Button>(Rect{0, 0, 320, 80});
    product->setAccessibilityLabel("商品");
    scroll->addSubview(picture);
    scroll->addSubview(name);
    scroll->addSubview(product);
    b.outlet("imageView", picture);
    b.outlet("productNameLabel", name);
    b.action(product, "detailProductTarget:");

    auto pass = std::make_shared<View>(Rect{10, 90, 300, 60});
    pass->addSubview(label(Rect{10, 5, 60, 25}, 14, "券号："));
    auto number = label(Rect{70, 5, 220, 25}, 14);
    pass->addSubview(number);
    pass->addSubview(label(Rect{10, 30, 60, 25}, 14, "密码："));
    auto password = label(Rect{70, 30, 220, 25}, 14);
    pass->addSubview(password);
    scroll->addSubview(pass);
    b.outlet("passView", pass);
    b.outlet("numberLabel", number);
    b.outlet("passwordLabel", password);

    auto notice = std::make_shared<View>(Rect{10, 160, 300, 150});
    auto payBg = std::make_shared<ImageView>(Rect{0, 0, 300, 150});
    notice->addSubview(payBg);
    struct Line {
        const char* caption;
        const char* outlet;
    };
    const Line lines[] = {{"有效期：", "validityTermLabel"},
                          {"支付方式：", "payModeLabel"},
                          {"下单时间：", "placeOrderTimeLabel"},
                          {"支付时间：", "payTimeLabel"}};
    for (int i = 0; i < 4; ++i) {
        notice->addSubview(label(Rect{10, 5 + 25.0 * i, 80, 25}, 13, lines[i].caption));
        auto value = label(Rect{90, 5 + 25.0 * i, 200, 25}, 13);
        notice->addSubview(value);
        b.outlet(lines[i].outlet, value);
    }
    auto order = std::make_shared<Button>(Rect{10, 110, 280, 32});
    order->setTitle(std::string("查看商品详情"));
    order->setBackgroundColor(Color::rgb255(253, 98, 42));
    notice->addSubview(order);
    scroll->addSubview(notice);
    b.outlet("noticeView", notice);
    b.outlet("payBgView", payBg);
    b.outlet("orderButton", order);
    b.action(order, "orderInfoButtonAction:");

    auto lower = std::make_shared<View>(Rect{10, 320, 300, 90});
    auto nextBg = std::make_shared<ImageView>(Rect{0, 0, 300, 90});
    lower->addSubview(nextBg);
    auto merchant = std::make_shared<Button>(Rect{10, 10, 280, 32});
    merchant->setTitle(std::string("商家详情"));
    merchant->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto map = std::make_shared<Button>(Rect{10, 50, 280, 32});
    map->setTitle(std::string("商家地图"));
    map->setBackgroundColor(Color::rgb255(253, 98, 42));
    lower->addSubview(merchant);
    lower->addSubview(map);
    scroll->addSubview(lower);
    b.outlet("bgView", lower);
    b.outlet("nextBgView", nextBg);
    b.outlet("partnerButton", merchant);
    b.action(merchant, "partnerInfoButtonAction:");
    b.action(map, "mapButtonAction:");

    root->addSubview(scroll);
    root->addSubview(bar);
    b.outlet("scrollView", scroll);
}

}  // namespace quorvi
