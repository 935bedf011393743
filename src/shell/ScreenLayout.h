#pragma once

#include <memory>
#include <string>

#include "shell/StatusBar.h"

namespace platform {
class Button;
class LayoutBuilder;
class View;
}  // namespace platform

namespace quorvi {

// The look most inner screens share: a grey screen as tall as the phone under the orange bar with
// its white title, and a back button at the bar's left.
class ScreenLayout {
  public:
    // The screen's view, as tall as the phone.
    static std::shared_ptr<platform::View> screenView();
    // The orange bar with its title in white; with `back`, a back button at its left.
    static std::shared_ptr<platform::View> navigationBar(const std::string& title,
                                                         std::shared_ptr<platform::Button>* back = nullptr);
    // The screen's view, with the bar as outlet "navBgView" and its back button bound to
    // `backAction`. Returns the view; the bar is its last subview.
    static std::shared_ptr<platform::View> withBar(platform::LayoutBuilder& b, const std::string& title,
                                                   const std::string& backAction);
    // The bar over a table filling the rest, the table as outlet `tableOutlet`.
    static void list(platform::LayoutBuilder& b, const std::string& title,
                     const std::string& backAction = "backButtonAction:",
                     const std::string& tableOutlet = "tableView");
};

}  // namespace quorvi
