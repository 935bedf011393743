/*
 * Shows one order's detail. viewDidLoad styles the fixed layout, hides the scroll area and starts
 * loadOrderDetail. configView then fills the labels and re-stacks the blocks once the answer has
 * been parsed into orderDetailInfo. The product record detailInfo comes from the opener or from
 * loadProductDetail. viewDidLoad asks for it when productId is set; otherwise the order load asks
 * for the order's own product. The voucher table reads the order's coupon list through vouchers().
 * The first voucher's channel decides whether the order counts as cinema, and that picks the
 * pay-mode text, the film block and where the product head leads.
 */
#include "orders/NewOnlineOrderDetailViewController.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "model/GroupPurchaseDetailInfo.h"
#include "model/MoviesPartnerList.h"
#include "model/OrderDetailInfo.h"
#include "model/PosterInfoList.h"
#include "model/RecordReader.h"
#include "model/RecordText.h"
#include "model/SimpleCouponInfo.h"
#include "orders/OnLineOrederTableViewCell.h"
#include "orders/OrderDetailLayout.h"
#include "orders/OrderDetailLoad.h"
#include "orders/OrderDetailRoutes.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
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
#include "service/LocalCalendar.h"
#include "shell/RatingView.h"
#include "shell/ScreenLayout.h"
#include "shell/StatusBar.h"
#include "shell/routes/CinemaRoute.h"
#include "shell/routes/MovieDetailRoute.h"
#include "shell/routes/PreCommentRoute.h"

using namespace platform;

namespace quorvi {

namespace {

std::string voucherBalanceText(float balance) {
    char text[64];
    // Always two decimals: 12.5 gives 12.50 and 0 gives 0.00.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(balance));
    return text;
}

// Keeps x, width and height; only the top moves.
void moveBlockTop(View& view, double top) {
    Rect frame = view.frame();
    frame.origin.y = top;
    view.setFrame(frame);
}

}  // namespace

void NewOnlineOrderDetailViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using Self = NewOnlineOrderDetailViewController;
    // backButtonAction is bound as a View action; every other action here takes a Button.
    b.outlet("navBgView", &Self::navBgView)
        .outlet("scrollView", &Self::scrollView)
        .outlet("imageView", &Self::imageView)
        .outlet("orderidLabel", &Self::orderidLabel)
        .outlet("orderTimeLabel", &Self::orderTimeLabel)
        .outlet("productNameLabel", &Self::productNameLabel)
        .outlet("priceLabel", &Self::priceLabel)
        .outlet("validityTermLabel", &Self::validityTermLabel)
        .outlet("placeOrderTimeLabel", &Self::placeOrderTimeLabel)
        .outlet("payTimeLabel", &Self::payTimeLabel)
        .outlet("payModeLabel", &Self::payModeLabel)
        .outlet("orderDigest", &Self::orderDigest)
        .outlet("listTableView", &Self::listTableView)
        .outlet("noticeView", &Self::noticeView)
        .outlet("productDetailView", &Self::productDetailView)
        .outlet("bgView", &Self::bgView)
        .outlet("payBgView", &Self::payBgView)
        .outlet("nextBgView", &Self::nextBgView)
        .outlet("partnerButton", &Self::partnerButton)
        .outlet("orderButton", &Self::orderButton)
        .outlet("evaluateView", &Self::evaluateView)
        .outlet("filmView", &Self::filmView)
        .outlet("film_NameLabel", &Self::film_NameLabel)
        .outlet("film_HallLabel", &Self::film_HallLabel)
        .outlet("film_SeatsLabel", &Self::film_SeatsLabel)
        .outlet("film_TimeLabel", &Self::film_TimeLabel)
        .action<View>("backButtonAction:", &Self::backButtonAction)
        .action("mapButtonAction:", &Self::mapButtonAction)
        .action("partnerInfoButtonAction:", &Self::partnerInfoButtonAction)
        .action("productDetailClick:", &Self::productDetailClick)
        .action("orderInfoButtonAction:", &Self::orderInfoButtonAction)
        .action("detailProductTarget:", &Self::detailProductTarget)
        .action("movieDetail:", &Self::movieDetail)
        .action("evaluateClick:", &Self::evaluateClick);
}

void NewOnlineOrderDetailViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    BaseViewController::viewDidLoad();
    // The notice card gets rounded corners and a grey shadow with zero offset, so the shadow falls
    // evenly on all sides.
    noticeView->setCornerRadius(4);
    LayerShadow::set(*noticeView, LayerShadow{.color = Color::gray(), .offset = {0, 0}, .opacity = 0.7, .radius = 2});

    // A display-only rating placed inside the evaluate block; it takes no touches.
    totalRating = std::make_shared<RatingView>(Rect{10, 13, 100, 50});
    totalRating->setUserInteractionEnabled(false);
    totalRating->space = 2;
    evaluateView->addSubview(totalRating);
    totalRatingInit();

    // The pay-at-shop text is set at once for orders not paid online; configView sets the pay mode
    // again when the order arrives.
    if (!isOnlinePay) payModeLabel->setText(kPayAtShop);
    // The scroll area stays hidden until configView has an order to show.
    scrollView->setHidden(true);
    OrderDetailLayout::stretchInputBackground(*nextBgView);
    OrderDetailLayout::stretchInputBackground(*payBgView);
    OrderDetailLayout::roundButton(*partnerButton);
    OrderDetailLayout::roundButton(*orderButton);
    listTableView->setDataSource(sharedAs<NewOnlineOrderDetailViewController>());
    listTableView->setDelegate(sharedAs<NewOnlineOrderDetailViewController>());
    // Called directly so the scroll content size is set before any order has come.
    viewDidLayoutSubviews();

    loadOrderDetail();
    // Without a product from the opener, the order names it: asked for once the order has come.
    if (!detailInfo && productId != 0) loadProductDetail(productId);
}

void NewOnlineOrderDetailViewController::viewDidLayoutSubviews() {
    const Rect lower = bgView->frame();
    // Content ends 20 points below the lower block. With the layout's block at 219 and 470 high,
    // that is 709.
    scrollView->setContentSize(Size{kContentWidth, lower.origin.y + lower.height() + 20});
}

void NewOnlineOrderDetailViewController::totalRatingInit() {
    // Star size is set before the images and rating, so displayRating draws at 20 by 20.
    totalRating->width = 20;
    totalRating->height = 20;
    totalRating->setImagesDeselected("Comment_score_unlitstar.png", "Comment_score_litstar.png", {});
    totalRating->displayRating(kShownRating);
}

std::string NewOnlineOrderDetailViewController::getTimeWithNSDate(std::chrono::system_clock::time_point date) {
    const double seconds = std::chrono::duration<double>(date.time_since_epoch()).count();
    const LocalCalendar::Fields fields = LocalCalendar::fields(seconds);
    char text[64];
    // Each field after the year is padded to two characters with spaces, not zeros, so month 3
    // prints as a space then 3.
    std::snprintf(text, sizeof text, "%d-%2d-%2d %2d:%2d", fields.year, fields.month, fields.day, fields.hour,
                  fields.minute);
    return text;
}

double NewOnlineOrderDetailViewController::voucherTableHeight(size_t vouchers) {
    // At least one row, for the empty cell, and at most kVisibleVouchers rows. For example, 0
    // vouchers still gives one row height.
    const size_t rows = std::clamp<size_t>(vouchers, 1, kVisibleVouchers);
    return static_cast<double>(rows) * kVoucherRowHeight;
}

// ---- user actions

void NewOnlineOrderDetailViewController::backButtonAction(View&) {
    OrderDetailRoutes::back(*this);
}

void NewOnlineOrderDetailViewController::mapButtonAction(Button&) {
    // The nearest shop comes with the product; without it there is nothing to show on a map.
    if (detailInfo) OrderDetailRoutes::openStoreMap(*this, detailInfo);
}

void NewOnlineOrderDetailViewController::partnerInfoButtonAction(Button&) {
    // Both merchant buttons take this path; the route gets both records as they stand, and either
    // may still be null.
    OrderDetailRoutes::openMerchant(*this, orderDetailInfo, detailInfo);
}

void NewOnlineOrderDetailViewController::productDetailClick(Button&) {
    OrderDetailRoutes::openMerchant(*this, orderDetailInfo, detailInfo);
}

void NewOnlineOrderDetailViewController::orderInfoButtonAction(Button&) {
    // Does nothing before the order has loaded.
    if (orderDetailInfo) OrderDetailRoutes::openProduct(*this, *orderDetailInfo);
}

void NewOnlineOrderDetailViewController::detailProductTarget(Button&) {
    if (!orderDetailInfo) return;
    // Non-cinema orders open the product. A cinema order opens its cinema, built from the order's
    // partner with group purchase and seat selection both set to 1.
    if (!isCinemaOrder()) return OrderDetailRoutes::openProduct(*this, *orderDetailInfo);
    auto cinema = std::make_shared<MoviesPartnerList>();
    cinema->partnerid = std::to_string(orderDetailInfo->partnerId);
    cinema->grouppurchase = "1";
    cinema->seatselect = "1";
    cinema->partnername = orderDetailInfo->partnerName;
    auto screen = Route<CinemaRoute>::make({.partnerInfo = cinema});
    if (!screen) return;
    if (auto navigation = navigationController()) navigation->pushViewController(screen, true);
}

void NewOnlineOrderDetailViewController::movieDetail(Button&) {
    // Opens the order's first movie. A missing or empty movie list, or a first entry that is not
    // an object, does nothing.
    const Json* movie = firstMovie();
    if (!movie) return;
    auto poster = std::make_shared<PosterInfoList>();
    poster->movienum = readText(*movie, "movienum");
    poster->moviesname = readText(*movie, "moviename");
    auto screen = Route<MovieDetailRoute>::make({.info = poster});
    if (!screen) return;
    if (auto navigation = navigationController()) navigation->pushViewController(screen, true);
}

void NewOnlineOrderDetailViewController::evaluateClick(Button&) {
    // Called even before the order has loaded; reviewOf receives orderDetailInfo as it is,
    // possibly null.
    OrderDetailRoutes::openReview(*this, OrderDetailRoutes::reviewOf(orderDetailInfo));
}

// ---- requests

void NewOnlineOrderDetailViewController::loadOrderDetail() {
    auto self = sharedAs<NewOnlineOrderDetailViewController>();
    // The callback holds the screen strongly until the order answer has been handled.
    OrderDetailLoad::loadOrder(*this, orderId, [self](const Json& answer) {
        QLOG("------loadOrderDetail JSON=%s", consoleJson(answer).c_str());
        self->orderDetailInfo = OrderDetailInfo::orderDetailWithdic(answer);
        // An unparsable answer leaves the scroll area hidden and the labels empty.
        if (!self->orderDetailInfo) return;
        WebImageLoader::shared().setImageWithURL(self->imageView, self->orderDetailInfo->image.value_or(""),
                                                 Image::named("partner_detail_pic@2x.png"));
        self->configView();
        // Only when the opener gave neither a product record nor a product id. viewDidLoad covers
        // the other case, so at most one product request goes out.
        if (!self->detailInfo && self->productId == 0) self->loadProductDetail(self->orderDetailInfo->productId);
    });
}

void NewOnlineOrderDetailViewController::loadProductDetail(int productId) {
    auto self = sharedAs<NewOnlineOrderDetailViewController>();
    OrderDetailLoad::loadProduct(*this, productId, [self](std::shared_ptr<GroupPurchaseDetailInfo> product) {
        // Whatever the load hands back replaces detailInfo, null included; with null the map
        // button does nothing.
        self->detailInfo = std::move(product);
    });
}

// ---- filling the screen

const std::vector<std::shared_ptr<SimpleCouponInfo>>& NewOnlineOrderDetailViewController::vouchers() const {
    // A static empty list lets callers hold a reference even before the order or its coupon list
    // exists.
    static const std::vector<std::shared_ptr<SimpleCouponInfo>> none;
    if (!orderDetailInfo || !orderDetailInfo->couponArray) return none;
    return *orderDetailInfo->couponArray;
}

bool NewOnlineOrderDetailViewController::isCinemaOrder() const {
    const auto& list = vouchers();
    // The first voucher decides. An empty list or a null first entry does not count as a cinema
    // order.
    return !list.empty() && list.front() && list.front()->channelid == OnLineOrederTableViewCell::kCinemaChannel;
}

const Json* NewOnlineOrderDetailViewController::firstMovie() const {
    if (!orderDetailInfo) return nullptr;
    const Json& movies = orderDetailInfo->ordermovieinfos;
    if (!movies.is_array() || movies.empty() || !movies.front().is_object()) return nullptr;
    return &movies.front();
}

void NewOnlineOrderDetailViewController::configView() {
    if (!orderDetailInfo) return;
    const OrderDetailInfo& order = *orderDetailInfo;
    // The order number shown is the opener's orderId, not a field of the answer.
    orderidLabel->setText(orderId.value_or(""));
    // The list and the success screen give no date: the order's own time stands in.
    orderTimeLabel->setText(beginDate ? getTimeWithNSDate(*beginDate) : order.addTime.value_or(""));
    scrollView->setHidden(false);
    listTableView->setSeparatorStyle(TableViewCellSeparatorStyle::None);

    const auto& list = vouchers();
    // Blocks are re-stacked from the table down: the notice 5 points below the table, the
    // description 10 below the notice, and the lower block starting at the notice's bottom, under
    // the description. With a 44-point table at 140, the notice sits at 189 with its bottom at
    // 219, the description at 229 and the lower block at 219.
    Rect table = listTableView->frame();
    table.size.height = voucherTableHeight(list.size());
    listTableView->setFrame(table);
    moveBlockTop(*noticeView, table.origin.y + table.height() + 5);
    const double noticeBottom = noticeView->frame().origin.y + noticeView->frame().height();
    moveBlockTop(*productDetailView, noticeBottom + 10);
    moveBlockTop(*bgView, noticeBottom);

    productNameLabel->setText(order.productName.value_or(""));
    validityTermLabel->setText(order.endDate.value_or(""));
    placeOrderTimeLabel->setText(order.addTime.value_or(""));
    payTimeLabel->setText(order.payTime.value_or(""));
    orderDigest->setText(order.detail.value_or(""));
    // The price shown is the first voucher's balance, or 0.00 when there is none.
    priceLabel->setText(voucherBalanceText(!list.empty() && list.front() ? list.front()->couponBalance : 0));

    if (isOnlinePay) {
        payModeLabel->setText(kOnlinePay);
    } else {
        payModeLabel->setText(kPayAtShop);
        // For a pay-at-shop order with no pay time, the pay-time line shows the pay-at-shop text
        // as well.
        if (payTimeLabel->text().empty()) payTimeLabel->setText(kPayAtShop);
    }
    // A cinema ticket is always paid online.
    if (isCinemaOrder()) payModeLabel->setText(kOnlinePay);
    // Film, table reload and content size come last, after the blocks have moved.
    configFilm();
    listTableView->reloadData();
    viewDidLayoutSubviews();
}

void NewOnlineOrderDetailViewController::configFilm() {
    const Json* movie = isCinemaOrder() ? firstMovie() : nullptr;
    // The block shows only for a cinema order that has a movie entry. Otherwise the labels are
    // emptied too, so no old text remains.
    filmView->setHidden(!movie);
    film_NameLabel->setText(movie ? readText(*movie, "moviename").value_or("") : "");
    film_HallLabel->setText(movie ? readText(*movie, "hallname").value_or("") : "");
    film_SeatsLabel->setText(movie ? readText(*movie, "seatinfo").value_or("") : "");
    film_TimeLabel->setText(movie ? readText(*movie, "playtime").value_or("") : "");
}

// ---- voucher table

int NewOnlineOrderDetailViewController::numberOfSectionsInTableView(TableView&) {
    return 1;
}

int NewOnlineOrderDetailViewController::numberOfRowsInSection(TableView&, int) {
    // Always at least one row, even with no vouchers; that row is filled by configEmpty.
    return static_cast<int>(std::max<size_t>(vouchers().size(), 1));
}

std::optional<double> NewOnlineOrderDetailViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kVoucherRowHeight;
}

std::shared_ptr<TableViewCell> NewOnlineOrderDetailViewController::cellForRowAtIndexPath(TableView& table,
                                                                                        const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<OnLineOrederTableViewCell>(
        table.dequeueReusableCellWithIdentifier(OnLineOrederTableViewCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<OnLineOrederTableViewCell>(OnLineOrederTableViewCell::kIdentifier);
    const auto& list = vouchers();
    const size_t row = static_cast<size_t>(indexPath.row);
    // Rows past the list, or null entries, show the empty cell; with no vouchers, row 0 is this
    // case.
    if (row < list.size() && list[row])
        cell->configCell(*list[row]);
    else
        cell->configEmpty();
    return cell;
}

// Bar; in the scroll area the order head, the voucher table, the notice, the description and
// the lower block with the merchant and product buttons, the pay facts, the stars and the film.
PLATFORM_LAYOUT(NewOnlineOrderDetailViewController, "NewOnlineOrderDetailViewController", b) {
    auto root = ScreenLayout::withBar(b, "订单详情", "backButtonAction:");
    OrderDetailLayout layout(b);
    auto scroll = layout.scrollArea(*root);

    layout.picture(*scroll, Rect{10, 10, 90, 68}, "imageView");
    layout.label(*scroll, Rect{110, 10, 200, 36}, 15, "productNameLabel")->setNumberOfLines(2);
    layout.label(*scroll, Rect{110, 50, 200, 20}, 15, "priceLabel")->setTextColor(Color::rgb255(253, 98, 42));
    // An untitled button over the whole head (picture, name and price), added after them, turns
    // the head into one tap target for detailProductTarget.
    layout.button(*scroll, Rect{0, 0, 320, 84}, "", "detailProductTarget:")
        ->setAccessibilityIdentifier("orderProductButton");
    layout.caption(*scroll, Rect{10, 90, 75, 20}, "订单号：");
    layout.label(*scroll, Rect{85, 90, 225, 20}, 13, "orderidLabel");
    layout.caption(*scroll, Rect{10, 112, 75, 20}, "下单时间：");
    layout.label(*scroll, Rect{85, 112, 225, 20}, 13, "orderTimeLabel");

    auto table = std::make_shared<TableView>(Rect{10, 140, 300, 44});
    // The voucher table only displays; its rows cannot be selected.
    table->setAllowsSelection(false);
    scroll->addSubview(table);
    b.outlet("listTableView", table);

    auto notice = layout.block(*scroll, Rect{10, 189, 300, 30}, "noticeView");
    layout.caption(*notice, Rect{10, 5, 280, 20}, "温馨提示：请在有效期内凭券号消费");

    // The description lies over the top of the lower block, which leaves room for it.
    auto lower = layout.block(*scroll, Rect{0, 219, 320, 470}, "bgView");
    auto description = layout.block(*scroll, Rect{10, 229, 300, 80}, "productDetailView");
    layout.caption(*description, Rect{10, 4, 200, 20}, "商品描述");
    layout.label(*description, Rect{10, 26, 210, 50}, 12, "orderDigest")->setNumberOfLines(3);
    layout.button(*description, Rect{225, 4, 70, 30}, "查看详情", "productDetailClick:");

    auto next = layout.picture(*lower, Rect{10, 100, 300, 44}, "nextBgView");
    // Touches are switched on for the picture so its three buttons can receive them.
    next->setUserInteractionEnabled(true);
    layout.button(*next, Rect{8, 5, 90, 34}, "商家详情", "partnerInfoButtonAction:", "partnerButton");
    layout.button(*next, Rect{105, 5, 90, 34}, "商品详情", "orderInfoButtonAction:", "orderButton");
    layout.button(*next, Rect{202, 5, 90, 34}, "查看地图", "mapButtonAction:");

    auto pay = layout.picture(*lower, Rect{10, 152, 300, 110}, "payBgView");
    const char* captions[] = {"有效期至：", "下单时间：", "付款时间：", "支付方式："};
    const char* outlets[] = {"validityTermLabel", "placeOrderTimeLabel", "payTimeLabel", "payModeLabel"};
    for (int i = 0; i < 4; ++i) {
        // Four caption and value rows, 26 points apart, with tops at 5, 31, 57 and 83.
        layout.caption(*pay, Rect{10, 5.0 + 26 * i, 75, 20}, captions[i]);
        layout.label(*pay, Rect{85, 5.0 + 26 * i, 205, 20}, 13, outlets[i]);
    }

    auto evaluate = layout.block(*lower, Rect{10, 270, 300, 70}, "evaluateView");
    layout.button(*evaluate, Rect{200, 18, 90, 34}, "我要评价", "evaluateClick:");

    auto film = layout.block(*lower, Rect{10, 348, 300, 110}, "filmView");
    // Hidden until configFilm finds a cinema order's movie.
    film->setHidden(true);
    const char* filmOutlets[] = {"film_NameLabel", "film_HallLabel", "film_SeatsLabel", "film_TimeLabel"};
    // Film labels 24 points apart, with tops at 5, 29, 53 and 77.
    for (int i = 0; i < 4; ++i) layout.label(*film, Rect{10, 5.0 + 24 * i, 200, 20}, 13, filmOutlets[i]);
    layout.button(*film, Rect{215, 38, 75, 34}, "影片详情", "movieDetail:");
}

}  // namespace quorvi
