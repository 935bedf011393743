#pragma once

#include "account/CodeFormViewController.h"

namespace quorvi {

// Binds a new mobile number to the logged-in customer: an SMS code for the new number, checked
// here, then "UpdateCustomerInfo" with the number.
class ChangeNumViewController : public CodeFormViewController {
    PLATFORM_CLASS(ChangeNumViewController)

  public:
    ChangeNumViewController();

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void submitAction(platform::Button& sender) override;
    void regetMsgAction(platform::Button& sender);

    std::shared_ptr<platform::TextField> newphoneNumberField;

  protected:
    std::shared_ptr<platform::TextField> numberField() const override { return newphoneNumberField; }
};

}  // namespace quorvi
