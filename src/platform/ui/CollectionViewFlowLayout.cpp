/*
 * The layout turns the data source's counts and the delegate's sizes and insets into frames in one
 * prepare pass. Its queries then read only the stored results until the next prepare. A running
 * position moves along the scroll direction through each section's header, leading inset, lines
 * and trailing inset. Each item records the span of its line so indexPathsForItemsInRect can
 * binary-search by position.
 */
#include "platform/ui/CollectionViewFlowLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CollectionView.h"

namespace platform {

namespace {
double nonNegative(double v) {
    // Negatives, NaN and infinities become 0, so -5 gives 0 and a size can never move a position
    // backwards.
    return std::isfinite(v) && v > 0 ? v : 0;
}
}  // namespace

void CollectionViewFlowLayout::prepare(CollectionView& cv) {
    sections_.clear();
    auto ds = cv.dataSource();
    auto d = cv.collectionDelegate();
    bool vertical = scrollDirection_ == CollectionViewScrollDirection::Vertical;
    Size bounds = cv.bounds().size;
    // "main" runs along the scroll direction, "cross" across it.
    double crossExtent = vertical ? bounds.width : bounds.height;
    auto rect = [&](double main, double cross, double mainLen, double crossLen) {
        // Maps main and cross coordinates to x and y; for example, when vertical, main is y.
        return vertical ? Rect{cross, main, crossLen, mainLen} : Rect{main, cross, mainLen, crossLen};
    };

    double pos = 0;
    // With no data source there are zero sections and the content extent along the scroll
    // direction is 0.
    int count = ds ? std::max(0, ds->numberOfSectionsInCollectionView(cv)) : 0;
    for (int s = 0; s < count; ++s) {
        Section sec;
        double header = nonNegative(vertical ? headerReferenceSize_.height : headerReferenceSize_.width);
        // A header frame is stored only for a positive extent; otherwise the default rect stays.
        if (header > 0) sec.header = rect(pos, 0, header, crossExtent);
        pos += header;
        int items = std::max(0, ds->numberOfItemsInSection(cv, s));
        // An empty section gets its header but no insets.
        if (items == 0) {
            sections_.push_back(std::move(sec));
            continue;
        }
        EdgeInsets inset = sectionInset_;
        if (d)
            if (auto i = d->insetForSectionAtIndex(cv, *this, s)) inset = *i;
        double crossStart = vertical ? inset.left : inset.top;
        // The available space can be negative when the insets exceed the extent; the first item of
        // each line is still placed.
        double available = crossExtent - crossStart - (vertical ? inset.right : inset.bottom);
        pos += vertical ? inset.top : inset.left;

        std::vector<Size> sizes(static_cast<size_t>(items));
        for (int i = 0; i < items; ++i) {
            Size size = itemSize_;
            if (d)
                if (auto z = d->sizeForItemAtIndexPath(cv, *this, {s, i})) size = *z;
            sizes[static_cast<size_t>(i)] = {nonNegative(size.width), nonNegative(size.height)};
        }
        auto crossOf = [&](const Size& z) { return vertical ? z.width : z.height; };
        auto mainOf = [&](const Size& z) { return vertical ? z.height : z.width; };

        sec.items.resize(static_cast<size_t>(items));
        size_t first = 0;
        while (first < sizes.size()) {
            // Take items while they fit; the first always goes.
            size_t end = first + 1;
            double used = crossOf(sizes[first]);
            // With 300 available, spacing 10 and widths of 90, the running totals are 90, 190 and
            // 290; a fourth item would reach 390, so the line holds three.
            while (end < sizes.size() && used + minimumInteritemSpacing_ + crossOf(sizes[end]) <= available) {
                used += minimumInteritemSpacing_ + crossOf(sizes[end]);
                ++end;
            }
            size_t n = end - first;
            double itemsCross = 0, thickness = 0;
            for (size_t i = first; i < end; ++i) {
                itemsCross += crossOf(sizes[i]);
                thickness = std::max(thickness, mainOf(sizes[i]));
            }
            bool last = end == sizes.size();
            double gap = minimumInteritemSpacing_;
            // In that full line the gap is (300-270)/2 = 15, spreading items to the far inset. The
            // last line and single-item lines keep the minimum spacing.
            if (!last && n > 1) gap = (available - itemsCross) / static_cast<double>(n - 1);
            double cross = crossStart;
            for (size_t i = first; i < end; ++i) {
                double mainLen = mainOf(sizes[i]);
                // Centred in the line; for example, thickness 60 and item length 40 give an offset
                // of 10.
                sec.items[i].frame = rect(pos + (thickness - mainLen) / 2, cross, mainLen, crossOf(sizes[i]));
                sec.items[i].lineStart = pos;
                sec.items[i].lineEnd = pos + thickness;
                cross += crossOf(sizes[i]) + gap;
            }
            pos += thickness;
            // Line spacing goes only between lines, not after the section's last one.
            if (!last) pos += minimumLineSpacing_;
            first = end;
        }
        pos += vertical ? inset.bottom : inset.right;
        sections_.push_back(std::move(sec));
    }
    // The cross extent equals the bounds, so the content does not scroll across.
    contentSize_ = vertical ? Size{bounds.width, pos} : Size{pos, bounds.height};
}

int CollectionViewFlowLayout::numberOfItemsInSection(int section) const {
    if (section < 0 || section >= numberOfSections()) return 0;
    return static_cast<int>(sections_[static_cast<size_t>(section)].items.size());
}

std::optional<Rect> CollectionViewFlowLayout::frameForItem(const IndexPath& ip) const {
    // An out-of-range section counts zero items, so any row there gives none.
    if (ip.row < 0 || ip.row >= numberOfItemsInSection(ip.section)) return std::nullopt;
    return sections_[static_cast<size_t>(ip.section)].items[static_cast<size_t>(ip.row)].frame;
}

Rect CollectionViewFlowLayout::frameForHeader(int section) const {
    if (section < 0 || section >= numberOfSections()) return {};
    return sections_[static_cast<size_t>(section)].header;
}

std::vector<IndexPath> CollectionViewFlowLayout::indexPathsForItemsInRect(const Rect& rect) const {
    std::vector<IndexPath> out;
    Rect r = rect.standardized();
    // An empty rect matches nothing.
    if (r.isEmpty()) return out;
    bool vertical = scrollDirection_ == CollectionViewScrollDirection::Vertical;
    double lo = vertical ? r.minY() : r.minX(), hi = vertical ? r.maxY() : r.maxX();
    for (size_t s = 0; s < sections_.size(); ++s) {
        const auto& items = sections_[s].items;
        // Lines run in order along the scroll direction.
        auto it = std::upper_bound(items.begin(), items.end(), lo,
                                   [](double v, const Item& item) { return v < item.lineEnd; });
        // The search stops at the first line that starts at or beyond hi.
        for (; it != items.end() && it->lineStart < hi; ++it) {
            const Rect& f = it->frame;
            // Items in an overlapping line can still miss the rect through centring or their cross
            // position. Zero-sized items are never reported.
            if (f.isEmpty() || !f.intersects(r)) continue;
            out.push_back({static_cast<int>(s), static_cast<int>(it - items.begin())});
        }
    }
    return out;
}

}  // namespace platform
