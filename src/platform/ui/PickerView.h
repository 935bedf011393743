#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"
#include "platform/ui/View.h"

namespace platform {

// Spinning wheels of rows. Row counts are read from the data source the first time they are
// needed and again on reload; selections are kept within the rows there are.
class PickerView : public View {
  public:
    static constexpr double kDefaultHeight = 216;
    static constexpr double kDefaultRowHeight = 32;

    PickerView();
    explicit PickerView(const Rect& frame);

    std::shared_ptr<PickerViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<PickerViewDataSource> dataSource);
    std::shared_ptr<PickerViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<PickerViewDelegate> delegate) { delegate_ = std::move(delegate); }
    bool showsSelectionIndicator() const { return showsSelectionIndicator_; }
    void setShowsSelectionIndicator(bool on) { showsSelectionIndicator_ = on; }

    int numberOfComponents();
    int numberOfRowsInComponent(int component);
    void reloadAllComponents();
    void reloadComponent(int component);

    // From code: the delegate is not told. Rows outside the component are ignored.
    void selectRow(int row, int component, bool animated = false);
    // -1 when the component has no rows (or does not exist).
    int selectedRowInComponent(int component);
    // The user turns a wheel to the row: selects it and tells the delegate.
    bool pickRow(int row, int component);
    // The delegate's title for a row (empty when it has none).
    std::string titleForRow(int row, int component);
    double rowHeightForComponent(int component);

    Size sizeThatFits(Size size) const override;

  private:
    void loadIfNeeded();
    void loadComponent(int component);

    std::weak_ptr<PickerViewDataSource> dataSource_;
    std::weak_ptr<PickerViewDelegate> delegate_;
    bool showsSelectionIndicator_ = false;
    bool loaded_ = false;
    std::vector<int> rows_;
    std::vector<int> selected_;
};

}  // namespace platform
