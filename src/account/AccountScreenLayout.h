#pragma once

#include <memory>
#include <string>

namespace platform {
class LayoutBuilder;
class View;
}  // namespace platform

namespace quorvi {

// The look the account's inner screens share: a bar with the back button and a title over the
// screen's view; the lists add their table below it.
class AccountScreenLayout {
  public:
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
