#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/JsonFwd.h"

namespace platform {
class TableView;
class TableViewCell;
}  // namespace platform

namespace quorvi {

class GroupPurchaseInfo;

// The deal index below Home's header row: what a page asks, how a row looks and what it opens.
class HomeDealList {
  public:
    // The user's choice of area, category and sort.
    struct Filter {
        std::string districtCode;
        std::string bigZoneCode;
        std::string category;
        std::string subCategory;
        std::string sortId;
    };
    // The parameters of page `page` of the chosen city near the user, ten a page.
    static platform::Json parameters(const Filter& filter, int32_t page);
    static std::shared_ptr<platform::TableViewCell> dealRow(platform::TableView& tableView,
                                                            const std::shared_ptr<GroupPurchaseInfo>& item);
    // A coupon (type 1) or a deal (type 2) on the shell's stack; other types open nothing.
    static void open(const GroupPurchaseInfo& item);
};

}  // namespace quorvi
