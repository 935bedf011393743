/*
 * Builds and drives the head cell of a movie page. The layout resource makes the paging picture
 * strip, page dots, poster, score, synopsis and more button, and wires the button to
 * displayProfileView:. bindings ties those names to the outlets. configCell sizes the synopsis and
 * moves the button from isExpand and the measured text height. displayProfileView only measures
 * and hands that height to the delegate, leaving isExpand for the screen to set before the cell is
 * configured again.
 */
#include "cinema/DetailTableViewCell.h"

#include <algorithm>

#include "cinema/DetailTableViewCellDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextMeasure.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void DetailTableViewCell::bindings(LayoutBindings& b) {
    using C = DetailTableViewCell;
    b.outlet("scrollView", &C::scrollView)
        .outlet("pageControl", &C::pageControl)
        .outlet("posterImageView", &C::posterImageView)
        .outlet("scoreLabel", &C::scoreLabel)
        .outlet("detailLabel", &C::detailLabel)
        .outlet("moreButton", &C::moreButton)
        .action("displayProfileView:", &C::displayProfileView);
}

double DetailTableViewCell::measuredHeight() const {
    // Empty text measures 0, so configCell treats it as short and hides the button.
    if (detailLabel->text().empty()) return 0;
    // The width 300 is the synopsis label's own width, and any height over 1000 is capped at 1000.
    return std::min(1000.0, TextMeasure::boundingSize(detailLabel->text(), Font::systemFont(12), 300).height);
}

void DetailTableViewCell::configCell() {
    // The layout's own places, kept from the first configuration.
    if (layoutDetailHeight_ < 0) {
        layoutDetailHeight_ = detailLabel->frame().size.height;
        layoutMoreY_ = moreButton->frame().origin.y;
    }
    introHeight = measuredHeight();
    moreButton->setTitle(isExpand ? "隐藏显示" : "查看更多", ControlState::Normal);
    Rect detail = detailLabel->frame();
    Rect more = moreButton->frame();
    // A synopsis that fits in 65 points needs no button, so the label and the button go back to
    // the layout's places.
    if (introHeight <= kClosedHeight) {
        moreButton->setHidden(true);
        detail.size.height = layoutDetailHeight_;
        more.origin.y = layoutMoreY_;
    } else {
        moreButton->setHidden(false);
        // With the layout's 65 and 238, an expanded 120-point synopsis gets height 120 and a
        // button y of 238 + 120 − 60 = 298. Closed, it is cut to 65 and the button stays at 238.
        detail.size.height = isExpand ? introHeight : kClosedHeight;
        more.origin.y = isExpand ? layoutMoreY_ + introHeight - 60 : layoutMoreY_;
    }
    detailLabel->setFrame(detail);
    moreButton->setFrame(more);
}

void DetailTableViewCell::displayProfileView(Button&) {
    auto screen = delegate.lock();
    // Without a live delegate the tap does nothing.
    if (!screen) return;
    introHeight = measuredHeight();
    screen->expandDetailTableViewCell(static_cast<float>(introHeight));
}

// The strip of pictures with its page dots, then the synopsis and its more button.
PLATFORM_LAYOUT(void, "DetailTableViewCell", b) {
    auto cell = b.top(std::make_shared<DetailTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 270});
    cell->setReuseIdentifier(DetailTableViewCell::kIdentifier);
    CellLayout layout(b, cell);
    auto strip = layout.add(std::make_shared<ScrollView>(Rect{0, 0, 320, 160}), "scrollView");
    strip->setPagingEnabled(true);
    layout.add(std::make_shared<PageControl>(Rect{110, 140, 100, 20}), "pageControl");
    layout.add(std::make_shared<ImageView>(Rect{10, 120, 60, 80}), "posterImageView");
    layout.add(CellLayout::label(Rect{250, 165, 60, 20}, 14, Color::orange()), "scoreLabel");
    auto detail = layout.add(CellLayout::label(Rect{10, 170, 300, 65}, 12, Color::darkGray()), "detailLabel");
    detail->setNumberOfLines(0);
    auto more = layout.add(std::make_shared<Button>(Rect{240, 238, 70, 26}), "moreButton");
    b.action(cell, more, "displayProfileView:");
}

}  // namespace quorvi
