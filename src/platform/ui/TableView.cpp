/*
 * Shows rows from a data source in a vertical scroll view, creating cells only for the rows that
 * overlap the bounds. computeGeometry asks the data source and delegate for section counts, row
 * counts and heights, and turns them into per-section offsets and the content size. tile then
 * recycles cells that went off screen into the reuse queue and asks the data source for the cells
 * that came on screen, then does the same for section header and footer views. Callbacks can
 * reenter the table, so the flags tiling_, reloading_, reloadRequested_ and retile_ defer nested
 * reloads and tiles and retry them a bounded number of times. Queries load lazily through
 * loadIfNeeded. Row inserts and deletes move the existing cells and the selection to their new
 * index paths and fall back to a full reload when the counts do not add up.
 */
#include "platform/ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace platform {

namespace {

// NaN, infinite, negative and zero heights all become 0, and tileOnce never shows a row of zero
// height.
double sanitizeHeight(double h) {
    return std::isfinite(h) && h > 0 ? h : 0;
}

// A reloadData asked for from inside the table's own reload is retried this often at most.
constexpr int kMaxReloadPasses = 3;
constexpr double kDeleteButtonWidth = 82;

}  // namespace

// The default section header and footer heights (22 plain, 10 grouped) apply only where
// computeGeometry's standardHeight picks them and the delegate gives no height.
TableView::TableView(const Rect& frame, TableViewStyle style)
    : ScrollView(frame),
      style_(style),
      sectionHeaderHeight_(style == TableViewStyle::Plain ? 22 : 10),
      sectionFooterHeight_(style == TableViewStyle::Plain ? 22 : 10) {
    setAlwaysBounceVertical(true);
    setBackgroundColor(style == TableViewStyle::Plain ? Color::white() : Color::rgb255(239, 239, 244));
}

TableView::~TableView() = default;

// Only marks the table unloaded; the next layout pass or query runs reloadData against the new
// source.
void TableView::setDataSource(std::weak_ptr<TableViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    loaded_ = false;
    setNeedsLayout();
}

// The delegate lives in ScrollView's slot; this is null when it has expired or is not a
// TableViewDelegate.
std::shared_ptr<TableViewDelegate> TableView::tableDelegate() const {
    return std::dynamic_pointer_cast<TableViewDelegate>(delegate());
}

void TableView::setDelegate(std::weak_ptr<TableViewDelegate> delegate) {
    // Locking and rewrapping stores a weak reference to the same object, or an empty one if it has
    // already expired. Heights can come from the delegate, so a loaded table rebuilds its
    // geometry.
    ScrollView::setDelegate(std::weak_ptr<ScrollViewDelegate>(delegate.lock()));
    if (loaded_) {
        computeGeometry();
        tile();
    }
}

void TableView::setRowHeight(double height) {
    rowHeight_ = height;
    // While computeGeometry or tile is running, for example when a data source callback sets the
    // height, the value is only stored and takes effect at the next geometry pass.
    if (loaded_ && !tiling_) {
        computeGeometry();
        tile();
    }
}

void TableView::setSectionHeaderHeight(double height) {
    sectionHeaderHeight_ = height;
    if (loaded_ && !tiling_) {
        computeGeometry();
        tile();
    }
}

void TableView::setSectionFooterHeight(double height) {
    sectionFooterHeight_ = height;
    if (loaded_ && !tiling_) {
        computeGeometry();
        tile();
    }
}

void TableView::setTableHeaderView(std::shared_ptr<View> view) {
    // Setting the same view again does nothing. The old view is removed only if it is still this
    // table's subview.
    if (view == tableHeaderView_) return;
    if (tableHeaderView_ && tableHeaderView_->superview().get() == this)
        tableHeaderView_->removeFromSuperview();
    tableHeaderView_ = std::move(view);
    if (tableHeaderView_) addSubview(tableHeaderView_);
    if (loaded_ && !tiling_) {
        computeGeometry();
        tile();
    }
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
    if (view == tableFooterView_) return;
    if (tableFooterView_ && tableFooterView_->superview().get() == this)
        tableFooterView_->removeFromSuperview();
    tableFooterView_ = std::move(view);
    if (tableFooterView_) addSubview(tableFooterView_);
    if (loaded_ && !tiling_) {
        computeGeometry();
        tile();
    }
}

// Loops over a copy of visible_, so a cell's setEditing cannot break the loop if it changes the
// visible cells.
void TableView::setEditing(bool editing, bool animated) {
    editing_ = editing;
    hideDeleteConfirmation();
    for (auto& [ip, cell] : std::map(visible_)) cell->setEditing(editing, animated);
}

// ---- Loading ----

void TableView::loadIfNeeded() {
    // Does not reload while tiling, so counts asked for from inside computeGeometry's callbacks
    // see only the sections built so far.
    if (!loaded_ && !tiling_) reloadData();
}

bool TableView::valid(const IndexPath& ip) const {
    return ip.section >= 0 && ip.section < static_cast<int>(sections_.size()) && ip.row >= 0 &&
           ip.row < sections_[static_cast<size_t>(ip.section)].rows();
}

// Lays out, top to bottom, the table header view, then each section's header, rows and footer,
// then the table footer view. For example, a plain table with rowHeight 44 and one untitled
// section of 2 rows gets rowTops {0, 44, 88} and content height 88. With a 100-high table header
// it gets {100, 144, 188}. keep holds a strong reference so a callback that drops the last owner
// cannot destroy the table mid-run.
void TableView::computeGeometry() {
    auto keep = weak_from_this().lock();
    auto ds = dataSource();
    auto d = tableDelegate();
    // Calls out below may ask this table for counts: they get what is there so far.
    bool wasTiling = tiling_;
    // Setting loaded_ first stops loadIfNeeded from recursing. tiling_ makes reloadData, tile and
    // the height setters defer while the callbacks run. The earlier tiling_ value is restored at
    // the end, because this also runs from setDelegate, which can be called while tiling.
    tiling_ = true;
    loaded_ = true;
    sections_.clear();
    double width = bounds().size.width;
    double y = 0;
    if (tableHeaderView_) {
        double h = tableHeaderView_->frame().height();
        tableHeaderView_->setFrame({0, 0, width, h});
        y = h;
    }
    // A negative section count is treated as 0.
    int count = ds ? std::max(0, ds->numberOfSectionsInTableView(*this)) : 0;
    sections_.reserve(static_cast<size_t>(count));
    // Grouped tables always get the default height. Plain tables get it only for a non-empty
    // title, so an untitled plain section has no header or footer.
    auto standardHeight = [&](const std::optional<std::string>& title, double height) {
        return style_ == TableViewStyle::Grouped || (title && !title->empty()) ? height : 0;
    };
    for (int s = 0; s < count; ++s) {
        Section sec;
        sec.headerTitle = ds->titleForHeaderInSection(*this, s);
        sec.footerTitle = ds->titleForFooterInSection(*this, s);
        auto hh = d ? d->heightForHeaderInSection(*this, s) : std::nullopt;
        sec.headerHeight = sanitizeHeight(hh ? *hh : standardHeight(sec.headerTitle, sectionHeaderHeight_));
        sec.headerY = y;
        y += sec.headerHeight;
        int rows = std::max(0, ds->numberOfRowsInSection(*this, s));
        // rowTops[r] is the top of row r and the extra last entry is the bottom of the last row,
        // so row r's height is rowTops[r+1] - rowTops[r]. With no rows it holds one entry, the
        // current y.
        sec.rowTops.resize(static_cast<size_t>(rows) + 1);
        for (int r = 0; r < rows; ++r) {
            sec.rowTops[static_cast<size_t>(r)] = y;
            auto h = d ? d->heightForRowAtIndexPath(*this, {s, r}) : std::nullopt;
            y += sanitizeHeight(h ? *h : rowHeight_);
        }
        sec.rowTops.back() = y;
        auto fh = d ? d->heightForFooterInSection(*this, s) : std::nullopt;
        sec.footerHeight = sanitizeHeight(fh ? *fh : standardHeight(sec.footerTitle, sectionFooterHeight_));
        y += sec.footerHeight;
        sections_.push_back(std::move(sec));
    }
    if (tableFooterView_) {
        double h = tableFooterView_->frame().height();
        tableFooterView_->setFrame({0, y, width, h});
        y += h;
    }
    // The content is as wide as the bounds.
    setContentSize({width, y});
    sectionIndexTitles_ = ds ? ds->sectionIndexTitlesForTableView(*this) : std::vector<std::string>{};
    tiling_ = wasTiling;
}

// A call during tiling or an earlier reload only sets reloadRequested_, and the running pass
// notices it. Each pass hides the delete button, recycles every cell, clears the selection,
// rebuilds the geometry and tiles. After kMaxReloadPasses passes that still ask for another, it
// logs and stops with the request cleared.
void TableView::reloadData() {
    if (tiling_ || reloading_) {
        reloadRequested_ = true;
        return;
    }
    auto keep = weak_from_this().lock();
    reloading_ = true;
    for (int pass = 0; pass < kMaxReloadPasses; ++pass) {
        reloadRequested_ = false;
        hideDeleteConfirmation();
        recycleAll();
        selected_.reset();
        computeGeometry();
        tile();
        // Set when a callback during this pass, such as cellForRowAtIndexPath, called reloadData
        // again.
        if (!reloadRequested_) {
            reloading_ = false;
            return;
        }
    }
    reloading_ = false;
    reloadRequested_ = false;
    QLOG("the table was asked to reload while reloading, %d times; it stops there", kMaxReloadPasses);
}

void TableView::reloadRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation) {
    // When unloaded or mid-tile, this falls back to a full reload, which defers itself while
    // tiling.
    if (tiling_ || !loaded_) return reloadData();
    auto keep = weak_from_this().lock();
    computeGeometry();
    // Visible cells of the reloaded rows are recycled and dropped from visible_, so tile asks the
    // data source for fresh cells there. Paths without a visible cell are skipped.
    for (auto& ip : indexPaths) {
        auto it = visible_.find(ip);
        if (it == visible_.end()) continue;
        auto cell = it->second;
        visible_.erase(it);
        recycle(cell);
    }
    tile();
}

void TableView::insertRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation) {
    applyRowChanges(indexPaths, true);
}

void TableView::deleteRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation) {
    applyRowChanges(indexPaths, false);
}

// oldCounts records the row counts before the geometry is rebuilt. A bad section, a negative row,
// or a deleted row at or past the old count triggers a full reload. Inserted rows are new
// positions, so the old count does not bound them.
void TableView::applyRowChanges(const std::vector<IndexPath>& indexPaths, bool insert) {
    if (tiling_ || !loaded_) return reloadData();
    auto keep = weak_from_this().lock();
    std::vector<int> oldCounts;
    for (auto& sec : sections_) oldCounts.push_back(sec.rows());

    std::map<int, std::vector<int>> bySection;
    for (auto& ip : indexPaths) {
        if (ip.section < 0 || ip.section >= static_cast<int>(oldCounts.size()) || ip.row < 0 ||
            (!insert && ip.row >= oldCounts[static_cast<size_t>(ip.section)])) {
            QLOG("row %d of section %d cannot be %s; the table reloads", ip.row, ip.section,
                 insert ? "inserted" : "deleted");
            return reloadData();
        }
        bySection[ip.section].push_back(ip.row);
    }
    // Sorted for the binary searches in remap. Duplicates count once, both there and in the
    // consistency check.
    for (auto& [s, rows] : bySection) {
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    }
    // Deleted rows are old positions, inserted rows new ones.
    auto remap = [&](const IndexPath& ip) -> std::optional<IndexPath> {
        auto it = bySection.find(ip.section);
        if (it == bySection.end()) return ip;
        const auto& rows = it->second;
        if (!insert) {
            if (std::binary_search(rows.begin(), rows.end(), ip.row)) return std::nullopt;
            auto below = std::lower_bound(rows.begin(), rows.end(), ip.row) - rows.begin();
            return IndexPath{ip.section, ip.row - static_cast<int>(below)};
        }
        int r = ip.row;
        for (int i : rows)
            if (i <= r) ++r;
        return IndexPath{ip.section, r};
    };

    hideDeleteConfirmation();
    computeGeometry();
    // The new section count must equal the old one, and each section must have its old row count
    // plus or minus its number of distinct changed rows. Otherwise the table reloads.
    bool consistent = sections_.size() == oldCounts.size();
    for (size_t s = 0; consistent && s < oldCounts.size(); ++s) {
        auto it = bySection.find(static_cast<int>(s));
        int change = it == bySection.end() ? 0 : static_cast<int>(it->second.size());
        consistent = sections_[s].rows() == oldCounts[s] + (insert ? change : -change);
    }
    if (!consistent) {
        QLOG("the row counts do not match the rows %s; the table reloads", insert ? "inserted" : "deleted");
        return reloadData();
    }

    // Surviving visible cells move to their new index paths without asking the data source again.
    // Cells of deleted rows are recycled. The selection follows its row, or clears when that row
    // was deleted. tile then moves the frames and fills any gaps.
    std::map<IndexPath, std::shared_ptr<TableViewCell>> moved;
    std::vector<std::shared_ptr<TableViewCell>> gone;
    for (auto& [ip, cell] : visible_) {
        if (auto to = remap(ip))
            moved.emplace(*to, cell);
        else
            gone.push_back(cell);
    }
    visible_ = std::move(moved);
    if (selected_) selected_ = remap(*selected_);
    for (auto& cell : gone) recycle(cell);
    tile();
}

// The caller must already have taken the cell out of visible_. A cell carrying the delete button
// loses it first. The cell leaves the table only if it is still the table's subview.
void TableView::recycle(const std::shared_ptr<TableViewCell>& cell) {
    if (deleteCell_.lock() == cell) hideDeleteConfirmation();
    if (cell->superview().get() == this) cell->removeFromSuperview();
    reuseQueue_.enqueue(cell);
}

// visible_ is emptied before any recycle runs. Header and footer views are only removed, never
// queued for reuse.
void TableView::recycleAll() {
    auto cells = std::move(visible_);
    visible_.clear();
    for (auto& [ip, cell] : cells) recycle(cell);
    for (auto* views : {&headerViews_, &footerViews_}) {
        auto old = std::move(*views);
        views->clear();
        for (auto& [s, v] : old)
            if (v->superview().get() == this) v->removeFromSuperview();
    }
}

// ---- Visible rows ----

void TableView::tile() {
    // A nested tile only sets retile_, and the outer loop runs another pass, up to 3. A pending
    // reload ends the loop early and runs once tiling_ is cleared, unless an outer reloadData is
    // already running and will pick it up.
    if (tiling_) {
        retile_ = true;
        return;
    }
    if (!loaded_) return;
    auto keep = weak_from_this().lock();
    tiling_ = true;
    // A data source that scrolls the table while making cells gets a second pass.
    for (int pass = 0; pass < 3; ++pass) {
        retile_ = false;
        tileOnce();
        if (!retile_ || reloadRequested_) break;
    }
    tiling_ = false;
    if (reloadRequested_ && !reloading_) reloadData();
}

// Header and footer views follow the bounds width but keep their own heights.
void TableView::tileOnce() {
    Rect visible = bounds();
    double width = visible.width();
    if (tableHeaderView_) tableHeaderView_->setSize({width, tableHeaderView_->frame().height()});
    if (tableFooterView_) tableFooterView_->setSize({width, tableFooterView_->frame().height()});

    std::vector<IndexPath> needed;
    if (!visible.isEmpty()) {
        for (size_t s = 0; s < sections_.size(); ++s) {
            const auto& tops = sections_[s].rowTops;
            int rows = sections_[s].rows();
            if (rows == 0 || tops.back() <= visible.minY() || tops.front() >= visible.maxY()) continue;
            // Searching from tops[1] finds the first row whose bottom is past minY. With tops {0,
            // 44, 88} and minY 44 this is row 1, because row 0 ends exactly at 44. Zero-height
            // rows are skipped. binary_search below needs needed sorted, and it is filled section
            // by section, row by row.
            auto first = std::upper_bound(tops.begin() + 1, tops.end(), visible.minY()) - tops.begin() - 1;
            for (auto r = first; r < rows && tops[static_cast<size_t>(r)] < visible.maxY(); ++r)
                if (tops[static_cast<size_t>(r) + 1] > tops[static_cast<size_t>(r)])
                    needed.push_back({static_cast<int>(s), static_cast<int>(r)});
        }
    }

    std::map<IndexPath, std::shared_ptr<TableViewCell>> staying;
    std::vector<std::shared_ptr<TableViewCell>> leaving;
    for (auto& [ip, cell] : visible_) {
        if (std::binary_search(needed.begin(), needed.end(), ip))
            staying.emplace(ip, cell);
        else
            leaving.push_back(cell);
    }
    visible_ = std::move(staying);
    for (auto& cell : leaving) recycle(cell);

    for (auto& ip : needed) {
        // A callback that reloaded may have shrunk sections_, so the remaining paths come from
        // stale geometry.
        if (!valid(ip)) break;  // the data source reloaded underneath us
        auto it = visible_.find(ip);
        if (it != visible_.end()) {
            it->second->setFrame(rectForRowAtIndexPath(ip));
            continue;
        }
        makeCell(ip);
    }
    // mostVisible_ never shrinks. After ten cells were on screen at once, the reuse queue limit
    // becomes 12.
    mostVisible_ = std::max(mostVisible_, visible_.size());
    reuseQueue_.setLimit(mostVisible_ + 2);

    tileSupplementary(true);
    tileSupplementary(false);
}

// A missing cell is logged and replaced by a blank one. If a callback made ip invalid, the cell is
// returned without being installed. A cell the data source keeps may be in the reuse queue or
// showing another row, so it is taken out of both to keep one row per cell. The cell's highlight
// is cleared, its selected and editing state are synced, and willDisplayCell comes last.
std::shared_ptr<TableViewCell> TableView::makeCell(const IndexPath& ip) {
    auto ds = dataSource();
    std::shared_ptr<TableViewCell> cell = ds ? ds->cellForRowAtIndexPath(*this, ip) : nullptr;
    if (!cell) {
        QLOG("no cell for row %d of section %d; the row stays blank", ip.row, ip.section);
        cell = std::make_shared<TableViewCell>();
    }
    if (!valid(ip)) return cell;
    // A cell its data source keeps may be queued, or showing another row.
    reuseQueue_.remove(cell.get());
    if (cell->superview().get() == this) {
        for (auto it = visible_.begin(); it != visible_.end(); ++it) {
            if (it->second == cell && it->first != ip) {
                visible_.erase(it);
                break;
            }
        }
    }
    cell->setFrame(rectForRowAtIndexPath(ip));
    cell->setHighlighted(false);
    cell->setSelected(selected_ == ip);
    if (cell->isEditing() != editing_) cell->setEditing(editing_);
    if (cell->superview().get() != this) addSubview(cell);
    visible_[ip] = cell;
    if (auto d = tableDelegate()) d->willDisplayCell(*this, *cell, ip);
    return cell;
}

// In a plain table with headerY 0, header height 22, sec.end() 200 and no inset, offset 100 gives
// y 100 and offset 190 gives y 178. Grouped headers stay at headerY.
Rect TableView::floatingHeaderRect(int section) const {
    const auto& sec = sections_[static_cast<size_t>(section)];
    double y = sec.headerY;
    if (style_ == TableViewStyle::Plain) {
        // Stays at the top of the visible rows until the end of its section pushes it away.
        double top = contentOffset().y + contentInset().top;
        y = std::max(sec.headerY, std::min(top, sec.end() - sec.headerHeight));
    }
    return {0, y, bounds().size.width, sec.headerHeight};
}

// Only sections with a positive height whose rect overlaps the bounds get a view. A view already
// shown for a section is reused without asking the delegate again. Otherwise the delegate's view
// is used, or a title view for a non-empty title, or none. Reused views are brought to the front
// above the cells. Views of sections that dropped out are removed.
void TableView::tileSupplementary(bool header) {
    auto& views = header ? headerViews_ : footerViews_;
    Rect visible = bounds();
    auto d = tableDelegate();
    std::map<int, std::shared_ptr<View>> next;
    for (int s = 0; s < static_cast<int>(sections_.size()); ++s) {
        const auto& sec = sections_[static_cast<size_t>(s)];
        double h = header ? sec.headerHeight : sec.footerHeight;
        if (h <= 0) continue;
        Rect r = header ? floatingHeaderRect(s) : Rect{0, sec.footerY(), visible.width(), h};
        if (r.maxY() <= visible.minY() || r.minY() >= visible.maxY()) continue;
        std::shared_ptr<View> v;
        if (auto it = views.find(s); it != views.end()) {
            v = it->second;
            views.erase(it);
        } else {
            v = d ? (header ? d->viewForHeaderInSection(*this, s) : d->viewForFooterInSection(*this, s))
                  : nullptr;
            const auto& title = header ? sec.headerTitle : sec.footerTitle;
            if (!v && title && !title->empty()) v = makeTitleView(*title, header);
            if (!v) continue;
        }
        v->setFrame(r);
        if (v->superview().get() != this)
            addSubview(v);
        else
            bringSubviewToFront(v);
        next[s] = v;
    }
    for (auto& [s, v] : views)
        if (v->superview().get() == this) v->removeFromSuperview();
    views = std::move(next);
}

// A 22-high view holding a label inset 15 on each side. The label width never goes below 0.
std::shared_ptr<View> TableView::makeTitleView(const std::string& title, bool header) const {
    double width = bounds().size.width;
    auto view = std::make_shared<View>(Rect{0, 0, width, 22});
    auto label = std::make_shared<Label>(Rect{15, 0, std::max(0.0, width - 30), 22});
    label->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    label->setText(title);
    if (style_ == TableViewStyle::Plain) {
        view->setBackgroundColor(Color::rgb255(247, 247, 247));
        label->setFont(Font::boldSystemFont(header ? 17 : 15));
    } else {
        label->setFont(Font::systemFont(14));
        label->setTextColor(Color::gray());
    }
    view->addSubview(label);
    return view;
}

// ---- Queries ----

int TableView::numberOfSections() {
    // Like the other queries, this loads the table on first use.
    loadIfNeeded();
    return static_cast<int>(sections_.size());
}

int TableView::numberOfRowsInSection(int section) {
    loadIfNeeded();
    if (section < 0 || section >= static_cast<int>(sections_.size())) return 0;
    return sections_[static_cast<size_t>(section)].rows();
}

Rect TableView::rectForRowAtIndexPath(const IndexPath& ip) {
    loadIfNeeded();
    if (!valid(ip)) return {};
    const auto& tops = sections_[static_cast<size_t>(ip.section)].rowTops;
    double y = tops[static_cast<size_t>(ip.row)];
    return {0, y, bounds().size.width, tops[static_cast<size_t>(ip.row) + 1] - y};
}

Rect TableView::rectForHeaderInSection(int section) {
    loadIfNeeded();
    if (section < 0 || section >= static_cast<int>(sections_.size())) return {};
    const auto& sec = sections_[static_cast<size_t>(section)];
    return {0, sec.headerY, bounds().size.width, sec.headerHeight};
}

Rect TableView::rectForFooterInSection(int section) {
    loadIfNeeded();
    if (section < 0 || section >= static_cast<int>(sections_.size())) return {};
    const auto& sec = sections_[static_cast<size_t>(section)];
    return {0, sec.footerY(), bounds().size.width, sec.footerHeight};
}

Rect TableView::rectForSection(int section) {
    loadIfNeeded();
    if (section < 0 || section >= static_cast<int>(sections_.size())) return {};
    const auto& sec = sections_[static_cast<size_t>(section)];
    return {0, sec.headerY, bounds().size.width, sec.end() - sec.headerY};
}

// x outside the bounds width gives no row, and so do points in headers, footers or the table's own
// header and footer views. With tops {0, 44, 44, 88}, y 44 finds row 2, so zero-height row 1 is
// never hit.
std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point p) {
    loadIfNeeded();
    if (p.x < 0 || p.x >= bounds().size.width) return std::nullopt;
    for (size_t s = 0; s < sections_.size(); ++s) {
        const auto& tops = sections_[s].rowTops;
        if (sections_[s].rows() == 0 || p.y < tops.front() || p.y >= tops.back()) continue;
        auto r = std::upper_bound(tops.begin(), tops.end(), p.y) - tops.begin() - 1;
        return IndexPath{static_cast<int>(s), static_cast<int>(r)};
    }
    return std::nullopt;
}

// The rect is standardized, so negative sizes work, and an empty one gives nothing. Zero-height
// rows are never included.
std::vector<IndexPath> TableView::indexPathsForRowsInRect(const Rect& rect) {
    loadIfNeeded();
    std::vector<IndexPath> out;
    Rect r = rect.standardized();
    if (r.isEmpty()) return out;
    for (size_t s = 0; s < sections_.size(); ++s) {
        const auto& tops = sections_[s].rowTops;
        int rows = sections_[s].rows();
        for (int row = 0; row < rows; ++row) {
            double top = tops[static_cast<size_t>(row)], bottom = tops[static_cast<size_t>(row) + 1];
            if (bottom > top && top < r.maxY() && bottom > r.minY())
                out.push_back({static_cast<int>(s), row});
        }
    }
    return out;
}

// Only rows with a visible cell give a result. An off-screen row gives nullptr even when it
// exists.
std::shared_ptr<TableViewCell> TableView::cellForRowAtIndexPath(const IndexPath& ip) {
    loadIfNeeded();
    auto it = visible_.find(ip);
    return it == visible_.end() ? nullptr : it->second;
}

// Does not load the table. It scans the visible cells one by one.
std::optional<IndexPath> TableView::indexPathForCell(const View* cell) const {
    for (auto& [ip, c] : visible_)
        if (c.get() == cell) return ip;
    return std::nullopt;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() {
    loadIfNeeded();
    std::vector<std::shared_ptr<TableViewCell>> out;
    for (auto& [ip, cell] : visible_) out.push_back(cell);
    return out;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() {
    loadIfNeeded();
    std::vector<IndexPath> out;
    for (auto& [ip, cell] : visible_) out.push_back(ip);
    return out;
}

std::shared_ptr<View> TableView::headerViewForSection(int section) {
    loadIfNeeded();
    auto it = headerViews_.find(section);
    return it == headerViews_.end() ? nullptr : it->second;
}

std::shared_ptr<View> TableView::footerViewForSection(int section) {
    loadIfNeeded();
    auto it = footerViews_.find(section);
    return it == footerViews_.end() ? nullptr : it->second;
}

// Null when nothing with that identifier is queued. A dequeued cell has prepareForReuse called on
// it before it is returned.
std::shared_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
    auto cell = reuseQueue_.dequeue(identifier);
    if (cell) cell->prepareForReuse();
    return cell;
}

const std::vector<std::string>& TableView::sectionIndexTitles() {
    loadIfNeeded();
    return sectionIndexTitles_;
}

// ---- Selection and scrolling ----

void TableView::selectRowAtIndexPath(std::optional<IndexPath> indexPath, bool animated,
                                     TableViewScrollPosition position) {
    // An empty index path deselects the current row. An invalid path is ignored. The delegate is
    // not told. The table scrolls only when position is not None.
    loadIfNeeded();
    if (!indexPath) {
        if (selected_) deselectRowAtIndexPath(*selected_, animated);
        return;
    }
    if (!valid(*indexPath)) return;
    if (selected_ && *selected_ != *indexPath)
        if (auto old = cellForRowAtIndexPath(*selected_)) old->setSelected(false, animated);
    selected_ = indexPath;
    if (auto cell = cellForRowAtIndexPath(*indexPath)) cell->setSelected(true, animated);
    if (position != TableViewScrollPosition::None) scrollToRowAtIndexPath(*indexPath, position, animated);
}

// Does nothing unless indexPath is the current selection.
void TableView::deselectRowAtIndexPath(const IndexPath& indexPath, bool animated) {
    if (selected_ != indexPath) return;
    selected_.reset();
    if (auto cell = cellForRowAtIndexPath(indexPath)) cell->setSelected(false, animated);
}

// With None, the offset changes as little as possible: a fully visible rect keeps it, a rect above
// acts as Top, and one below acts as Bottom. With height 500, no inset and offset 0, a row at 600
// to 644 gives Bottom, so y is 644 - 500 = 144. Every result is clamped to the scrollable range.
double TableView::scrollTarget(const Rect& rect, TableViewScrollPosition position) const {
    const EdgeInsets& inset = contentInset();
    double visible = bounds().size.height - inset.top - inset.bottom;
    double y = contentOffset().y;
    if (position == TableViewScrollPosition::None) {
        if (rect.minY() < y + inset.top)
            position = TableViewScrollPosition::Top;
        else if (rect.maxY() > y + inset.top + visible)
            position = TableViewScrollPosition::Bottom;
        else
            return y;
    }
    switch (position) {
        case TableViewScrollPosition::Top:
            y = rect.minY() - inset.top;
            break;
        case TableViewScrollPosition::Middle:
            y = rect.midY() - inset.top - visible / 2;
            break;
        case TableViewScrollPosition::Bottom:
            y = rect.maxY() - inset.top - visible;
            break;
        case TableViewScrollPosition::None:
            break;
    }
    return std::clamp(y, minimumContentOffset().y, maximumContentOffset().y);
}

void TableView::scrollToRowAtIndexPath(const IndexPath& indexPath, TableViewScrollPosition position,
                                       bool animated) {
    loadIfNeeded();
    if (!valid(indexPath)) {
        QLOG("row %d of section %d does not exist", indexPath.row, indexPath.section);
        return;
    }
    double y = scrollTarget(rectForRowAtIndexPath(indexPath), position);
    setContentOffset({contentOffset().x, y}, animated);
}

// ---- Fingers ----

bool TableView::selectByFinger(const IndexPath& ip) {
    // keep holds the table alive through delegate callbacks. The delegate may refuse the
    // highlight. The highlight goes on and straight off, the old row is deselected, and
    // didSelectRowAtIndexPath comes after the new selection is set.
    if (deleteButton_) {
        // The first tap only takes the delete button away.
        hideDeleteConfirmation();
        return false;
    }
    if (!allowsSelection_ || (editing_ && !allowsSelectionDuringEditing_)) return false;
    auto cell = cellForRowAtIndexPath(ip);
    if (!cell) return false;
    auto keep = weak_from_this().lock();
    auto d = tableDelegate();
    if (d && !d->shouldHighlightRowAtIndexPath(*this, ip)) return false;
    cell->setHighlighted(true);
    cell->setHighlighted(false);
    if (selected_ && *selected_ != ip)
        if (auto old = cellForRowAtIndexPath(*selected_)) old->setSelected(false);
    selected_ = ip;
    cell->setSelected(true);
    if (d) d->didSelectRowAtIndexPath(*this, ip);
    return true;
}

// Works only for rows that currently have a visible cell.
bool TableView::tapRowAtIndexPath(const IndexPath& indexPath) {
    loadIfNeeded();
    if (!cellForRowAtIndexPath(indexPath)) return false;
    return selectByFinger(indexPath);
}

// A tap on a floating header, or on no row, only takes away the delete button.
void TableView::tapped(Point location) {
    for (auto& [s, v] : headerViews_)
        if (v->frame().contains(location)) return hideDeleteConfirmation();
    auto ip = indexPathForRowAtPoint(location);
    if (ip)
        selectByFinger(*ip);
    else
        hideDeleteConfirmation();
}

// The data source maps the title to a section. An out-of-range section still returns true but does
// not scroll. Otherwise the section's top goes to the inset top, clamped and without animation.
bool TableView::tapSectionIndexTitle(int index) {
    const auto& titles = sectionIndexTitles();
    if (index < 0 || index >= static_cast<int>(titles.size())) return false;
    auto ds = dataSource();
    if (!ds) return false;
    int section = ds->sectionForSectionIndexTitle(*this, titles[static_cast<size_t>(index)], index);
    if (section < 0 || section >= numberOfSections()) return true;
    double y = rectForSection(section).minY() - contentInset().top;
    y = std::clamp(y, minimumContentOffset().y, maximumContentOffset().y);
    setContentOffset({contentOffset().x, y}, false);
    return true;
}

// Needs a visible cell, a data source, and canEditRowAtIndexPath to be true. Any earlier delete
// button is removed first, so there is at most one. The action holds only weak references to the
// table and cell, and looks up the cell's index path when tapped, so it still works after rows
// move.
bool TableView::swipeToDeleteRowAtIndexPath(const IndexPath& indexPath) {
    auto cell = cellForRowAtIndexPath(indexPath);
    auto ds = dataSource();
    if (!cell || !ds || !ds->canEditRowAtIndexPath(*this, indexPath)) return false;
    hideDeleteConfirmation();
    std::string title = kDeleteConfirmationTitle;
    if (auto d = tableDelegate())
        if (auto t = d->titleForDeleteConfirmationButtonForRowAtIndexPath(*this, indexPath)) title = *t;
    auto button = std::make_shared<Button>(ButtonType::Custom);
    button->setTitle(title);
    button->setTitleColor(Color::white());
    button->setBackgroundColor(Color::red());
    Size size = cell->bounds().size;
    button->setFrame({size.width - kDeleteButtonWidth, 0, kDeleteButtonWidth, size.height});
    button->setAutoresizingMask(AutoresizingFlexibleLeftMargin | AutoresizingFlexibleHeight);
    std::weak_ptr<View> weakTable = weak_from_this();
    std::weak_ptr<View> weakCell = cell;
    button->addAction(
        [weakTable, weakCell](Control&) {
            auto table = std::static_pointer_cast<TableView>(weakTable.lock());
            auto c = weakCell.lock();
            if (table && c) table->commitDelete(c.get());
        },
        ControlEvents::TouchUpInside);
    cell->addSubview(button);
    deleteButton_ = button;
    deleteCell_ = cell;
    return true;
}

// Empty when the cell is gone or no longer visible.
std::optional<IndexPath> TableView::deleteConfirmationIndexPath() const {
    auto cell = deleteCell_.lock();
    return cell ? indexPathForCell(cell.get()) : std::nullopt;
}

// The members are cleared before the button is removed, so a reentrant call sees no button.
void TableView::hideDeleteConfirmation() {
    auto button = std::move(deleteButton_);
    deleteButton_.reset();
    deleteCell_.reset();
    if (button) button->removeFromSuperview();
}

// The data source performs the delete. The index path is found at tap time; when the cell is no
// longer visible, nothing is committed.
void TableView::commitDelete(const View* cell) {
    auto ip = indexPathForCell(cell);
    hideDeleteConfirmation();
    auto ds = dataSource();
    if (ip && ds) ds->commitEditingStyle(*this, TableViewCellEditingStyle::Delete, *ip);
}

// ---- Hooks ----

void TableView::layoutSubviews() {
    // The first layout pass loads the table; later passes only retile.
    if (!loaded_)
        reloadData();
    else
        tile();
}

// Dragging takes away the delete button. Every offset change retiles.
void TableView::contentOffsetDidChange() {
    if (isDragging()) hideDeleteConfirmation();
    tile();
}

// The content width follows the new width and the height is kept. Geometry is not recomputed, so
// row heights stay as they were.
void TableView::sizeDidChange() {
    ScrollView::sizeDidChange();
    if (!loaded_) return;
    setContentSize({bounds().size.width, contentSize().height});
    tile();
}

}  // namespace platform
