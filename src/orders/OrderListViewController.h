#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "orders/OrderListTableViewCellDelegate.h"
#include "shell/TTRefreshTableViewController.h"

namespace platform {
class Button;
class ImageView;
class View;
}  // namespace platform

namespace quorvi {

class OrderListInfo;

// The customer's paid orders, ten to a page, in two tabs: ordinary orders and cinema
// seat-selection orders. Pull down to refresh, "more" for the next page; a row opens the order's
// detail. A tab switch asks page 1 of that tab, which outdates every answer still on its way,
// so rows of the other tab or of a superseded reload never land in the list.
class OrderListViewController : public TTRefreshTableViewController, public OrderListTableViewCellDelegate {
    PLATFORM_CLASS(OrderListViewController)

  public:
    static constexpr const char* kAction = "GetCouponNewInterfaceList";
    static constexpr int32_t kPageSize = 10;
    // Every caller asks for deals.
    static constexpr int32_t kProductType = 2;
    static constexpr double kOrderRowHeight = 88;
    static constexpr double kOtherRowHeight = 44;
    static constexpr const char* kEmptyIdentifier = "IntroduceCell";

    using TTRefreshTableViewController::TTRefreshTableViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void loadDataForPage(int32_t page) override;
    void loadProductWithPage(int32_t page, int32_t type);

    void selectChangeAction(platform::Button& sender);
    void backButton(platform::Button& sender);
    void commentAction(platform::Button& sender);
    void evaluateBtnClick();
    void orderListCellDidClickCommentBtn() override;

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    // The orders shown, in answer order.
    std::vector<std::shared_ptr<OrderListInfo>> listArray() const;
    // The last page taken of the current tab.
    int32_t listPage() const { return pageIndex(); }
    bool hasMoreFlag() const { return hasMore(); }

    // The current tab: false for ordinary orders (shown first), true for seat-selection orders.
    bool seatSelect = false;

    std::shared_ptr<platform::Button> couponButton;
    std::shared_ptr<platform::Button> shopButton;
    std::shared_ptr<platform::ImageView> slideImageView;
    std::shared_ptr<platform::View> navBgView;
};

}  // namespace quorvi
