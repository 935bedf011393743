#pragma once

#include <memory>

#include "platform/ui/Button.h"

namespace platform {
class ActivityIndicator;
}

namespace quorvi {

// The button of a paged list's load-more row: "加载更多" at rest, a spinner and "正在加载....."
// (disabled) while the next page loads.
class MoreButton : public platform::Button {
  public:
    static constexpr const char* kTitle = "加载更多";
    static constexpr const char* kLoadingTitle = "正在加载.....";

    MoreButton();
    std::string className() const override { return "MoreButton"; }

    // 100 x 34 at y 0, centred on the main screen's width.
    static std::shared_ptr<MoreButton> button();

    void displayIndicator();
    void hideIndicator();

    // None until the spinner is first shown.
    const std::shared_ptr<platform::ActivityIndicator>& indicator() const { return _indicator; }

  private:
    std::shared_ptr<platform::ActivityIndicator> _indicator;
};

}  // namespace quorvi
