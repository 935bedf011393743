#pragma once

#include <memory>
#include <string>

#include "checkout/OrderFormViewController.h"

namespace quorvi {

// The order form of a deal paid with money: name and unit price, the total for the quantity, the
// stepper and the bound phone number. Submitting creates the order; a deal paid at the shop goes
// straight to the purchase-success screen, any other to the payment-method screen.
class SubmitOrderViewController : public OrderFormViewController {
    PLATFORM_CLASS(SubmitOrderViewController)

  public:
    static constexpr int kPayType = 1;
    static void bindings(platform::LayoutBindings& b);

    // YES: paid online before use; the opener sets the opposite of the deal's pay-at-shop flag.
    bool isOnline = true;

    void createOrder() override;
    void doAfterSubmitOrderSuccess() override;
    // The unit price in fen: the online price, or the at-shop price for a form paid at the shop.
    Fen unitFen() const;

    int numberOfSectionsInTableView(platform::TableView&) override { return 2; }
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView&, const platform::IndexPath&) override;
    std::optional<double> heightForHeaderInSection(platform::TableView&, int section) override;
    std::optional<double> heightForFooterInSection(platform::TableView&, int section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView&, int section) override;
    std::shared_ptr<platform::View> viewForFooterInSection(platform::TableView&, int section) override;

  protected:
    std::string totalText() const override;
};

}  // namespace quorvi
