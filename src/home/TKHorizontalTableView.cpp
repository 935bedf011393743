/*
 * Lays out cells side by side in one horizontal scroll row, each with its own width, and creates
 * views only for cells that overlap the visible strip. reloadData caches the count and widths and
 * pools every cell. Each layout pass, which any scroll movement triggers, pools the cells that
 * have left the strip, asks the data source for indexes newly in view, and sizes the container,
 * header, footer and content.
 */
#include "home/TKHorizontalTableView.h"

#include <cmath>

#include "platform/ui/Color.h"

using namespace platform;

namespace quorvi {

TKHorizontalTableView::TKHorizontalTableView(const Rect& frame) : ScrollView(frame) {
    initData();
}

TKHorizontalTableView::~TKHorizontalTableView() = default;

void TKHorizontalTableView::initData() {
    setAutoresizesSubviews(true);
    setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    setShowsHorizontalScrollIndicator(true);
    setShowsVerticalScrollIndicator(false);
    setAlwaysBounceVertical(false);
    // Guarded so a second initData call adds no second container; index 0 keeps it beneath header
    // and footer views added later.
    if (!containerView_) {
        containerView_ = std::make_shared<View>(Rect{});
        containerView_->setBackgroundColor(Color::clear());
        insertSubview(containerView_, 0);
    }
}

void TKHorizontalTableView::setDelegate(std::weak_ptr<TKHorizontalTableViewDelegate> delegate) {
    delegate_ = delegate;
    auto strong = delegate.lock();
    // The scroll view gets the same object through its ScrollViewDelegate base; an expired
    // delegate leaves it with none.
    ScrollView::setDelegate(std::weak_ptr<ScrollViewDelegate>(std::shared_ptr<ScrollViewDelegate>(strong)));
}

void TKHorizontalTableView::recycle(const std::shared_ptr<View>& cell) {
    // Into the pool first, so the cell stays alive when the container lets it go.
    reusableCells_.insert(cell);
    cell->removeFromSuperview();
}

void TKHorizontalTableView::reloadData() {
    // Walks a copy, since recycle removes each cell from the container being iterated.
    for (const auto& cell : std::vector<std::shared_ptr<View>>(containerView_->subviews())) recycle(cell);
    visibleCellIndexes_.clear();
    widths_.clear();
    auto source = dataSource();
    numberOfCells_ = source ? source->numberOfRowsInTableView(*this) : 0;
    auto delegate = tableDelegate();
    widths_.reserve(numberOfCells_);
    for (size_t i = 0; i < numberOfCells_; ++i) {
        // Example: an answer of 150.7 becomes 150, -5 becomes 0, and no answer gives 320.
        std::optional<double> asked = delegate ? delegate->widthForCellAtIndex(*this, i) : std::nullopt;
        // Whole points only; a negative width is no width.
        widths_.push_back(asked ? std::max(0.0, std::trunc(*asked)) : kDefaultCellWidth);
    }
    // No cell is built here; the next layout pass asks the data source for every index in view.
    setNeedsLayout();
}

void TKHorizontalTableView::layoutSubviews() {
    ScrollView::layoutSubviews();
    const Rect bounds = this->bounds();
    const double height = bounds.height();
    const Rect visible{contentOffset().x, 0, bounds.width(), height};

    for (const auto& cell : std::vector<std::shared_ptr<View>>(containerView_->subviews())) {
        if (!cell->frame().intersects(visible)) recycle(cell);
    }

    auto source = dataSource();
    std::set<size_t> shown;
    double x = 0;
    // Frames come from running sums of widths: with widths 320, 320, 320, bounds 320 wide and
    // offset 400, the strip spans 400 to 720, so cells 1 (320 to 640) and 2 (640 to 960) are in
    // view.
    for (size_t i = 0; i < numberOfCells_; ++i) {
        const Rect frame{x, 0, widths_[i], height};
        if (frame.intersects(visible)) {
            shown.insert(i);
            // A cell already shown passed the recycle step above and is left in place.
            if (!visibleCellIndexes_.contains(i) && source) {
                if (auto cell = source->cellAtIndex(*this, i)) {
                    // Taken out of the pool in case the source returned a pooled cell without
                    // dequeuing it, so it cannot be handed out twice.
                    reusableCells_.erase(cell);
                    cell->setTag(kCellTagBase + static_cast<int>(i));
                    cell->setFrame(frame);
                    containerView_->addSubview(cell);
                }
            }
        }
        x += widths_[i];
    }
    visibleCellIndexes_ = std::move(shown);

    const double cellsWidth = x;
    containerView_->setFrame(Rect{0, 0, cellsWidth, height});
    auto delegate = tableDelegate();
    const double headerWidth = delegate ? delegate->widthForHeaderInTableView(*this).value_or(0) : 0;
    // The header starts at x 0, the same origin as the cell container; the footer starts right
    // after the last cell.
    if (auto header = headerView()) header->setFrame(Rect{0, 0, headerWidth, height});
    const double footerWidth = delegate ? delegate->widthForFooterInTableView(*this).value_or(0) : 0;
    if (auto footer = footerView()) footer->setFrame(Rect{headerWidth + cellsWidth, 0, footerWidth, height});
    setContentSize(Size{headerWidth + cellsWidth + footerWidth, height});
}

std::shared_ptr<View> TKHorizontalTableView::dequeueReusableCell() {
    if (reusableCells_.empty()) return nullptr;
    // The pool is unordered, so which cell comes back is unspecified.
    auto cell = *reusableCells_.begin();
    reusableCells_.erase(reusableCells_.begin());
    return cell;
}

std::shared_ptr<View> TKHorizontalTableView::cellForIndex(size_t index) const {
    const int tag = kCellTagBase + static_cast<int>(index);
    for (const auto& cell : containerView_->subviews()) {
        if (cell->tag() == tag) return cell;
    }
    return nullptr;
}

std::vector<std::shared_ptr<View>> TKHorizontalTableView::visibleCells() const {
    return containerView_->subviews();
}

void TKHorizontalTableView::setHeaderView(const std::shared_ptr<View>& view) {
    if (view) addSubview(view);
    headerView_ = view;
}

void TKHorizontalTableView::setFooterView(const std::shared_ptr<View>& view) {
    if (view) addSubview(view);
    footerView_ = view;
}

void TKHorizontalTableView::didMoveToSuperview() {
    // Only gaining a parent triggers a load; losing one does nothing.
    if (superview()) reloadData();
}

void TKHorizontalTableView::contentOffsetDidChange() {
    setNeedsLayout();
}

}  // namespace quorvi
