/*
 * Opens the screens reached from a deal page, each built from fields of the deal record. Most are
 * pushed on the current screen's navigation stack, and nothing happens when the screen has none.
 * The order forms and the login screen are instead presented over the whole app through the app
 * delegate's navigation controller. writeReview checks the login first and sends a signed-out user
 * to the login screen instead.
 */
#include "deals/GroupPurchaseDetailRoutes.h"

#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/PhotoBookViewController.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/PartnerDetail.h"
#include "platform/ui/NavigationController.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/BrowserViewController.h"
#include "shell/routes/CommentRoute.h"
#include "shell/routes/LoginRoute.h"
#include "shell/routes/OtherStoresRoute.h"
#include "shell/routes/PartnerDetailsRoute.h"
#include "shell/routes/PartnerHairDetailsRoute.h"
#include "shell/routes/PartnerMapRoute.h"
#include "shell/routes/PreCommentRoute.h"
#include "shell/routes/ScoreSubmitOrderRoute.h"
#include "shell/routes/SubmitOrderRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Over everything, by the outer navigation container.
void presentOverApp(const std::shared_ptr<ViewController>& screen) {
    auto delegate = AppDelegate::shared();
    // With no delegate or no outer navigation controller, the presentation is silently dropped.
    if (delegate && delegate->navigationController())
        delegate->navigationController()->presentViewController(screen, true);
}

}  // namespace

void GroupPurchaseDetailRoutes::push(ViewController& screen, const std::shared_ptr<ViewController>& next) {
    // A screen outside a navigation stack opens nothing.
    if (auto navigation = screen.navigationController()) navigation->pushViewController(next, true);
}

void GroupPurchaseDetailRoutes::openOrderForm(const std::shared_ptr<GroupPurchaseDetailInfo>& info,
                                              int productId, Payment payment) {
    // A points purchase gets the score form with payType 2; any other gets the normal form with
    // payType 1, where isOnline is the opposite of supportOfflinePay.
    std::shared_ptr<ViewController> form =
        payment == Payment::Points
            ? Route<ScoreSubmitOrderRoute>::make({.detailInfo = info, .productId = productId, .payType = 2})
            : Route<SubmitOrderRoute>::make({.detailInfo = info,
                                             .productId = productId,
                                             .payType = 1,
                                             .isOnline = !info->supportOfflinePay});
    // The form gets its own navigation stack, with the bar hidden, before being presented.
    auto container = std::make_shared<NavigationController>(form);
    container->setNavigationBarHidden(true);
    presentOverApp(container);
}

void GroupPurchaseDetailRoutes::openMap(ViewController& screen, const GroupPurchaseDetailInfo& info) {
    // The map shows one store, built from the deal's nearest store, with list mode and more
    // results both off.
    auto store = std::make_shared<PartnerDetail>();
    store->partnerId = std::to_string(info.nearestParterId);
    store->partnerName = info.partnerName;
    store->iconUrl = info.imageUrl;
    store->address = info.address;
    store->phoneNumber = info.phone;
    store->longitude = info.longitude;
    store->latitude = info.latitude;
    push(screen, Route<PartnerMapRoute>::make({.listMode = false, .partners = {store}, .hasMore = false}));
}

void GroupPurchaseDetailRoutes::openOtherStores(ViewController& screen, const GroupPurchaseDetailInfo& info) {
    // partnerId is filled with the deal's productId and targetId with the nearest store's id.
    push(screen, Route<OtherStoresRoute>::make({.source = OtherStoresRoute::kSourceProduct,
                                                .partnerId = info.productId,
                                                .targetId = info.nearestParterId}));
}

void GroupPurchaseDetailRoutes::openStore(ViewController& screen, const GroupPurchaseDetailInfo& info) {
    // A deal in the salon subcategory opens the hair store page; every other deal opens the
    // general store page.
    if (info.subCategory == GroupPurchaseDetailViewController::kSalonSubCategory) {
        return push(screen, Route<PartnerHairDetailsRoute>::make({.partnerId = info.nearestParterId}));
    }
    push(screen, Route<PartnerDetailsRoute>::make({.partnerId = info.nearestParterId}));
}

void GroupPurchaseDetailRoutes::openComments(ViewController& screen, const GroupPurchaseDetailInfo& info) {
    // The comment list opens with notAddComment set and fromType 1.
    push(screen,
         Route<CommentRoute>::make({.productId = info.productId, .notAddComment = true, .fromType = 1}));
}

void GroupPurchaseDetailRoutes::openPhotoBook(ViewController& screen,
                                              const std::vector<std::string>& pictures,
                                              const GroupPurchaseDetailInfo* info) {
    auto book = std::make_shared<PhotoBookViewController>();
    book->array = pictures;
    if (info) {
        // Without a record, the book shows the pictures with its default text and name.
        book->productsShow = info->detail.value_or("");
        book->productName = info->productName.value_or("");
    }
    push(screen, book);
}

void GroupPurchaseDetailRoutes::openWebPage(ViewController& screen,
                                            const std::optional<std::string>& address) {
    auto browser = std::make_shared<BrowserViewController>();
    // The address goes through unchanged, including when it is absent.
    browser->targetUrl = address;
    push(screen, browser);
}

void GroupPurchaseDetailRoutes::openOtherDeal(ViewController& screen, int productId) {
    // A fresh detail screen is pushed for the other deal, stacked above the current one.
    auto other = std::make_shared<GroupPurchaseDetailViewController>();
    other->setProductId(productId);
    push(screen, other);
}

void GroupPurchaseDetailRoutes::writeReview(ViewController& screen, const GroupPurchaseDetailInfo* info) {
    // A customer id of 0 opens the login screen over the app and stops there; the review is not
    // opened after logging in.
    if (LoginSession::customerId() == 0) return presentOverApp(Route<LoginRoute>::make({}));
    // The review names the deal's nearest store, not merchant "0".
    PreCommentRoute review;
    // Without a record, the review route keeps its default store.
    if (info) {
        review.partnerId = info->nearestParterId;
        review.partnerName = info->partnerName.value_or("");
    }
    push(screen, Route<PreCommentRoute>::make(review));
}

}  // namespace quorvi
