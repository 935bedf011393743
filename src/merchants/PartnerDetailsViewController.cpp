/*
 * Runs the merchant page: it loads the merchant record, the products and, when logged in, the
 * favourite state, and rebuilds the table from whatever has arrived. Record and product answers
 * may come in either order; whichever lands second merges the products into the record. reloadRows
 * recomputes the cached sections_, which every table callback reads. Rows come from
 * PartnerDetailsRows and cells from PartnerDetailsCells, and a row's kind and index steer both
 * drawing and selection. Bar buttons, rows and action sheets open other screens through pushScreen
 * or the sheets.
 */
#include "merchants/PartnerDetailsViewController.h"

#include "merchants/PartnerDetailsActions.h"
#include "merchants/PartnerDetailsCells.h"
#include "merchants/PartnerDetailsLoad.h"
#include "merchants/PartnerDetailsRows.h"
#include "merchants/PartnerHeaderCell.h"
#include "merchants/TradeDetailViewController.h"
#include "model/GroupPurchaseInfo.h"
#include "model/PartnerDetail.h"
#include "model/PartnerInfo.h"
#include "model/ProductInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/kits/ShareKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/FavouriteRequest.h"
#include "shell/LoginPrompt.h"
#include "shell/PartnerDetailCell.h"
#include "shell/Route.h"
#include "shell/ScreenLayout.h"
#include "shell/SysFunction.h"
#include "shell/TitleBar.h"
#include "shell/routes/CommentRoute.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"
#include "shell/routes/NewCouponDetailRoute.h"
#include "shell/routes/PartnerMapRoute.h"
#include "shell/routes/PreCommentRoute.h"

using namespace platform;

namespace quorvi {

namespace {

using Kind = PartnerDetailRow::Kind;

// Deals and coupons share one variant type; either alternative yields its productId, and a null
// pointer gives 0.
int productIdOf(const PartnerProduct& product) {
    return std::visit([](const auto& item) { return item ? item->productId : 0; }, product);
}

}  // namespace

PartnerDetailsViewController::~PartnerDetailsViewController() {
    // Drops the comment-sent observer registered in viewDidLoad.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void PartnerDetailsViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using P = PartnerDetailsViewController;
    // These outlet and action names must match the names buildPageLayout registers.
    b.outlet("navBgView", &P::navBgView)
        .outlet("tableView", &P::tableView)
        .outlet("shareButton", &P::shareButton)
        .outlet("favoritebtn", &P::favoritebtn)
        .outlet("commentbtn", &P::commentbtn)
        .outlet("groupDinnerbtn", &P::groupDinnerbtn)
        .outlet("mapButton", &P::mapButton)
        .outlet("phoneView", &P::phoneView)
        .outlet("partnerPhoneLabel", &P::partnerPhoneLabel)
        .outlet("layoverView", &P::layoverView)
        .action("partnerLocation:", &P::partnerLocation)
        .action("shareAction:", &P::shareAction)
        .action("commentAction:", &P::commentAction)
        .action("favoriteAction:", &P::favoriteAction)
        .action("groupDinnerAction:", &P::groupDinnerAction);
}

void PartnerDetailsViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    BaseViewController::viewDidLoad();
    // A weak pointer, so the notification center's copy of the handler does not keep the page
    // alive; once the page is gone the handler does nothing.
    std::weak_ptr<PartnerDetailsViewController> weakSelf = sharedAs<PartnerDetailsViewController>();
    NotificationCenter::defaultCenter().addObserver(shared_from_this(), kCommentSentNotification,
                                                    [weakSelf](const Notification&) {
                                                        // A sent comment reloads the whole record, which
                                                        // brings back the new review and counts.
                                                        if (auto self = weakSelf.lock()) self->commentSent();
                                                    });
    // One reviews row before the record arrives; refreshData later sets it from the comment count.
    commentSectionRows = 1;
    detailArray.clear();
    detailImgArray.clear();
    othersArray.clear();
    tableView->setDataSource(sharedAs<TableViewDataSource>());
    tableView->setDelegate(sharedAs<TableViewDelegate>());
    // The table stays hidden until the first accepted record shows it through reloadTableView.
    tableView->setHidden(true);
    if (layoverView && phoneView) {
        // Out of sight just above the screen.
        const double height = view()->bounds().height() - phoneView->frame().height();
        // E.g. a 568-point view with a 168-point phone panel gives height 400 and y -400, so the
        // dimming view's bottom edge sits at the top of the screen.
        layoverView->setFrame(Rect{0, -height, 320, height});
    }
    // Either coordinate being exactly 0 counts as unknown, and both are then replaced by the
    // location service's current fix.
    if (latitude_ == 0 || longitude_ == 0) {
        const Location here = TTLocationService::sharedService()->location();
        latitude_ = here.latitude;
        longitude_ = here.longitude;
    }
    // Builds the sections once before any answer, so the table callbacks have rows to read from
    // the start.
    reloadRows();
    loadPartnerDetailData(partnerId_, longitude_, latitude_);
    loadSecondRequest();
    // Logged-out customers never ask for the favourite state.
    if (LoginSession::loginInfo()) loadFavorateState();
}

void PartnerDetailsViewController::loadSecondRequest() {
    loadPartnersAllProduct();
}

// User actions

void PartnerDetailsViewController::partnerLocation(Button&) {
    // Type 0 marks the bar button; the address row opens the map with 3.
    openMap(0);
}

void PartnerDetailsViewController::openMap(int fromType) {
    if (!partnerDetail) return;
    pushScreen(Route<PartnerMapRoute>::make(
        {.listMode = false, .partners = {partnerDetail}, .hasMore = false, .fromType = fromType}));
}

void PartnerDetailsViewController::shareAction(Button&) {
    // When loggedInOrPresent is false, or there is no record, no share sheet is shown.
    if (!LoginPrompt::loggedInOrPresent() || !partnerDetail) return;
    showShareSheet(PartnerDetailsActions::shareText(*partnerDetail));
}

void PartnerDetailsViewController::showShareSheet(const std::string& text) {
    ShareKit::shared().showShareSheet(ShareKit::Sheet{
        .appKey = ShareKit::shared().appKey(),
        .text = text,
        .imageName = "icon.png",
        .platforms = {SharePlatform::MicroBlog, SharePlatform::SecondMicroBlog, SharePlatform::ChatSession,
                      SharePlatform::ChatTimeline},
        .delegate = weak_from_this(),
    });
}

void PartnerDetailsViewController::commentAction(Button&) {
    if (!LoginPrompt::loggedInOrPresent() || !partnerDetail) return;
    pushScreen(Route<PreCommentRoute>::make(
        {.partnerId = partnerId_, .partnerName = partnerDetail->partnerName.value_or("")}));
}

void PartnerDetailsViewController::favoriteAction(Button&) {
    if (!LoginPrompt::loggedInOrPresent() || !partnerDetail) return;
    auto self = sharedAs<PartnerDetailsViewController>();
    // An empty id is sent when the record has none.
    FavouriteRequest::add(*this, partnerDetail->partnerId.value_or(""), FavouriteRequest::kMerchantType, [self] {
        self->showToast("你已喜欢该商户");
        // The success path matches the favourite-state answer: titles cleared and the button
        // disabled, so the merchant cannot be liked twice from this page.
        self->favoritebtn->setTitle(std::string(), ControlState::Normal);
        self->favoritebtn->setTitle(std::string(), ControlState::Highlighted);
        self->favoritebtn->setEnabled(false);
        // The like count is raised locally rather than by reloading the record, and refurbish
        // redraws only the header row from it.
        if (self->partnerDetail) self->partnerDetail->likeNumber += 1;
        self->refurbish();
    });
}

void PartnerDetailsViewController::refurbish() {
    // Section 0 row 0 is the header, because sections() always puts a one-row header section
    // first.
    tableView->reloadRowsAtIndexPaths({IndexPath{0, 0}}, TableViewRowAnimation::None);
}

void PartnerDetailsViewController::groupDinnerAction(Button&) {
    PartnerDetailsActions::showGroupDinnerSheet(sharedAs<ActionSheetDelegate>());
}

void PartnerDetailsViewController::showPhoneSheet() {
    if (!partnerDetail) return;
    const std::string number = partnerDetail->phoneNumber.value_or("");
    if (partnerPhoneLabel) partnerPhoneLabel->setText(number);
    PartnerDetailsActions::showPhoneSheet(number, sharedAs<ActionSheetDelegate>());
}

void PartnerDetailsViewController::clickedButtonAtIndex(ActionSheet& actionSheet, int buttonIndex) {
    // Cancel does nothing on either sheet, and without a record no choice runs.
    if (!partnerDetail || buttonIndex == actionSheet.cancelButtonIndex()) return;
    if (actionSheet.tag() == kPhoneSheetTag) {
        PartnerDetailsActions::dial(partnerDetail->phoneNumber);
        return;
    }
    if (actionSheet.tag() != kGroupDinnerSheetTag) return;
    // The choice counts from the first non-cancel button: 0 runs inviteByChat, 1 composes a text
    // message, anything else is ignored.
    const int choice = buttonIndex - actionSheet.firstOtherButtonIndex();
    if (choice == 0) {
        PartnerDetailsActions::inviteByChat(*partnerDetail);
    } else if (choice == 1) {
        sendGroupDinnerMessage();
    }
}

void PartnerDetailsViewController::sendGroupDinnerMessage() {
    // Devices that cannot send texts get only a toast; partnerDetail is non-null here because
    // clickedButtonAtIndex checked it.
    if (!MessageComposeViewController::canSendText()) {
        showToast("设备没有短信功能");
        return;
    }
    presentViewController(
        PartnerDetailsActions::invitationMessage(*partnerDetail, sharedAs<MessageComposeViewControllerDelegate>()),
        true, [] {});
}

void PartnerDetailsViewController::didFinishWithResult(MessageComposeViewController& controller,
                                                       MessageComposeResult result) {
    controller.dismissViewControllerAnimated(true);
    // A cancelled message closes the composer without any alert.
    if (result == MessageComposeResult::Sent) SysFunction::AlertWithMessage("发送成功");
    if (result == MessageComposeResult::Failed) SysFunction::AlertWithMessage("发送失败");
}

void PartnerDetailsViewController::pushScreen(const std::shared_ptr<ViewController>& screen) {
    auto delegate = AppDelegate::shared();
    // The app delegate's navigation controller wins when there is one; the page's own is the
    // fallback, and with neither nothing is pushed.
    auto navigation = delegate && delegate->navigationController() ? delegate->navigationController()
                                                                   : navigationController();
    if (navigation) navigation->pushViewController(screen, true);
}

void PartnerDetailsViewController::openTradeDetails() {
    auto trade = std::make_shared<TradeDetailViewController>();
    // infoArray is filled by setOthersInfo from the record's "others"; before that the trade
    // screen gets whatever the page held.
    trade->detailArray = infoArray;
    pushScreen(trade);
}

void PartnerDetailsViewController::openAllReviews() {
    pushScreen(Route<CommentRoute>::make({
        .partnerId = partnerId_ > 0 ? partnerId_ : intValueOfText(partnerDetail->partnerId.value_or("0")),
        .partnerName = partnerDetail->partnerName.value_or(""),
        .fromType = 1,
    }));
}

// Requests

void PartnerDetailsViewController::loadPartnerDetailData(int partnerId, double longitude, double latitude) {
    auto self = sharedAs<PartnerDetailsViewController>();
    PartnerDetailsLoad::loadDetail(
        *this, partnerId, longitude, latitude,
        [self](const Json* accepted) {
            if (accepted) {
                // An accepted answer replaces the record outright, so the products have to be
                // merged into it again.
                self->partnerDetail = PartnerDetail::partnerDetailWithDic(*accepted);
                const Json* nearby = valueForKeyNotNull(*accepted, "recentproductlist");
                // Only a non-empty array is kept; anything else becomes an empty array, which
                // more() reads as no nearby merchants.
                self->otherGroupArray = nearby && nearby->is_array() && !nearby->empty() ? *nearby : Json::array();
                // Products that arrived before this record are merged now; if they come later,
                // loadPartnersAllProduct merges instead.
                if (self->productArray) self->mergeProducts();
                self->refreshData();
                // Runs after refreshData; infoArray is read only when a store row is tapped.
                self->setOthersInfo();
            }
            // A refusal leaves any earlier record in place, so sharing stays enabled when a reload
            // is refused after a first success; with no record at all the action buttons are
            // disabled.
            if (self->partnerDetail) {
                self->shareButton->setEnabled(true);
            } else {
                self->disableActionButton();
            }
        },
        [self] {
            self->disableActionButton();
            // disableActionButton has set commentSectionRows to 0, so this reload drops the
            // reviews row.
            self->reloadRows();
        });
}

void PartnerDetailsViewController::loadPartnersAllProduct() {
    auto self = sharedAs<PartnerDetailsViewController>();
    PartnerDetailsLoad::loadProducts(*this, partnerId_, [self](std::vector<std::shared_ptr<ProductInfo>> products) {
        // Answers accumulate: each product list is appended to the existing one rather than
        // replacing it.
        if (!self->productArray) self->productArray.emplace();
        self->productArray->insert(self->productArray->end(), products.begin(), products.end());
        // Merged only when the record is already here; otherwise the record's answer merges later.
        if (self->partnerDetail) self->mergeProducts();
        // reloadRows does not unhide the table; only the record's path shows it.
        self->reloadRows();
    });
}

void PartnerDetailsViewController::mergeProducts() {
    // Needs both pieces; each answer calls it, and the one that arrives second does the work.
    if (partnerDetail && productArray) PartnerDetailsLoad::mergeProducts(*partnerDetail, *productArray);
}

void PartnerDetailsViewController::loadFavorateState() {
    if (!LoginSession::loginInfo()) return;
    // Disabled while the answer is awaited, so the merchant cannot be liked in between.
    favoritebtn->setEnabled(false);
    auto self = sharedAs<PartnerDetailsViewController>();
    // On a network failure the button stays disabled.
    PartnerDetailsLoad::loadFavouriteState(partnerId_, [self](bool liked) {
        self->favoritebtn->setTitle(std::string(), ControlState::Normal);
        self->favoritebtn->setTitle(std::string(), ControlState::Highlighted);
        // Titles are emptied whatever the answer; the button is enabled only when the merchant is
        // not yet liked.
        self->favoritebtn->setEnabled(!liked);
    });
}

void PartnerDetailsViewController::commentSent() {
    // Uses the coordinates settled in viewDidLoad, not a fresh location.
    loadPartnerDetailData(partnerId_, longitude_, latitude_);
}

// Rebuilding from the record

void PartnerDetailsViewController::refreshData() {
    // Without a record nothing is rebuilt and the table stays as it was.
    if (!partnerDetail) return;
    PartnerDetailsRows::fillContacts(*this);
    // A non-zero comment count gives one reviews row; whether it is drawn still depends on the
    // comment list, through hasReviews.
    commentSectionRows = partnerDetail->commentNumber != 0 ? 1 : 0;
    PartnerDetailsRows::fillStores(*this, pageStyle.listsOtherStores);
    const bool dinner = partnerDetail->category == 1;
    // Category 1 shows the group-dinner button at x 141 and moves comment left to 105; otherwise
    // comment takes 141, the slot both buttons share in buildPageLayout.
    commentbtn->setFrame(Rect{dinner ? 105.0 : 141.0, 3, 38, 39});
    groupDinnerbtn->setHidden(!dinner);
    reloadTableView();
}

void PartnerDetailsViewController::setOthersInfo() {
    // Requires otherStr to be present; the entries come from "others", and an absent "others"
    // splits into one empty entry.
    if (!partnerDetail || !partnerDetail->otherStr) return;
    infoArray = PartnerDetailsRows::tradeEntries(partnerDetail->others.value_or(""));
}

void PartnerDetailsViewController::reloadTableView() {
    reloadRows();
    tableView->setHidden(false);
}

void PartnerDetailsViewController::reloadRows() {
    // sections_ must be rebuilt before reloadData, because every table callback answers from it.
    sections_ = sections();
    tableView->reloadData();
}

void PartnerDetailsViewController::disableActionButton() {
    // Zero reviews rows; callers reload when they want the change drawn.
    commentSectionRows = 0;
    // Missing outlets are skipped.
    for (const auto& button : {shareButton, groupDinnerbtn, commentbtn, favoritebtn, mapButton}) {
        if (button) button->setEnabled(false);
    }
}

// The sections

bool PartnerDetailsViewController::hasReviews() const {
    return PartnerDetailsRows::hasReviews(partnerDetail.get());
}

std::vector<PartnerDetailRow> PartnerDetailsViewController::headerSection() const {
    // A single row with the default kind and index, at the height the page style sets.
    PartnerDetailRow header;
    header.height = pageStyle.headerHeight;
    return {header};
}

std::vector<PartnerDetailRow> PartnerDetailsViewController::contactSection() const {
    return PartnerDetailsRows::contacts(*this);
}

std::vector<PartnerDetailRow> PartnerDetailsViewController::dealSection() const {
    return PartnerDetailsRows::deals(partnerDetail.get());
}

std::vector<PartnerDetailRow> PartnerDetailsViewController::couponSection() const {
    return PartnerDetailsRows::coupons(partnerDetail.get());
}

std::vector<PartnerDetailRow> PartnerDetailsViewController::storeSection() const {
    return PartnerDetailsRows::stores(*this);
}

std::vector<PartnerDetailRow> PartnerDetailsViewController::moreSection() const {
    return PartnerDetailsRows::more(*this);
}

PartnerDetailsViewController::Sections PartnerDetailsViewController::sections() {
    // Eight sections in a fixed order: header, contacts, deals, coupons, stores, an empty one,
    // reviews and the more list; refurbish relies on the header being section 0.
    return {headerSection(), contactSection(), dealSection(), couponSection(), storeSection(), {},
            PartnerDetailsRows::reviews(*this), moreSection()};
}

// Table answers

int PartnerDetailsViewController::numberOfSectionsInTableView(TableView&) {
    return static_cast<int>(sections_.size());
}

int PartnerDetailsViewController::numberOfRowsInSection(TableView&, int section) {
    // Out-of-range sections answer 0 rows.
    if (section < 0 || static_cast<size_t>(section) >= sections_.size()) return 0;
    return static_cast<int>(sections_[static_cast<size_t>(section)].size());
}

const PartnerDetailRow* PartnerDetailsViewController::rowAt(const IndexPath& indexPath) const {
    // Null for any section or row outside sections_; callers treat that as no row.
    if (indexPath.section < 0 || static_cast<size_t>(indexPath.section) >= sections_.size()) return nullptr;
    const auto& rows = sections_[static_cast<size_t>(indexPath.section)];
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(indexPath.row)];
}

std::optional<double> PartnerDetailsViewController::heightForRowAtIndexPath(TableView&,
                                                                            const IndexPath& indexPath) {
    const PartnerDetailRow* row = rowAt(indexPath);
    // Unknown index paths get height 0.
    return row ? row->height : 0.0;
}

std::shared_ptr<TableViewCell> PartnerDetailsViewController::cellForRowAtIndexPath(TableView& table,
                                                                                   const IndexPath& indexPath) {
    const PartnerDetailRow* row = rowAt(indexPath);
    return row ? cellForRow(table, *row) : nullptr;
}

void PartnerDetailsViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    table.deselectRowAtIndexPath(indexPath, true);
    if (const PartnerDetailRow* row = rowAt(indexPath)) didSelectRow(*row);
}

std::shared_ptr<TableViewCell> PartnerDetailsViewController::cellForRow(TableView& table,
                                                                        const PartnerDetailRow& row) {
    switch (row.kind) {
        case Kind::Header: {
            auto cell = PartnerDetailsCells::header(table, shared_from_this(), pageStyle.salonHeader, partnerDetail,
                                                    partnerInfo_);
            // The last header cell made is kept; a null result leaves the earlier one.
            if (cell) partnerHeaderCell = cell;
            return cell;
        }
        case Kind::Deal:
            // Deal and coupon rows exist only when the record does, since deals() and coupons()
            // return nothing without one.
            return PartnerDetailsCells::product(table, partnerDetail->groupPurchaseArray, row.index);
        case Kind::Coupon:
            return PartnerDetailsCells::product(table, partnerDetail->couponArray, row.index);
        case Kind::Review:
            return PartnerDetailsCells::review(table, row, partnerDetail.get());
        default:
            break;
    }
    // Every remaining kind is a text row; without a record the rating shows "0".
    PartnerDetailsCells::TextRowLook look{.contactIcon = std::nullopt, .ratingX = pageStyle.ratingX,
                                          .praiseRate = partnerDetail ? partnerDetail->praiserate.value_or("0") : "0"};
    // Row 0 and 1 show the contact's own icon.
    if (row.kind == Kind::Contact && row.index < 2 && row.index < detailImgArray.size())
        look.contactIcon = detailImgArray[row.index].icon;
    return PartnerDetailsCells::textRow(table, row, look);
}

void PartnerDetailsViewController::didSelectRow(const PartnerDetailRow& row) {
    // Nothing responds to a tap before the record has loaded.
    if (!partnerDetail) return;
    switch (row.kind) {
        case Kind::Deal:
        case Kind::Coupon: {
            const auto& list = row.kind == Kind::Deal ? partnerDetail->groupPurchaseArray : partnerDetail->couponArray;
            // The index is checked against the current list before the product id is read.
            if (!list || row.index >= list->size()) return;
            const int id = productIdOf((*list)[row.index]);
            if (row.kind == Kind::Deal)
                pushScreen(Route<GroupPurchaseDetailRoute>::make({.productId = id}));
            else
                pushScreen(Route<NewCouponDetailRoute>::make({.couponId = id}));
            return;
        }
        case Kind::Contact:
            // The tag holds the kind fillContacts stored: the address opens the map with type 3,
            // the phone shows the call sheet, and the "本店团购" title does nothing.
            if (row.tag == kAddressRow) openMap(3);
            if (row.tag == kPhoneRow) showPhoneSheet();
            return;
        case Kind::Store:
            // "点击查看更多" and "门店信息" both open the trade details.
            if (row.index < 2) openTradeDetails();
            return;
        case Kind::AllReviews:
            openAllReviews();
            return;
        case Kind::NearbyItem: {
            // The entry's "productid" text becomes the coupon id, 0 when missing.
            if (row.index >= otherGroupArray.size()) return;
            pushScreen(Route<NewCouponDetailRoute>::make(
                {.couponId = intValueOfText(readText(otherGroupArray[row.index], "productid").value_or("0"))}));
            return;
        }
        default:
            return;
    }
}

// The bar (back, map, group dinner, comment, favourite, share), the table, and the phone panel
// over its dimming view, out of sight.
void PartnerDetailsViewController::buildPageLayout(LayoutBuilder& b) {
    // Laid out for a 320 by 568 screen: a 44-point bar on top and the table filling the 524 points
    // below it.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    root->addSubview(table);
    b.outlet("tableView", table);

    const TitleBar navi = TitleBar::make();
    root->addSubview(navi.bar);
    b.outlet("navBgView", navi.bar);
    b.action(navi.back, "backAction:");
    struct BarButton {
        const char* outlet;
        const char* action;
        const char* title;
        double x;
    };
    // Group dinner and comment share x 141; refreshData either hides the group-dinner button or
    // moves comment to 105.
    const BarButton buttons[] = {
        {"mapButton", "partnerLocation:", "地图", 69},
        {"groupDinnerbtn", "groupDinnerAction:", "组饭局", 141},
        {"commentbtn", "commentAction:", "点评", 141},
        {"favoritebtn", "favoriteAction:", "喜欢", 213},
        {"shareButton", "shareAction:", "分享", 267},
    };
    for (const auto& item : buttons) {
        auto button = std::make_shared<Button>(Rect{item.x, 3, 38, 39});
        button->setTitle(std::string(item.title));
        button->setAccessibilityLabel(item.title);  // read out once the favourite empties its title
        navi.bar->addSubview(button);
        b.outlet(item.outlet, button);
        b.action(button, item.action);
    }

    // The dimming view starts above the screen; viewDidLoad resizes it so it sits just above the
    // view's top edge.
    auto layover = std::make_shared<View>(Rect{0, -400, 320, 400});
    layover->setBackgroundColor(Color::rgba(0, 0, 0, 0.4));
    root->addSubview(layover);
    b.outlet("layoverView", layover);
    // The phone panel starts just below the 568-point screen, 168 points tall.
    auto phone = std::make_shared<View>(Rect{0, 568, 320, 168});
    phone->setBackgroundColor(Color::rgba(1, 1, 1));
    auto number = std::make_shared<Label>(Rect{20, 20, 280, 30});
    number->setTextAlignment(TextAlignment::Center);
    phone->addSubview(number);
    root->addSubview(phone);
    b.outlet("phoneView", phone);
    b.outlet("partnerPhoneLabel", number);
}

PLATFORM_LAYOUT(PartnerDetailsViewController, "PartnerDetailsViewController", b) {
    // The layout named after this class is built by buildPageLayout.
    PartnerDetailsViewController::buildPageLayout(b);
}

}  // namespace quorvi
