/*
 * A pick-one list drawn over a dimmed full-size layer, reporting each tap to the filter's
 * delegate. The inner Rows object answers the table as both data source and delegate, reading the
 * filter's texts and current value through a reference to it. A full-size button underneath the
 * list catches taps beside it and reports them as index -1. The texts must be set before
 * setDelegate, because only that call sizes and reloads the list.
 */
#include "merchants/FilterView.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

using namespace platform;

namespace quorvi {

// The list's data source and delegate, answering for the filter; the table holds it weakly.
class FilterView::Rows : public TableViewDataSource, public TableViewDelegate {
  public:
    explicit Rows(FilterView& owner) : owner_(owner) {}

    // One row per text; the list has a single section.
    int numberOfRowsInSection(TableView&, int) override { return static_cast<int>(owner_.array_.size()); }

    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView,
                                                         const IndexPath& indexPath) override {
        auto cell = tableView.dequeueReusableCellWithIdentifier("Cell");
        if (!cell) {
            cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "Cell");
            cell->contentView()->setBackgroundColor(Color::rgb255(247, 247, 247));
            cell->setBackgroundView(nullptr);
        }
        const auto row = static_cast<size_t>(indexPath.row);
        // A row past the end of the texts shows an empty string.
        const std::string text = row < owner_.array_.size() ? owner_.array_[row] : "";
        cell->textLabel()->setText(text);
        // Each drawn row equal to the current value gets the checkmark and is remembered as
        // currentIndexPath_; with duplicate texts every match is checked and the last one drawn is
        // remembered.
        if (owner_.currentValue_ && *owner_.currentValue_ == text) {
            owner_.currentIndexPath_ = indexPath;
            cell->setAccessoryType(TableViewCellAccessoryType::Checkmark);
        } else {
            cell->setAccessoryType(TableViewCellAccessoryType::None);
        }
        return cell;
    }

    void didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) override {
        // The highlight is cleared at once; the filter stays on screen until its owner removes it.
        tableView.deselectRowAtIndexPath(indexPath, true);
        if (auto delegate = owner_.delegate()) delegate->selectItemIndex(owner_, indexPath.row);
    }

  private:
    FilterView& owner_;
};

// The cancel button covers the whole bounds and is added before the table, so the table sits on
// top and only taps outside it reach the button.
FilterView::FilterView(const Rect& frame) : View(frame) {
    setBackgroundColor(Color::rgba(0, 0, 0, 0.5));

    auto cancel = std::make_shared<Button>(bounds());
    cancel->setAccessibilityLabel("取消筛选");
    cancel->addAction([this](Control& sender) { cancelFilter(static_cast<Button&>(sender)); },
                      ControlEvents::TouchUpInside);
    addSubview(cancel);

    // rows_ is the only strong holder of the data source, so the table's weak link stays valid for
    // the filter's lifetime.
    rows_ = std::make_shared<Rows>(*this);
    tableView_ = std::make_shared<TableView>(Rect{80, 0, 160, 480}, TableViewStyle::Plain);
    tableView_->setBackgroundColor(Color::clear());
    tableView_->setBounces(false);
    tableView_->setOpaque(false);
    tableView_->setCornerRadius(8);
    tableView_->setBorderWidth(1);
    tableView_->setBorderColor(Color::rgb255(100, 99, 95));
    tableView_->setDataSource(rows_);
    tableView_->setDelegate(rows_);
    addSubview(tableView_);
}

void FilterView::setDelegate(std::weak_ptr<FilterViewDelegate> delegate) {
    delegate_ = std::move(delegate);
    // At most seven rows are visible; more scroll. Ten texts give 7 × 44 = 308 points, and on a
    // 568-point-high filter y = trunc((568 - 308) / 2 - 10) = 120.
    const int rows = std::min(static_cast<int>(array_.size()), kMaxVisibleRows);
    const double height = rows * kRowHeight;
    const double y = std::trunc((bounds().height() - height) / 2 - 10);
    tableView_->setFrame(Rect{80, y, 160, height});
    tableView_->reloadData();
}

void FilterView::cancelFilter(Button&) {
    // -1 tells the delegate that no row was chosen.
    if (auto delegate = this->delegate()) delegate->selectItemIndex(*this, -1);
}

}  // namespace quorvi
