#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"
#include "shell/PartnerBaseTableViewController.h"

namespace platform {
class Button;
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class GroupPurchaseInfo;

// The deals of the chosen city for one preset category, grouped by merchant: a line with the
// user's address, then each merchant headed by its name and distance with its deals under it,
// ten merchants a page. Area, category and sort pull-downs narrow the list; search and the deal
// map are a tap away. A row opens the coupon or the deal detail by its product type.
class ProductTableViewController : public PartnerBaseTableViewController {
    PLATFORM_CLASS(ProductTableViewController)

  public:
    static constexpr const char* kAction = "GetProductList";
    static constexpr int32_t kPageSize = 10;
    static constexpr int32_t kFirstSortRow = 2;
    static constexpr double kAddressRowHeight = 33;
    static constexpr double kDealRowHeight = 100;
    static constexpr double kMoreRowHeight = 44;
    static constexpr double kMerchantHeaderHeight = 30;
    static constexpr double kTableTop = 100;
    static constexpr const char* kAddressCellIdentifier = "adressTableViewCell";

    using PartnerBaseTableViewController::PartnerBaseTableViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void initSort() override;
    void initCategoryButtonTitle();
    void categoryChoiceShown(CategoryChoice choice, const std::string& name) override;
    void loadDataForPage(int32_t page) override;
    void reloadTableViewDataSource() override;
    void locateAdress();
    void searchAction(platform::Button& sender);
    void mapButtonAction(platform::Button& sender);
    void backButtonAction(platform::Button& sender);

    // ">20km" from 20001 m, "%.1fkm" from 1001 m, "%dm" from 1 m, nothing at 0.
    static std::string merchantDistanceText(int metres);

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::View> viewForFooterInSection(platform::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::View> sortBgView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Button> mapButton;
    // The parameters of the last request, for the map.
    platform::Json params = platform::Json::object();
    // The merchants as the last answer left them; rows and taps read it.
    std::vector<std::shared_ptr<GroupPurchaseInfo>> distanceArr;

  private:
    // The merchant of section k (from 1); none outside the list.
    std::shared_ptr<GroupPurchaseInfo> merchantOfSection(int section) const;
    // The deal records of a merchant, in answer order: one row each.
    static std::vector<const platform::Json*> dealEntries(const GroupPurchaseInfo& merchant);
    // The deal at a row of a merchant's section; none outside it.
    std::shared_ptr<GroupPurchaseInfo> dealAt(const platform::IndexPath& indexPath) const;
    int merchantCount() const { return static_cast<int>(dataArray().size()); }
    std::string addressText() const;
};

}  // namespace quorvi
