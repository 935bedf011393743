#pragma once

#include <optional>
#include <string>

#include "shell/BaseViewController.h"

namespace quorvi {

// The My tab.
class MyViewController : public BaseViewController {
    PLATFORM_CLASS(MyViewController)

  public:
    std::string iconImageName() const { return "btn_mine_black.png"; }
    std::optional<std::string> iconImageNameSelected() const { return "btn_mine_pink.png"; }
    std::optional<std::string> tabTitle() const { return "我 的"; }
};

}  // namespace quorvi
