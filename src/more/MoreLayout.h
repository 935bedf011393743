#pragma once

#include <memory>
#include <string>

namespace platform {
class LayoutBuilder;
class View;
}  // namespace platform

namespace quorvi {

// The look the More tab's inner screens share: a pink bar with its title and a back button over
// a light page.
class MoreLayout {
  public:
    struct Parts {
        std::shared_ptr<platform::View> root;
        std::shared_ptr<platform::View> bar;
    };

    // The screen's view with the bar as outlet `barOutlet` (empty: none); its back button calls `backAction`
    // (empty: no back button, as on the tab's first screen).
    static Parts withBar(platform::LayoutBuilder& b, const std::string& title, const std::string& backAction,
                         const std::string& barOutlet = "navBgView");
    // A button at the bar's right end titled `title`, calling `action`.
    static void addBarButton(platform::LayoutBuilder& b, const Parts& parts, const std::string& title,
                             const std::string& action, const std::string& outlet);
    // Systems up to 4.3 (read as a decimal) paint rows and tables RGB 245, 243, 235.
    static void paintOldSystemBackground(platform::View& view);
};

}  // namespace quorvi
