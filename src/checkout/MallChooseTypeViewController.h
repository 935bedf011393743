#pragma once

#include "checkout/ChooseTypeViewController.h"

namespace quorvi {

// The payment-method screen of a deal order payable with points: its price in money or points,
// wealth coins after a question, points, the web and application payment, phone bill and mobile
// payment; no card route and no remainder line. No screen opens it.
class MallChooseTypeViewController : public ChooseTypeViewController {
    PLATFORM_CLASS(MallChooseTypeViewController)

  public:
    static constexpr const char* kSitePage = "http://m.quorvi.test/";
    static void bindings(platform::LayoutBindings& b);

    void setPaymentInfo() override;
    void paySuccess() override;
    void appPay() override;
    void zhifubaoWeb(platform::Button& sender) override;
    void zhifubaoApp(platform::Button& sender) override;
    void costHelp(platform::Button& sender) override;

  protected:
    const char* mobileRowKey() const override { return "mobilepay"; }
    void wealthQuestionAnswered(int buttonIndex) override;
};

}  // namespace quorvi
