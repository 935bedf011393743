#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/View.h"

namespace platform {
class ImageView;
class Label;
class TableView;
}  // namespace platform

namespace quorvi {

class FiltersView;

// The last choice of the bar: its column and the row of that column's list.
struct FilterViewModel {
    int selectedCatory = 0;
    int selectedRows = 0;
};

class FiltersViewDelegate {
  public:
    virtual ~FiltersViewDelegate() = default;
    virtual void filtersViewDidMenuAction(FiltersView& view) = 0;
    virtual void filtersViewDidSelectCell(FiltersView& view) = 0;
};

// The three filter columns over the booking's service list (category, position, price band).
// A tap on a column drops down its rows over a dimming mask; a row choice titles the column and
// closes the bar. The rows are the owner's current lists, read when the drop-down reloads. The
// drop-down, the bar's height and the column's arrow move together, in kMotionDuration.
class FiltersView : public platform::View,
                    public platform::TableViewDataSource,
                    public platform::TableViewDelegate {
  public:
    static constexpr int kColumns = 3;
    static constexpr double kBarHeight = 40;
    static constexpr double kRowHeight = 30;
    static constexpr int kShownRows = 5;
    static constexpr double kMaxTitleWidth = 90;
    static constexpr double kColumnWidth = 106;
    static constexpr double kMotionDuration = 0.2;

    static std::shared_ptr<FiltersView> initWithOrigin(platform::Point origin, double height);
    std::string className() const override { return "FiltersView"; }

    // The owner's row titles of a column, read on each reload of the drop-down and, for their
    // count, when the column opens.
    std::function<std::vector<std::string>(int column)> contentArray;
    FilterViewModel selectedInfo;
    std::weak_ptr<FiltersViewDelegate> delegate;
    std::shared_ptr<platform::TableView> tableView;
    int menuTag = 0;

    void openColumn(int column);
    void closeMenu();
    void chooseRow(int row);
    // Reads the open column's rows afresh and redraws the drop-down.
    void reloadRows();
    void setMenuText();
    int selectIndex() const { return selectIndex_; }
    const std::shared_ptr<platform::Label>& titleOf(int column) const { return labelsArray_[column]; }
    const std::shared_ptr<platform::ImageView>& arrowOf(int column) const { return trisArray_[column]; }
    const std::shared_ptr<platform::View>& maskView() const { return maskView_; }

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView&, const platform::IndexPath&) override {
        return kRowHeight;
    }
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

  private:
    std::shared_ptr<FiltersView> self() { return std::static_pointer_cast<FiltersView>(shared_from_this()); }
    explicit FiltersView(const platform::Rect& frame);
    void build();
    void setTitle(int column, const std::string& text, bool cut);
    void layoutDropDown();
    static double dropDownHeight(size_t rows);

    std::array<std::shared_ptr<platform::Label>, kColumns> labelsArray_;
    std::array<std::shared_ptr<platform::ImageView>, kColumns> trisArray_;
    std::shared_ptr<platform::View> maskView_;
    // The rows the drop-down shows: the open column's list as it was at the last reload.
    std::vector<std::string> shownRows_;
    int selectIndex_ = -1;
};

}  // namespace quorvi
