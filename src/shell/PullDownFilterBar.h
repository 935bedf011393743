#pragma once

#include <memory>

namespace platform {
class LayoutBuilder;
class View;
struct Rect;
}  // namespace platform

namespace quorvi {

// The filter bar of a list on PartnerBaseTableViewController: the area, category and sort buttons
// with their labels and arrows and the pointer under the open one, bound to the base's outlets
// and actions; and the dimming layer under an open menu.
class PullDownFilterBar {
  public:
    static std::shared_ptr<platform::View> bar(platform::LayoutBuilder& b, const platform::Rect& frame);
    // A tap on it closes the open menu.
    static std::shared_ptr<platform::View> dimmingLayer(platform::LayoutBuilder& b, const platform::Rect& frame);
};

}  // namespace quorvi
