/*
 * Builds the single-button "more" row and forwards its taps. The layout wires the button to
 * mortButtonAction, which hands the cell to its delegate.
 */
#include "salon/MoreButtonCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void MoreButtonCell::bindings(LayoutBindings& b) {
    // These names must match the strings the layout below registers: "moreBtn" and
    // "mortButtonAction:".
    b.outlet("moreBtn", &MoreButtonCell::moreBtn).action("mortButtonAction:", &MoreButtonCell::mortButtonAction);
}

void MoreButtonCell::mortButtonAction(Button&) {
    // The delegate is weak, so a tap after it is gone does nothing.
    if (auto listener = delegate.lock()) listener->moreButtonCellBtnAction(*this);
}

// One button across the row.
PLATFORM_LAYOUT(void, "MoreButtonCell", b) {
    auto cell = b.top(std::make_shared<MoreButtonCell>());
    cell->setFrame(Rect{0, 0, 320, MoreButtonCell::kRowHeight});
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    CellLayout layout(b, cell);
    auto more = layout.add(std::make_shared<Button>(Rect{0, 0, 320, MoreButtonCell::kRowHeight}), "moreBtn");
    more->setTitle(std::string("加载更多"));
    more->setTitleColor(Color::rgb255(102, 102, 102));
    b.action(cell, more, "mortButtonAction:");
}

}  // namespace quorvi
