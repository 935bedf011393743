#pragma once

#include <memory>

#include "shell/BaseViewController.h"

namespace platform {
class Button;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class WealthInfo;

// The customer's wealth coins as gold, silver and copper counts, what they are, and the way to
// their history.
class MyWealthViewController : public BaseViewController {
    PLATFORM_CLASS(MyWealthViewController)

  public:
    static constexpr const char* kRefusalToast = "加载财富信息失败!";

    using BaseViewController::BaseViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void loadMyWealth();
    // Opens the coin history.
    void detailAction(platform::Button& sender);

    std::shared_ptr<WealthInfo> wealthInfo;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::View> detailBgView;
    std::shared_ptr<platform::Label> goldLabel;
    std::shared_ptr<platform::Label> silverLabel;
    std::shared_ptr<platform::Label> copperLabel;
    std::shared_ptr<platform::Label> instructLabel;
};

}  // namespace quorvi
