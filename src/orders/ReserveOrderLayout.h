#pragma once

#include <memory>
#include <string>

namespace platform {
class LayoutBuilder;
class View;
}  // namespace platform

namespace quorvi {

// What the reservation order screens' layouts share.
class ReserveOrderLayout {
  public:
    // The screen's view (the layout's top object) under a title bar bound to "navBgView", whose
    // back button ("返回") sends `backAction`. Content goes below y 44, under the bar.
    static std::shared_ptr<platform::View> screenWithBar(platform::LayoutBuilder& b, const std::string& title,
                                                         const std::string& backAction);
};

}  // namespace quorvi
