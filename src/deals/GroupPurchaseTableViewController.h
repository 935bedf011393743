#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"
#include "shell/PartnerBaseTableViewController.h"

namespace platform {
class Button;
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

// The deals of the chosen city, page by page, narrowed by the area, category and sort
// pull-downs, with a map mode; every row opens the deal detail.
class GroupPurchaseTableViewController : public PartnerBaseTableViewController {
    PLATFORM_CLASS(GroupPurchaseTableViewController)

  public:
    static constexpr const char* kAction = "GetProductList";
    static constexpr double kDealRowHeight = 100;
    static constexpr double kMoreRowHeight = 44;
    static constexpr int32_t kPageSize = 10;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void loadDataForPage(int32_t page) override;
    void initSort() override;

    void mapButtonAction(platform::Button& sender);
    void backButtonAction(platform::Button& sender);

    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView,
                                 const platform::IndexPath& indexPath) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::View> menuView;
    std::shared_ptr<platform::Button> mapButton;

    // 0 the ordinary list; 1 hides the map and asks without the area and map-box keys.
    int fromType = 0;
    // The last list request, handed to the map mode; null before any.
    platform::Json params;

  private:
    platform::Json listParameters(int32_t page);
};

}  // namespace quorvi
