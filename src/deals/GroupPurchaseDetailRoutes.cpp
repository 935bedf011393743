#include "deals/GroupPurchaseDetailRoutes.h"

#include "account/LoginViewController.h"
#include "aroundme/PartnerMapViewController.h"
#include "checkout/ScoreSubmitOrderViewController.h"
#include "checkout/SubmitOrderViewController.h"
#include "coupons/OtherStoresViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/PhotoBookViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "merchants/PartnerHairDetailsViewController.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/PartnerDetail.h"
#include "platform/ui/NavigationController.h"
#include "reviews/CommentViewController.h"
#include "reviews/PreCommentViewController.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/BrowserViewController.h"

using namespace platform;

namespace quorvi {

namespace {

// Over everything, by the outer navigation container.
void presentOverApp(const std::shared_ptr<ViewController>& screen) {
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->navigationController())
        delegate->navigationController()->presentViewController(screen, true);
}

}  // namespace

void GroupPurchaseDetailRoutes::push(ViewController& screen, const std::shared_ptr<ViewController>& next) {
    if (auto navigation = screen.navigationController()) navigation->pushViewController(next, true);
}

void GroupPurchaseDetailRoutes::openOrderForm(const std::shared_ptr<GroupPurchaseDetailInfo>& info,
                                              int productId, Payment payment) {
    std::shared_ptr<ViewController> form;
    if (payment == Payment::Points) {
        auto points = std::make_shared<ScoreSubmitOrderViewController>();
        points->detailInfo = info;
        points->productId = productId;
        points->payType = 2;
        form = points;
    } else {
        auto money = std::make_shared<SubmitOrderViewController>();
        money->detailInfo = info;
        money->productId = productId;
        money->payType = 1;
        money->isOnline = !info->supportOfflinePay;
        form = money;
    }
    auto container = std::make_shared<NavigationController>(form);
    container->setNavigationBarHidden(true);
    presentOverApp(container);
}

void GroupPurchaseDetailRoutes::openMap(ViewController& screen, const GroupPurchaseDetailInfo& info) {
    auto store = std::make_shared<PartnerDetail>();
    store->partnerId = std::to_string(info.nearestParterId);
    store->partnerName = info.partnerName;
    store->iconUrl = info.imageUrl;
    store->address = info.address;
    store->phoneNumber = info.phone;
    store->longitude = info.longitude;
    store->latitude = info.latitude;
    auto map = std::make_shared<PartnerMapViewController>();
    map->listMode = false;
    map->partners = {store};
    map->hasMore = false;
    push(screen, map);
}

void GroupPurchaseDetailRoutes::openOtherStores(ViewController& screen, const GroupPurchaseDetailInfo& info) {
    auto stores = std::make_shared<OtherStoresViewController>();
    stores->partnerId = info.productId;
    stores->source = OtherStoresViewController::kSourceProduct;
    stores->targetId = info.nearestParterId;
    push(screen, stores);
}

void GroupPurchaseDetailRoutes::openStore(ViewController& screen, const GroupPurchaseDetailInfo& info) {
    if (info.subCategory == GroupPurchaseDetailViewController::kSalonSubCategory) {
        auto salon = std::make_shared<PartnerHairDetailsViewController>();
        salon->setPartnerId(info.nearestParterId);
        return push(screen, salon);
    }
    auto merchant = std::make_shared<PartnerDetailsViewController>();
    merchant->setPartnerId(info.nearestParterId);
    push(screen, merchant);
}

void GroupPurchaseDetailRoutes::openComments(ViewController& screen, const GroupPurchaseDetailInfo& info) {
    auto comments = std::make_shared<CommentViewController>();
    comments->productId = info.productId;
    comments->notAddComment = true;
    comments->fromType = 1;
    push(screen, comments);
}

void GroupPurchaseDetailRoutes::openPhotoBook(ViewController& screen,
                                              const std::vector<std::string>& pictures,
                                              const GroupPurchaseDetailInfo* info) {
    auto book = std::make_shared<PhotoBookViewController>();
    book->array = pictures;
    if (info) {
        book->productsShow = info->detail.value_or("");
        book->productName = info->productName.value_or("");
    }
    push(screen, book);
}

void GroupPurchaseDetailRoutes::openWebPage(ViewController& screen,
                                            const std::optional<std::string>& address) {
    auto browser = std::make_shared<BrowserViewController>();
    browser->targetUrl = address;
    push(screen, browser);
}

void GroupPurchaseDetailRoutes::openOtherDeal(ViewController& screen, int productId) {
    auto other = std::make_shared<GroupPurchaseDetailViewController>();
    other->setProductId(productId);
    push(screen, other);
}

void GroupPurchaseDetailRoutes::writeReview(ViewController& screen, const GroupPurchaseDetailInfo* info) {
    if (LoginSession::customerId() == 0) return presentOverApp(std::make_shared<LoginViewController>());
    auto review = std::make_shared<PreCommentViewController>();
    // The review names the deal's nearest store, not merchant "0".
    if (info) {
        review->partnerId = info->nearestParterId;
        review->partnerName = info->partnerName.value_or("");
    }
    push(screen, review);
}

}  // namespace quorvi
