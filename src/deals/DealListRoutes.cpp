#include "deals/DealListRoutes.h"

#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "model/CityInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "platform/ui/NavigationController.h"
#include "service/Area.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"

namespace quorvi {

namespace {

void pushOnOuterContainer(const std::shared_ptr<platform::ViewController>& screen) {
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->navigationController()) delegate->navigationController()->pushViewController(screen, true);
}

}  // namespace

std::string DealListRoutes::cityCode() {
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    if (!area || !area->city()) return "0";
    return area->city()->cityCode().value_or("0");
}

void DealListRoutes::addCustomer(platform::Json& parameters) {
    auto login = LoginSession::loginInfo();
    parameters["customerid"] = std::to_string(login ? login->customerId : 0);
    parameters["customerlevel"] = std::to_string(login ? login->customerLevel : 0);
}

void DealListRoutes::openDeal(const std::shared_ptr<GroupPurchaseInfo>& row) {
    if (!row) return;
    auto detail = std::make_shared<GroupPurchaseDetailViewController>();
    detail->setProductId(row->productId);
    detail->setIsScoreCanBuy(boolValue(&row->isScoreBuy));
    pushOnOuterContainer(detail);
}

void DealListRoutes::openProduct(const std::shared_ptr<GroupPurchaseInfo>& row) {
    if (!row) return;
    if (row->productType == kCouponType) {
        auto coupon = std::make_shared<NewCouponDetailViewController>();
        coupon->setCouponId(row->productId);
        pushOnOuterContainer(coupon);
    } else if (row->productType == kDealType) {
        openDeal(row);
    }
}

}  // namespace quorvi
