#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "checkout/BuyCountCellDelegate.h"
#include "checkout/SubmitOrderFooterViewDelegate.h"
#include "model/PayMoney.h"
#include "platform/foundation/Json.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class GroupPurchaseDetailInfo;
class ChooseTypeViewController;

// What the two deal order forms share: the root of a container of their own presented over the
// outer container, the quantity stepper, the bound phone row, the submit footer, going back and
// the order request with its overlay "正在提交..." and its refusals.
class OrderFormViewController : public BaseViewController,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate,
                                public BuyCountCellDelegate,
                                public SubmitOrderFooterViewDelegate {
    PLATFORM_CLASS(OrderFormViewController)

  public:
    using BaseViewController::BaseViewController;
    static void bindings(platform::LayoutBindings& b);

    // Makes the form the root of a new container with a hidden bar, which the outer container
    // presents, animated: what the deal detail's buy action does.
    static void present(const std::shared_ptr<OrderFormViewController>& form);

    void viewDidLoad() override;
    void backButtonAction(platform::View& sender);
    void changeNUM(platform::Button& sender);
    virtual void createOrder() = 0;
    virtual void doAfterSubmitOrderSuccess() = 0;

    void didBuyCountChange(BuyCountCell& cell, int count) override;
    void didSubmitButtonClicked(SubmitOrderFooterView& footer, platform::Button& button) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
    int productId = 0;
    int payType = 0;
    int buyCount = 1;
    std::optional<std::string> phoneNumber;
    int orderId = 0;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> sumbitOrderTable;

  protected:
    // The form's sections; the points form adds the address.
    enum Section { kDealSection = 0, kPhoneSection = 1, kAddressSection = 2 };

    // The total row's text for the current quantity.
    virtual std::string totalText() const = 0;
    std::shared_ptr<platform::TableViewCell> totalCell(platform::TableView& table);
    std::shared_ptr<platform::TableViewCell> countCell(platform::TableView& table);
    std::shared_ptr<platform::TableViewCell> phoneCell(platform::TableView& table);
    std::shared_ptr<platform::View> footerView();
    // Posts the order; on acceptance with an id under `idKey`, orderId and doAfterSubmitOrderSuccess.
    void sendOrder(const std::string& action, const platform::Json& parameters, const std::string& idKey);
    // The payment-method screen for the created order, filled as both forms fill it.
    std::shared_ptr<ChooseTypeViewController> paymentScreen() const;
    void push(const std::shared_ptr<platform::ViewController>& screen);

  private:
    bool submitting_ = false;
    int createdCount_ = 0;  // the quantity of the created order
};

}  // namespace quorvi
