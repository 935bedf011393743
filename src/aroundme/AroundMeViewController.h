#pragma once

#include <optional>
#include <string>

#include "shell/BaseViewController.h"

namespace quorvi {

// The Around me tab.
class AroundMeViewController : public BaseViewController {
    PLATFORM_CLASS(AroundMeViewController)

  public:
    std::string iconImageName() const { return "btn_aroundme_black.png"; }
    std::optional<std::string> tabTitle() const { return std::nullopt; }
    std::string tabLabel() const { return "周 边"; }
};

}  // namespace quorvi
