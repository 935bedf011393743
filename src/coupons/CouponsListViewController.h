#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/foundation/Json.h"
#include "shell/PartnerBaseTableViewController.h"

namespace platform {
class Button;
}

namespace quorvi {

class CouponInfo;

// The older list of the city's coupons, narrowed by area, category and sort through the shared
// pull-down menus; a row opens the coupon's page and the map button shows the same query on the
// coupon map. No screen opens it.
class CouponsListViewController : public PartnerBaseTableViewController {
    PLATFORM_CLASS(CouponsListViewController)

  public:
    static constexpr const char* kAction = "GetProductList";
    static constexpr double kRowHeight = 103;
    static constexpr double kMoreRowHeight = 44;
    static constexpr int32_t kPageSize = 20;
    // The sort sent with "isasc" "true".
    static constexpr const char* kNearestFirstSortId = "5";
    static constexpr double kPickerTop = 87;

    // The zone list prepared for a preset district starts with this entry (empty code).
    static constexpr const char* kPresetZoneHead = "商圈";

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void initSort() override;
    double pickerTop() const override;
    // Its own district and category lists: districts from the district cache file, else from
    // "GetDistrictList"; categories always from "GetCategoryList". The shared managers' update
    // notifications still replace them.
    void initAddress() override;
    void initCategory() override;
    void getDistrictListFromNetwork();
    void loadDataForPage(int32_t page) override;
    // The parameters of the page request.
    platform::Json couponListParameters(int32_t page);
    void mapmodeCouponList(platform::Button& sender);

    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    // The parameters of the last coupon request.
    platform::Json params = platform::Json::object();

  private:
    // A district tree read from the cache file or an accepted answer: "全部地区" goes first
    // and a preset district gets its zone list.
    void takeDistricts(const platform::Json& tree);
    // The coupon of a row; none for the more row.
    std::shared_ptr<CouponInfo> couponAt(int row) const;
};

}  // namespace quorvi
