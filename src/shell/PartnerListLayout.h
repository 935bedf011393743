#pragma once

namespace platform {
class LayoutBuilder;
}  // namespace platform

namespace quorvi {

// The layout of the merchant lists with a map: the bar (back, title, map), the filter bar with its
// three pull-down buttons, the table and the dimming layer under the picker. Binds "tableView",
// "selectionView", "naviView", "titleLabel" and the actions "backButtonAction:", "mapButtonAction:".
class PartnerListLayout {
  public:
    static void build(platform::LayoutBuilder& b);
};

}  // namespace quorvi
