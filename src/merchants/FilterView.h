#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/IndexPath.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/View.h"

namespace platform {
class Button;
class TableView;
}  // namespace platform

namespace quorvi {

class FilterView;

class FilterViewDelegate {
  public:
    virtual ~FilterViewDelegate() = default;
    // The row tapped, or -1 for a tap beside the list.
    virtual void selectItemIndex(FilterView& filterView, int index) = 0;
};

// A pick-one list of texts over a dimmed layer. It reports every tap to its delegate and
// never removes itself: the owner tells its filters apart by tag and takes them away.
// Set the texts before the delegate: setting the delegate sizes the list for them.
class FilterView : public platform::View {
  public:
    static constexpr double kRowHeight = 44;
    static constexpr int kMaxVisibleRows = 7;

    explicit FilterView(const platform::Rect& frame);
    std::string className() const override { return "FilterView"; }

    const std::vector<std::string>& array() const { return array_; }
    void setArray(std::vector<std::string> texts) { array_ = std::move(texts); }
    const std::optional<std::string>& currentValue() const { return currentValue_; }
    void setCurrentValue(std::optional<std::string> value) { currentValue_ = std::move(value); }
    const std::optional<platform::IndexPath>& currentIndexPath() const { return currentIndexPath_; }
    std::shared_ptr<FilterViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<FilterViewDelegate> delegate);
    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }

    void cancelFilter(platform::Button& sender);

  private:
    class Rows;
    friend class Rows;

    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<Rows> rows_;
    std::vector<std::string> array_;
    std::optional<std::string> currentValue_;
    std::optional<platform::IndexPath> currentIndexPath_;
    std::weak_ptr<FilterViewDelegate> delegate_;
};

}  // namespace quorvi
