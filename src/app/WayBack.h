#pragma once

#include <string>

namespace platform {
class ScreenScope;
}  // namespace platform

namespace quorvi {

// What a person types to get from the screen on top back to the tabs, counted over every stack
// on screen: `back` leaves a screen pushed in a stack and one presented without a navigation
// container of its own; the first screen of a presented container goes by its own 返回 (or
// 取消); the purchase success screen's 返回 leaves the whole purchase at once.
class WayBack {
  public:
    // "no tab bar is on screen: …; to return to them: tap 返回, back"; empty when the tabs show
    // with nothing over them, or when there are none.
    static std::string toTabs(const platform::ScreenScope& scope);
};

}  // namespace quorvi
