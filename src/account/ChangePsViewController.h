#pragma once

#include "account/CodeFormViewController.h"

namespace quorvi {

// The logged-in customer's password change ("ModifyPassword"): old password, new password and
// its repetition. An accepted change logs the customer out and opens the login screen.
class ChangePsViewController : public CodeFormViewController {
    PLATFORM_CLASS(ChangePsViewController)

  public:
    ChangePsViewController();

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void submitAction(platform::Button& sender) override;
    void regetMsgAction(platform::Button& sender);
};

}  // namespace quorvi
