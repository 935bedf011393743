/*
 * Runs one coupon's page as a table of four sections: the picture, the coupon block (a header with
 * the download button, the detail row and the merchant row), the reviews with a more-reviews row,
 * and the merchant's other coupons. viewDidLoad makes the page the table's source and delegate and
 * then loads the record. When the record arrives, the page fills couponDetailInfo and
 * otherGroupArray, retitles the bar, reloads the table and only then asks for reviews, which
 * reload the table again. The cell and height code reads an empty CouponDetail while the record is
 * absent, so the table can be drawn before a load or after one fails. Button taps reach the page
 * through weak references, and most actions hand off to CouponActions, CouponPopup or a route
 * pushed on the navigation controller.
 */
#include "coupons/NewCouponDetailViewController.h"

#include <cstdlib>

#include "coupons/CouponDetailLoad.h"
#include "coupons/CouponDetailText.h"
#include "coupons/CouponLayout.h"
#include "coupons/CouponPopup.h"
#include "coupons/CouponReviewBlock.h"
#include "coupons/GouponCommentContentCell.h"
#include "coupons/GouponDetailCell.h"
#include "coupons/GouponDetailContentHeader.h"
#include "coupons/GouponPartnerDetailCell.h"
#include "coupons/GroupPurchaseDetailImageCell.h"
#include "model/CommentInfo.h"
#include "model/CouponDetail.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/AppContext.h"
#include "service/LoginSession.h"
#include "shell/AWActionSheet.h"
#include "shell/AWActionSheetCell.h"
#include "shell/AppDelegate.h"
#include "shell/CouponActions.h"
#include "shell/PartnerDetailCell.h"
#include "shell/ScreenLayout.h"
#include "shell/routes/CommentRoute.h"
#include "shell/routes/MyCouponDetailRoute.h"
#include "shell/routes/PartnerDetailsRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// An allowordertype of this value makes the header's buy button untappable with a disabled image,
// and makes enterShop do nothing.
constexpr int kNotDownloadable = 8;

// Reuses a queued cell when the table has one of the right type; otherwise builds a fresh one from
// the layout registered under the same identifier.
template <class Cell>
std::shared_ptr<Cell> reusableCell(TableView& table, const char* identifier) {
    auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) cell = LayoutResource::loadFirst<Cell>(identifier);
    return cell;
}

// Accepts the id as a number or as a numeric string. For example, "12" gives 12. A missing key,
// another type, or a string atoi cannot read gives 0.
int productIdOf(const Json& item) {
    auto it = item.find("productid");
    if (it == item.end()) return 0;
    if (it->is_number()) return it->get<int>();
    if (it->is_string()) return std::atoi(it->get<std::string>().c_str());
    return 0;
}

// Gives empty text when "title" is missing or is not a string.
std::string titleOf(const Json& item) {
    auto it = item.find("title");
    return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void NewCouponDetailViewController::bindings(LayoutBindings& b) {
    // Base outlets and actions are registered first, then this page's own.
    BaseViewController::bindings(b);
    b.outlet("navBgView", &NewCouponDetailViewController::navBgView)
        .outlet("titleLabel", &NewCouponDetailViewController::titleLabel)
        .outlet("favoritebtn", &NewCouponDetailViewController::favoritebtn)
        .outlet("shareButton", &NewCouponDetailViewController::shareButton)
        .outlet("cTable", &NewCouponDetailViewController::cTable)
        .outlet("popupView", &NewCouponDetailViewController::popupView)
        .outlet("validateDateLabel", &NewCouponDetailViewController::validateDateLabel)
        .action("favoriteAction:", &NewCouponDetailViewController::favoriteAction)
        .action("shareAction:", &NewCouponDetailViewController::shareAction)
        .action("useNow:", &NewCouponDetailViewController::useNow)
        .action<View>("hidePopUp:", &NewCouponDetailViewController::hidePopUp);
}

void NewCouponDetailViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), cTable.get(), true);
    BaseViewController::viewDidLoad();
    // The page is set as data source and delegate before any load, so the reloadData calls in the
    // load callbacks reach this page's methods.
    auto self = sharedAs<NewCouponDetailViewController>();
    cTable->setDataSource(self);
    cTable->setDelegate(self);
    loadDataWithCouponid(couponId_);
    // Favorite state is asked for only when a login exists; otherwise the button keeps its layout
    // state.
    if (LoginSession::loginInfo()) loadFavorateState();
}

// ---- Loading ----

void NewCouponDetailViewController::loadDataWithCouponid(int couponId) {
    QLOG("couponid = %d", couponId);
    auto self = sharedAs<NewCouponDetailViewController>();
    // Both callbacks capture self by shared pointer, so the page stays alive until the load
    // answers.
    CouponDetailLoad::loadCoupon(
        self, couponId_,
        [self](const Json& answer) {
            self->couponDetailInfo = CouponDetail::couponDetailWithdic(answer);
            self->setShareButtonState();
            // Clearing first makes a reload replace the list instead of adding to it.
            self->otherGroupArray.clear();
            // A missing or non-array "otherproductlist" leaves the list empty, and
            // numberOfRowsInSection then gives the last section no rows at all.
            if (auto it = answer.find("otherproductlist"); it != answer.end() && it->is_array())
                self->otherGroupArray.assign(it->begin(), it->end());
            self->setOtherView();
            self->cTable->reloadData();
            // Reviews are asked for only after the record loaded. On failure, share and favorite
            // are disabled and no reviews are loaded.
            self->loadCommentInfo();
        },
        [self] {
            self->setShareButtonState();
            self->disableActionButton();
        });
}

void NewCouponDetailViewController::loadCommentInfo() {
    auto self = sharedAs<NewCouponDetailViewController>();
    CouponDetailLoad::loadComments(self, couponId_, [self](std::vector<std::shared_ptr<CommentInfo>> list) {
        // Assigning gives commentList a value, so comments() stops returning the empty static list
        // from now on.
        self->commentList = std::move(list);
        self->cTable->reloadData();
    });
}

void NewCouponDetailViewController::loadFavorateState() {
    CouponActions::loadFavoriteState(sharedAs<NewCouponDetailViewController>(), couponId_, favoritebtn);
}

void NewCouponDetailViewController::setOtherView() {
    // With no record, titleText gets nullopt.
    titleLabel->setText(CouponDetailText::titleText(couponDetailInfo ? couponDetailInfo->couponName : std::nullopt));
}

void NewCouponDetailViewController::setShareButtonState() {
    shareButton->setEnabled(CouponActions::canShare(couponDetailInfo.get()));
}

void NewCouponDetailViewController::disableActionButton() {
    shareButton->setEnabled(false);
    favoritebtn->setEnabled(false);
}

void NewCouponDetailViewController::commentSent() {
    // Reloads the whole record, and its success callback loads the reviews again.
    loadDataWithCouponid(couponId_);
}

// ---- Download and the popup ----

void NewCouponDetailViewController::downloadAction(Button&) {
    auto self = sharedAs<NewCouponDetailViewController>();
    CouponActions::download(self, couponId_, [self](int order) {
        // The popup shows first and orderId is stored right after; useNow later reads orderId to
        // open the downloaded coupon.
        self->showPopUP();
        self->orderId = order;
    });
}

void NewCouponDetailViewController::showPopUP() {
    CouponPopup::showOnPage(sharedAs<NewCouponDetailViewController>());
}

// This overload exists so the layout's "hidePopUp:" action, which passes a view, can reach the
// plain hidePopUp.
void NewCouponDetailViewController::hidePopUp(View&) {
    hidePopUp();
}

void NewCouponDetailViewController::hidePopUp() {
    CouponPopup::hideOnPage(*this);
}

void NewCouponDetailViewController::useNow(Button&) {
    // The popup closes before the next page is pushed.
    hidePopUp();
    // The coupon the page shows, known also when its record failed to load.
    auto detail = Route<MyCouponDetailRoute>::make({.orderId = orderId, .productId = couponId_});
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}

// ---- Other actions ----

void NewCouponDetailViewController::favoriteAction(Button&) {
    CouponActions::addFavorite(sharedAs<NewCouponDetailViewController>(), couponId_, favoritebtn);
}

void NewCouponDetailViewController::shareAction(Button&) {
    // Without a login the sheet is not shown.
    if (!CouponActions::ensureLogin()) return;
    auto sheet = std::make_shared<AWActionSheet>(sharedAs<NewCouponDetailViewController>(), 4);
    sheet->showInView(view());
}

void NewCouponDetailViewController::DidTapOnItemAtIndex(int index) {
    // The share screen for the tapped index is pushed only if one was built and a navigation
    // controller exists.
    auto share = CouponActions::shareScreen(index, couponDetailInfo.get(),
                                            couponDetailInfo ? couponDetailInfo->couponName2 : std::nullopt);
    auto navigation = navigationController();
    if (share && navigation) navigation->pushViewController(share, true);
}

void NewCouponDetailViewController::callPartnerPhone(Button&) {
    CouponActions::offerCall(couponDetailInfo ? couponDetailInfo->partnerPhone : std::nullopt,
                             sharedAs<NewCouponDetailViewController>());
}

void NewCouponDetailViewController::clickedButtonAtIndex(ActionSheet& actionSheet, int buttonIndex) {
    // Only a non-cancel button of the call sheet dials; any other sheet, or cancel, does nothing.
    if (actionSheet.tag() != CouponActions::kCallSheetTag || buttonIndex == actionSheet.cancelButtonIndex()) return;
    CouponActions::dial(couponDetailInfo ? couponDetailInfo->partnerPhone : std::nullopt);
}

void NewCouponDetailViewController::enterShop(Button&) {
    // Nothing happens without a record or when the coupon is not downloadable.
    if (!couponDetailInfo || couponDetailInfo->allowordertype == kNotDownloadable) return;
    auto partner = Route<PartnerDetailsRoute>::make({.partnerId = couponDetailInfo->partnerId});
    if (auto navigation = navigationController()) navigation->pushViewController(partner, true);
}

// ---- Table ----

const std::vector<std::shared_ptr<CommentInfo>>& NewCouponDetailViewController::comments() const {
    // A static list keeps the returned reference valid after the call returns, even before reviews
    // load.
    static const std::vector<std::shared_ptr<CommentInfo>> none;
    return commentList ? *commentList : none;
}

const Json* NewCouponDetailViewController::otherCoupon(int row) const {
    // Rows 1 to size map to items 0 to size-1, and row 0 is the title row. For example, with 3
    // items rows 1, 2 and 3 give items 0, 1 and 2, while rows 0 and 4 give null.
    if (row < 1 || row > static_cast<int>(otherGroupArray.size())) return nullptr;
    return &otherGroupArray[row - 1];
}

int NewCouponDetailViewController::numberOfSectionsInTableView(TableView&) {
    return kSectionCount;
}

int NewCouponDetailViewController::numberOfRowsInSection(TableView&, int section) {
    switch (section) {
        case kPictureSection:
            return 1;
        case kCouponSection:
        case kCommentSection:
            return 2;
        case kOtherCouponSection:
            // For example, 3 other coupons give 4 rows: the title plus one row each. An empty list
            // hides the title too.
            return otherGroupArray.empty() ? 0 : static_cast<int>(otherGroupArray.size()) + 1;
        default:
            return 0;
    }
}

std::optional<double> NewCouponDetailViewController::heightForRowAtIndexPath(TableView&, const IndexPath& ip) {
    const CouponDetail empty;
    switch (ip.section) {
        case kPictureSection:
            // The picture row shrinks to zero when pictures are turned off in the app context.
            return AppContext::sharedContext()->isDisplayImage() ? kPictureHeight : 0;
        case kCouponSection:
            if (ip.row == 0) return GouponDetailCell::heightFor(couponDetailInfo ? *couponDetailInfo : empty);
            return GouponPartnerDetailCell::kHeight;
        case kCommentSection:
            if (ip.row == 0)
                return comments().empty() ? 0 : CouponReviewBlock::reviewsHeight(comments()) + kCommentBlockExtra;
            // Row 1 is the more-reviews entry. It gets 44 only when at least 4 reviews came back;
            // for example, 3 reviews give 0.
            return static_cast<int>(comments().size()) >= kCommentPageSize ? kRowHeight : 0;
        default:
            // Every other-coupon row, its title included, is 44 high.
            return kRowHeight;
    }
}

std::shared_ptr<TableViewCell> NewCouponDetailViewController::cellForRowAtIndexPath(TableView& table,
                                                                                    const IndexPath& ip) {
    // One shared record is handed to the cells. Without a loaded record, each call makes a new
    // empty one.
    const auto record = couponDetailInfo ? couponDetailInfo : std::make_shared<CouponDetail>();
    if (ip.section == kPictureSection) {
        auto cell = reusableCell<GroupPurchaseDetailImageCell>(table, GroupPurchaseDetailImageCell::kIdentifier);
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        if (AppContext::sharedContext()->isDisplayImage()) {
            cell->configCell(record->imageurl.value_or(""));
            // The picture spans the page's current width, not the 320 of the layout.
            cell->image->setFrame({0, 0, view()->bounds().size.width, kPictureHeight});
        } else {
            // A zero frame hides the picture of a reused cell when pictures are off.
            cell->image->setFrame({});
        }
        return cell;
    }
    if (ip.section == kCouponSection && ip.row == 0) {
        auto cell = reusableCell<GouponDetailCell>(table, GouponDetailCell::kIdentifier);
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        cell->configCell(*record);
        return cell;
    }
    if (ip.section == kCouponSection) {
        auto cell = reusableCell<GouponPartnerDetailCell>(table, GouponPartnerDetailCell::kIdentifier);
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        cell->couponDetailInfo = record;
        cell->configCouponView();
        // Weak references keep the buttons' targets from holding the page alive.
        std::weak_ptr<NewCouponDetailViewController> weak = sharedAs<NewCouponDetailViewController>();
        // A reused cell keeps its buttons: wire them once more only after clearing.
        cell->partnerEnterBtn->removeTarget({}, ControlEvents::TouchUpInside);
        cell->partnerPhoneCallBtn->removeTarget({}, ControlEvents::TouchUpInside);
        cell->partnerEnterBtn->addTarget(
            weak,
            [weak](Control& sender) {
                if (auto self = weak.lock()) self->enterShop(static_cast<Button&>(sender));
            },
            ControlEvents::TouchUpInside);
        cell->partnerPhoneCallBtn->addTarget(
            weak,
            [weak](Control& sender) {
                if (auto self = weak.lock()) self->callPartnerPhone(static_cast<Button&>(sender));
            },
            ControlEvents::TouchUpInside);
        return cell;
    }
    if (ip.section == kCommentSection && ip.row == 0) {
        auto cell = reusableCell<GouponCommentContentCell>(table, GouponCommentContentCell::kIdentifier);
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        cell->couponDetailInfo = record;
        // The cell receives its own copy of the current reviews, possibly empty.
        cell->commentList = comments();
        cell->configCouponView();
        cell->setBackgroundColor(Color::rgba(1, 1, 1));
        return cell;
    }
    // This last branch serves the more-reviews row and every other-coupon row.
    auto cell = reusableCell<PartnerDetailCell>(table, PartnerDetailCell::kIdentifier);
    // A reused row gets every view set afresh.
    cell->markImgView->setImage(nullptr);
    cell->separateImgView->setHidden(false);
    cell->separateImgView->setImage(Image::named("group_detail_line.png"));
    cell->arrowImgView->setHidden(false);
    cell->setHidden(false);
    cell->setUserInteractionEnabled(true);
    cell->showLabel->setFont(Font::systemFont(15));
    Rect label = cell->showLabel->frame();
    // The more-reviews row is hidden and ignores touches when there are no reviews, matching its
    // zero height in that case.
    if (ip.section == kCommentSection) {
        label.origin.x = 30;
        cell->showLabel->setFont(Font::systemFont(16));
        cell->showLabel->setText("查看更多评论");
        const bool any = !comments().empty();
        cell->setHidden(!any);
        cell->setUserInteractionEnabled(any);
    } else if (ip.row == 0) {
        cell->markImgView->setImage(Image::named("group_detail_icon_other.png"));
        cell->separateImgView->setImage(Image::named("group_detail_blueline.png"));
        cell->showLabel->setFont(Font::systemFont(16));
        cell->showLabel->setText("其他优惠");
        cell->arrowImgView->setHidden(true);
        cell->setUserInteractionEnabled(false);
    } else {
        label.origin.x = 20;
        const Json* item = otherCoupon(ip.row);
        cell->showLabel->setText(item ? titleOf(*item) : std::string());
        // Row size is the last item, because rows run from 1 to size, so its separator line is
        // hidden.
        if (ip.row == static_cast<int>(otherGroupArray.size())) cell->separateImgView->setHidden(true);
    }
    // The frame, with the x chosen in the branch above, is written back to the label.
    cell->showLabel->setFrame(label);
    return cell;
}

std::shared_ptr<View> NewCouponDetailViewController::viewForHeaderInSection(TableView&, int section) {
    // Only the coupon section has a header.
    if (section != kCouponSection) return nullptr;
    auto header = LayoutResource::loadFirst<GouponDetailContentHeader>(GouponDetailContentHeader::kLayout);
    // If the layout cannot be loaded, the section is drawn without a header.
    if (!header) return nullptr;
    header->configCouponView(couponDetailInfo ? *couponDetailInfo : CouponDetail());
    // A coupon that is not downloadable still gets the target below, but its button ignores
    // touches.
    if (couponDetailInfo && couponDetailInfo->allowordertype == kNotDownloadable) {
        header->buyButton->setUserInteractionEnabled(false);
        header->buyButton->setImage(Image::named("btn_buy_disable.png"));
    }
    std::weak_ptr<NewCouponDetailViewController> weak = sharedAs<NewCouponDetailViewController>();
    header->buyButton->addTarget(
        weak,
        [weak](Control& sender) {
            if (auto self = weak.lock()) self->downloadAction(static_cast<Button&>(sender));
        },
        ControlEvents::TouchUpInside);
    return header;
}

std::optional<double> NewCouponDetailViewController::heightForHeaderInSection(TableView&, int section) {
    // The 54-high header space is given only to the coupon section; every other section gets 0.
    return section == kCouponSection ? GouponDetailContentHeader::kHeight : 0;
}

void NewCouponDetailViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& ip) {
    // The review list is opened for the record's productId, or for couponId_ while no record
    // exists, and is pushed on the app delegate's navigation controller.
    if (ip.section == kCommentSection && ip.row == 1) {
        table.deselectRowAtIndexPath(ip, true);
        auto list = Route<CommentRoute>::make(
            {.productId = couponDetailInfo ? couponDetailInfo->productId : couponId_,
             .notAddComment = true,
             .fromType = 1});
        auto delegate = AppDelegate::shared();
        if (delegate && delegate->navigationController())
            delegate->navigationController()->pushViewController(list, true);
        return;
    }
    if (ip.section == kOtherCouponSection) {
        const Json* item = otherCoupon(ip.row);
        // The title row has no item, so the tap is ignored and the row stays selected.
        if (!item) return;
        table.deselectRowAtIndexPath(ip, true);
        // Each other coupon opens in a new page of this same class; its id is 0 when productIdOf
        // cannot read one.
        auto other = std::make_shared<NewCouponDetailViewController>();
        other->setCouponId(productIdOf(*item));
        if (auto navigation = navigationController()) navigation->pushViewController(other, true);
    }
}

// The bar (back, title, like, share) over the table; the popup waits hidden below the page.
PLATFORM_LAYOUT(NewCouponDetailViewController, "NewCouponDetailViewController", b) {
    // The table starts at y 44, below the bar. The bar is added after it so it draws above, and
    // the popup is added last so it draws above both.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(240, 240, 240));
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    root->addSubview(table);
    root->addSubview(CouponLayout::navigationBar(b));
    root->addSubview(CouponLayout::popup(b));
    b.outlet("cTable", table);
}

}  // namespace quorvi
