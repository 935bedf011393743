/*
 * Draws a three-column filter bar that can drop down a list of rows for one column. build lays out
 * a hidden dimming mask, the bar's background and, for each column, a button holding a title label
 * and an arrow. openColumn grows the view to full screen, shows the mask, turns the arrow, drops
 * the table to at most five rows and tells the delegate, which is expected to call reloadRows.
 * reloadRows copies the owner's rows into shownRows_, which the table's data source methods read.
 * chooseRow records the choice, retitles the column, closes the menu and reports the choice.
 */
#include "salon/FiltersView.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMeasure.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr double kFiltersScreenWidth = 320;
constexpr double kFiltersScreenHeight = 568;
constexpr double kFiltersArrowWidth = 11;
constexpr double kFiltersArrowGap = 5;
const char* const kFiltersStartTitles[] = {"全部项目", "全部职位", "不限价格"};

}  // namespace

FiltersView::FiltersView(const Rect& frame) : View(frame) {}

std::shared_ptr<FiltersView> FiltersView::initWithOrigin(Point origin, double height) {
    // The constructor is private, so this uses new. build runs only after the view is owned by a
    // shared_ptr because it needs self(), which calls shared_from_this.
    std::shared_ptr<FiltersView> bar(new FiltersView(Rect{origin.x, origin.y, kFiltersScreenWidth, height}));
    bar->build();
    return bar;
}

void FiltersView::build() {
    // The mask is screen-sized, but until a column opens the view is only as tall as the bar, and
    // the mask stays hidden.
    maskView_ = std::make_shared<View>(Rect{0, 0, kFiltersScreenWidth, kFiltersScreenHeight});
    maskView_->setBackgroundColor(Color::white(0.3, 0.5));
    maskView_->setHidden(true);
    std::weak_ptr<FiltersView> weak = self();
    // The tap handler holds only a weak reference, so the recognizer does not keep the bar alive.
    maskView_->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(weak, [weak](GestureRecognizer&) {
        if (auto self = weak.lock()) self->closeMenu();
    }));
    addSubview(maskView_);
    auto background = std::make_shared<ImageView>(Rect{0, 0, kFiltersScreenWidth, kBarHeight});
    background->setImage(Image::named("top_tab_bg.png")->stretchableImage(15, 10));
    addSubview(background);
    for (int column = 0; column < kColumns; ++column) {
        auto button = std::make_shared<Button>(Rect{kColumnWidth * column, 0, kColumnWidth, kBarHeight});
        button->setTag(2000 + column);
        button->addTarget(
            weak,
            [weak, column](Control&) {
                if (auto self = weak.lock()) self->openColumn(column);
            },
            ControlEvents::TouchUpInside);
        // The label starts zero wide; setTitle sizes it and places it.
        auto label = std::make_shared<Label>(Rect{0, 0, 0, kBarHeight});
        label->setTag(2010 + column);
        label->setFont(Font::systemFont(15));
        label->setTextColor(Color::gray(129.0 / 255));
        button->addSubview(label);
        auto arrow = std::make_shared<ImageView>(Rect{0, 15, kFiltersArrowWidth, 8});
        arrow->setImage(Image::named("top_tab_down_arrow"));
        arrow->setTag(2020 + column);
        button->addSubview(arrow);
        // Only the middle column gets one-point dividers, at x = 0 and x = 105, so one pair of
        // lines separates all three columns.
        if (column == 1) {
            for (double x : {0.0, kColumnWidth - 1}) {
                auto line = std::make_shared<View>(Rect{x, 5, 1, 30});
                line->setBackgroundColor(Color::white(0.7, 0.6));
                line->setUserInteractionEnabled(false);
                button->addSubview(line);
            }
        }
        addSubview(button);
        labelsArray_[column] = label;
        trisArray_[column] = arrow;
        // The starting titles are not cut, so they keep their measured width.
        setTitle(column, kFiltersStartTitles[column], false);
    }
}

void FiltersView::setTitle(int column, const std::string& text, bool cut) {
    auto& label = labelsArray_[column];
    label->setText(text);
    // The text is measured and rounded up. A cut title is capped at 90 points.
    double width = std::ceil(TextMeasure::lineWidth(text, label->font()));
    if (cut) width = std::min(width, kMaxTitleWidth);
    // The title, the 5-point gap and the 11-point arrow are centred as one block. A 60-point title
    // gives x = (106 − 76) / 2 = 15 and puts the arrow at 80. A title capped at 90 gives x = 0 and
    // puts the arrow at 95.
    const double x = (kColumnWidth - (width + kFiltersArrowWidth + kFiltersArrowGap)) / 2;
    label->setFrame(Rect{x, 0, width, kBarHeight});
    Rect arrow = trisArray_[column]->frame();
    arrow.origin.x = x + width + kFiltersArrowGap;
    trisArray_[column]->setFrame(arrow);
}

void FiltersView::openColumn(int column) {
    // Columns outside 0..2 are ignored.
    if (column < 0 || column >= kColumns) return;
    // When another column was open, its arrow turns back before the new column takes over.
    if (selectIndex_ != -1 && selectIndex_ != column) {
        auto other = trisArray_[selectIndex_];
        View::animate(kMotionDuration, [other] { other->setTransform(Transform::identity()); });
        selectIndex_ = -1;
    }
    selectIndex_ = column;
    maskView_->setHidden(false);
    if (!tableView) {
        tableView = std::make_shared<TableView>(Rect{0, kBarHeight, kFiltersScreenWidth, 0});
        tableView->setDataSource(std::static_pointer_cast<TableViewDataSource>(self()));
        tableView->setDelegate(std::static_pointer_cast<TableViewDelegate>(self()));
        addSubview(tableView);
    }
    // Drops down from nothing, also when the column was open already.
    tableView->setFrame(Rect{0, kBarHeight, kFiltersScreenWidth, 0});
    // The height comes from the owner's current row count, not from shownRows_: 7 rows give min(7,
    // 5) × 30 = 150, and no contentArray gives 0.
    const double height = dropDownHeight(contentArray ? contentArray(column).size() : 0);
    View::animate(kMotionDuration, [this, column, height] {
        trisArray_[column]->setTransform(Transform::rotate(M_PI));
        tableView->setFrame(Rect{0, kBarHeight, kFiltersScreenWidth, height});
        // The view itself grows to the whole screen, so the mask and the drop-down below the bar
        // receive touches.
        setFrame(Rect{0, 0, kFiltersScreenWidth, kFiltersScreenHeight});
    });
    menuTag = column;
    // The owner reloads the rows here; the same count leaves the drop-down on its way.
    if (auto listener = delegate.lock()) listener->filtersViewDidMenuAction(*this);
}

double FiltersView::dropDownHeight(size_t rows) {
    return static_cast<double>(std::min(rows, static_cast<size_t>(kShownRows))) * kRowHeight;
}

void FiltersView::layoutDropDown() {
    if (!tableView) return;
    // A closed bar keeps a zero-height table. An open one sizes the table to the rows it last
    // read.
    const double height = selectIndex_ == -1 ? 0 : dropDownHeight(shownRows_.size());
    tableView->setFrame(Rect{0, kBarHeight, kFiltersScreenWidth, height});
}

void FiltersView::reloadRows() {
    // With no contentArray or no open column, the drop-down shows no rows.
    shownRows_ = contentArray && selectIndex_ >= 0 ? contentArray(selectIndex_) : std::vector<std::string>{};
    if (tableView) tableView->reloadData();
    layoutDropDown();
}

void FiltersView::closeMenu() {
    maskView_->setHidden(true);
    // The open column's arrow is taken now, because selectIndex_ is cleared before the animation
    // can use it.
    std::shared_ptr<ImageView> arrow = selectIndex_ >= 0 ? trisArray_[selectIndex_] : nullptr;
    View::animate(kMotionDuration, [this, arrow] {
        if (tableView) tableView->setFrame(Rect{0, kBarHeight, kFiltersScreenWidth, 0});
        setFrame(Rect{0, 0, kFiltersScreenWidth, kBarHeight});
        if (arrow) arrow->setTransform(Transform::identity());
    });
    selectIndex_ = -1;
}

void FiltersView::chooseRow(int row) {
    // A choice counts only while a column is open and the row is one that is shown.
    if (selectIndex_ < 0 || row < 0 || row >= static_cast<int>(shownRows_.size())) return;
    const int column = selectIndex_;
    // The column is copied first, because closeMenu resets selectIndex_ to −1.
    selectedInfo = FilterViewModel{.selectedCatory = column, .selectedRows = row};
    maskView_->setHidden(true);
    // A chosen title is cut at 90 points, so that a long row name fits its 106-point column.
    setTitle(column, shownRows_[row], true);
    closeMenu();
    if (auto listener = delegate.lock()) listener->filtersViewDidSelectCell(*this);
}

void FiltersView::setMenuText() {
    // Puts the third column back to its starting title. The title is cut, unlike at build time.
    setTitle(2, kFiltersStartTitles[2], true);
}

int FiltersView::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(shownRows_.size());
}

std::shared_ptr<TableViewCell> FiltersView::cellForRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    auto cell = table.dequeueReusableCellWithIdentifier("FilterViewID");
    if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "FilterViewID");
    cell->setBackgroundColor(Color::white());
    cell->textLabel()->setFont(Font::systemFont(14));
    // A row past shownRows_ gets an empty title instead of an out-of-range read.
    const bool inList = indexPath.row >= 0 && indexPath.row < static_cast<int>(shownRows_.size());
    cell->textLabel()->setText(inList ? shownRows_[indexPath.row] : "");
    return cell;
}

void FiltersView::didSelectRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // A tapped row follows the same path as a chooseRow call by the owner.
    chooseRow(indexPath.row);
}

}  // namespace quorvi
