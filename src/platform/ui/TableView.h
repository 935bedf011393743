#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/ReuseQueue.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

namespace platform {

class Button;

enum class TableViewStyle { Plain, Grouped };
enum class TableViewCellSeparatorStyle { None, SingleLine, SingleLineEtched };
enum class TableViewScrollPosition { None, Top, Middle, Bottom };
enum class TableViewRowAnimation { Fade, Right, Left, Top, Bottom, None, Middle, Automatic };

// Rows in sections, laid out top to bottom: the table header view, then per section its header,
// rows and footer, then the table footer view. The content size follows the heights.
//
// Only rows that intersect the bounds have cells: the data source is asked for a cell when its
// row comes on screen, and a cell whose row leaves goes to the reuse queue of its identifier,
// where dequeueReusableCellWithIdentifier finds it. Section headers and footers come and go the
// same way (they are not reused); in the plain style a header stays at the top while its section
// scrolls under it.
//
// Counts and heights are read on reloadData (and on first use); the table does not notice
// changes of its data by itself.
class TableView : public ScrollView {
  public:
    static constexpr double kDefaultRowHeight = 44;
    // The system's title of the delete-confirmation button, in the phone's language.
    static constexpr const char* kDeleteConfirmationTitle = "删除";

    explicit TableView(const Rect& frame = {}, TableViewStyle style = TableViewStyle::Plain);
    ~TableView() override;

    TableViewStyle style() const { return style_; }

    std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<TableViewDataSource> dataSource);
    // The scroll delegate, as a table delegate (none when it is not one).
    std::shared_ptr<TableViewDelegate> tableDelegate() const;
    void setDelegate(std::weak_ptr<TableViewDelegate> delegate);

    // Used when the delegate answers no height. Section header and footer heights apply to
    // sections with a title in the plain style and to every section in the grouped style.
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    double sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(double height);
    double sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(double height);

    TableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(TableViewCellSeparatorStyle style) { separatorStyle_ = style; }
    const Color& separatorColor() const { return separatorColor_; }
    void setSeparatorColor(const Color& color) { separatorColor_ = color; }

    // Above the first section and below the last, as wide as the table, as high as their frames.
    const std::shared_ptr<View>& tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<View> view);
    const std::shared_ptr<View>& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<View> view);

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool on) { allowsSelection_ = on; }
    bool allowsSelectionDuringEditing() const { return allowsSelectionDuringEditing_; }
    void setAllowsSelectionDuringEditing(bool on) { allowsSelectionDuringEditing_ = on; }
    bool isEditing() const { return editing_; }
    void setEditing(bool editing, bool animated = false);

    // Reads counts, heights and titles again and asks for every visible cell anew (the old ones
    // go to the reuse queue first). Clears the selection; keeps the offset.
    void reloadData();
    // Asks again for those rows' cells (and every row's height).
    void reloadRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths,
                                TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
    // After the data source changed its rows: the other rows keep their cells and the selection
    // follows its row. When the counts do not add up, logs and reloads everything.
    void insertRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths,
                                TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
    void deleteRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths,
                                TableViewRowAnimation animation = TableViewRowAnimation::Automatic);

    int numberOfSections();
    int numberOfRowsInSection(int section);
    // In content coordinates; the zero rect for a row or section that does not exist.
    Rect rectForRowAtIndexPath(const IndexPath& indexPath);
    Rect rectForHeaderInSection(int section);
    Rect rectForFooterInSection(int section);
    Rect rectForSection(int section);
    std::optional<IndexPath> indexPathForRowAtPoint(Point point);
    std::vector<IndexPath> indexPathsForRowsInRect(const Rect& rect);

    // On-screen rows only: none for a row whose cell is not on screen.
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(const IndexPath& indexPath);
    std::optional<IndexPath> indexPathForCell(const View* cell) const;
    std::optional<IndexPath> indexPathForCell(const std::shared_ptr<View>& cell) const {
        return indexPathForCell(cell.get());
    }
    // In index path order.
    std::vector<std::shared_ptr<TableViewCell>> visibleCells();
    std::vector<IndexPath> indexPathsForVisibleRows();
    std::shared_ptr<View> headerViewForSection(int section);
    std::shared_ptr<View> footerViewForSection(int section);

    // A queued cell of that identifier (after prepareForReuse), or none.
    std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);
    size_t queuedCellCount() const { return reuseQueue_.size(); }
    size_t queuedCellCount(const std::string& identifier) const { return reuseQueue_.size(identifier); }

    // From code: nobody is told. A row that does not exist is ignored.
    void selectRowAtIndexPath(std::optional<IndexPath> indexPath, bool animated,
                              TableViewScrollPosition position = TableViewScrollPosition::None);
    void deselectRowAtIndexPath(const IndexPath& indexPath, bool animated);
    std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }
    // The offset is kept within the content.
    void scrollToRowAtIndexPath(const IndexPath& indexPath, TableViewScrollPosition position, bool animated);

    const std::vector<std::string>& sectionIndexTitles();

    // Driver: a finger taps the on-screen row: highlight, select, tell the delegate. False when
    // the row is not on screen or may not be selected.
    bool tapRowAtIndexPath(const IndexPath& indexPath);
    // Driver: a finger on the section index: the data source names the section, which scrolls
    // to the top. False for an index outside the titles.
    bool tapSectionIndexTitle(int index);
    // Driver: a finger swipes across the on-screen row: shows the delete-confirmation button on
    // its cell when the data source lets the row be edited. A tap on that button commits the
    // delete; scrolling or a tap elsewhere takes it away.
    bool swipeToDeleteRowAtIndexPath(const IndexPath& indexPath);
    std::shared_ptr<Button> deleteConfirmationButton() const { return deleteButton_; }
    std::optional<IndexPath> deleteConfirmationIndexPath() const;
    void hideDeleteConfirmation();

    void layoutSubviews() override;

  protected:
    void tapped(Point location) override;
    void contentOffsetDidChange() override;
    void sizeDidChange() override;

  private:
    struct Section {
        double headerY = 0;
        double headerHeight = 0;
        std::optional<std::string> headerTitle;
        // rowTops[i] is where row i starts; rowTops.back() where the rows end.
        std::vector<double> rowTops;
        double footerHeight = 0;
        std::optional<std::string> footerTitle;
        int rows() const { return static_cast<int>(rowTops.size()) - 1; }
        double footerY() const { return rowTops.back(); }
        double end() const { return rowTops.back() + footerHeight; }
    };

    void loadIfNeeded();
    bool valid(const IndexPath& indexPath) const;
    // Counts, heights and titles; the cells stay.
    void computeGeometry();
    void recycleAll();
    void recycle(const std::shared_ptr<TableViewCell>& cell);
    void tile();
    void tileOnce();
    void tileSupplementary(bool header);
    std::shared_ptr<TableViewCell> makeCell(const IndexPath& indexPath);
    std::shared_ptr<View> makeTitleView(const std::string& title, bool header) const;
    Rect floatingHeaderRect(int section) const;
    void applyRowChanges(const std::vector<IndexPath>& indexPaths, bool insert);
    bool selectByFinger(const IndexPath& indexPath);
    void commitDelete(const View* cell);
    double scrollTarget(const Rect& rect, TableViewScrollPosition position) const;

    TableViewStyle style_;
    std::weak_ptr<TableViewDataSource> dataSource_;
    double rowHeight_ = kDefaultRowHeight;
    double sectionHeaderHeight_;
    double sectionFooterHeight_;
    TableViewCellSeparatorStyle separatorStyle_ = TableViewCellSeparatorStyle::SingleLine;
    Color separatorColor_ = Color::gray(0.88);
    std::shared_ptr<View> tableHeaderView_;
    std::shared_ptr<View> tableFooterView_;
    bool allowsSelection_ = true;
    bool allowsSelectionDuringEditing_ = false;
    bool editing_ = false;

    bool loaded_ = false;
    std::vector<Section> sections_;
    std::vector<std::string> sectionIndexTitles_;
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
    std::map<int, std::shared_ptr<View>> headerViews_;
    std::map<int, std::shared_ptr<View>> footerViews_;
    ReuseQueue<TableViewCell> reuseQueue_;
    size_t mostVisible_ = 0;
    std::optional<IndexPath> selected_;
    std::shared_ptr<Button> deleteButton_;
    std::weak_ptr<TableViewCell> deleteCell_;

    // Re-entrant calls from the data source while cells are being made.
    bool tiling_ = false;
    bool retile_ = false;
    bool reloadRequested_ = false;
    bool reloading_ = false;
};

}  // namespace platform
