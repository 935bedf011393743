#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class GroupPurchaseDetailInfo;

// Ends every purchase: "恭喜，购买成功!", the product, the order's state and number and the
// service phone, with "查看订单", which opens the order (or, for several items, the vouchers).
class BuySuccessViewController : public BaseViewController,
                                 public platform::TableViewDataSource,
                                 public platform::TableViewDelegate {
    PLATFORM_CLASS(BuySuccessViewController)

  public:
    static constexpr int kPointsPayType = 2;
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void loadProductDetail();
    void viewOrderButtonAction();
    void backButtonAction(platform::View& sender);
    // Where the back button returns to: the screen under the order form's own container when
    // the purchase went through one, else the screen the payment was opened from.
    std::shared_ptr<platform::ViewController> backDestination() const;

    // The four lines, in order.
    std::string rowText(int row) const;

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView&, const platform::IndexPath&) override;
    std::optional<double> heightForHeaderInSection(platform::TableView&, int) override;
    std::optional<double> heightForFooterInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::View> viewForFooterInSection(platform::TableView&, int) override;

    std::optional<std::string> orderNumber;
    bool isOnline = false;
    int payType = 0;
    std::optional<std::string> flag;
    int productId = 0;
    int count = 0;
    std::optional<std::string> productName;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> tableView;
};

}  // namespace quorvi
