#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/CategoryCellDelegate.h"
#include "shell/PartnerBaseTableViewController.h"

namespace platform {
class Button;
class TableView;
}  // namespace platform

namespace quorvi {

class BizzoneInfo;
class CategoryInfo;
class DistrictInfo;

// The category screen: the first page of the chosen city's merchants as a grid of picture tiles,
// drawn as the header of the table's one section; a tile opens the merchant detail. The table
// reports no rows, so the rows for business zones, food sub-categories and top categories
// (and their ways into the merchant list) are kept but never shown. Pulling and dragging the
// table load nothing.
class CategoryViewController : public PartnerBaseTableViewController, public CategoryCellDelegate {
    PLATFORM_CLASS(CategoryViewController)

  public:
    static constexpr int32_t kGridPageSize = 18;
    static constexpr const char* kHeaderLayout = "CategoryHeaderView";

    static void bindings(platform::LayoutBindings& b);

    std::string iconImageName() const { return "tab_icon_category.png"; }
    std::string tabTitle() const { return "分 类"; }

    void viewDidLoad() override;
    void didReceiveMemoryWarning() override;
    void initData();
    void doAfterLoadCategory() override;
    void doAfterLoadDistrict() override;
    // Largest orderNumber first.
    static std::vector<std::shared_ptr<BizzoneInfo>> sortBizzone(std::vector<std::shared_ptr<BizzoneInfo>> zones);
    // Reloads the grid only.
    void doneLoadingData() override;
    void detailPartnerInfo(platform::Button& sender);
    std::shared_ptr<DistrictInfo> getDistrictByBizzoneParentId(const std::optional<std::string>& code);
    std::shared_ptr<platform::TableViewCell> getCategoryItemCell(platform::TableView& tableView,
                                                                 const platform::IndexPath& indexPath);
    void clickBizzoneOrFood(platform::Button& sender) override;
    void failurePrompted(const std::string& message);
    void backBtnClick(platform::Button& sender);

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    // The grid is one page: no pull-to-refresh, no drag-to-load.
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;
    void refreshHeaderDidTriggerRefresh(platform::RefreshHeaderView& view) override;
    bool refreshHeaderDataSourceIsLoading(platform::RefreshHeaderView& view) override;
    std::optional<double> refreshHeaderDataSourceLastUpdated(platform::RefreshHeaderView& view) override;

    std::shared_ptr<platform::TableView> gtableView;
    std::vector<std::string> iconArray;
    std::vector<std::string> labelArray;
    // None until a category tree with the food category (id "1") has been seen.
    std::optional<std::vector<std::shared_ptr<CategoryInfo>>> foodArray;
    // Work list while collecting zones; empty in between.
    std::optional<std::vector<std::shared_ptr<BizzoneInfo>>> bizzoneArray;
    std::vector<std::shared_ptr<BizzoneInfo>> sortedBizzoneArray;

  private:
    void pushOnOuterContainer(const std::shared_ptr<platform::ViewController>& screen);
};

}  // namespace quorvi
