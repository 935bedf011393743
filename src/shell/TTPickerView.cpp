/*
 * A drop-down menu with one or two table columns: the left column lists top-level entries, and the
 * right lists the entries under the chosen one. Both tables use one Columns object as data source
 * and delegate, and it forwards every call to the picker. The picker asks its mDelegate owner for
 * counts, titles and icons, and reports taps back to it. Parts are built once, from a frame or
 * from awakeFromNib, and layoutSubviews places them only after that. Showing the menu plays a
 * short stretch from the top edge.
 */
#include "shell/TTPickerView.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

using namespace platform;

namespace quorvi {

namespace {

const Color kRowTextColor = Color::rgb255(104, 86, 69);

bool isPresent(const std::optional<std::string>& text) {
    return text && !text->empty();
}

}  // namespace

// Gives the tables one object as both data source and delegate and forwards each call to the
// picker unchanged.
class TTPickerView::Columns : public TableViewDataSource, public TableViewDelegate {
  public:
    explicit Columns(TTPickerView* picker) : picker_(picker) {}

    int numberOfRowsInSection(TableView& tableView, int section) override {
        return picker_->numberOfRowsInSection(tableView, section);
    }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView,
                                                         const IndexPath& indexPath) override {
        return picker_->cellForRowAtIndexPath(tableView, indexPath);
    }
    std::optional<double> heightForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) override {
        return picker_->heightForRowAtIndexPath(tableView, indexPath);
    }
    void didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) override {
        picker_->didSelectRowAtIndexPath(tableView, indexPath);
    }

  private:
    TTPickerView* picker_;  // owns this
};

// Builds no parts; until awakeFromNib runs, layoutSubviews and setLevelCount do nothing.
TTPickerView::TTPickerView() = default;

TTPickerView::TTPickerView(const Rect& frame) : View(frame) {
    setupInitialStateWithFrame(frame);
}

TTPickerView::~TTPickerView() = default;

void TTPickerView::awakeFromNib() {
    setupInitialStateWithFrame(frame());
}

void TTPickerView::setupInitialStateWithFrame(const Rect& frame) {
    if (setUp_) return;  // made with a frame and then woken by a layout: one set of parts
    setUp_ = true;
    const double w = frame.width(), h = frame.height();
    // Starts at two columns and drops to one when the frame is no wider than
    // kSingleColumnMaxWidth; in that case no second table exists.
    _levelCount = 2;

    _backgroundView = std::make_shared<ImageView>(Rect{0, -2, w, h + 2});
    if (auto picture = Image::named("drop_down_n_bg.png"))
        _backgroundView->setImage(picture->stretchableImage(15, 10));
    addSubview(_backgroundView);

    _contentView = std::make_shared<View>(Rect{1, 0, w - 2, h - 3});
    _contentView->setBackgroundColor(Color::clear());

    // The tables start with empty frames; layoutSubviews gives them their places.
    _topLevelTableView = std::make_shared<TableView>(Rect{});
    if (w > kSingleColumnMaxWidth) {
        _secondLevelTableView = std::make_shared<TableView>(Rect{});
    } else {
        _levelCount = 1;
    }

    addSubview(_contentView);
    _contentView->addSubview(_topLevelTableView);
    if (_secondLevelTableView) _contentView->addSubview(_secondLevelTableView);

    auto bottom = std::make_shared<ImageView>(Image::named("tuangou_bottom.png"));
    bottom->setCornerRadius(5);
    bottom->setFrame({frame.origin.x, h - 4, w, 8});
    _contentView->addSubview(bottom);

    columns_ = std::make_shared<Columns>(this);
    // A null second table in one-column mode is skipped.
    for (const auto& column : {_topLevelTableView, _secondLevelTableView}) {
        if (!column) continue;
        column->setDataSource(columns_);
        column->setDelegate(columns_);
        column->setShowsVerticalScrollIndicator(false);
        column->setBackgroundColor(Color::clear());
        column->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    }

    _contentView->setCornerRadius(5);
    _contentView->setClipsToBounds(true);
    setClipsToBounds(true);

    // Scale from the top edge down, where the menu hangs from the filter bar.
    Rect keep = this->frame();
    setAnchorPoint({0, 0});
    setFrame(keep);
}

// Hiding is immediate. Showing starts at a tenth of the height, then runs to 1.05, to 0.95 and to
// full height over 0.15 + 0.1 + 0.1 = 0.35 seconds.
void TTPickerView::setHidden(bool hidden) {
    if (hidden) {
        View::setHidden(true);
        return;
    }
    setTransform(Transform::scale(1, 0.1));
    View::setHidden(false);
    std::weak_ptr<View> weak = weak_from_this();
    View::animate(
        0.15, [this] { setTransform(Transform::scale(1, 1.05)); },
        [weak](bool) {
            // Later steps hold the view weakly and stop if it has been freed in the meantime.
            if (!weak.lock()) return;
            View::animate(
                0.1,
                [weak] {
                    if (auto v = weak.lock()) v->setTransform(Transform::scale(1, 0.95));
                },
                [weak](bool) {
                    if (!weak.lock()) return;
                    View::animate(0.1, [weak] {
                        if (auto v = weak.lock()) v->setTransform(Transform::identity());
                    });
                });
        });
}

void TTPickerView::setShouldShowSecondLevel(bool show) {
    // Ignored in one-column mode; otherwise false hides the second table and true shows it.
    if (_levelCount == 1) return;
    _shouldShowSecondLevel = show;
    if (_secondLevelTableView) _secondLevelTableView->setHidden(!show);
}

void TTPickerView::setSelectedTopIndex(int32_t index) {
    // Negative indexes are ignored. Unlike a tap, this keeps _selectedSecondIndex, and this code
    // does not call the owner.
    if (index < 0) return;
    _selectedTopIndex = index;
    if (_topLevelTableView)
        _topLevelTableView->selectRowAtIndexPath(IndexPath{0, index}, false, TableViewScrollPosition::Middle);
}

void TTPickerView::setSelectedSecondIndex(int32_t index) {
    if (index < 0 || _levelCount == 1 || !_secondLevelTableView) return;
    _selectedSecondIndex = index;
    if (_secondLevelTableView)
        _secondLevelTableView->selectRowAtIndexPath(IndexPath{0, index}, false,
                                                    TableViewScrollPosition::Middle);
}

void TTPickerView::reloadData() {
    if (_topLevelTableView) _topLevelTableView->reloadData();
    if (_secondLevelTableView) _secondLevelTableView->reloadData();
}

void TTPickerView::reloadSecondLevelData() {
    if (_secondLevelTableView) _secondLevelTableView->reloadData();
}

double TTPickerView::leftColumnWidth() const {
    double w = bounds().width();
    // At most 129 points: width 300 gives 129, and width 100 gives 98.
    return w - 2 > 129 ? 129 : w - 2;
}

void TTPickerView::layoutSubviews() {
    if (!setUp_) return;
    const double w = bounds().width(), h = bounds().height();
    const double t = leftColumnWidth();
    _backgroundView->setFrame({0, -7, w, h + 2});
    _contentView->setFrame({0, -5, w, h + 2});
    // Applies the two-column split on every pass, whatever _levelCount is: with width 300, the
    // left table spans x 1 to 130 and the right spans x 130 to 299.
    _topLevelTableView->setFrame({1, 6, t, h - 2});
    if (_secondLevelTableView) _secondLevelTableView->setFrame({130, 6, w - t - 2, h - 2});
}

void TTPickerView::setLevelCount(int32_t count) {
    if (count != 1 && count != 2) {
        QLOG("Illegal level count");
        return;
    }
    // Before setup, or when the count is unchanged, the call does nothing. After setup, one column
    // widens the left table to the full width until the next layoutSubviews pass.
    if (count == _levelCount || !setUp_) return;
    _levelCount = count;
    const double w = bounds().width(), h = bounds().height();
    if (count == 1) {
        _topLevelTableView->setFrame({0, 6, w, h - 12});
        if (_secondLevelTableView) _secondLevelTableView->setHidden(true);
    } else {
        _topLevelTableView->setFrame({1, 6, leftColumnWidth(), h - 12});
        if (_secondLevelTableView) _secondLevelTableView->setHidden(false);
    }
}

int TTPickerView::numberOfRowsInSection(TableView& tableView, int /*section*/) {
    auto owner = mDelegate();
    if (!owner) return 0;
    // The left table always asks the owner. The right table has rows only in two-column mode once
    // a top entry is chosen (index 0 or more), and no owner means no rows in either table.
    if (&tableView == _topLevelTableView.get()) return owner->numberOfRowsInTopLevel(*this);
    if (_levelCount == 2 && _selectedTopIndex >= 0)
        return owner->numberOfRowsByTopLevel(*this, _selectedTopIndex);
    return 0;
}

double TTPickerView::heightForRowAtIndexPath(TableView& /*tableView*/, const IndexPath& /*indexPath*/) {
    return kRowHeight;
}

std::shared_ptr<TableViewCell> TTPickerView::cellForRowAtIndexPath(TableView& tableView,
                                                                   const IndexPath& indexPath) {
    auto owner = mDelegate();
    const bool left = &tableView == _topLevelTableView.get();
    // Two identifiers give three looks: plain covers right-column rows and left rows in one-column
    // mode, and those two differ in alignment and background.
    const bool plain = !left || _levelCount == 1;  // the one-column rows look like right-column rows
    const std::string identifier = plain ? kSecondLevelCellIdentifier : kTopLevelCellIdentifier;

    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    // The look is set only when a cell is made; a reused cell keeps it and gets only new text and,
    // in the left column, a new icon.
    if (!cell) {
        cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, identifier);
        cell->textLabel()->setTextColor(kRowTextColor);
        cell->textLabel()->setFont(Font::systemFont(15));
        if (plain) {
            cell->setSelectionStyle(TableViewCellSelectionStyle::Gray);
            cell->setIndentationLevel(2);
        }
        if (left && plain) {
            cell->textLabel()->setBackgroundColor(Color::clear());
            cell->textLabel()->setTextAlignment(TextAlignment::Center);
        } else if (left) {
            auto background = std::make_shared<ImageView>(Image::named("home_pull_down_menu_item_bg.png"));
            background->setBackgroundColor(Color::clear());
            cell->setBackgroundView(background);
            cell->setSelectedBackgroundView(
                std::make_shared<ImageView>(Image::named("home_pull_down_menu_item_bg_h.png")));
            cell->textLabel()->setBackgroundColor(Color::clear());
        } else {
            cell->setBackgroundView(
                std::make_shared<ImageView>(Image::named("home_pull_down_menu_item_bg_hh.png")));
        }
    }

    std::optional<std::string> title;
    if (left) {
        if (owner) title = owner->titleForTopLevel(*this, indexPath.row);
        if (!plain) {
            // Cleared first so that a reused cell does not show the previous row's icon when this
            // row has none or an empty name.
            cell->imageView()->setImage(nullptr);
            auto icon = owner ? owner->iconNameForTopLevel(*this, indexPath.row) : std::nullopt;
            if (isPresent(icon)) cell->imageView()->setImage(Image::named(*icon));
        }
    } else if (owner) {
        // Right-column rows are addressed by the chosen top entry together with their own row.
        title = owner->titleForIndexPath(*this, TTIndexPath{_selectedTopIndex, indexPath.row});
    }
    // A missing title shows as empty text.
    cell->textLabel()->setText(title.value_or(""));
    return cell;
}

void TTPickerView::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    auto owner = mDelegate();
    if (&tableView == _topLevelTableView.get()) {
        // A new top-level choice starts its second level from the top: the old second-level row
        // belonged to another entry.
        if (indexPath.row != _selectedTopIndex) _selectedSecondIndex = 0;
        _selectedTopIndex = indexPath.row;
        // The second table is not reloaded here; the owner hears the choice, and the right column
        // changes on its next reload.
        if (owner) owner->didSelectTopLevel(*this, indexPath.row);
        return;
    }
    _selectedSecondIndex = indexPath.row;
    // A right-column tap reports both levels, e.g. top 2 and row 5 as {2, 5}.
    if (owner) owner->didSelectLevelsAtIndexPath(*this, TTIndexPath{_selectedTopIndex, indexPath.row});
}

}  // namespace quorvi
