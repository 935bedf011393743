/*
 * Builds the request for one page of the Home deal list, supplies its rows and opens a tapped
 * deal. parameters merges the user's filter with the login, the chosen city and the current
 * location from the location service, and fixes the remaining fields. dealRow reuses a queued cell
 * or loads one from the layout resource. open chooses a detail route by product type and pushes it
 * on the shell's navigation stack.
 */
#include "home/HomeDealList.h"

#include "model/CityInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Json.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/Area.h"
#include "service/CoordinateText.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/GroupPurchaseTableViewCell.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"
#include "shell/routes/NewCouponDetailRoute.h"

using namespace platform;

namespace quorvi {

Json HomeDealList::parameters(const Filter& filter, int32_t page) {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    auto area = delegate ? delegate->area() : nullptr;
    const Location position = TTLocationService::sharedService()->location();
    std::string cityCode = "0";
    // Without an area or a chosen city, or when the city has no code, the request asks for city
    // "0".
    if (area && area->city()) cityCode = area->city()->cityCode().value_or("0");

    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    // A guest sends customer level "0".
    parameters["customerlevel"] = login ? std::to_string(login->customerLevel) : "0";
    parameters["source"] = "0";
    parameters["longitude"] = formatCoordinate(position.longitude);
    parameters["latitude"] = formatCoordinate(position.latitude);
    parameters["producttype"] = "2";
    parameters["citycode"] = cityCode;
    parameters["bigzonecode"] = filter.bigZoneCode;
    parameters["districtcode"] = filter.districtCode;
    parameters["category"] = filter.category;
    parameters["subcategory"] = filter.subCategory;
    parameters["ordertype"] = "1";
    // Only sort ids "5" and "6" ask for ascending order; any other id, the empty one included,
    // sends "false".
    parameters["isasc"] = filter.sortId == "5" || filter.sortId == "6" ? "true" : "false";
    // The map corners are all "0", and page size is fixed at 10, so page 3 asks for items 21 to 30
    // if pages count from 1.
    parameters["upleftlongitude"] = "0";
    parameters["upleftlatitude"] = "0";
    parameters["lowrightlongitude"] = "0";
    parameters["lowrightlatitude"] = "0";
    parameters["pagesize"] = "10";
    parameters["pageindex"] = std::to_string(page);
    parameters["isshowpoint"] = "false";
    return parameters;
}

std::shared_ptr<TableViewCell> HomeDealList::dealRow(TableView& tableView,
                                                     const std::shared_ptr<GroupPurchaseInfo>& item) {
    // A dequeued cell of another class casts to null and is replaced by a newly loaded one.
    auto cell = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(GroupPurchaseTableViewCell::kIdentifier));
    if (!cell)
        cell = LayoutResource::loadFirst<GroupPurchaseTableViewCell>(GroupPurchaseTableViewCell::kIdentifier);
    // Returns null when neither reuse nor loading gives a GroupPurchaseTableViewCell; the caller
    // has to handle that.
    if (!cell) return nullptr;
    cell->configCell(item);
    return cell;
}

void HomeDealList::open(const GroupPurchaseInfo& item) {
    auto delegate = AppDelegate::shared();
    auto navigation = delegate ? delegate->navigationController() : nullptr;
    if (!navigation) return;
    std::shared_ptr<ViewController> detail;
    // Type 1 opens the coupon by its product id; type 2 opens the deal, and isScoreBuy decides
    // whether it can be bought with points.
    if (item.productType == 1) {
        detail = Route<NewCouponDetailRoute>::make({.couponId = item.productId});
    } else if (item.productType == 2) {
        detail = Route<GroupPurchaseDetailRoute>::make(
            {.productId = item.productId, .isScoreCanBuy = boolValue(&item.isScoreBuy)});
    }
    // Any other type leaves detail null, and nothing is pushed.
    if (detail) navigation->pushViewController(detail, true);
}

}  // namespace quorvi
