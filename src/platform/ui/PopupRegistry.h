#pragma once

#include <memory>
#include <vector>

namespace platform {

class ActionSheet;
class AlertView;
class View;
class Window;

// The alerts and action sheets on screen, in the order they were shown (the last is on top).
// Each shows in a window of its own above the application's, which keeps it alive while shown.
class PopupRegistry {
  public:
    static std::vector<std::shared_ptr<View>> shown();
    static std::vector<std::shared_ptr<AlertView>> alerts();
    static std::vector<std::shared_ptr<ActionSheet>> actionSheets();
    static std::shared_ptr<View> top();

    // For alerts and sheets themselves: puts the popup on screen, in a new window as big as the
    // screen, and returns that window; takes it off again.
    static std::shared_ptr<Window> add(const std::shared_ptr<View>& popup);
    static void remove(const View* popup);

    // Forgets every popup without telling anybody (a fresh process, for tests).
    static void reset();
};

}  // namespace platform
