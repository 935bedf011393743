/*
 * The collection keeps cells only for items whose layout frames meet its bounds, and it reads item
 * counts and frames only from the prepared flow layout. Queries and layout hooks go through
 * loadIfNeeded or tile, and loadIfNeeded runs a full reloadData. That reload recycles every cell,
 * drops the header views, clears the selection, prepares the layout and tiles. The tiling_ flag
 * guards against re-entry from data source and delegate callbacks: a reload requested meanwhile
 * sets reloadRequested_ and runs once the guard is off. The selection holds at most one index path
 * and is copied onto whichever cell shows it.
 */
#include "platform/ui/CollectionView.h"

#include <algorithm>

#include "platform/foundation/Log.h"

namespace platform {

// A null layout becomes a default flow layout, and setCollectionViewLayout ignores null, so
// layout_ is never null.
CollectionView::CollectionView(const Rect& frame, std::shared_ptr<CollectionViewFlowLayout> layout)
    : ScrollView(frame), layout_(layout ? std::move(layout) : std::make_shared<CollectionViewFlowLayout>()) {}

CollectionView::~CollectionView() = default;

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewFlowLayout> layout) {
    if (!layout) return;
    layout_ = std::move(layout);
    // Before the first load there is nothing to redo, because loading prepares whatever layout is
    // set.
    if (loaded_) {
        prepareLayout();
        tile();
    }
}

void CollectionView::setDataSource(std::weak_ptr<CollectionViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    // Clearing loaded_ makes the next query or layout pass run a full reloadData against the new
    // source.
    loaded_ = false;
    setNeedsLayout();
}

std::shared_ptr<CollectionViewDelegate> CollectionView::collectionDelegate() const {
    return std::dynamic_pointer_cast<CollectionViewDelegate>(delegate());
}

void CollectionView::setDelegate(std::weak_ptr<CollectionViewDelegate> delegate) {
    // The collection delegate lives in the scroll view's delegate slot, and collectionDelegate
    // casts it back.
    ScrollView::setDelegate(std::weak_ptr<ScrollViewDelegate>(delegate.lock()));
    // The layout is prepared again because the delegate can supply item sizes and section insets.
    if (loaded_) {
        prepareLayout();
        tile();
    }
}

void CollectionView::registerCell(const std::string& reuseIdentifier, CellFactory factory) {
    factories_[reuseIdentifier] = std::move(factory);
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCellWithReuseIdentifier(
    const std::string& identifier, const IndexPath& indexPath) {
    auto cell = reuseQueue_.dequeue(identifier);
    // A queued cell keeps its identifier, so only a newly made cell gets the identifier set.
    if (cell) {
        cell->prepareForReuse();
    } else {
        auto it = factories_.find(identifier);
        if (it != factories_.end() && it->second) cell = it->second();
        if (!cell) {
            QLOG("no cell kind is registered as \"%s\"", identifier.c_str());
            cell = std::make_shared<CollectionViewCell>();
        }
        cell->setReuseIdentifier(identifier);
    }
    // The frame is set only for an item the prepared layout has; otherwise the cell keeps its old
    // frame.
    if (auto frame = layout_->frameForItem(indexPath)) cell->setFrame(*frame);
    return cell;
}

// ---- Loading ----

void CollectionView::loadIfNeeded() {
    // While tiling, counts come from the layout already prepared instead of starting a reload from
    // inside a callback.
    if (!loaded_ && !tiling_) reloadData();
}

void CollectionView::prepareLayout() {
    bool wasTiling = tiling_;
    // loaded_ is set before prepare, so queries made by data source calls during prepare do not
    // start a reload.
    tiling_ = true;  // calls out may ask for counts: they get what is there
    loaded_ = true;
    layout_->prepare(*this);
    setContentSize(layout_->collectionViewContentSize());
    // The previous flag is restored, so a prepare called from inside tile keeps the guard on.
    tiling_ = wasTiling;
}

void CollectionView::reloadData() {
    if (tiling_) {
        // tile checks the flag at its end and runs the reload once the guard is off.
        reloadRequested_ = true;
        return;
    }
    // Holding a strong reference keeps the view alive if a callback drops its last other owner.
    auto keep = weak_from_this().lock();
    // Each pass starts with the flag cleared, so only a request still pending after tile returns
    // leads to another pass. After three passes the request is dropped and logged.
    for (int pass = 0; pass < 3; ++pass) {
        reloadRequested_ = false;
        auto cells = std::move(visible_);
        // The moved-from map's contents are unspecified, so it is cleared explicitly.
        visible_.clear();
        for (auto& [ip, cell] : cells) recycle(cell);
        auto headers = std::move(headerViews_);
        headerViews_.clear();
        // Header views are only detached, not queued; tile asks the data source for them again.
        for (auto& [s, v] : headers)
            if (v->superview().get() == this) v->removeFromSuperview();
        selected_.reset();
        prepareLayout();
        tile();
        if (!reloadRequested_) return;
    }
    reloadRequested_ = false;
    QLOG("the collection was asked to reload while reloading; it stops there");
}

void CollectionView::recycle(const std::shared_ptr<CollectionViewCell>& cell) {
    // A cell is detached only while it is still this view's child, but it is queued either way.
    if (cell->superview().get() == this) cell->removeFromSuperview();
    reuseQueue_.enqueue(cell);
}

void CollectionView::tile() {
    // tile does nothing before the first load; loadIfNeeded and layoutSubviews start loading
    // through reloadData instead.
    if (tiling_ || !loaded_) return;
    auto keep = weak_from_this().lock();
    tiling_ = true;
    Rect visible = bounds();
    // needed comes in index path order, which the binary_search below relies on.
    auto needed = layout_->indexPathsForItemsInRect(visible);

    std::map<IndexPath, std::shared_ptr<CollectionViewCell>> staying;
    std::vector<std::shared_ptr<CollectionViewCell>> leaving;
    for (auto& [ip, cell] : visible_) {
        if (std::binary_search(needed.begin(), needed.end(), ip))
            staying.emplace(ip, cell);
        else
            leaving.push_back(cell);
    }
    visible_ = std::move(staying);
    // Leaving cells are queued before new ones are requested, so dequeue can hand them straight
    // back out.
    for (auto& cell : leaving) recycle(cell);

    auto ds = dataSource();
    for (auto& ip : needed) {
        auto frame = layout_->frameForItem(ip);
        // The loop stops at the first path the current layout no longer has.
        if (!frame) break;
        if (auto it = visible_.find(ip); it != visible_.end()) {
            // An item already on screen only has its frame refreshed; the data source is not asked
            // again.
            it->second->setFrame(*frame);
            continue;
        }
        auto cell = ds ? ds->cellForItemAtIndexPath(*this, ip) : nullptr;
        if (!cell) {
            QLOG("no cell for item %d of section %d; the item stays blank", ip.row, ip.section);
            cell = std::make_shared<CollectionViewCell>();
        }
        // The cell is taken out of the queue in case the data source returned a queued cell
        // without dequeuing it.
        reuseQueue_.remove(cell.get());
        // A data source may return a cell that already shows another item; dropping that entry
        // keeps each cell under one index path.
        if (cell->superview().get() == this) {
            for (auto it = visible_.begin(); it != visible_.end(); ++it) {
                if (it->second == cell) {
                    visible_.erase(it);
                    break;
                }
            }
        }
        cell->setFrame(*frame);
        cell->setHighlighted(false);
        // A reused cell takes its look from selected_, so the selection survives scrolling off and
        // back.
        cell->setSelected(selected_ == ip);
        if (cell->superview().get() != this) addSubview(cell);
        visible_[ip] = cell;
    }
    mostVisible_ = std::max(mostVisible_, visible_.size());
    // The queue holds the most cells ever visible plus two; for example, 12 visible cells give a
    // limit of 14.
    reuseQueue_.setLimit(mostVisible_ + 2);

    std::map<int, std::shared_ptr<View>> headers;
    for (int s = 0; s < layout_->numberOfSections(); ++s) {
        Rect r = layout_->frameForHeader(s);
        if (!r.intersects(visible)) continue;
        std::shared_ptr<View> v;
        if (auto it = headerViews_.find(s); it != headerViews_.end()) {
            v = it->second;
            // Each header still on screen is moved out of headerViews_, so afterwards that map
            // holds only the headers that have left.
            headerViews_.erase(it);
        } else if (ds) {
            // The data source is asked only for headers newly on screen.
            v = ds->viewForHeaderInSection(*this, s);
        }
        if (!v) continue;
        v->setFrame(r);
        if (v->superview().get() != this) addSubview(v);
        headers[s] = v;
    }
    for (auto& [s, v] : headerViews_)
        if (v->superview().get() == this) v->removeFromSuperview();
    headerViews_ = std::move(headers);
    tiling_ = false;
    if (reloadRequested_) reloadData();
}

// ---- Queries ----

int CollectionView::numberOfSections() {
    loadIfNeeded();
    return layout_->numberOfSections();
}

int CollectionView::numberOfItemsInSection(int section) {
    loadIfNeeded();
    return layout_->numberOfItemsInSection(section);
}

std::optional<Rect> CollectionView::frameForItemAtIndexPath(const IndexPath& indexPath) {
    loadIfNeeded();
    return layout_->frameForItem(indexPath);
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(Point point) {
    loadIfNeeded();
    // The index paths meeting a tiny rect at the point are narrowed to the first frame that
    // contains it. Index path order means the lowest path wins where frames overlap.
    for (auto& ip : layout_->indexPathsForItemsInRect({point.x, point.y, 1e-6, 1e-6}))
        if (layout_->frameForItem(ip)->contains(point)) return ip;
    return std::nullopt;
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItemAtIndexPath(const IndexPath& indexPath) {
    loadIfNeeded();
    // This returns only items on screen; an existing item that is scrolled away gives null.
    auto it = visible_.find(indexPath);
    return it == visible_.end() ? nullptr : it->second;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const View* cell) const {
    // Being const, this does not load; before a load visible_ is empty, so the result is none.
    for (auto& [ip, c] : visible_)
        if (c.get() == cell) return ip;
    return std::nullopt;
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() {
    loadIfNeeded();
    std::vector<std::shared_ptr<CollectionViewCell>> out;
    for (auto& [ip, cell] : visible_) out.push_back(cell);
    return out;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() {
    loadIfNeeded();
    std::vector<IndexPath> out;
    for (auto& [ip, cell] : visible_) out.push_back(ip);
    return out;
}

std::shared_ptr<View> CollectionView::headerViewForSection(int section) {
    loadIfNeeded();
    auto it = headerViews_.find(section);
    return it == headerViews_.end() ? nullptr : it->second;
}

// ---- Selection ----

void CollectionView::selectItemAtIndexPath(std::optional<IndexPath> indexPath, bool animated) {
    loadIfNeeded();
    // A path the layout lacks is ignored, while nullopt clears the selection.
    if (indexPath && !layout_->frameForItem(*indexPath)) return;
    // Deselecting through the method also unmarks the old cell if it is visible.
    if (selected_ && selected_ != indexPath) deselectItemAtIndexPath(*selected_, animated);
    selected_ = indexPath;
    if (indexPath)
        if (auto cell = cellForItemAtIndexPath(*indexPath)) cell->setSelected(true);
}

void CollectionView::deselectItemAtIndexPath(const IndexPath& indexPath, bool) {
    // Only the selected path has any effect; the animated flag is unused.
    if (selected_ != indexPath) return;
    selected_.reset();
    if (auto cell = cellForItemAtIndexPath(indexPath)) cell->setSelected(false);
}

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const {
    return selected_ ? std::vector<IndexPath>{*selected_} : std::vector<IndexPath>{};
}

bool CollectionView::selectByFinger(const IndexPath& ip) {
    auto cell = cellForItemAtIndexPath(ip);
    // Only on-screen items can be chosen by a finger.
    if (!cell || !allowsSelection_) return false;
    auto keep = weak_from_this().lock();
    auto d = collectionDelegate();
    if (d && !d->shouldSelectItemAtIndexPath(*this, ip)) return false;
    // The press shows as a highlight that ends before the selection is applied.
    cell->setHighlighted(true);
    cell->setHighlighted(false);
    selectItemAtIndexPath(ip, false);
    // didSelect comes after the selection is stored, so indexPathsForSelectedItems already
    // contains ip.
    if (d) d->didSelectItemAtIndexPath(*this, ip);
    return true;
}

bool CollectionView::tapItemAtIndexPath(const IndexPath& indexPath) {
    return selectByFinger(indexPath);
}

void CollectionView::tapped(Point location) {
    if (auto ip = indexPathForItemAtPoint(location)) selectByFinger(*ip);
}

// ---- Hooks ----

void CollectionView::layoutSubviews() {
    if (!loaded_)
        reloadData();
    else
        tile();
}

void CollectionView::contentOffsetDidChange() {
    // Scrolling only re-tiles; frames do not depend on the offset.
    tile();
}

void CollectionView::sizeDidChange() {
    ScrollView::sizeDidChange();
    // The frames depend on the width (or height, when scrolling sideways), so the layout is
    // prepared again. A resize made during tiling is not handled here.
    if (!loaded_ || tiling_) return;
    prepareLayout();
    tile();
}

}  // namespace platform
