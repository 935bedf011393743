/*
 * Drives the My tab's table and the header data behind it. viewDidLoad wires the table and a login
 * observer. viewWillAppear and loginSuccess start four separate server loads: customer record,
 * wealth, fee and data balance, and points. Each answer stores its piece and reloads the whole
 * table, so cells are rebuilt from whatever has arrived so far. cellForRowAtIndexPath fills
 * section 0 through fillHeader and the other sections from the arrays set by initDefault, and
 * didSelectRowAtIndexPath maps a row to a screen pushed through the application delegate. The
 * isBack flag makes the next appearance skip the loads.
 */
#include "account/MyViewController.h"

#include <algorithm>
#include <cstdio>

#include "account/AddressListViewController.h"
#include "account/CustomerRecord.h"
#include "account/MyListCell.h"
#include "account/NewProfileCell.h"
#include "account/UpdateViewController.h"
#include "model/ConsumerInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "model/WealthInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/kits/WebImageCache.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextMeasure.h"
#include "service/APIClient.h"
#include "service/AppContext.h"
#include "service/CacheUtil.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/PointsHeldLoad.h"
#include "shell/ScreenLayout.h"
#include "shell/routes/FavouriteRoute.h"
#include "shell/routes/MyCommentRoute.h"
#include "shell/routes/MyCouponRoute.h"
#include "shell/routes/MyShopingVoucherRoute.h"
#include "shell/routes/MyWaitingVoucherRoute.h"
#include "shell/routes/OrderListRoute.h"
#include "shell/routes/ReserveOrderListRoute.h"
#include "shell/routes/ScoreListRoute.h"
#include "shell/routes/ThumbCouponRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Section 4 has no rows, so it shows only its footer.
constexpr int kSections = 5;

std::string formatted(const char* format, double value) {
    char text[64];
    // At most 63 characters are written; snprintf cuts off a longer result.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A text as it is, a number as its decimal text.
std::optional<std::string> textOf(const std::optional<Json>& value) {
    // An absent value stays absent rather than becoming an empty text, so each caller picks its
    // own default: "" in the header, "0" for the points handed on.
    if (!value) return std::nullopt;
    return textValue(&*value);
}

}  // namespace

void MyViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &MyViewController::navBgView)
        .outlet("titleLabel", &MyViewController::titleLabel)
        .outlet("mTableView", &MyViewController::mTableView);
}

void MyViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    mTableView->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    BaseViewController::viewDidLoad();
    // initDefault fills the row titles before the table gets its data source, so the first layout
    // already has them.
    initDefault();
    mTableView->setDataSource(sharedAs<TableViewDataSource>());
    mTableView->setDelegate(sharedAs<TableViewDelegate>());
    auto self = sharedAs<MyViewController>();
    std::weak_ptr<MyViewController> weakSelf = self;
    // The block holds only a weak reference, so the notification center does not keep the screen
    // alive. Once the screen is gone, the notification does nothing.
    NotificationCenter::defaultCenter().addObserver(self, "login_success", [weakSelf](const Notification&) {
        if (auto strong = weakSelf.lock()) strong->loginSuccess();
    });
    // Only points load here; the other loads start from viewWillAppear.
    if (AppDelegate::currentLogin()) loadScore();
}

void MyViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Nothing loads while logged out, or on the one appearance after a screen that set isBack.
    // Clearing the flag afterwards means only that single return is skipped.
    if (AppDelegate::currentLogin() && !isBack) {
        loadConsumerInfo();
        loadMyWealth();
        loadMyCost();
        loadScore();
    }
    isBack = false;
}

void MyViewController::didReceiveMemoryWarning() {
    BaseViewController::didReceiveMemoryWarning();
}

void MyViewController::initDefault() {
    // Titles and icons are matched by row index. Both section 1 rows use the coupon icon.
    itemArray1 = {"团购券", "我的优惠券"};
    iconNameArray1 = {"my_list_coupon.png", "my_list_coupon.png"};
    itemArray2 = {"预定订单", "待付款订单", "已付款订单"};
    iconNameArray2 = {"mine_card.png", "mine_waitinglist.png", "mine_payedlist.png"};
    itemArray3 = {"我的点评", "我的收藏", "地址管理"};
    iconNameArray3 = {"mine_comment.png", "mine_love.png", "mine_address.png"};
    // Section 4 keeps empty arrays, matching its zero row count.
    itemArray4.clear();
    iconNameArray4.clear();
}

const std::vector<std::string>* MyViewController::titles(int section) const {
    // Section 0 (the header) and section 4 have no arrays, so callers get null and must check for
    // it.
    switch (section) {
        case 1: return &itemArray1;
        case 2: return &itemArray2;
        case 3: return &itemArray3;
        default: return nullptr;
    }
}

const std::vector<std::string>* MyViewController::icons(int section) const {
    switch (section) {
        case 1: return &iconNameArray1;
        case 2: return &iconNameArray2;
        case 3: return &iconNameArray3;
        default: return nullptr;
    }
}

// ---- Loads

void MyViewController::loadConsumerInfo() {
    const std::string customerId = LoginSession::customerIdText();
    auto self = sharedAs<MyViewController>();
    // The customer id and session ticket are captured when the request is sent, so
    // CustomerRecord::accept judges the answer against the login it was asked for. A null result
    // leaves the record and the table as they were.
    APIClient::sharedClient().postAction(
        "GetCustomerInfo", Json{{"customerid", customerId}},
        [self, customerId, sentFor = LoginSession::ticket()](const APIOperation&, const std::optional<Json>& answer) {
            // A missing body becomes a null Json, which is still handed to accept.
            const Json body = answer.value_or(Json());
            QLOG("Response JSON is %s", body.dump().c_str());
            auto consumer = CustomerRecord::accept(customerId, body, sentFor);
            if (!consumer) return;
            self->consumerInfo = consumer;
            // Removes the cached picture for the new record's avatar address, so the reload below
            // cannot reuse a stale image.
            self->forgetAvatar();
            self->mTableView->reloadData();
        },
        [](const APIOperation&, const APIError& error) { QLOG("failed: %s", error.description.c_str()); });
}

void MyViewController::loadMyWealth() {
    auto self = sharedAs<MyViewController>();
    // A network failure shows a generic alert; a refusal inside the body is dropped silently.
    APIClient::sharedClient().postAction(
        "GetCustomerWealth", Json{{"customerid", LoginSession::customerIdText()}},
        [self, sentFor = LoginSession::ticket()](const APIOperation&, const std::optional<Json>& answer) {
            // An answer to a request sent under an earlier login is dropped.
            if (!LoginSession::isCurrent(sentFor)) return;
            const Json body = answer.value_or(Json());
            // A refused answer leaves the previous wealth figures in place.
            if (!ResponseState::responseStateWithDic(body)->success()) return;
            self->wealthInfo = WealthInfo::initWithDic(body);
            self->mTableView->reloadData();
        },
        [self](const APIOperation&, const APIError&) { self->showAlertWithTitle("提示", "网络不给力！"); });
}

void MyViewController::loadMyCost() {
    auto login = AppDelegate::currentLogin();
    auto self = sharedAs<MyViewController>();
    // Without a login the phone number is sent as an empty text.
    APIClient::sharedClient().postAction(
        "GetFeeGPRS", Json{{"customerid", LoginSession::customerIdText()}, {"msisdn", login ? login->phonenum.value_or("") : ""}},
        [self, sentFor = LoginSession::ticket()](const APIOperation&, const std::optional<Json>& answer) {
            const Json body = answer.value_or(Json::object());
            QLOG("Response JSON is %s", body.dump().c_str());
            if (!LoginSession::isCurrent(sentFor)) return;
            // A refusal carries no figures: showing it would read as a zero balance.
            if (!ResponseState::responseStateWithDic(body)->success()) return;
            // fillHeader reads feeDic only when the carrier panel is shown.
            self->feeDic = body;
            self->mTableView->reloadData();
        },
        [self](const APIOperation&, const APIError&) { self->showAlertWithTitle("提示", "网络不给力！"); });
}

void MyViewController::loadScore() {
    auto self = sharedAs<MyViewController>();
    PointsHeldLoad::load(AppDelegate::currentLogin(), [self](const Json& body) {
        // A missing or null "integralvalue" clears scoreValue, so the header shows an empty points
        // text and the profile screen gets 0.
        const Json* value = valueForKeyNotNull(body, "integralvalue");
        self->scoreValue = value ? std::optional<Json>(*value) : std::nullopt;
        if (auto context = AppContext::sharedContext()) {
            // This mobile flag decides in fillHeader whether the carrier panel is shown at all.
            context->setIsMobile(readBool(body, "iscorviayidongmobile"));
            context->setScoreValue(textOf(self->scoreValue));
        }
        // The row arrays are rebuilt before the reload.
        self->initDefault();
        self->mTableView->reloadData();
        if (auto context = AppContext::sharedContext()) context->setHomeViewScoreValue(true);
    });
}

void MyViewController::loginSuccess() {
    // Same four loads as viewWillAppear, but without the isBack check, started when the login
    // notification arrives.
    loadConsumerInfo();
    loadMyWealth();
    loadScore();
    loadMyCost();
}

void MyViewController::loadBand() {
    auto login = AppDelegate::currentLogin();
    auto self = sharedAs<MyViewController>();
    APIClient::sharedClient().postAction(
        "GetPointUserInfo",
        Json{{"customerid", LoginSession::customerIdText()}, {"msisdn", login ? login->phonenum.value_or("") : ""}},
        [self](const APIOperation&, const std::optional<Json>& answer) {
            // The answer is only logged; nothing is stored before the reload.
            QLOG("Response JSON is %s", answer.value_or(Json()).dump().c_str());
            self->mTableView->reloadData();
        },
        [](const APIOperation&, const APIError&) {});
}

void MyViewController::loadValue() {
    QLOG("loading value");
}

// ---- Table

int MyViewController::numberOfSectionsInTableView(TableView&) {
    return kSections;
}

int MyViewController::numberOfRowsInSection(TableView&, int section) {
    // Sections 2 and 3 report a fixed 3 rows, while section 1 follows its array. A row past an
    // array's end still renders, with no icon and an empty title.
    switch (section) {
        case 0: return 1;
        case 1: return static_cast<int>(itemArray1.size());
        case 2: return 3;
        case 3: return 3;
        default: return 0;
    }
}

std::optional<double> MyViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // 115 points for the header, 52 for each list row.
    return indexPath.section == 0 ? kHeaderHeight : kRowHeight;
}

std::optional<double> MyViewController::heightForFooterInSection(TableView&, int) {
    return 2;
}

std::shared_ptr<View> MyViewController::viewForFooterInSection(TableView&, int) {
    // Each section ends with a 2-point line in colour 223,109,178, inset 10 points on each side of
    // a 320-point width.
    auto footer = std::make_shared<View>(Rect{0, 0, 320, 1});
    footer->setBackgroundColor(Color::white());
    auto line = std::make_shared<View>(Rect{10, 0, 300, 2});
    line->setBackgroundColor(Color::rgba(223 / 255.0, 109 / 255.0, 178 / 255.0, 1));
    footer->addSubview(line);
    return footer;
}

bool MyViewController::shouldHighlightRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // The header never highlights, though a tap on it still opens the personal-information screen.
    return indexPath.section != 0;
}

Rect MyViewController::getLabelRectWithString(const std::string& text) const {
    const Font font = Font::systemFont(17);
    // The 200 cap always wins over 320, so text measuring 250 points gets a 200-point box. The
    // height is one line of the font.
    const double width = std::min({TextMeasure::lineWidth(text, font), 320.0, 200.0});
    return {0, 0, width, TextMeasure::lineHeight(font)};
}

void MyViewController::fillHeader(NewProfileCell& cell) {
    // Every fill reassigns the delegate, so a reused header reports to this screen.
    cell.delegate = sharedAs<NewProfileCellDelegate>();

    auto& avatar = cell.personImageView;
    // Without a record or an avatar address, the picture is cleared rather than left over from an
    // earlier fill.
    if (consumerInfo && consumerInfo->iconUrl) {
        WebImageLoader::shared().setImageWithURL(avatar, *consumerInfo->iconUrl);
    } else {
        avatar->setImage(nullptr);
    }
    avatar->setCornerRadius(45);
    avatar->setBorderColor(Color::white());
    avatar->setBorderWidth(2);
    avatar->setClipsToBounds(true);

    // Before the first customer record the header shows no name and no level.
    const std::string name = consumerInfo ? consumerInfo->nickName.value_or("") : "";
    cell.nameLabel->setText(name);
    const Rect box = getLabelRectWithString(name);
    Rect nameFrame = cell.nameLabel->frame();
    // Only the size changes; the name keeps its laid-out origin.
    nameFrame.size = box.size;
    cell.nameLabel->setFrame(nameFrame);

    // Gender 1 picks the female icon; any other value, or no record yet, picks the male one.
    cell.sexImage->setImage(Image::named(consumerInfo && consumerInfo->gender == 1 ? "icon_female" : "icon_male"));
    // The icon sits 15 points right of the name, so it moves as the name's width changes.
    cell.sexImage->setFrame({cell.nameLabel->frame().maxX() + 15, 25, 16, 16});
    cell.levelLabel->setText(consumerInfo ? consumerInfo->levelString.value_or("") : "");

    auto context = AppContext::sharedContext();
    // Without a shared context, or with the mobile flag unset, the carrier panel is hidden and its
    // points, fee and data labels are left untouched.
    if (!context || !context->isMobile()) {
        cell.corviaShowView->setHidden(true);
        return;
    }
    cell.corviaShowView->setHidden(false);
    cell.MLabel->setText(textOf(scoreValue).value_or(""));
    const double fee = readDouble(feeDic, "feevalue");
    // A negative fee shows as arrears with its absolute value: -12.5 gives "欠费 12.50 元", while 30
    // gives "余额 30.00 元".
    cell.FeeLabel->setText(fee < 0 ? formatted("欠费 %.2f 元", -fee) : formatted("余额 %.2f 元", fee));
    const double gprs = readDouble(feeDic, "gprsvalue");
    // The value is divided by 1024 twice: 5242880 gives "5.00M". A negative value leaves the
    // label's previous text.
    if (gprs >= 0) cell.GPRSLabel->setText(formatted("%0.2fM", gprs / 1024 / 1024));
}

std::shared_ptr<TableViewCell> MyViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                       const IndexPath& indexPath) {
    if (indexPath.section == 0) {
        auto cell = std::dynamic_pointer_cast<NewProfileCell>(
            tableView.dequeueReusableCellWithIdentifier(NewProfileCell::kIdentifier));
        // A fresh header is loaded from the layout resource. Only new headers get the no-selection
        // style, and dequeued ones keep it.
        if (!cell) {
            cell = LayoutResource::loadFirst<NewProfileCell>(NewProfileCell::kIdentifier);
            cell->setReuseIdentifier(NewProfileCell::kIdentifier);
            cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        }
        fillHeader(*cell);
        return cell;
    }

    auto cell =
        std::dynamic_pointer_cast<MyListCell>(tableView.dequeueReusableCellWithIdentifier(MyListCell::kIdentifier));
    if (!cell) {
        cell = LayoutResource::loadFirst<MyListCell>(MyListCell::kIdentifier);
        cell->setReuseIdentifier(MyListCell::kIdentifier);
    }
    // Rows index into the section's arrays with a bounds check, so a missing icon or title shows
    // as empty.
    const auto row = static_cast<size_t>(indexPath.row);
    const auto* rowTitles = titles(indexPath.section);
    const auto* rowIcons = icons(indexPath.section);
    cell->iconImageView->setImage(rowIcons && row < rowIcons->size() ? Image::named((*rowIcons)[row]) : nullptr);
    cell->despLabel->setText(rowTitles && row < rowTitles->size() ? (*rowTitles)[row] : "");

    // The vouchers show how many the customer holds; the reviews how many bought deals await one.
    int badge = 0;
    if (indexPath.section == 1 && indexPath.row == 0 && consumerInfo) badge = consumerInfo->couponNum;
    if (indexPath.section == 3 && indexPath.row == 0 && consumerInfo) badge = consumerInfo->unComemntNum;
    // Every other row keeps 0, which hides the label, so a reused cell never shows a stale count.
    cell->noticeNumLabel->setHidden(badge == 0);
    if (badge != 0) cell->noticeNumLabel->setText(std::to_string(badge));

    // The bottom line is hidden on a section's last row; in section 1 that is row 1 of 2.
    const bool lastRow = rowTitles && row + 1 == rowTitles->size();
    cell->despLine->setAlpha(lastRow ? 0 : 1);
    return cell;
}

void MyViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Encodes a row as section times 10 plus row, so section 2, row 1 gives 21. Codes stay
    // distinct while a section has fewer than 10 rows.
    switch (indexPath.section * 10 + indexPath.row) {
        case 0:
            pushTEditPersonalVC();
            break;
        case 10:
            push(Route<ThumbCouponRoute>::make({}));
            // Only some pushes set isBack; coming back from them skips the loads in
            // viewWillAppear.
            isBack = true;
            break;
        case 11:
            push(Route<MyCouponRoute>::make({}));
            break;
        case 20:
            push(Route<ReserveOrderListRoute>::make({}));
            break;
        case 21:
            push(Route<MyWaitingVoucherRoute>::make({}));
            break;
        case 22:
            push(Route<OrderListRoute>::make({}));
            break;
        case 30:
            push(Route<MyCommentRoute>::make({}));
            isBack = true;
            break;
        case 31:
            push(Route<FavouriteRoute>::make({}));
            break;
        case 32:
            openAddressList();
            break;
        default:
            break;
    }
}

void MyViewController::openAddressList() {
    push(std::make_shared<AddressListViewController>());
}

void MyViewController::push(const std::shared_ptr<ViewController>& screen) {
    // Without an application delegate, no screen is shown.
    if (auto delegate = AppDelegate::shared()) delegate->pushController(screen);
}

Fen MyViewController::wealthFigure() const {
    // Zero until the wealth answer arrives.
    return wealthInfo ? PayMoney::wealthFen(*wealthInfo) : 0;
}

// ---- Header and personal-information delegates

void MyViewController::pushTEditPersonalVC() {
    auto profile = std::make_shared<UpdateViewController>();
    profile->updateDelegate = sharedAs<UpdateViewControllerDelegate>();
    profile->consumerInfo = consumerInfo;
    profile->myWealth = wealthFigure();
    // Set before the push: the screen builds its rows as its view loads, which the push does.
    profile->jiFen = floatValueOfText(textOf(scoreValue).value_or("0"));
    push(profile);
    // Coming back from this screen then skips the loads, unless profileEdited clears the flag
    // first.
    isBack = true;
}

void MyViewController::showMDetailVC() {
    push(Route<ScoreListRoute>::make({}));
}

void MyViewController::forgetAvatar() {
    // Only the cache entry for the current avatar address is removed, so the next load of that
    // address cannot reuse the cached picture.
    if (consumerInfo && consumerInfo->iconUrl) WebImageCache::shared().removeImageForKey(*consumerInfo->iconUrl);
}

void MyViewController::profileEdited() {
    forgetAvatar();
    // Clearing isBack makes the next appearance reload everything, even though the push to the
    // profile screen set it.
    isBack = false;
}

void MyViewController::updateHeadView() {
    showToast("头像上传成功!");
    forgetAvatar();
    // Unlike profileEdited, this reloads at once and leaves isBack as it is.
    mTableView->reloadData();
}

void MyViewController::updateProfile() {
    mTableView->reloadData();
}

void MyViewController::doneAfterUpload() {
    showToast("头像上传成功!");
    // Reuses profileEdited, so the next appearance reloads the record with its new picture.
    profileEdited();
}

void MyViewController::showCellLoadingViewWithMessage(const std::string& message) {
    // The cell's loading requests go through this screen's own loading view.
    showLoadingViewWithMessage(message);
}

void MyViewController::hideCellLoadingView() {
    hideLoadingView();
}

void MyViewController::buyAction() {
    push(Route<MyWaitingVoucherRoute>::make({}));
    isBack = true;
}

void MyViewController::commentAction() {
    push(Route<MyShopingVoucherRoute>::make({.fromType = 1}));
    isBack = true;
}

PLATFORM_LAYOUT(MyViewController, "MyViewController", b) {
    // The table starts at y 64. The bar is added after the table, so it draws on top of it.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 519}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));
    auto navBg = std::make_shared<View>(Rect{0, 0, 320, 44});
    navBg->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto title = std::make_shared<Label>(Rect{60, 0, 200, 44});
    title->setText("我的");
    title->setTextAlignment(TextAlignment::Center);
    title->setTextColor(Color::white());
    navBg->addSubview(title);
    auto table = std::make_shared<TableView>(Rect{0, 64, 320, 455});
    root->addSubview(table);
    root->addSubview(navBg);
    b.outlet("navBgView", navBg);
    b.outlet("titleLabel", title);
    b.outlet("mTableView", table);
}

}  // namespace quorvi
