#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orders/ReserveOrderPayCell.h"
#include "orders/ReserveOrderPayCellDelegate.h"
#include "shell/TTRefreshTableViewController.h"

namespace platform {
class View;
}  // namespace platform

namespace quorvi {

class OrderInfo;
class ReserveListInfo;

// The customer's salon reservation orders on one page, pulled down to reload: each order a title
// row (time, stylist), a row per voucher and a summary row with the total and, by the state of
// the first voucher, pay and cancel, a "查看订单" button or the state text. Pays through the
// booking payment screen, cancels after a confirmation, and a tap on the summary opens the
// order's detail. Cancelled orders (state 256) are left out.
class ReserveOrderListViewController : public TTRefreshTableViewController, public ReserveOrderPayCellDelegate {
    PLATFORM_CLASS(ReserveOrderListViewController)

  public:
    static constexpr const char* kListAction = "GetSubscribeOrderlist";
    static constexpr const char* kCancelAction = "CancelOrder";
    static constexpr int32_t kPageSize = 20;
    static constexpr int kCancelledState = 256;
    static constexpr double kTitleHeight = 33;
    static constexpr double kSummaryHeight = 38;
    static constexpr double kNoDataHeight = 38;
    static constexpr const char* kNoDataIdentifier = "noDataIdentifier";

    using TTRefreshTableViewController::TTRefreshTableViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    // Page 1, the only one the list shows; the answer replaces the orders.
    void loadData();
    void loadDataForPage(int32_t page) override;
    // A pull waits only for the load an earlier pull started: the first load and the reload
    // after a cancel leave the pull free.
    void reloadTableViewDataSource() override;
    bool refreshHeaderDataSourceIsLoading(platform::RefreshHeaderView& view) override;

    // Stores the orders without those cancelled (first voucher in state 256).
    void setOrderListArray(const std::vector<std::shared_ptr<ReserveListInfo>>& orders);
    std::vector<std::shared_ptr<ReserveListInfo>> orderListArray() const;
    // The summary row's text of a state that offers no button.
    static std::string getStatusFrom(int state);

    void reserveOrderPayPayAction(ReserveOrderPayCell& cell) override;
    void didCancelOrder(ReserveOrderPayCell& cell) override;
    void reserveOrderPayStatusAction(ReserveOrderPayCell& cell) override;

    using TTRefreshTableViewController::backAction;
    void backAction(platform::View& sender) override;
    void backAction() override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(platform::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    std::shared_ptr<platform::View> navBgView;

  private:
    // The order of a section; none outside the list.
    std::shared_ptr<ReserveListInfo> orderAt(int section) const;
    std::shared_ptr<platform::TableViewCell> voucherCell(platform::TableView& tableView,
                                                        const std::shared_ptr<OrderInfo>& voucher);
    std::shared_ptr<platform::TableViewCell> summaryCell(const std::shared_ptr<ReserveListInfo>& order,
                                                        int section);
    std::shared_ptr<platform::TableViewCell> noDataCell(platform::TableView& tableView);
    void openDetail(const std::shared_ptr<ReserveListInfo>& order);

    bool pulled_ = false;
};

}  // namespace quorvi
