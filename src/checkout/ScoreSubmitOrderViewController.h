#pragma once

#include <memory>
#include <string>

#include "checkout/OrderFormViewController.h"
#include "shell/AddressChoosingForm.h"
#include "shell/AddressListViewDelegate.h"

namespace quorvi {

class AddressInfo;

// The order form of a points deal: name and unit price in money plus points, the total for the
// quantity, the stepper, the points held, the bound phone and the delivery address (the first
// the platform returns, or one picked from the address list). Submitting creates the points order
// and goes on to the payment-method screen.
class ScoreSubmitOrderViewController : public OrderFormViewController,
                                       public AddressChoosingForm,
                                       public AddressListViewDelegate {
    PLATFORM_CLASS(ScoreSubmitOrderViewController)

  public:
    static constexpr int kPayType = 2;
    static constexpr const char* kNoAddress = "请选择收货地址";
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void loadAddress();
    void loadScore();
    void newAddressAction();
    void createOrder() override;
    void doAfterSubmitOrderSuccess() override;
    void setAddressInfo(std::shared_ptr<AddressInfo> info) override { addressInfo = std::move(info); }
    void addressListViewDidSelectRowAtIndexPath() override;

    // "%@元+%@积分", or "%@元" when the points read 0.
    static std::string priceText(Fen money, float points);
    float pointsPart() const;

    int numberOfSectionsInTableView(platform::TableView&) override { return 3; }
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView&, const platform::IndexPath&) override;
    std::optional<double> heightForHeaderInSection(platform::TableView&, int section) override;
    std::optional<double> heightForFooterInSection(platform::TableView&, int section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView&, int section) override;
    std::shared_ptr<platform::View> viewForFooterInSection(platform::TableView&, int section) override;

    std::shared_ptr<AddressInfo> addressInfo;
    platform::Json totalScoreValue;

  protected:
    std::string totalText() const override;

  private:
    void reloadRow(int section);
};

}  // namespace quorvi
