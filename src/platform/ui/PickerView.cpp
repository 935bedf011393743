/*
 * Caches the component count and each component's row count from the data source, with one
 * selected row per component. Loading is lazy: setDataSource marks the cache stale, and the next
 * count query or reloadComponent loads everything. Row-level calls go through
 * numberOfRowsInComponent, which loads first and reads 0 for a bad component. Titles and row
 * heights are asked of the delegate on every call.
 */
#include "platform/ui/PickerView.h"

#include <algorithm>

namespace platform {

PickerView::PickerView() : PickerView(Rect{0, 0, 320, kDefaultHeight}) {}

PickerView::PickerView(const Rect& frame) : View(frame) {}

void PickerView::setDataSource(std::weak_ptr<PickerViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    // Once loaded_ is cleared, the next query asks the new source instead of returning the old
    // counts.
    loaded_ = false;
}

void PickerView::loadIfNeeded() {
    if (!loaded_) reloadAllComponents();
}

void PickerView::reloadAllComponents() {
    loaded_ = true;
    // Holds the picker while data source calls run, in case one of them drops the last owner.
    auto keep = weak_from_this().lock();
    auto ds = dataSource();
    int components = ds ? std::max(0, ds->numberOfComponentsInPickerView(*this)) : 0;
    // Row counts are rebuilt, but selections are only resized. Existing components keep their row,
    // which loadComponent then clamps; new components start at row 0.
    rows_.assign(static_cast<size_t>(components), 0);
    selected_.resize(static_cast<size_t>(components), 0);
    for (int c = 0; c < components; ++c) loadComponent(c);
}

void PickerView::reloadComponent(int component) {
    // Before the first load the vectors are empty, so one component cannot be loaded on its own.
    if (!loaded_) return reloadAllComponents();
    if (component < 0 || component >= static_cast<int>(rows_.size())) return;
    loadComponent(component);
}

void PickerView::loadComponent(int c) {
    auto ds = dataSource();
    rows_[c] = ds ? std::max(0, ds->numberOfRowsInComponent(*this, c)) : 0;
    // The wheel stays where it was unless the rows ran out under it.
    selected_[c] = rows_[c] == 0 ? 0 : std::clamp(selected_[c], 0, rows_[c] - 1);
}

int PickerView::numberOfComponents() {
    loadIfNeeded();
    return static_cast<int>(rows_.size());
}

int PickerView::numberOfRowsInComponent(int component) {
    loadIfNeeded();
    return component >= 0 && component < static_cast<int>(rows_.size()) ? rows_[component] : 0;
}

void PickerView::selectRow(int row, int component, bool) {
    // An invalid component reads 0 rows, so this returns before selected_ is indexed.
    if (row < 0 || row >= numberOfRowsInComponent(component)) return;
    selected_[component] = row;
}

int PickerView::selectedRowInComponent(int component) {
    if (numberOfRowsInComponent(component) == 0) return -1;
    return selected_[component];
}

bool PickerView::pickRow(int row, int component) {
    if (row < 0 || row >= numberOfRowsInComponent(component)) return false;
    selected_[component] = row;
    auto keep = weak_from_this().lock();
    if (auto d = delegate()) d->didSelectRow(*this, row, component);
    return true;
}

std::string PickerView::titleForRow(int row, int component) {
    if (row < 0 || row >= numberOfRowsInComponent(component)) return {};
    auto d = delegate();
    return d ? d->titleForRow(*this, row, component) : std::string();
}

double PickerView::rowHeightForComponent(int component) {
    auto d = delegate();
    double h = d ? d->rowHeightForComponent(*this, component) : 0;
    // A missing delegate or a height of 0 or less falls back to 32.
    return h > 0 ? h : kDefaultRowHeight;
}

Size PickerView::sizeThatFits(Size size) const {
    // A width of 0 or less becomes 320; the height is always 216.
    return {size.width > 0 ? size.width : 320, kDefaultHeight};
}

}  // namespace platform
