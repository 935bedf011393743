#include "wealth/MyCouponDetailViewController.h"

#include <algorithm>
#include <any>
#include <cstdio>

#include "account/AccountLayout.h"
#include "aroundme/PartnerMapViewController.h"
#include "model/PayMoney.h"
#include "coupons/CouponActions.h"
#include "coupons/OtherStoresViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/CouponDetail.h"
#include "model/LoginInfo.h"
#include "model/MyPreferInfo.h"
#include "model/OrderDetailInfo.h"
#include "model/PartnerDetail.h"
#include "model/RecordReader.h"
#include "model/SimpleCouponInfo.h"
#include "more/ShareViewController.h"
#include "platform/ui/Application.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/Window.h"
#include "reviews/CommentViewController.h"
#include "reviews/PreCommentViewController.h"
#include "service/LoginSession.h"
#include "service/TTDistanceRange.h"
#include "service/TTLocationService.h"
#include "shell/QRCodePicture.h"
#include "shell/ScreenRequest.h"
#include "shell/TelephoneCall.h"
#include "wealth/CouponInfosView.h"

using namespace platform;

namespace quorvi {

namespace {

std::string myCouponCustomerId() { return std::to_string(CouponActions::loggedInCustomerId()); }

bool myCouponFilled(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

MyCouponDetailViewController::~MyCouponDetailViewController() = default;

void MyCouponDetailViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using C = MyCouponDetailViewController;
    b.outlet("backButton", &C::backButton)
        .outlet("scrollView", &C::scrollView)
        .outlet("couponNameLabel", &C::couponNameLabel)
        .outlet("policybriefsLabel", &C::policybriefsLabel)
        .outlet("orderVecImageView", &C::orderVecImageView)
        .outlet("orderNumLabel", &C::orderNumLabel)
        .outlet("praiserateLabel", &C::praiserateLabel)
        .outlet("commentCountLabel", &C::commentCountLabel)
        .outlet("commentInfoButton", &C::commentInfoButton)
        .outlet("roundBgImageView", &C::roundBgImageView)
        .outlet("partnerNameLabel", &C::partnerNameLabel)
        .outlet("distanceImgView", &C::distanceImgView)
        .outlet("distanceLabel", &C::distanceLabel)
        .outlet("addressLabel", &C::addressLabel)
        .outlet("phoneLabel", &C::phoneLabel)
        .outlet("phonebtn", &C::phonebtn)
        .outlet("infosView", &C::infosView)
        .outlet("infoBgImageView", &C::infoBgImageView)
        .outlet("conditionView", &C::conditionView)
        .outlet("conditionLabel", &C::conditionLabel)
        .outlet("conBgImageView", &C::conBgImageView)
        .outlet("roundedView", &C::roundedView)
        .outlet("enterShopbtn", &C::enterShopbtn)
        .outlet("partnerView", &C::partnerView)
        .outlet("partnerName", &C::partnerName)
        .outlet("partnerAddress", &C::partnerAddress)
        .outlet("partnerDistance", &C::partnerDistance)
        .action("partnerLocation:", &C::partnerLocation)
        .action("otherPartner:", &C::otherPartner)
        .action("callPartnerPhone:", &C::callPartnerPhone)
        .action("browseComment:", &C::browseComment)
        .action("enterShop:", &C::enterShop)
        .action("enteringShop:", &C::enteringShop)
        .action("shareAction:", &C::shareAction)
        .action("commentAction:", &C::commentAction)
        .action("downloadAction:", &C::downloadAction)
        .action("favoriteAction:", &C::favoriteAction);
}

// Lifecycle

void MyCouponDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    scrollView->setContentSize(Size{320, 687});
    commentInfoButton->setCornerRadius(4);
    commentInfoButton->setClipsToBounds(true);
    if (auto picture = Image::named("login_inputbg_max.png")) roundBgImageView->setImage(picture->stretchableImage(50, 7));
    scrollView->setHidden(true);
    loadDataWithProductid(productId);
    loadDataWithOrderId(orderId);
}

// Requests

void MyCouponDetailViewController::loadDataWithProductid(int product) {
    const Location position = TTLocationService::sharedService()->location();
    auto self = sharedAs<MyCouponDetailViewController>();
    ScreenRequest::send(
        *this, "GetProductDetail",
        Json{{"productid", std::to_string(product)},
             {"longitude", TTDistanceRange::stringFromDouble(position.longitude)},
             {"latitude", TTDistanceRange::stringFromDouble(position.latitude)}},
        {.overlayText = std::nullopt,
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::None,
         .failure = ScreenRequest::FailureNotice::Toast,
         .failureText = "网络不给力！"},
        [self](const Json& answer) {
            self->couponDetailInfo = CouponDetail::couponDetailWithdic(answer);
            self->setCouponDetail();
        },
        [self](const Json&) { self->showToast("加载失败"); });
}

void MyCouponDetailViewController::loadDataWithOrderId(int order) {
    auto self = sharedAs<MyCouponDetailViewController>();
    ScreenRequest::send(
        *this, "GetOrderDetail",
        Json{{"customerid", myCouponCustomerId()},
             {"orderid", std::to_string(order)},
             {"couponid", std::to_string(couponId)}},
        // A page that shows this screen inside its own has its own overlay and keeps its buttons.
        {.overlayText = navigationController() ? std::optional<std::string>("加载中...") : std::nullopt,
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::None,
         .failure = ScreenRequest::FailureNotice::Toast,
         .failureText = "网络不给力！"},
        [self](const Json& answer) {
            self->orderDetail = OrderDetailInfo::orderDetailWithdic(answer);
            self->setCouponDetail();
        },
        [self](const Json&) { self->showToast("获取订单详情失败"); });
}

// Filling

std::optional<std::string> MyCouponDetailViewController::distanceText(int metres) {
    if (metres <= 0) return std::nullopt;
    if (metres > 20000) return std::string(">20km");
    char text[32];
    if (metres > 1000)
        std::snprintf(text, sizeof text, "%.1fkm", static_cast<double>(static_cast<float>(metres) / 1000.0f));
    else
        std::snprintf(text, sizeof text, "%dm", metres);
    return std::string(text);
}

std::string MyCouponDetailViewController::partnerDistanceText(int metres) {
    if (metres < 1000) return std::to_string(metres) + "m";
    if (metres < 200000) return std::to_string(metres / 1000) + "km";
    return ">20km";
}

void MyCouponDetailViewController::setCouponDetail() {
    hideLoadingView();
    scrollView->setHidden(false);
    if (orderDetail && orderDetail->couponArray && !orderDetail->couponArray->empty()) {
        const std::string code = orderDetail->couponArray->front()->couponCode.value_or("");
        orderVecImageView->setImage(QRCodePicture::imageOf(code, orderVecImageView->frame().width(), std::nullopt,
                                                           QRCodePicture::Ground::Transparent));
        orderNumLabel->setText(code);
    }
    const CouponDetail* detail = couponDetailInfo.get();
    couponNameLabel->setText(detail ? detail->couponName.value_or("")
                                    : (preferInfo ? preferInfo->productName.value_or("") : ""));
    policybriefsLabel->setText(detail ? detail->policybriefs.value_or("") : "");
    partnerNameLabel->setText(detail ? detail->partnerName.value_or("") : "");
    phoneLabel->setText(detail ? detail->partnerPhone.value_or("") : "");
    phonebtn->setEnabled(true);
    praiserateLabel->setText(detail ? detail->praiserate.value_or("") : "");
    commentCountLabel->setText(": ( " + std::to_string(detail ? detail->commentCount : 0) + " )");

    const int distance = detail ? detail->distance : 0;
    distanceImgView->setHidden(distance == 0);
    distanceLabel->setHidden(distance == 0);
    if (auto text = distanceText(distance)) distanceLabel->setText(*text);

    double y = kTopHeight;
    if (!orderDetail) {
        infosView->setHidden(true);
    } else {
        infosView->setHidden(false);
        if (infosViewSet)
            y += infosView->frame().height() + kBlockGap;
        else
            buildInfoRows(y);
    }
    if (!detail || !myCouponFilled(detail->partnerPhone)) {
        phoneLabel->setText("暂无联系电话");
        phonebtn->setEnabled(false);
    }
    if (!detail) return;
    conditionLabel->setText(detail->policyDetail.value_or(""));
    addressLabel->setText(detail->partnerAddress.value_or(""));
    layOutLowerBlocks(y);
}

void MyCouponDetailViewController::buildInfoRows(double& y) {
    infosViewSet = true;
    const auto& coupons = orderDetail->couponArray;
    if (!coupons || coupons->empty()) {
        infosView->setHidden(true);
        return;
    }
    const SimpleCouponInfo& coupon = *coupons->front();
    struct InfoRow {
        std::string nameOne, itemOne, nameTwo, itemTwo;
    };
    std::vector<InfoRow> rows;
    if (myCouponFilled(coupon.latestPartnerName))
        rows.push_back({"最近消费商家", *coupon.latestPartnerName, "最近消费", coupon.latestUseDate.value_or("")});
    if (myCouponFilled(orderDetail->endDate))
        rows.push_back({"有效期", *orderDetail->endDate, "状态", coupon.couponStatusStr.value_or("")});
    if (coupon.surpulsNum > 0)
        rows.push_back({"可用次数", std::to_string(coupon.surpulsNum) + "次", "余额",
                        "￥" + PayMoney::text(PayMoney::fenOf(coupon.surpluPrice))});
    double height = 0;
    std::shared_ptr<CouponInfosView> last;
    for (const auto& row : rows) {
        auto view = LayoutResource::loadFirst<CouponInfosView>(CouponInfosView::kLayoutName);
        if (!view) continue;
        view->setFrame(Rect{0, height, 300, view->frame().height()});
        view->setTag(kInfoRowTag);
        view->nameLabelOne->setText(row.nameOne);
        view->itemLabelOne->setText(row.itemOne);
        view->nameLabelTwo->setText(row.nameTwo);
        view->itemLabelTwo->setText(row.itemTwo);
        infosView->addSubview(view);
        height += view->frame().height();
        last = view;
    }
    const Rect frame = infosView->frame();
    infosView->setFrame(Rect{frame.origin.x, y, frame.width(), height});
    infoBgImageView->setFrame(Rect{0, 0, frame.width(), height});
    if (!last) {
        infosView->setHidden(true);
        return;
    }
    last->seperateLine->setHidden(true);
    y += height + kBlockGap;
}

void MyCouponDetailViewController::layOutLowerBlocks(double y) {
    const Rect labelFrame = conditionLabel->frame();
    const double textHeight = std::min(
        1000.0, TextMeasure::boundingSize(conditionLabel->text(), conditionLabel->font(), 260).height);
    conditionLabel->setFrame(Rect{labelFrame.origin.x, labelFrame.origin.y, labelFrame.width(), textHeight});
    const Rect condition = conditionView->frame();
    const double conditionHeight = 2 * labelFrame.origin.y + textHeight;
    conditionView->setFrame(Rect{condition.origin.x, y, condition.width(), conditionHeight});
    conBgImageView->setFrame(Rect{0, 0, condition.width(), conditionHeight});
    y += conditionHeight + kBlockGap;

    addressLabel->setNumberOfLines(0);
    const double addressHeight =
        std::min(100.0, TextMeasure::boundingSize(addressLabel->text(), Font::systemFont(15), 200).height);
    addressLabel->setFrame(Rect{15, 70, 200, addressHeight});

    Rect rounded = roundedView->frame();
    rounded.origin.y = y;
    roundedView->setFrame(rounded);
    y += rounded.height() + kBlockGap;
    Rect shop = enterShopbtn->frame();
    shop.origin.y = y;
    enterShopbtn->setFrame(shop);
    y += shop.height() + kBlockGap;
    Rect partner = partnerView->frame();
    partner.origin.y = conditionView->frame().maxY() + kBlockGap;
    partnerView->setFrame(partner);
    y += partner.height();

    const CouponDetail& detail = *couponDetailInfo;
    partnerName->setText(detail.partnerName.value_or(""));
    partnerAddress->setText(detail.partnerAddress.value_or(""));
    partnerDistance->setText(partnerDistanceText(detail.distance));
    shop = enterShopbtn->frame();
    shop.origin.y = partnerView->frame().maxY() + kBlockGap;
    enterShopbtn->setFrame(shop);
    scrollView->setContentSize(Size{0, y});
}

// User actions

void MyCouponDetailViewController::pushScreen(const std::shared_ptr<ViewController>& screen) {
    if (auto navigation = navigationController()) navigation->pushViewController(screen, true);
}

void MyCouponDetailViewController::partnerLocation(Button& /*sender*/) {
    QLOG("%s [L%d] 商户位置", __func__, __LINE__);
    auto map = std::make_shared<PartnerMapViewController>();
    map->listMode = false;
    auto partner = std::make_shared<PartnerDetail>();
    if (const CouponDetail* c = couponDetailInfo.get()) {
        partner->partnerId = std::to_string(c->partnerId);
        partner->partnerName = c->partnerName;
        partner->iconUrl = c->imageurl;
        partner->address = c->partnerAddress;
        partner->phoneNumber = c->partnerPhone;
        partner->longitude = c->longitude;
        partner->latitude = c->latitude;
    }
    map->partners = {std::any(partner)};
    map->hasMore = false;
    pushScreen(map);
}

void MyCouponDetailViewController::otherPartner(Button& /*sender*/) {
    QLOG("other Partner");
    auto stores = std::make_shared<OtherStoresViewController>();
    stores->partnerId = couponDetailInfo ? couponDetailInfo->productId : productId;
    stores->source = 2;
    stores->targetId = couponDetailInfo ? couponDetailInfo->partnerId : 0;
    pushScreen(stores);
}

void MyCouponDetailViewController::callPartnerPhone(Button& /*sender*/) {
    QLOG("call Partner Phone");
    const std::optional<std::string> phone = couponDetailInfo && myCouponFilled(couponDetailInfo->partnerPhone)
                                                  ? couponDetailInfo->partnerPhone
                                                  : std::nullopt;
    CouponActions::offerCall(phone, sharedAs<MyCouponDetailViewController>());
}

void MyCouponDetailViewController::browseComment(Button& /*sender*/) {
    QLOG("browse Comment");
    auto list = std::make_shared<CommentViewController>();
    list->productId = couponDetailInfo ? couponDetailInfo->productId : productId;
    pushScreen(list);
}

void MyCouponDetailViewController::enterShop(Button& /*sender*/) {
    auto partner = std::make_shared<PartnerDetailsViewController>();
    partner->setPartnerId(couponDetailInfo ? couponDetailInfo->partnerId : 0);
    pushScreen(partner);
}

void MyCouponDetailViewController::enteringShop(Button& sender) {
    QLOG("entering the Shop");
    enterShop(sender);
}

void MyCouponDetailViewController::shareAction(Button& /*sender*/) {
    QLOG("share");
    if (!CouponActions::ensureLogin()) return;
    auto sheet = std::make_shared<ActionSheet>(std::string("分享到"), sharedAs<MyCouponDetailViewController>(),
                                               std::string("取消"), std::nullopt,
                                               std::vector<std::string>{"新浪微博", "腾讯微博", "微信好友"});
    sheet->setActionSheetStyle(ActionSheet::Style::BlackTranslucent);
    sheet->setTag(kShareSheetTag);
    if (auto window = Application::sharedApplication().keyWindow()) sheet->showInView(window);
}

void MyCouponDetailViewController::clickedButtonAtIndex(ActionSheet& actionSheet, int buttonIndex) {
    if (buttonIndex == actionSheet.cancelButtonIndex()) return;
    if (actionSheet.tag() == kShareSheetTag) {
        share(buttonIndex);
        return;
    }
    if (actionSheet.tag() != CouponActions::kCallSheetTag || !couponDetailInfo) return;
    if (!TelephoneCall::deviceCanCall()) {
        showToast("您的设备不能打电话");
        return;
    }
    TelephoneCall::dial(couponDetailInfo->partnerPhone.value_or(""));
}

void MyCouponDetailViewController::share(int index) {
    auto screen = CouponActions::shareScreen(index, couponDetailInfo.get(),
                                             couponDetailInfo ? couponDetailInfo->couponName : std::nullopt);
    if (screen) pushScreen(screen);
}

void MyCouponDetailViewController::commentAction(Button& /*sender*/) {
    QLOG("comment");
    if (!CouponActions::ensureLogin()) return;
    auto writer = std::make_shared<PreCommentViewController>();
    // The review is about the coupon's merchant.
    if (couponDetailInfo) {
        writer->partnerId = couponDetailInfo->partnerId;
        writer->partnerName = couponDetailInfo->partnerName;
    }
    pushScreen(writer);
}

void MyCouponDetailViewController::downloadAction(Button& /*sender*/) {
    QLOG("download");
    if (!CouponActions::ensureLogin()) return;
    auto self = sharedAs<MyCouponDetailViewController>();
    ScreenRequest::send(
        *this, "CreateOrder",
        Json{{"customerid", myCouponCustomerId()},
             {"isonline", "true"},
             {"productid", std::to_string(productId)},
             {"count", "1"}},
        {.overlayText = "加载中...",
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::Alert,
         .failure = ScreenRequest::FailureNotice::Toast,
         .failureText = "网络不给力！"},
        [self](const Json& answer) {
            self->showToast("收藏优惠券成功");
            self->orderId = readInt(answer, "orderid");
        });
}

void MyCouponDetailViewController::favoriteAction(Button& /*sender*/) {
    QLOG("favorite");
    if (!CouponActions::ensureLogin()) return;
    auto self = sharedAs<MyCouponDetailViewController>();
    ScreenRequest::send(
        *this, "ManageFavorites",
        Json{{"customerid", myCouponCustomerId()},
             {"id", std::to_string(couponDetailInfo ? couponDetailInfo->productId : 0)},
             {"type", "2"},
             {"optype", "1"}},
        {.overlayText = "提交中...",
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::Alert,
         .failure = ScreenRequest::FailureNotice::Toast,
         .failureText = "网络不给力！"},
        [self](const Json&) { self->showToast("你已喜欢该优惠券"); });
}

// A scrolling page under the navigation bar: the code (QR picture and text), the product with its
// merchant and the row of actions in the top 341 points, then the rows of facts, the terms, the
// merchant block on its rounded box and the enter-shop button.
PLATFORM_LAYOUT(MyCouponDetailViewController, "MyCouponDetailViewController", b) {
    auto root = b.top(AccountLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = AccountLayout::navigationBar("优惠券详情", &back);
    // Narrow, at the very corner: a page that shows this screen inside its own keeps its popup
    // beside it.
    back->setFrame(Rect{0, 0, 44, 44});
    back->setAccessibilityLabel("返回");
    b.outlet("backButton", back);
    b.action(back, "backAction:");
    auto share = std::make_shared<Button>(Rect{260, 0, 60, 44});
    share->setTitle(std::string("分享"));
    bar->addSubview(share);
    b.action(share, "shareAction:");

    auto scroll = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    b.outlet("scrollView", scroll);
    const Color dark = Color::rgb255(66, 66, 66);
    const Color grey = Color::rgb255(128, 128, 128);
    auto label = [&](View& parent, Rect frame, double size, Color color, const char* outlet) {
        auto view = std::make_shared<Label>(frame);
        view->setFont(Font::systemFont(size));
        view->setTextColor(color);
        parent.addSubview(view);
        if (outlet) b.outlet(outlet, view);
        return view;
    };
    auto button = [&](View& parent, Rect frame, const char* title, const char* action, const char* outlet) {
        auto view = std::make_shared<Button>(frame);
        view->setTitle(std::string(title));
        view->setTitleColor(Color::rgb255(253, 98, 42));
        parent.addSubview(view);
        if (action) b.action(view, action);
        if (outlet) b.outlet(outlet, view);
        return view;
    };

    // The top part.
    auto round = std::make_shared<ImageView>(Rect{10, 10, 300, 321});
    scroll->addSubview(round);
    b.outlet("roundBgImageView", round);
    label(*scroll, Rect{20, 18, 280, 22}, 17, Color::black(), "couponNameLabel");
    label(*scroll, Rect{20, 42, 280, 18}, 13, grey, "policybriefsLabel");
    auto qr = std::make_shared<ImageView>(Rect{100, 64, 120, 120});
    scroll->addSubview(qr);
    b.outlet("orderVecImageView", qr);
    label(*scroll, Rect{20, 188, 280, 20}, 16, dark, "orderNumLabel")->setTextAlignment(TextAlignment::Center);
    label(*scroll, Rect{20, 212, 60, 18}, 13, Color::rgb255(253, 98, 42), "praiserateLabel");
    label(*scroll, Rect{80, 212, 80, 18}, 13, grey, "commentCountLabel");
    button(*scroll, Rect{200, 208, 90, 26}, "查看点评", "browseComment:", "commentInfoButton");
    label(*scroll, Rect{20, 236, 200, 20}, 15, dark, "partnerNameLabel");
    auto pin = std::make_shared<ImageView>(Rect{220, 238, 14, 16});
    pin->setImage(Image::named("icon_distance.png"));
    scroll->addSubview(pin);
    b.outlet("distanceImgView", pin);
    label(*scroll, Rect{236, 236, 70, 20}, 12, grey, "distanceLabel");
    label(*scroll, Rect{20, 256, 200, 18}, 12, grey, "addressLabel");
    label(*scroll, Rect{20, 276, 180, 18}, 12, grey, "phoneLabel");
    button(*scroll, Rect{200, 270, 90, 26}, "拨打电话", "callPartnerPhone:", "phonebtn");
    // The actions: the merchant on the map, other stores, the review writer, download again, like.
    auto actions = std::make_shared<View>(Rect{10, 300, 300, 30});
    button(*actions, Rect{0, 0, 60, 30}, "地图", "partnerLocation:", nullptr);
    button(*actions, Rect{60, 0, 60, 30}, "分店", "otherPartner:", nullptr);
    button(*actions, Rect{120, 0, 60, 30}, "点评", "commentAction:", nullptr);
    button(*actions, Rect{180, 0, 60, 30}, "再次下载", "downloadAction:", nullptr);
    button(*actions, Rect{240, 0, 60, 30}, "喜欢", "favoriteAction:", nullptr);
    scroll->addSubview(actions);

    // The rows of facts (built when the order arrives) and the terms.
    auto infos = std::make_shared<View>(Rect{10, 341, 300, 0});
    auto infoBg = std::make_shared<ImageView>(Rect{0, 0, 300, 0});
    infoBg->setBackgroundColor(Color::white());
    infos->addSubview(infoBg);
    scroll->addSubview(infos);
    b.outlet("infosView", infos);
    b.outlet("infoBgImageView", infoBg);
    auto condition = std::make_shared<View>(Rect{10, 341, 300, 60});
    auto conditionBg = std::make_shared<ImageView>(Rect{0, 0, 300, 60});
    conditionBg->setBackgroundColor(Color::white());
    condition->addSubview(conditionBg);
    label(*condition, Rect{20, 10, 260, 40}, 13, dark, "conditionLabel")->setNumberOfLines(0);
    scroll->addSubview(condition);
    b.outlet("conditionView", condition);
    b.outlet("conBgImageView", conditionBg);

    // The rounded box the merchant block lies on.
    auto box = std::make_shared<View>(Rect{10, 416, 300, 80});
    box->setBackgroundColor(Color::white());
    box->setCornerRadius(6);
    scroll->addSubview(box);
    b.outlet("roundedView", box);

    auto partner = std::make_shared<View>(Rect{10, 416, 300, 80});
    label(*partner, Rect{10, 8, 200, 20}, 15, dark, "partnerName");
    label(*partner, Rect{10, 32, 200, 36}, 12, grey, "partnerAddress")->setNumberOfLines(2);
    label(*partner, Rect{220, 8, 70, 20}, 12, grey, "partnerDistance");
    button(*partner, Rect{220, 40, 70, 30}, "商户详情", "enteringShop:", nullptr);
    scroll->addSubview(partner);
    b.outlet("partnerView", partner);
    button(*scroll, Rect{10, 570, 300, 40}, "进入商户", "enterShop:", "enterShopbtn");

    root->addSubview(scroll);
    root->addSubview(bar);
}

}  // namespace quorvi
