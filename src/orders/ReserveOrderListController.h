#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orders/ReserveOrderPayCellDelegate.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/TabbedLists.h"

namespace platform {
class Button;
class ImageView;
class ScrollView;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class ReserveListInfo;

// The customer's salon bookings in three tabs side by side, by state: unpaid (pay again or
// cancel), booked (open the detail) and completed. Each booking is a section: its time and
// stylist, a row per voucher, and a pay row with the total and the buttons its state allows.
// Each tab pages on its own, twenty to a page, through a "加载更多" row; an answer fills the list
// of the tab it was asked for and reloads that tab's table.
class ReserveOrderListController : public BaseViewController,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate,
                                   public ReserveOrderPayCellDelegate {
    PLATFORM_CLASS(ReserveOrderListController)

  public:
    static constexpr int kTabCount = 3;
    static constexpr const char* kAction = "GetSubscribeOrderlist";
    static constexpr const char* kCancelAction = "CancelOrder";
    static constexpr int32_t kPageSize = 20;
    static constexpr double kTitleHeight = 33;
    static constexpr double kVoucherRowHeight = 93;
    static constexpr double kPayRowHeight = 38;
    static constexpr double kMoreRowHeight = 38;
    static constexpr double kEmptyRowHeight = 44;
    static constexpr const char* kMoreText = "加载更多";
    static constexpr const char* kMoreIdentifier = "MoreCell";
    static constexpr const char* kEmptyIdentifier = "noDataIdentifier";

    using BaseViewController::BaseViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void loadDataWith(int32_t state, int32_t page);
    // Reloads the table of that tab.
    void refreshTable(int32_t part);
    void switchMe(int32_t part);
    void switchAction(platform::Button& sender);
    void changeSelectBtnTextColor(int32_t part);
    void editAction(platform::Button& sender);
    using BaseViewController::backAction;
    void backAction(platform::View& sender) override;

    // Tab 0 lists state 1, tab 1 state 8, tab 2 state 64; 0 for any other tab.
    static int32_t getStatusFromPart(int32_t part);
    // The last page taken of the tab; 1 for any other number.
    int32_t getPageIndexFromPart(int32_t part) const;
    static std::string getStatusFrom(int32_t state);

    void reserveOrderPayPayAction(ReserveOrderPayCell& cell) override;
    void didCancelOrder(ReserveOrderPayCell& cell) override;
    void reserveOrderPayStatusAction(ReserveOrderPayCell& cell) override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    // The bookings of each tab, in answer order.
    std::vector<std::shared_ptr<ReserveListInfo>> arrayOne() const { return tabs_.records<ReserveListInfo>(0); }
    std::vector<std::shared_ptr<ReserveListInfo>> arrayTwo() const { return tabs_.records<ReserveListInfo>(1); }
    std::vector<std::shared_ptr<ReserveListInfo>> arrayThree() const { return tabs_.records<ReserveListInfo>(2); }
    bool hasMore(int32_t part) const { return isTab(part) && tabs_.tab(part).hasMore; }

    int32_t _whichPart = 0;
    std::vector<std::shared_ptr<platform::Button>> itemsArray;
    bool tableViewEditing = false;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Button> itemOne;
    std::shared_ptr<platform::Button> itemTwo;
    std::shared_ptr<platform::Button> itemThree;
    std::shared_ptr<platform::ImageView> slideImageView;
    std::shared_ptr<platform::ScrollView> containerView;
    std::shared_ptr<platform::TableView> tableViewOne;
    std::shared_ptr<platform::TableView> tableViewTwo;
    std::shared_ptr<platform::TableView> tableViewThree;
    std::shared_ptr<platform::Button> editButton;

  private:
    // What a section of a tab's table shows: the empty row, a booking, or the "加载更多" row.
    enum class SectionKind { Empty, Booking, More, None };
    struct Section {
        SectionKind kind = SectionKind::None;
        std::shared_ptr<ReserveListInfo> booking;
    };

    static bool isTab(int32_t part) { return TabbedLists::isTab(part); }
    // The tab of a state; -1 for any other state.
    static int32_t partOfStatus(int32_t state);
    // The tab a table shows, by its tag; -1 for any other table.
    int32_t partOfTable(const platform::TableView& tableView) const;
    Section sectionAt(int32_t part, int section) const;
    // The next page of the tab, unless it has no more or one is loading.
    void loadMore(int32_t part);
    std::shared_ptr<platform::TableView> tableOfPart(int32_t part) const;

    // Each tab pages on its own; a tab's page 1 outdates that tab's earlier requests. The last
    // page taken of each tab is 1 before any. Choosing a tab always asks its page 1 again.
    TabbedLists tabs_{1};
};

}  // namespace quorvi
