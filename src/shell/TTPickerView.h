#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/IndexPath.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/View.h"
#include "shell/TTPickerViewDelegate.h"

namespace platform {
class ImageView;
class TableView;
class TableViewCell;
}  // namespace platform

namespace quorvi {

// The drop-down menu under a list screen's filter bar: one centred column of plain choices, or
// two columns (top-level entries on the left, the entries below the chosen one on the right).
// It owns no data: the owner answers TTPickerViewDelegate, and hides, reloads, switches the mode
// and highlights rows itself; the picker only records picks and tells the owner.
class TTPickerView : public platform::View, public platform::LayoutOwner {
    PLATFORM_CLASS(TTPickerView)

  public:
    // A picker this wide or narrower has no right column.
    static constexpr double kSingleColumnMaxWidth = 130;
    static constexpr double kRowHeight = 40;
    static constexpr const char* kTopLevelCellIdentifier = "TopLevelCell";
    static constexpr const char* kSecondLevelCellIdentifier = "SecondLevelCell";

    // As a layout makes it: without parts until awakeFromNib.
    TTPickerView();
    // Builds the parts for the frame.
    explicit TTPickerView(const platform::Rect& frame);
    ~TTPickerView() override;

    // Hiding is immediate; showing drops the menu down from its top edge.
    void setHidden(bool hidden) override;

    bool shouldShowSecondLevel() const { return _shouldShowSecondLevel; }
    void setShouldShowSecondLevel(bool show);
    int32_t selectedTopIndex() const { return _selectedTopIndex; }
    // Negative rows are ignored; otherwise highlights the row, scrolled to the middle.
    void setSelectedTopIndex(int32_t index);
    int32_t selectedSecondIndex() const { return _selectedSecondIndex; }
    void setSelectedSecondIndex(int32_t index);
    int32_t levelCount() const { return _levelCount; }
    // 1 or 2; anything else is refused with a console line.
    void setLevelCount(int32_t count);

    std::shared_ptr<TTPickerViewDelegate> mDelegate() const { return _mDelegate.lock(); }
    void setMDelegate(std::weak_ptr<TTPickerViewDelegate> delegate) { _mDelegate = std::move(delegate); }

    const std::shared_ptr<platform::View>& contentView() const { return _contentView; }
    const std::shared_ptr<platform::ImageView>& backgroundView() const { return _backgroundView; }
    const std::shared_ptr<platform::TableView>& topLevelTableView() const { return _topLevelTableView; }
    // None for a one-column picker.
    const std::shared_ptr<platform::TableView>& secondLevelTableView() const { return _secondLevelTableView; }

    void reloadData();
    void reloadSecondLevelData();

    // What the picker answers for its columns.
    int numberOfRowsInSection(platform::TableView& tableView, int section);
    double heightForRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath);
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath);
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath);

    void layoutSubviews() override;
    // A picker from a layout builds its parts for its own frame.
    void awakeFromNib();
    void awakeFromLayout() override { awakeFromNib(); }
    void setupInitialStateWithFrame(const platform::Rect& frame);

  private:
    class Columns;
    friend class Columns;

    double leftColumnWidth() const;

    bool _shouldShowSecondLevel = false;
    std::shared_ptr<platform::View> _contentView;
    std::shared_ptr<platform::ImageView> _backgroundView;
    std::shared_ptr<platform::TableView> _topLevelTableView;
    std::shared_ptr<platform::TableView> _secondLevelTableView;
    std::weak_ptr<TTPickerViewDelegate> _mDelegate;
    int32_t _selectedTopIndex = 0;
    int32_t _selectedSecondIndex = 0;
    int32_t _levelCount = 2;
    // The columns' data source and delegate, answering for the picker; the tables hold it weakly.
    std::shared_ptr<Columns> columns_;
    bool setUp_ = false;
};

}  // namespace quorvi
