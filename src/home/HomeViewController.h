#pragma once

#include <memory>
#include <optional>
#include <string>

#include "service/HomeScoreView.h"
#include "shell/BaseViewController.h"

namespace platform {
class Label;
}

namespace quorvi {

// The Home tab.
class HomeViewController : public BaseViewController, public HomeScoreView {
    PLATFORM_CLASS(HomeViewController)

  public:
    std::string iconImageName() const { return "btn_home_black.png"; }
    std::optional<std::string> iconImageNameSelected() const { return "btn_home_pink.png"; }
    std::optional<std::string> tabTitle() const { return ""; }

    void viewDidLoad() override;

    void setScoreLabelText(const std::string& text) override;
    void setLoginLinkHidden(bool hidden) override;

    // The points line and the log-in link.
    std::shared_ptr<platform::Label> scoreLabel;
    std::shared_ptr<platform::Label> dengluchakan;
};

}  // namespace quorvi
