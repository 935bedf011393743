#pragma once

#include <array>
#include <memory>

#include "platform/ui/Geometry.h"

namespace platform {
class LayoutBuilder;
class View;
}  // namespace platform

namespace quorvi {

// The filter bar of the filtered lists in their layouts: the area, category and sort controls
// (button, label, arrow and, when asked, an icon), the pointer under an open menu and the dimming
// cover whose tap closes it, bound to the outlets and actions PartnerBaseTableViewController reads.
class PullDownBar {
  public:
    // The three controls from the left, for a list whose buttons are named or shown otherwise.
    struct Controls {
        std::array<const char*, 3> buttonOutlets{"areaButton", "categroyButton", "sortButton"};
        std::array<const char*, 3> actions{"areaButtonAction:", "categoryButtonAction:", "sortButtonAction:"};
        std::array<const char*, 3> texts{"全部地区", "全部分类", ""};
        bool icons = false;
        // The buttons carry the texts as their titles and no labels are made.
        bool titledButtons = false;
    };

    // Adds the cover at `coverFrame` to `root`, then the bar (43 points high at `barTop`) above
    // it, and returns the bar. Without icons the labels take the icons' room; the sort label
    // starts with `sortText`.
    static std::shared_ptr<platform::View> build(platform::LayoutBuilder& b, platform::View& root,
                                                 double barTop, const platform::Rect& coverFrame, bool icons,
                                                 const char* sortText = "");
    static std::shared_ptr<platform::View> build(platform::LayoutBuilder& b, platform::View& root,
                                                 double barTop, const platform::Rect& coverFrame,
                                                 const Controls& controls);
};

}  // namespace quorvi
