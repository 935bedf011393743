/*
 * Builds the 320 × 145 header row of a movie: a poster image and, beside it, a column of six
 * labels, each linked by name to its outlet through bindings. No text or image is set here.
 */
#include "cinema/MoiveHeaderTableViewCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void MoiveHeaderTableViewCell::bindings(LayoutBindings& b) {
    using C = MoiveHeaderTableViewCell;
    // Each outlet name here, scroeLabel as spelled, is the name its view is added under below.
    b.outlet("posterImageView", &C::posterImageView)
        .outlet("nameLabel", &C::nameLabel)
        .outlet("scroeLabel", &C::scroeLabel)
        .outlet("typeLabel", &C::typeLabel)
        .outlet("distributeLabel", &C::distributeLabel)
        .outlet("keepTimeLabel", &C::keepTimeLabel)
        .outlet("onlineTimeLabel", &C::onlineTimeLabel);
}

// The poster on the left, the facts in a column beside it.
PLATFORM_LAYOUT(void, "MoiveHeaderTableViewCell", b) {
    auto cell = b.top(std::make_shared<MoiveHeaderTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 145});
    cell->setReuseIdentifier(MoiveHeaderTableViewCell::kIdentifier);
    CellLayout layout(b, cell);
    // The 125-point poster at y 10 leaves 10 points below it in the 145-point row. The labels
    // beside it step down every 25 points, from y 10 to y 110.
    layout.add(std::make_shared<ImageView>(Rect{10, 10, 90, 125}), "posterImageView");
    layout.add(CellLayout::label(Rect{110, 10, 150, 20}, 13, Color::black()), "nameLabel");
    layout.add(CellLayout::label(Rect{265, 10, 45, 20}, 15, Color::orange()), "scroeLabel");
    layout.add(CellLayout::label(Rect{110, 35, 200, 20}, 13, Color::gray()), "typeLabel");
    layout.add(CellLayout::label(Rect{110, 60, 200, 20}, 13, Color::gray()), "distributeLabel");
    layout.add(CellLayout::label(Rect{110, 85, 200, 20}, 13, Color::gray()), "keepTimeLabel");
    layout.add(CellLayout::label(Rect{110, 110, 200, 20}, 13, Color::gray()), "onlineTimeLabel");
}

}  // namespace quorvi
