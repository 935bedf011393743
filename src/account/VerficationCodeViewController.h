#pragma once

#include "account/CodeFormViewController.h"

namespace quorvi {

// The older single-page form for registering, retrieving a password with an SMS code or
// changing the password; what it is for comes from "judge" when its view loads.
class VerficationCodeViewController : public CodeFormViewController {
    PLATFORM_CLASS(VerficationCodeViewController)

  public:
    VerficationCodeViewController();

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void submitAction(platform::Button& sender) override;
    void regetMsgAction(platform::Button& sender);

  private:
    bool changesPassword() const { return judgeStr == "changePassword"; }
};

}  // namespace quorvi
