#pragma once

#include "platform/ui/Geometry.h"

namespace platform {
class LayoutBuilder;
}  // namespace platform

namespace quorvi {

// The filtered deal lists' screen: the title bar (back, title, search, map), the filter bar with
// its three pull-downs (bound to `menuOutlet`), the table and the clear cover with the pointer
// under an open menu. Outlets navBgView, titleLabel, mapButton and tableView.
class DealListLayout {
  public:
    static void build(platform::LayoutBuilder& b, const char* menuOutlet, platform::Rect tableFrame);
};

}  // namespace quorvi
