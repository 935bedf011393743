/*
 * Shared helpers for the deal lists: request parameters, the title text for a category choice, and
 * opening a row's detail screen. Details are pushed on the outer navigation container through the
 * app delegate, not on the list's own navigation controller. Rows that are null, or of a product
 * type other than coupon or deal, open nothing.
 */
#include "deals/DealListRoutes.h"

#include "deals/GroupPurchaseDetailViewController.h"
#include "model/CityInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "service/Area.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/PartnerListQuery.h"
#include "shell/routes/NewCouponDetailRoute.h"

namespace quorvi {

// The lists push their details on the outer navigation container.
static void pushOnOuter(const std::shared_ptr<platform::ViewController>& screen) {
    // Without an app delegate, nothing is pushed.
    if (auto delegate = AppDelegate::shared()) delegate->pushController(screen);
}

std::string DealListRoutes::cityCode() {
    return PartnerListQuery::chosenCityCode();
}

platform::Json DealListRoutes::dealListParameters() {
    auto login = LoginSession::loginInfo();
    const platform::Location position = TTLocationService::sharedService()->location();
    platform::Json parameters = platform::Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    // A logged-out user sends customer level 0.
    parameters["customerlevel"] = std::to_string(login ? login->customerLevel : 0);
    // The source is fixed at "3", the product type is always the deal type, and the city is the
    // chosen city's code.
    parameters["source"] = "3";
    parameters["longitude"] = std::to_string(position.longitude);
    parameters["latitude"] = std::to_string(position.latitude);
    parameters["producttype"] = std::to_string(kDealType);
    parameters["citycode"] = cityCode();
    return parameters;
}

void DealListRoutes::showCategoryInTitle(platform::Label& title, PartnerBaseTableViewController::CategoryChoice choice,
                                         const std::string& name) {
    using Choice = PartnerBaseTableViewController::CategoryChoice;
    // Only these two choices change the title; every other choice leaves it as it is. All shows a
    // fixed app title.
    if (choice == Choice::All) title.setText("Quorvi");
    if (choice == Choice::SecondColumnRow) title.setText(name);
}

void DealListRoutes::openDeal(const std::shared_ptr<GroupPurchaseInfo>& row) {
    if (!row) return;
    auto detail = std::make_shared<GroupPurchaseDetailViewController>();
    detail->setProductId(row->productId);
    // The score-purchase flag is read through boolValue before the screen is pushed.
    detail->setIsScoreCanBuy(boolValue(&row->isScoreBuy));
    pushOnOuter(detail);
}

void DealListRoutes::openProduct(const std::shared_ptr<GroupPurchaseInfo>& row) {
    if (!row) return;
    // Only the coupon and deal types open a screen. Coupons use the coupon detail route; deals
    // build the deal detail directly.
    if (row->productType == kCouponType) {
        pushOnOuter(Route<NewCouponDetailRoute>::make({.couponId = row->productId}));
    } else if (row->productType == kDealType) {
        openDeal(row);
    }
}

}  // namespace quorvi
