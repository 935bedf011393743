/*
 * Ties the one scroll-view outlet to its name and builds the 320 × 180 poster row, registered
 * under kIdentifier for reuse.
 */
#include "cinema/FilePosterTableViewCell.h"

#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void FilePosterTableViewCell::bindings(LayoutBindings& b) {
    b.outlet("scrollView", &FilePosterTableViewCell::scrollView);
}

// One scroll view filling the row.
PLATFORM_LAYOUT(void, "FilePosterTableViewCell", b) {
    auto cell = b.top(std::make_shared<FilePosterTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 180});
    cell->setReuseIdentifier(FilePosterTableViewCell::kIdentifier);
    CellLayout layout(b, cell);
    // The name "scrollView" is the one the outlet is declared under in bindings.
    layout.add(std::make_shared<ScrollView>(Rect{0, 0, 320, 180}), "scrollView");
}

}  // namespace quorvi
