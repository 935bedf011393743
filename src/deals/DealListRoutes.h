#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Json.h"
#include "shell/PartnerBaseTableViewController.h"

namespace platform {
class Label;
}

namespace quorvi {

class GroupPurchaseInfo;

// What the deal lists share around their rows and requests: the chosen city and the customer as
// the lists send them, and the detail a row opens.
class DealListRoutes {
  public:
    static constexpr int kCouponType = 1;
    static constexpr int kDealType = 2;

    // The chosen city's code, "0" before a city is chosen.
    static std::string cityCode();
    // The keys every deal list request starts with: the customer ("0" when logged out), the
    // source, the position, deals only and the chosen city.
    static platform::Json dealListParameters();
    // The deal detail with the row's product id and points flag, on the outer navigation container.
    static void openDeal(const std::shared_ptr<GroupPurchaseInfo>& row);
    // A list whose title follows the category: "Quorvi" for all, a sub-category's name; a
    // category without sub-categories leaves the title.
    static void showCategoryInTitle(platform::Label& title, PartnerBaseTableViewController::CategoryChoice choice,
                                    const std::string& name);
    // By the row's product type: the coupon detail (1), the deal detail (2), nothing otherwise.
    static void openProduct(const std::shared_ptr<GroupPurchaseInfo>& row);
};

}  // namespace quorvi
