/*
 * Runs the deal page: the layout and its bindings give the controller its outlets and actions, and
 * viewDidLoad starts the deal, favourite and comment requests, a comment-sent observer and the
 * picture timer. Answers arrive later through weak pointers and fill detailInfo_,
 * otherProductList_ and commentList_, then reload the table, which stays hidden until a deal is
 * known. The table callbacks hand cell and header building to GroupPurchaseDetailSections, and
 * every move to another screen goes through GroupPurchaseDetailRoutes. The telephone panel and its
 * dimming view wait out of sight and slide away again after a call or a cancel.
 */
#include "deals/GroupPurchaseDetailViewController.h"

#include "deals/GroupPurchaseDetailContentHeader.h"
#include "deals/GroupPurchaseDetailLikeShare.h"
#include "deals/GroupPurchaseDetailLoad.h"
#include "deals/GroupPurchaseDetailRoutes.h"
#include "deals/GroupPurchaseDetailSections.h"
#include "deals/GroupPurchaseNewDetailImageCell.h"
#include "model/CommentInfo.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/RecordReader.h"
#include "model/RecordText.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/LoginSession.h"
#include "shell/LoginPrompt.h"
#include "shell/ScreenLayout.h"
#include "shell/TelephoneCall.h"

using namespace platform;

namespace quorvi {

namespace {

// The application frame: the screen without the status bar.
constexpr double kApplicationFrameHeight = 548;
// Notification name observed in viewDidLoad; each posting runs commentSent, which reloads the deal
// and its comments.
constexpr const char* kCommentSent = "comment_sent";

using DealSections = GroupPurchaseDetailSections;
using DealRoutes = GroupPurchaseDetailRoutes;

// A comment list that has not arrived yet becomes an empty vector; a new Body is built for every
// height and cell request.
DealSections::Body dealBody(const std::shared_ptr<GroupPurchaseDetailInfo>& info,
                        const std::optional<std::vector<std::shared_ptr<CommentInfo>>>& comments, bool fromTravel) {
    return DealSections::Body{.info = info,
                          .comments = comments.value_or(std::vector<std::shared_ptr<CommentInfo>>{}),
                          .fromTravel = fromTravel};
}

// The number with its call and cancel buttons, waiting below the screen.
std::shared_ptr<View> dealPhonePanel(LayoutBuilder& b) {
    // Starts at y = 568, the bottom edge of the 568-high root, so the panel begins out of sight.
    auto panel = std::make_shared<View>(Rect{0, 568, 320, 148});
    panel->setBackgroundColor(Color::white());
    auto number = std::make_shared<Label>(Rect{20, 10, 280, 30});
    auto call = std::make_shared<Button>(Rect{20, 50, 280, 40});
    call->setTitle(std::string("拨打电话"));
    auto dismiss = std::make_shared<Button>(Rect{20, 98, 280, 40});
    dismiss->setTitle(std::string("取消"));
    panel->addSubview(number);
    panel->addSubview(call);
    panel->addSubview(dismiss);
    // These action names and the outlet name must match the entries registered in bindings, or the
    // buttons and label stay unconnected.
    b.action(call, "callPhone:");
    b.action(dismiss, "cancel:");
    b.outlet("partnerPhoneLabel", number);
    return panel;
}

}  // namespace

// The timer is stopped and the observer removed, so neither calls back into a destroyed screen.
GroupPurchaseDetailViewController::~GroupPurchaseDetailViewController() {
    if (carouselTimer_) carouselTimer_->invalidate();
    NotificationCenter::defaultCenter().removeObserver(this);
}

// Each outlet and action string here must equal a name used in the PLATFORM_LAYOUT block below.
void GroupPurchaseDetailViewController::bindings(LayoutBindings& b) {
    using C = GroupPurchaseDetailViewController;
    BaseViewController::bindings(b);
    b.outlet("navBgView", &C::navBgView)
        .outlet("titleLabel", &C::titleLabel)
        .outlet("tableView", &C::tableView)
        .outlet("mapButton", &C::mapButton)
        .outlet("favoritebtn", &C::favoritebtn)
        .outlet("shareButton", &C::shareButton)
        .outlet("phoneView", &C::phoneView)
        .outlet("partnerPhoneLabel", &C::partnerPhoneLabel)
        .outlet("layoverView", &C::layoverView)
        .action("backButtonAction:", &C::backButtonAction)
        .action("favoriteAction:", &C::favoriteAction)
        .action("shareButtonAction:", &C::shareButtonAction)
        .action("mapButtonAction:", &C::mapButtonAction)
        .action("commentButtonAction:", &C::commentButtonAction)
        .action("callPhone:", &C::callPhone)
        .action("cancel:", &C::cancel);
}

void GroupPurchaseDetailViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    // Emptied so pictureCell fills the picture list again from the deal.
    adArray_.clear();
    BaseViewController::viewDidLoad();

    // Observer and timer closures hold the screen only weakly, so neither keeps a closed screen
    // alive.
    std::weak_ptr<GroupPurchaseDetailViewController> weakSelf = sharedAs<GroupPurchaseDetailViewController>();
    NotificationCenter::defaultCenter().addObserver(sharedAs<GroupPurchaseDetailViewController>(), kCommentSent,
                                                    [weakSelf](const Notification&) {
                                                        if (auto self = weakSelf.lock()) self->commentSent();
                                                    });
    // Puts the dimming view wholly above the screen, its bottom edge at y = 0; with the 148-high
    // panel that is y = -400 and height 400, overriding the layout's frame.
    const double panel = phoneView->frame().height();
    layoverView->setFrame(Rect{0, panel - kApplicationFrameHeight, 320, kApplicationFrameHeight - panel});

    // The table stays hidden until loadData's answer brings a deal.
    tableView->setDataSource(sharedAs<TableViewDataSource>());
    tableView->setDelegate(sharedAs<TableViewDelegate>());
    tableView->setHidden(true);
    loadData();
    // The favourite state is asked for only with a customer logged in (a nonzero id).
    if (LoginSession::customerId() != 0) loadFavorateState();
    loadCommentInfo();
    // The timer holds the screen weakly: a popped screen goes, and its timer with it.
    carouselTimer_ = Timer::scheduledTimer(kPageTurnInterval, true, weakSelf, [weakSelf](Timer&) {
        if (auto self = weakSelf.lock()) self->pageTurn();
    });
}

// Both requests run again, so the header, body and comments reflect the new review.
void GroupPurchaseDetailViewController::commentSent() {
    loadData();
    loadCommentInfo();
}

void GroupPurchaseDetailViewController::disableActionButton() {
    shareButton->setEnabled(false);
    favoritebtn->setEnabled(false);
    mapButton->setEnabled(false);
}

// cellForRowAtIndexPath on the table gives only a visible cell, so an off-screen pager row is
// skipped.
void GroupPurchaseDetailViewController::pageTurn() {
    auto cell = std::dynamic_pointer_cast<GroupPurchaseNewDetailImageCell>(
        tableView->cellForRowAtIndexPath(IndexPath{0, 0}));
    if (cell) cell->pageTurn();
}

void GroupPurchaseDetailViewController::backButtonAction(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

// User actions

void GroupPurchaseDetailViewController::buyButtonAction(Button&) {
    // Without a login the prompt is shown and nothing else happens; a sold-out deal gets an alert
    // instead of the order form, and isScoreCanBuy_ picks points over money.
    if (!LoginPrompt::loggedInOrPresent()) return;
    if (!detailInfo_) return;
    if (!detailInfo_->isLeftProduct) return showAlertWithTitle("提示", kSoldOutMessage);
    DealRoutes::openOrderForm(detailInfo_, productId_, isScoreCanBuy_ ? DealRoutes::Payment::Points : DealRoutes::Payment::Money);
}

void GroupPurchaseDetailViewController::favoriteAction(Button&) {
    QLOG("favorite");
    if (!LoginPrompt::loggedInOrPresent()) return;
    auto self = sharedAs<GroupPurchaseDetailViewController>();
    // The favourite button is disabled once the like call reports back.
    GroupPurchaseDetailLikeShare::like(*this, productId_, [self] { self->favoritebtn->setEnabled(false); });
}

std::string GroupPurchaseDetailViewController::shareText(const std::string& productshow) {
    // The empty literal adds nothing; the result is the greeting, one blank and productshow, so an
    // empty productshow leaves a trailing blank.
    return std::string("欢迎使用Quorvi") + "" + " " + productshow;
}

void GroupPurchaseDetailViewController::shareButtonAction(Button&) {
    if (!LoginPrompt::loggedInOrPresent()) return;
    GroupPurchaseDetailLikeShare::share(shareText(productshow_), weak_from_this());
}

void GroupPurchaseDetailViewController::mapButtonAction(Button&) {
    if (detailInfo_) DealRoutes::openMap(*this, *detailInfo_);
}

void GroupPurchaseDetailViewController::commentButtonAction(Button&) {
    DealRoutes::writeReview(*this, detailInfo_.get());
}

void GroupPurchaseDetailViewController::hidePhonePanel() {
    auto panel = phoneView;
    auto dimming = layoverView;
    // Copies of the two view pointers are captured, so the animation block does not reach into the
    // controller; the panel ends at y = 548 and the dimming view just above the top edge.
    View::animate(kPhonePanelSeconds, kPhonePanelSeconds, AnimationOptionCurveEaseOut, [panel, dimming] {
        panel->setFrame(Rect{0, kApplicationFrameHeight, 320, panel->frame().height()});
        Rect dim = dimming->frame();
        dimming->setFrame(Rect{dim.origin.x, -dim.height(), dim.width(), dim.height()});
    });
}

void GroupPurchaseDetailViewController::callPhone(Button&) {
    hidePhonePanel();
    // Dials whatever the label shows, which didPhoneButtonClicked sets before showing its sheet.
    TelephoneCall::dial(partnerPhoneLabel->text());
}

void GroupPurchaseDetailViewController::cancel(Button&) {
    hidePhonePanel();
}

void GroupPurchaseDetailViewController::didShowPhotoBookViewController(const std::vector<std::string>& pictures) {
    DealRoutes::openPhotoBook(*this, pictures, detailInfo_.get());
}

void GroupPurchaseDetailViewController::didOtherShopButtonClicked(GroupPurchaseDetailContentCell&, Button&) {
    QLOG("other Partner");
    if (detailInfo_) DealRoutes::openOtherStores(*this, *detailInfo_);
}

void GroupPurchaseDetailViewController::didPhoneButtonClicked(GroupPurchaseDetailContentCell&, Button&) {
    // With no deal or no phone the toast is shown; a device unable to call gets its own toast, and
    // only then is the sheet shown, tagged so clickedButtonAtIndex can recognise it.
    const std::string phone = detailInfo_ ? detailInfo_->phone.value_or("") : "";
    if (phone.empty()) return showToast("电话号码为空");
    if (!TelephoneCall::deviceCanCall()) return showToast("您的设备不能打电话");
    partnerPhoneLabel->setText(phone);
    auto sheet = std::make_shared<ActionSheet>("电话：" + phone, sharedAs<ActionSheetDelegate>(),
                                               std::string("取消"), std::string("拨打电话"));
    sheet->setTag(kPhoneSheetTag);
    sheet->showInView(view());
}

void GroupPurchaseDetailViewController::clickedButtonAtIndex(ActionSheet& actionSheet, int buttonIndex) {
    // Other sheets and the cancel button are ignored; the number is read from the deal again at
    // tap time.
    if (actionSheet.tag() != kPhoneSheetTag || buttonIndex == actionSheet.cancelButtonIndex()) return;
    if (detailInfo_) TelephoneCall::dial(detailInfo_->phone.value_or(""));
}

void GroupPurchaseDetailViewController::didEnterShopButtonClicked(GroupPurchaseDetailContentCell&, Button&) {
    // A deal of kBlockedOrderType opens no store page.
    if (!detailInfo_ || detailInfo_->allowordertype == kBlockedOrderType) return;
    DealRoutes::openStore(*this, *detailInfo_);
}

void GroupPurchaseDetailViewController::didCommentButtonClicked(GroupPurchaseDetailContentCell&, Button&) {
    if (detailInfo_) DealRoutes::openComments(*this, *detailInfo_);
}

std::optional<std::string> GroupPurchaseDetailViewController::detailPageAddress(
    const std::optional<std::string>& productsShow) {
    if (!productsShow) return std::nullopt;
    std::string address = *productsShow;
    // Only the first "tuan" is replaced, four characters long; e.g. "a/tuan/5" becomes
    // "a/tuan/detail/5", a value without "tuan" stays as it is, and no value gives no value.
    const size_t at = address.find("tuan");
    if (at != std::string::npos) address.replace(at, 4, "tuan/detail");
    return address;
}

void GroupPurchaseDetailViewController::didDetailButtonClicked(GroupPurchaseDetailContentCell&, Button&) {
    DealRoutes::openWebPage(*this, detailPageAddress(detailInfo_ ? detailInfo_->productsShow : std::nullopt));
}

// Leads to the review form, the same as the bar's comment button.
void GroupPurchaseDetailViewController::moreCommentClicked(GroupPurchaseDetailContentCell&, Button*) {
    DealRoutes::writeReview(*this, detailInfo_.get());
}

// Requests

void GroupPurchaseDetailViewController::loadData() {
    // A closed screen goes at once; its late answers find nothing.
    std::weak_ptr<GroupPurchaseDetailViewController> weakSelf = sharedAs<GroupPurchaseDetailViewController>();
    // The first closure handles an answer with or without a deal; the second handles a failed
    // request and only disables the bar buttons.
    GroupPurchaseDetailLoad::loadDeal(
        *this, productId_,
        [weakSelf](std::optional<GroupPurchaseDetailLoad::Deal> deal) {
            auto self = weakSelf.lock();
            if (!self) return;
            if (deal) {
                self->detailInfo_ = std::move(deal->info);
                // The deal's own flag replaces any value given through setIsScoreCanBuy before
                // loading.
                self->isScoreCanBuy_ = self->detailInfo_->isScoreCanBuy;
                self->otherProductList_ = std::move(deal->otherProducts);
                self->productshow_ = std::move(deal->productshow);
                self->tableView->reloadData();
                self->tableView->setHidden(false);
            }
            // Loaded or not, the share button follows whether a deal is known.
            if (self->detailInfo_)
                self->shareButton->setEnabled(true);
            else
                self->disableActionButton();
        },
        [weakSelf] {
            if (auto self = weakSelf.lock()) self->disableActionButton();
        });
}

void GroupPurchaseDetailViewController::loadCommentInfo() {
    std::weak_ptr<GroupPurchaseDetailViewController> weakSelf = sharedAs<GroupPurchaseDetailViewController>();
    GroupPurchaseDetailLoad::loadComments(*this, productId_, [weakSelf](std::vector<std::shared_ptr<CommentInfo>> list) {
        auto self = weakSelf.lock();
        if (!self) return;
        // The list is stored even when empty, which makes commentList_ present, but the table
        // reloads only when comments arrived.
        const bool any = !list.empty();
        self->commentList_ = std::move(list);
        if (any) self->tableView->reloadData();
    });
}

void GroupPurchaseDetailViewController::loadFavorateState() {
    // Disabled until the answer, then enabled only for a deal not yet liked; the closure keeps the
    // button, not the screen.
    favoritebtn->setEnabled(false);
    auto button = favoritebtn;
    GroupPurchaseDetailLikeShare::loadLiked(*this, productId_, [button](bool liked) { button->setEnabled(!liked); });
}

// Table answers

int GroupPurchaseDetailViewController::numberOfSectionsInTableView(TableView&) {
    // A present list adds section 2 even if it holds no deals; that section then has 0 rows.
    return otherProductList_ ? 3 : 2;
}

int GroupPurchaseDetailViewController::numberOfRowsInSection(TableView&, int section) {
    QLOG("numberOfRowsInSection----section = %d  ", section);
    // Without a deal every section is empty; sections 0 and 1 have one row, and section 2 has the
    // title plus one row per deal, e.g. 3 deals give 4 rows.
    if (!detailInfo_) return 0;
    if (section < DealSections::kOtherDealSection) return 1;
    const int count = DealSections::otherDealCount(otherProductList_);
    QLOG("number of row in section 2 = %d", count);
    return count > 0 ? count + 1 : 0;
}

std::optional<double> GroupPurchaseDetailViewController::heightForRowAtIndexPath(TableView&,
                                                                                 const IndexPath& indexPath) {
    return DealSections::rowHeight(indexPath.section, dealBody(detailInfo_, commentList_, isFromTravel_));
}

std::optional<double> GroupPurchaseDetailViewController::heightForHeaderInSection(TableView&, int section) {
    // Only the body section has a header, the price bar; the other sections get 0.
    return section == DealSections::kBodySection ? GroupPurchaseDetailContentHeader::kHeight : 0;
}

std::shared_ptr<View> GroupPurchaseDetailViewController::viewForHeaderInSection(TableView&, int section) {
    if (section != DealSections::kBodySection || !detailInfo_) return nullptr;
    std::weak_ptr<GroupPurchaseDetailViewController> weakSelf = sharedAs<GroupPurchaseDetailViewController>();
    // A new header is built on every request; the weak pointer is both the button target's owner
    // and the guard in the buy closure.
    return DealSections::bodyHeader(detailInfo_, productId_, isScoreCanBuy_, weakSelf, [weakSelf](Button& sender) {
        if (auto self = weakSelf.lock()) self->buyButtonAction(sender);
    });
}

std::shared_ptr<TableViewCell> GroupPurchaseDetailViewController::cellForRowAtIndexPath(TableView& table,
                                                                                        const IndexPath& indexPath) {
    if (!detailInfo_) return nullptr;
    if (indexPath.section == DealSections::kPictureSection)
        return DealSections::pictureCell(table, *detailInfo_, adArray_, sharedAs<GroupPurchaseNewDetailImageCellDelegate>());
    if (indexPath.section == DealSections::kBodySection) {
        // Each body-cell request for a travel deal hides the map button and sets the travel title.
        if (isFromTravel_) {
            mapButton->setHidden(true);
            titleLabel->setText(kTravelTitle);
        }
        return DealSections::bodyCell(table, dealBody(detailInfo_, commentList_, isFromTravel_),
                                  sharedAs<GroupPurchaseDetailContentCellDelegate>());
    }
    if (indexPath.row == 0) {
        QLOG("self.otherProductList =%s ", consoleJson(otherProductList_.value_or(Json())).c_str());
    }
    // For row 0, otherDeal gives null, which otherDealCell expects for the title.
    return DealSections::otherDealCell(table, indexPath.row, DealSections::otherDeal(otherProductList_, indexPath.row));
}

bool GroupPurchaseDetailViewController::shouldHighlightRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // The title row is never highlighted; only deal rows are.
    return indexPath.section == DealSections::kOtherDealSection && indexPath.row > 0;
}

void GroupPurchaseDetailViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    // Taps on the title row or on other sections do nothing; a row without a deal behind it opens
    // nothing.
    if (indexPath.section != DealSections::kOtherDealSection || indexPath.row < 1) return;
    table.deselectRowAtIndexPath(indexPath, true);
    const Json* entry = DealSections::otherDeal(otherProductList_, indexPath.row);
    if (entry) DealRoutes::openOtherDeal(*this, readInt(*entry, "productid"));
}

// The bar (back, title, map, favourite, share) over the table; the telephone panel waits below
// the screen under its dimming view.
PLATFORM_LAYOUT(GroupPurchaseDetailViewController, "GroupPurchaseDetailViewController", b) {
    // The root fills the 320 by 568 screen; the table is added before the bar, so the bar draws
    // above it, and the dimming view and panel are added last, above both.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    // Each bar button gets its accessibility label, its picture and its action name, and is placed
    // on the bar.
    auto button = [&](Rect frame, const char* label, const char* picture, const char* action) {
        auto made = std::make_shared<Button>(frame);
        made->setAccessibilityLabel(label);
        made->setImage(Image::named(picture));
        bar->addSubview(made);
        b.action(made, action);
        return made;
    };
    button(Rect{4, 7, 40, 30}, "返回", "nav_back.png", "backButtonAction:");
    auto title = std::make_shared<Label>(Rect{50, 7, 90, 30});
    title->setText("团购详情");
    title->setTextColor(Color::white());
    title->setFont(Font::boldSystemFont(18));
    bar->addSubview(title);
    button(Rect{148, 7, 40, 30}, "写点评", "nav_comment.png", "commentButtonAction:");
    auto map = button(Rect{190, 7, 40, 30}, "地图", "nav_map.png", "mapButtonAction:");
    auto favourite = button(Rect{232, 7, 40, 30}, "收藏", "nav_favorite.png", "favoriteAction:");
    auto share = button(Rect{274, 7, 40, 30}, "分享", "nav_share.png", "shareButtonAction:");

    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);

    // This frame is temporary; viewDidLoad moves the dimming view above the screen, sized from the
    // panel's height.
    auto dimming = std::make_shared<View>(Rect{0, 0, 320, 400});
    dimming->setBackgroundColor(Color::rgba(0, 0, 0, 0.4));
    auto panel = dealPhonePanel(b);

    root->addSubview(table);
    root->addSubview(bar);
    root->addSubview(dimming);
    root->addSubview(panel);
    b.outlet("navBgView", bar);
    b.outlet("titleLabel", title);
    b.outlet("tableView", table);
    b.outlet("mapButton", map);
    b.outlet("favoritebtn", favourite);
    b.outlet("shareButton", share);
    b.outlet("phoneView", panel);
    b.outlet("layoverView", dimming);
}

}  // namespace quorvi
