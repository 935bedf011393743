#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

#include "platform/ui/ScrollView.h"

namespace quorvi {

class TKHorizontalTableView;

class TKHorizontalTableViewDataSource {
  public:
    virtual ~TKHorizontalTableViewDataSource() = default;
    virtual size_t numberOfRowsInTableView(TKHorizontalTableView& tableView) = 0;
    // Take a cell from dequeueReusableCell when there is one; the table keeps what is returned.
    virtual std::shared_ptr<platform::View> cellAtIndex(TKHorizontalTableView& tableView, size_t index) = 0;
};

// Widths in points; every question is optional (cells 320, header and footer 0). The delegate
// also hears the scroll view's own calls.
class TKHorizontalTableViewDelegate : public virtual platform::ScrollViewDelegate {
  public:
    virtual std::optional<double> widthForCellAtIndex(TKHorizontalTableView&, size_t) { return std::nullopt; }
    virtual std::optional<double> widthForHeaderInTableView(TKHorizontalTableView&) { return std::nullopt; }
    virtual std::optional<double> widthForFooterInTableView(TKHorizontalTableView&) { return std::nullopt; }
};

// A table whose cells stand side by side in one horizontal row. Only the cells that overlap the
// visible part exist as views (tagged 1000 + index, inside containerView); cells that scroll out
// go to an unordered reuse pool the data source takes them from again.
class TKHorizontalTableView : public platform::ScrollView {
  public:
    static constexpr int kCellTagBase = 1000;
    static constexpr double kDefaultCellWidth = 320;

    TKHorizontalTableView() : TKHorizontalTableView(platform::Rect{}) {}
    explicit TKHorizontalTableView(const platform::Rect& frame);
    ~TKHorizontalTableView() override;

    void initData();

    std::shared_ptr<TKHorizontalTableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<TKHorizontalTableViewDataSource> dataSource) {
        dataSource_ = std::move(dataSource);
    }
    std::shared_ptr<TKHorizontalTableViewDelegate> tableDelegate() const { return delegate_.lock(); }
    // Also the scroll view's delegate.
    void setDelegate(std::weak_ptr<TKHorizontalTableViewDelegate> delegate);

    // Takes up new data: widths asked again, every cell into the pool; cells come back at the
    // next layout pass.
    void reloadData();
    void layoutSubviews() override;
    // Any one cell of the pool, taken out of it; none when the pool is empty.
    std::shared_ptr<platform::View> dequeueReusableCell();
    // The shown cell of that index; none when it is not shown.
    std::shared_ptr<platform::View> cellForIndex(size_t index) const;
    std::vector<std::shared_ptr<platform::View>> visibleCells() const;

    // Added over the cells; the view tree keeps them, the table only points at them.
    void setHeaderView(const std::shared_ptr<platform::View>& view);
    void setFooterView(const std::shared_ptr<platform::View>& view);
    std::shared_ptr<platform::View> headerView() const { return headerView_.lock(); }
    std::shared_ptr<platform::View> footerView() const { return footerView_.lock(); }
    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    size_t numberOfCells() const { return numberOfCells_; }
    const std::vector<double>& widths() const { return widths_; }
    const std::set<size_t>& visibleCellIndexes() const { return visibleCellIndexes_; }
    size_t reusableCellCount() const { return reusableCells_.size(); }

  protected:
    // Loads the table when it gets a parent.
    void didMoveToSuperview() override;
    // Every scroll movement is a layout pass.
    void contentOffsetDidChange() override;

  private:
    void recycle(const std::shared_ptr<platform::View>& cell);

    std::weak_ptr<TKHorizontalTableViewDataSource> dataSource_;
    std::weak_ptr<TKHorizontalTableViewDelegate> delegate_;
    std::shared_ptr<platform::View> containerView_;
    std::unordered_set<std::shared_ptr<platform::View>> reusableCells_;
    std::vector<double> widths_;
    std::set<size_t> visibleCellIndexes_;
    size_t numberOfCells_ = 0;
    std::weak_ptr<platform::View> headerView_;
    std::weak_ptr<platform::View> footerView_;
};

}  // namespace quorvi
