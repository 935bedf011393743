#pragma once

#include <optional>
#include <string>

#include "shell/BaseViewController.h"

namespace quorvi {

// The More tab.
class PreferenceViewController : public BaseViewController {
    PLATFORM_CLASS(PreferenceViewController)

  public:
    std::string iconImageName() const { return "btn_more_black.png"; }
    std::optional<std::string> iconImageNameSelected() const { return "btn_more_pink.png"; }
    std::optional<std::string> tabTitle() const { return "更 多"; }
};

}  // namespace quorvi
