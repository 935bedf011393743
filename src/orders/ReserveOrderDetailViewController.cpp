/*
 * Shows one salon reservation order on a scroll page built by the layout at the end of this file.
 * ofBooking seeds the screen from a booking list entry: the group id, the first voucher's order id
 * and the pay mode. viewDidLoad styles the panels and fires up to three requests: the detail by
 * order group, the detail by order id, and the product detail when none was given. Each detail
 * answer goes through refresh, which parses it, reveals and lays out the panels, and fills the
 * labels and the one-row voucher table; only the group answer also stores the partner id, ticket
 * code and voucher status used by the fallback voucher row and the salon and review buttons. The
 * product answer only stores detailInfo for the map and merchant actions.
 */
#include "orders/ReserveOrderDetailViewController.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/GroupPurchaseDetailInfo.h"
#include "model/LoginInfo.h"
#include "model/OrderDetailInfo.h"
#include "model/OrderInfo.h"
#include "model/PosterInfoList.h"
#include "model/RecordReader.h"
#include "model/RecordText.h"
#include "model/ReserveListInfo.h"
#include "model/SimpleCouponInfo.h"
#include "orders/OnLineOrederTableViewCell.h"
#include "orders/OrderDetailRoutes.h"
#include "orders/ReserveOrderLayout.h"
#include "orders/VoucherCodeText.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Json.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayerShadow.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "service/CoordinateText.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/ImageExtend.h"
#include "shell/RatingView.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"
#include "shell/routes/MovieDetailRoute.h"
#include "shell/routes/NewCouponDetailRoute.h"
#include "shell/routes/PartnerHairDetailsRoute.h"
#include "shell/routes/PreCommentRoute.h"

using namespace platform;

namespace quorvi {

namespace {

void showReserveVoucherState(Label& label, const std::optional<VoucherCodeText::State>& state) {
    // With no state the label is hidden and keeps its old text and colour.
    label.setHidden(!state);
    if (!state) return;
    label.setText(state->text);
    label.setTextColor(state->color);
}

double reserveBottomOf(const View& view) {
    // This gives the bottom edge in the parent's coordinates. For example, the order panel at y 10
    // with height 226 gives 236.
    return view.frame().origin.y + view.frame().height();
}

}  // namespace

void ReserveOrderDetailViewController::bindings(LayoutBindings& b) {
    // Base bindings come first, then this screen's outlets and actions, whose names match the
    // layout strings.
    BaseViewController::bindings(b);
    using R = ReserveOrderDetailViewController;
    b.outlet("navBgView", &R::navBgView)
        .outlet("scrollView", &R::scrollView)
        .outlet("noticeView", &R::noticeView)
        .outlet("listTableView", &R::listTableView)
        .outlet("productDetailView", &R::productDetailView)
        .outlet("imageView", &R::imageView)
        .outlet("productNameLabel", &R::productNameLabel)
        .outlet("priceLabel", &R::priceLabel)
        .outlet("orderDigest", &R::orderDigest)
        .outlet("orderTimeLabel", &R::orderTimeLabel)
        .outlet("orderIdLabel", &R::orderIdLabel)
        .outlet("hairManLabel", &R::hairManLabel)
        .outlet("reserveTimeLabel", &R::reserveTimeLabel)
        .outlet("validityTermLabel", &R::validityTermLabel)
        .outlet("placeOrderTimeLabel", &R::placeOrderTimeLabel)
        .outlet("payTimeLabel", &R::payTimeLabel)
        .outlet("payModeLabel", &R::payModeLabel)
        .outlet("bgView", &R::bgView)
        .outlet("payBgView", &R::payBgView)
        .outlet("nextBgView", &R::nextBgView)
        .outlet("partnerButton", &R::partnerButton)
        .outlet("orderButton", &R::orderButton)
        .outlet("partnerDetailBtn", &R::partnerDetailBtn)
        .outlet("evaluateView", &R::evaluateView)
        .outlet("filmView", &R::filmView)
        .outlet("film_NameLabel", &R::film_NameLabel)
        .outlet("film_HallLabel", &R::film_HallLabel)
        .outlet("film_SeatsLabel", &R::film_SeatsLabel)
        .outlet("film_TimeLabel", &R::film_TimeLabel)
        .action<View>("backButtonAction:", &R::backButtonAction)
        .action("mapButtonAction:", &R::mapButtonAction)
        .action("partnerInfoButtonAction:", &R::partnerInfoButtonAction)
        .action("orderInfoButtonAction:", &R::orderInfoButtonAction)
        .action("partnerDetailAction:", &R::partnerDetailAction)
        .action("movieDetail:", &R::movieDetail)
        .action("evaluateClick:", &R::evaluateClick)
        .action("detailProductTarget:", &R::detailProductTarget)
        .action("productDetailClick:", &R::productDetailClick);
}

std::shared_ptr<ReserveOrderDetailViewController> ReserveOrderDetailViewController::ofBooking(
    const std::shared_ptr<ReserveListInfo>& booking) {
    auto detail = std::make_shared<ReserveOrderDetailViewController>();
    // A null booking gives a screen with neither id, so viewDidLoad sends only the product
    // request.
    if (!booking) return detail;
    detail->ordergroupid = booking->ordergroupid;
    detail->reserveListInfo = booking;
    // Only the first voucher seeds the screen. An empty or null first entry leaves orderId unset,
    // so loadOrderDetail skips its request.
    if (auto first = booking->quanArray.empty() ? nullptr : booking->quanArray.front()) {
        detail->orderId = std::to_string(first->orderId);
        detail->orderInfo = first;
        detail->isOnlinePay = first->isOnlinePay;
    }
    return detail;
}

void ReserveOrderDetailViewController::viewDidLoad() {
    // The bar goes in as the first argument and the scroll view as the second.
    fitBelowStatusBar(navBgView.get(), scrollView.get(), true);
    BaseViewController::viewDidLoad();
    noticeView->setCornerRadius(4);
    LayerShadow::set(*noticeView, LayerShadow{.color = Color::gray(), .offset = {0, 0}, .opacity = 0.7, .radius = 2});

    totalRating = std::make_shared<RatingView>();
    // The stars are display only; touches are switched off so the user cannot change them.
    totalRating->setUserInteractionEnabled(false);
    totalRating->space = 2;
    totalRating->setFrame(Rect{10, 13, 100, 50});
    // Each star is 20 by 20, with 2 points between stars.
    totalRating->width = 20;
    totalRating->height = 20;
    totalRating->setImagesDeselected("Comment_score_unlitstar.png", "Comment_score_litstar.png", {});
    // Not the order's own review: the panel always shows four stars.
    totalRating->displayRating(kFixedRating);
    evaluateView->addSubview(totalRating);

    // This sets an early pay-mode text; showPayMode sets it again when a detail answer arrives.
    if (!isOnlinePay) payModeLabel->setText("到店支付");
    // The page stays hidden until refresh runs. If both detail requests are skipped or fail, it
    // never appears.
    scrollView->setHidden(true);
    payBgView->setImage(resizedImageWithName("login_inputbg_max.png", 20, 10));
    nextBgView->setImage(resizedImageWithName("login_inputbg_max.png", 20, 10));
    // The braced list copies both button pointers; the rounding applies to the buttons they point
    // to.
    for (const auto& button : {partnerButton, orderButton}) {
        button->setCornerRadius(4);
        button->setClipsToBounds(true);
    }
    listTableView->setDataSource(sharedAs<TableViewDataSource>());
    listTableView->setDelegate(sharedAs<TableViewDelegate>());

    // When both ids are set, both requests are sent and each answer goes through refresh, so the
    // labels show whichever answer is handled last.
    loadYudingOrderDetail();
    loadOrderDetail();
    // A detailInfo already passed in, for example through the route, saves the product request.
    if (!detailInfo) loadProductDetail();
}

Json ReserveOrderDetailViewController::customerParameters() const {
    auto login = LoginSession::loginInfo();
    Json parameters = Json::object();
    // Without a login, msisdn is sent as an empty string.
    parameters["msisdn"] = login ? login->phonenum.value_or("") : "";
    parameters["imei"] = Device::current().identifier();
    parameters["customerid"] = LoginSession::customerIdText();
    return parameters;
}

// Each request needs its id: a screen opened without one leaves that request out.
void ReserveOrderDetailViewController::loadYudingOrderDetail() {
    // Both a missing id and an empty one count as absent.
    if (!ordergroupid || ordergroupid->empty()) return;
    Json parameters = customerParameters();
    parameters["ordergroupid"] = *ordergroupid;
    sendOrderRequest(parameters, true);
}

void ReserveOrderDetailViewController::loadOrderDetail() {
    // orderId is usually the first voucher's id, set by ofBooking.
    if (!orderId || orderId->empty()) return;
    Json parameters = customerParameters();
    parameters["orderid"] = *orderId;
    sendOrderRequest(parameters, false);
}

void ReserveOrderDetailViewController::sendOrderRequest(const Json& parameters, bool byGroup) {
    // The callbacks hold a shared pointer, so the screen lives until the answer is handled.
    auto self = sharedAs<ReserveOrderDetailViewController>();
    ScreenRequest::Style style;
    style.overlayText = "加载中...";
    style.failure = ScreenRequest::FailureNotice::Toast;
    style.failureText = "网络不给力！";
    // Both detail requests use the same action and the same loading overlay; they differ only in
    // the id they send and in byGroup.
    ScreenRequest::send(
        *this, kDetailAction, parameters, style,
        [self, byGroup](const Json& answer) {
            // The voucher of the whole booking comes only with the order-group answer.
            if (byGroup) {
                self->contractpartnerid = readText(answer, "contractpartnerid");
                self->tdcode = readText(answer, "tdcode");
                self->quanstatus = readText(answer, "quanstatus");
            }
            // Both kinds of answer replace orderDetailInfo here, so a later answer overwrites the
            // voucher and times of an earlier one.
            self->refresh(answer);
        },
        [self, byGroup](const Json&) {
            // Only a failed group request calls showToast here; a failed order-id request relies
            // on the style's failure notice alone.
            if (byGroup) self->showToast("获取订单详情失败");
        });
}

void ReserveOrderDetailViewController::loadProductDetail() {
    // Without a location service, the default Location's coordinates are sent.
    const Location here = TTLocationService::sharedService() ? TTLocationService::sharedService()->location()
                                                               : Location{};
    Json parameters = Json::object();
    parameters["productid"] = std::to_string(productId);
    parameters["longitude"] = formatCoordinate(here.longitude);
    parameters["latitude"] = formatCoordinate(here.latitude);
    auto self = sharedAs<ReserveOrderDetailViewController>();
    // This request shows no overlay and no failure notice. A failed request leaves detailInfo as
    // it was, so the map and merchant actions work with what is there.
    ScreenRequest::Style silent;
    silent.overlayText = std::nullopt;
    silent.failure = ScreenRequest::FailureNotice::None;
    ScreenRequest::send(*this, kProductAction, parameters, silent, [self](const Json& answer) {
        self->detailInfo = GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(answer);
    });
}

void ReserveOrderDetailViewController::refresh(const Json& answer) {
    // A null parse result still reveals the page, and the three time labels below get empty text.
    orderDetailInfo = OrderDetailInfo::orderDetailWithdic(answer);
    scrollView->setHidden(false);
    listTableView->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    // Panels are laid out before their labels are filled, and the layout does not depend on the
    // label text.
    layOutPanels();

    validityTermLabel->setText(orderDetailInfo ? orderDetailInfo->endDate.value_or("") : "");
    placeOrderTimeLabel->setText(orderDetailInfo ? orderDetailInfo->addTime.value_or("") : "");
    payTimeLabel->setText(orderDetailInfo ? orderDetailInfo->payTime.value_or("") : "");
    showPayMode();
    // The reload makes cellForRowAtIndexPath build the voucher row from the new orderDetailInfo.
    listTableView->reloadData();

    // These four labels come from the booking's voucher, not from the answer; without orderInfo
    // they keep their previous text.
    if (orderInfo) {
        if (orderInfo->iconUrl) WebImageLoader::shared().setImageWithURL(imageView, *orderInfo->iconUrl);
        productNameLabel->setText(orderInfo->productName.value_or(""));
        char price[64];
        // The price is printed with two decimals, so 35 shows as "35.00".
        std::snprintf(price, sizeof price, "%.2f", static_cast<double>(orderInfo->sellingPrice));
        priceLabel->setText(price);
        orderTimeLabel->setText(orderInfo->orderTime.value_or(""));
    }
    orderDigest->setText("");
    // The order number label shows the group id, not orderId, and is empty when no group id was
    // given.
    orderIdLabel->setText(ordergroupid.value_or(""));
    if (reserveListInfo) {
        hairManLabel->setText(reserveListInfo->hairManName.value_or(""));
        reserveTimeLabel->setText(reserveListInfo->orderTime.value_or(""));
    }
}

void ReserveOrderDetailViewController::layOutPanels() {
    Rect table = listTableView->frame();
    // Only the table's height is set here; the order panel's own height does not change, so the
    // panels below do not move with it.
    table.size.height = kVoucherRowHeight;
    listTableView->setFrame(table);
    // With the layout's frames, orderBottom is 236: the product panel moves to 246, the lower
    // panel to 236, and the salon button to 300 (246 + 44 + 10).
    const double orderBottom = reserveBottomOf(*noticeView);
    Rect product = productDetailView->frame();
    product.origin.y = orderBottom + 10;
    productDetailView->setFrame(product);
    Rect lower = bgView->frame();
    lower.origin.y = orderBottom;
    bgView->setFrame(lower);
    Rect salon = partnerDetailBtn->frame();
    salon.origin.y = reserveBottomOf(*productDetailView) + 10;
    partnerDetailBtn->setFrame(salon);
    // The scroll height follows the lower panel: 236 + 380 + 20 = 636 with the layout's frames.
    scrollView->setContentSize(Size{320, reserveBottomOf(*bgView) + 20});
}

void ReserveOrderDetailViewController::showPayMode() {
    payModeLabel->setText(isOnlinePay ? "线上支付" : "到店支付");
    // For pay at the store, an empty pay time shows the pay mode instead.
    if (!isOnlinePay && payTimeLabel->text().empty()) payTimeLabel->setText("到店支付");
}

int ReserveOrderDetailViewController::numberOfRowsInSection(TableView&, int) {
    return 1;
}

std::optional<double> ReserveOrderDetailViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kVoucherRowHeight;
}

std::shared_ptr<TableViewCell> ReserveOrderDetailViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                                      const IndexPath&) {
    auto cell = std::dynamic_pointer_cast<OnLineOrederTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier("OnLineOrederTableViewCell"));
    if (!cell) cell = LayoutResource::loadFirst<OnLineOrederTableViewCell>("OnLineOrederTableViewCell");
    // If the layout gives no cell, a plain unfilled cell with the same identifier is returned so
    // the table still gets a row.
    if (!cell) return std::make_shared<TableViewCell>(TableViewCellStyle::Default, "OnLineOrederTableViewCell");
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(Color::rgb255(238, 238, 232));
    fillVoucher(*cell);
    return cell;
}

void ReserveOrderDetailViewController::fillVoucher(OnLineOrederTableViewCell& cell) {
    // Without a detail, a coupon list, or a non-null first coupon, the row falls back to the group
    // answer's code and status.
    const auto* vouchers = orderDetailInfo && orderDetailInfo->couponArray ? &*orderDetailInfo->couponArray : nullptr;
    if (vouchers && !vouchers->empty() && vouchers->front()) {
        fillFromVoucher(cell, *vouchers->front());
    } else {
        fillFromOrderGroup(cell);
    }
}

void ReserveOrderDetailViewController::fillFromVoucher(OnLineOrederTableViewCell& cell, const SimpleCouponInfo& voucher) {
    const std::string code = voucher.couponCode.value_or("");
    const auto numberAndPassword = VoucherCodeText::firstTwoParts(code);
    // This lambda dereferences numberAndPassword, so both callers check it first.
    auto showNumberAndPassword = [&] {
        cell.numLabel->setText("劵号:" + numberAndPassword->first);
        cell.passwordLabel->setHidden(false);
        cell.passwordLabel->setText("密码:" + numberAndPassword->second);
        cell.passwordLabel->setAdjustsFontSizeToFitWidth(true);
    };
    // The state depends on both channel and status and is computed once for both branches.
    const auto state = VoucherCodeText::stateText(voucher.channelid, voucher.couponStatus);
    if (voucher.channelid == kCinemaChannel) {
        // A ticket code without "-" leaves number and password as they were.
        if (numberAndPassword) showNumberAndPassword();
        // A cinema voucher forces the pay mode to online, whatever showPayMode set in refresh.
        payModeLabel->setText("线上支付");
        showReserveVoucherState(*cell.statusLabel, state);
        fillFilm();
        filmView->setHidden(false);
        return;
    }
    // Any other channel hides the film panel, in case an earlier answer showed it.
    filmView->setHidden(true);
    // The password line is shown only on kPasswordChannel, and only when the code splits into two
    // parts.
    if (voucher.channelid == kPasswordChannel && numberAndPassword) {
        showNumberAndPassword();
    } else {
        // No password in the code (or none of its channel): the number alone.
        cell.numLabel->setText("劵号:" + VoucherCodeText::parts(voucher.channelid, code).number);
        cell.passwordLabel->setHidden(true);
    }
    showReserveVoucherState(*cell.statusLabel, state);
}

void ReserveOrderDetailViewController::fillFromOrderGroup(OnLineOrederTableViewCell& cell) {
    // tdcode is set only by the group answer, so after an order-id answer alone the number reads
    // as just "劵号:".
    cell.numLabel->setText("劵号:" + tdcode.value_or(""));
    // No voucher record: no channel, so the state reads as a plain voucher's.
    showReserveVoucherState(*cell.statusLabel, VoucherCodeText::stateText(0, intValueOfText(quanstatus.value_or(""))));
    filmView->setHidden(true);
}

Json ReserveOrderDetailViewController::firstMovie() const {
    if (!orderDetailInfo) return Json::object();
    const Json& movies = orderDetailInfo->ordermovieinfos;
    // An empty list has no first entry: the film texts stay empty.
    if (!movies.is_array() || movies.empty() || !movies.front().is_object()) return Json::object();
    return movies.front();
}

void ReserveOrderDetailViewController::fillFilm() {
    const Json movie = firstMovie();
    film_NameLabel->setText(readText(movie, "moviename").value_or(""));
    film_HallLabel->setText(readText(movie, "hallname").value_or(""));
    film_SeatsLabel->setText(readText(movie, "seatinfo").value_or(""));
    film_TimeLabel->setText(readText(movie, "playtime").value_or(""));
}

void ReserveOrderDetailViewController::push(const std::shared_ptr<ViewController>& screen) {
    // A route that gives no screen, or a screen outside a navigation controller, leaves the tap
    // unanswered.
    if (!screen) return;
    if (auto navigation = navigationController()) navigation->pushViewController(screen, true);
}

// Back to the deal the user came from, when there is one further down.
void ReserveOrderDetailViewController::backButtonAction(View&) { OrderDetailRoutes::back(*this); }

// Without a product answer the map gets an empty merchant (id "0").
void ReserveOrderDetailViewController::mapButtonAction(Button&) { OrderDetailRoutes::openStoreMap(*this, detailInfo); }

void ReserveOrderDetailViewController::partnerInfoButtonAction(Button&) {
    OrderDetailRoutes::openMerchant(*this, orderDetailInfo, detailInfo);
}

void ReserveOrderDetailViewController::orderInfoButtonAction(Button&) {
    if (!orderDetailInfo) return;
    // productType 1 opens the coupon detail; any other type opens the group purchase detail, both
    // keyed by the same productId.
    if (orderDetailInfo->productType == 1) {
        return push(Route<NewCouponDetailRoute>::make({.couponId = orderDetailInfo->productId}));
    }
    push(Route<GroupPurchaseDetailRoute>::make({.productId = orderDetailInfo->productId}));
}

void ReserveOrderDetailViewController::partnerDetailAction(Button&) {
    // contractpartnerid comes only from the group answer.
    push(Route<PartnerHairDetailsRoute>::make({.partnerId = intValueOfText(contractpartnerid.value_or(""))}));
}

void ReserveOrderDetailViewController::movieDetail(Button&) {
    const Json movie = firstMovie();
    auto film = std::make_shared<PosterInfoList>();
    // The movie screen is given only the first movie's number and name.
    film->movienum = readText(movie, "movienum");
    film->moviesname = readText(movie, "moviename");
    push(Route<MovieDetailRoute>::make({.info = film}));
}

void ReserveOrderDetailViewController::evaluateClick(Button&) {
    PreCommentRoute review = OrderDetailRoutes::reviewOf(orderDetailInfo);
    // The booking names its salon apart from the service's merchant.
    if (const int salon = intValueOfText(contractpartnerid.value_or("")); salon >= 1 && salon != review.partnerId) {
        review.partnerId = salon;
        review.partnerName = reserveListInfo ? reserveListInfo->partnerName : std::nullopt;
    }
    // A review with no product, that is an id below 1, falls back to the booked voucher's product.
    if (review.productId < 1 && orderInfo) {
        review.productId = orderInfo->productId;
        review.productName = orderInfo->productName;
    }
    OrderDetailRoutes::openReview(*this, review);
}

// This action and productDetailClick are bound to buttons in the layout but do nothing.
void ReserveOrderDetailViewController::detailProductTarget(Button&) {}

void ReserveOrderDetailViewController::productDetailClick(Button&) {}

// Bar over a scroll page: the order panel (service, voucher row, booking facts), the product
// panel (merchant and map), the salon button and the lower panel (times, pay mode, film, review).
PLATFORM_LAYOUT(ReserveOrderDetailViewController, "ReserveOrderDetailViewController", b) {
    auto root = ReserveOrderLayout::screenWithBar(b, "订单详情", "backButtonAction:");
    // The scroll view starts under the 44-high bar and its height of 524 takes it down to 568.
    auto scroll = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    // It is inserted at index 0 so the bar drawn by screenWithBar stays above it.
    root->insertSubview(scroll, 0);
    b.outlet("scrollView", scroll);

    // A null outlet makes a caption that is not bound to any member.
    auto label = [&](View& parent, Rect frame, const char* outlet, double size = 13) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        parent.addSubview(made);
        if (outlet) b.outlet(outlet, made);
        return made;
    };
    // A caption and the label of its value beside it.
    auto fact = [&](View& parent, double x, double y, const char* caption, const char* outlet) {
        label(parent, Rect{x, y, 80, 20}, nullptr)->setText(caption);
        label(parent, Rect{x + 80, y, 200, 20}, outlet);
    };
    // A null outlet leaves the button unbound, but its action is always bound.
    auto button = [&](View& parent, Rect frame, const char* title, const char* outlet, const char* action) {
        auto made = std::make_shared<Button>(frame);
        made->setTitle(std::string(title));
        made->setTitleColor(Color::rgb255(80, 80, 80));
        parent.addSubview(made);
        if (outlet) b.outlet(outlet, made);
        b.action(made, action);
        return made;
    };

    auto notice = std::make_shared<View>(Rect{10, 10, 300, 226});
    notice->setBackgroundColor(Color::white());
    scroll->addSubview(notice);
    b.outlet("noticeView", notice);
    // The orderButton covers the top 80 points of the panel and is added first, so the picture,
    // the labels and the 详情 button added after it lie above it.
    button(*notice, Rect{0, 0, 300, 80}, "", "orderButton", "orderInfoButtonAction:");
    auto picture = std::make_shared<ImageView>(Rect{10, 10, 80, 60});
    notice->addSubview(picture);
    b.outlet("imageView", picture);
    label(*notice, Rect{100, 8, 190, 20}, "productNameLabel", 15);
    label(*notice, Rect{100, 32, 100, 20}, "priceLabel", 15)->setTextColor(Color::rgb255(198, 0, 126));
    label(*notice, Rect{100, 54, 150, 18}, "orderDigest", 12);
    button(*notice, Rect{250, 50, 40, 24}, "详情", nullptr, "detailProductTarget:");
    // This is the one-row voucher table, right under the tappable top area.
    auto vouchers = std::make_shared<TableView>(Rect{0, 80, 300, 44});
    notice->addSubview(vouchers);
    b.outlet("listTableView", vouchers);
    // The four facts are 22 apart from y 130; the last ends at 216, inside the panel's 226.
    fact(*notice, 10, 130, "订单号:", "orderIdLabel");
    fact(*notice, 10, 152, "下单时间:", "orderTimeLabel");
    fact(*notice, 10, 174, "发型师:", "hairManLabel");
    fact(*notice, 10, 196, "预约时间:", "reserveTimeLabel");

    // The lower panel starts at 236, the order panel's bottom, so layOutPanels leaves it where it
    // is.
    auto lower = std::make_shared<View>(Rect{0, 236, 320, 380});
    scroll->addSubview(lower);
    b.outlet("bgView", lower);
    // The product panel belongs to the scroll view, not the lower panel, and is added after it, so
    // it lies above the lower panel's top.
    auto product = std::make_shared<View>(Rect{10, 246, 300, 44});
    product->setBackgroundColor(Color::white());
    scroll->addSubview(product);
    b.outlet("productDetailView", product);
    button(*product, Rect{0, 0, 200, 44}, "商家详情", "partnerButton", "partnerInfoButtonAction:");
    button(*product, Rect{200, 0, 50, 44}, "地图", nullptr, "mapButtonAction:");
    button(*product, Rect{250, 0, 50, 44}, "产品", nullptr, "productDetailClick:");
    button(*scroll, Rect{10, 300, 300, 36}, "查看发廊", "partnerDetailBtn", "partnerDetailAction:");

    // This background spans 110 to 220 in the lower panel, behind the four facts at 114 to 212.
    auto times = std::make_shared<ImageView>(Rect{10, 110, 300, 110});
    lower->addSubview(times);
    b.outlet("payBgView", times);
    fact(*lower, 20, 114, "有效期:", "validityTermLabel");
    fact(*lower, 20, 140, "下单时间:", "placeOrderTimeLabel");
    fact(*lower, 20, 166, "付款时间:", "payTimeLabel");
    fact(*lower, 20, 192, "支付方式:", "payModeLabel");

    // The film panel starts hidden, and only a cinema voucher shows it; it sits between the times
    // and the review area.
    auto film = std::make_shared<View>(Rect{10, 226, 300, 70});
    film->setHidden(true);
    lower->addSubview(film);
    b.outlet("filmView", film);
    label(*film, Rect{10, 2, 200, 16}, "film_NameLabel");
    label(*film, Rect{10, 18, 200, 16}, "film_HallLabel");
    label(*film, Rect{10, 34, 200, 16}, "film_SeatsLabel");
    label(*film, Rect{10, 50, 200, 16}, "film_TimeLabel");
    button(*film, Rect{220, 20, 70, 30}, "影片详情", nullptr, "movieDetail:");

    auto review = std::make_shared<ImageView>(Rect{10, 300, 300, 70});
    lower->addSubview(review);
    b.outlet("nextBgView", review);
    // The review view shares nextBgView's frame and is added after it, so the stars and the 点评
    // button lie over that background.
    auto evaluate = std::make_shared<View>(Rect{10, 300, 300, 70});
    lower->addSubview(evaluate);
    b.outlet("evaluateView", evaluate);
    button(*evaluate, Rect{200, 20, 90, 30}, "点评", nullptr, "evaluateClick:");
}

}  // namespace quorvi
