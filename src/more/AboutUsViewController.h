#pragma once

#include <memory>
#include <string>

#include "platform/ui/ActionSheet.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class Label;
class ScrollView;
class View;
}  // namespace platform

namespace quorvi {

// About the application: its version line, a row opening the platform's web site in the in-app
// browser and a row calling customer service.
class AboutUsViewController : public BaseViewController, public platform::ActionSheetDelegate {
    PLATFORM_CLASS(AboutUsViewController)

  public:
    static void bindings(platform::LayoutBindings& b);

    // "Quorvi %@" with the version.
    static std::string versionText(const std::string& version);

    void viewDidLoad() override;
    void urlAction(platform::Button& sender);
    void callAction(platform::Button& sender);
    void clickedButtonAtIndex(platform::ActionSheet& actionSheet, int buttonIndex) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Label> versionLabel;
    std::shared_ptr<platform::ScrollView> tableview;
};

}  // namespace quorvi
