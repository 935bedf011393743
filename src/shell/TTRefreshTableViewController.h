#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/RefreshHeaderViewDelegate.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/PageLoader.h"

namespace platform {
class RefreshHeaderView;
class ScrollView;
class TableView;
class TableViewCell;
}  // namespace platform

namespace quorvi {

class MoreButton;

// The base of the paged lists: one table with one section of rows, pull-to-refresh for page 1,
// and, while the server says more pages exist, a load-more row whose button (or a drag at least
// kLoadMoreDragDistance points past the end) loads the next page.
//
// A list implements loadDataForPage and its cells, returning moreCell() for the row at index
// dataArray().size(). Its loader sends page p through loadPage, the one page step (PageLoader):
//   accepted: page 1 replaces dataArray, later pages append; _hasMore takes "hasmore";
//             _pageIndex becomes p; then doneLoadingData();
//   refused or failed: only doneLoadingData(), so rows, _pageIndex and _hasMore stay and the
//             next "more" asks page p again;
//   outdated by a newer page-1 request: nothing.
// "More" is ignored while a page loads.
//
// The table comes from the screen's layout, bound to the outlet "tableView"; the screen becomes
// its data source and delegate in viewDidLoad.
class TTRefreshTableViewController : public BaseViewController,
                                     public platform::TableViewDataSource,
                                     public platform::TableViewDelegate,
                                     public platform::RefreshHeaderViewDelegate {
    PLATFORM_CLASS(TTRefreshTableViewController)

  public:
    static constexpr double kLoadMoreDragDistance = 65;
    static constexpr const char* kMoreCellIdentifier = "MoreCell";

    using BaseViewController::BaseViewController;
    ~TTRefreshTableViewController() override;

    // The "tableView" outlet.
    static void bindings(platform::LayoutBindings& b);

    // Lists load the page here; the base only logs.
    virtual void loadDataForPage(int32_t page);

    void viewDidLoad() override;
    void didReceiveMemoryWarning() override;

    // The rows of dataArray, plus the load-more row while _hasMore.
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    // None: lists give their own cells.
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    // Made on first use, then kept; never taken from the table's reuse queue.
    std::shared_ptr<platform::TableViewCell> moreCell();

    // Page 1.
    virtual void reloadTableViewDataSource();
    // Page _pageIndex + 1, when _hasMore and no page is loading.
    void loadMore();
    // Ends every load: the header and the more button come to rest and the table reloads.
    virtual void doneLoadingData();

    float tableViewHeight();
    // How far the visible bottom is from the end of the content; negative past the end.
    virtual float endOfTableView(platform::ScrollView& scrollView);

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;

    // The drag-to-more rule, for lists beside this base too: a drag that ends with the visible
    // bottom of `list` at least kLoadMoreDragDistance points past the end of its content (or of its
    // frame, when the content is shorter) asks for the next page.
    static bool dragEndsPastMore(const platform::ScrollView& list);

    void refreshHeaderDidTriggerRefresh(platform::RefreshHeaderView& view) override;
    bool refreshHeaderDataSourceIsLoading(platform::RefreshHeaderView& view) override;
    // The current date and time.
    std::optional<double> refreshHeaderDataSourceLastUpdated(platform::RefreshHeaderView& view) override;

    const std::shared_ptr<platform::TableView>& tableView() const { return _tableView; }
    void setTableView(std::shared_ptr<platform::TableView> tableView) { _tableView = std::move(tableView); }

    // The rows shown, each a record held by std::shared_ptr (lists decide the type).
    std::vector<std::any>& dataArray() { return _dataArray; }
    const std::vector<std::any>& dataArray() const { return _dataArray; }
    void setDataArray(std::vector<std::any> rows) { _dataArray = std::move(rows); }
    template <class T>
    void setRows(const std::vector<std::shared_ptr<T>>& rows) {
        _dataArray.assign(rows.begin(), rows.end());
    }
    template <class T>
    void appendRows(const std::vector<std::shared_ptr<T>>& rows) {
        _dataArray.insert(_dataArray.end(), rows.begin(), rows.end());
    }
    // The row as that record type; none when out of range or of another type.
    template <class T>
    std::shared_ptr<T> rowAtIndex(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= _dataArray.size()) return nullptr;
        auto* row = std::any_cast<std::shared_ptr<T>>(&_dataArray[static_cast<size_t>(index)]);
        return row ? *row : nullptr;
    }

    bool isLoading() const { return _loading; }
    int32_t pageIndex() const { return _pageIndex; }
    int32_t pageSize() const { return _pageSize; }
    bool hasMore() const { return _hasMore; }
    const std::shared_ptr<platform::RefreshHeaderView>& refreshHeaderView() const {
        return _refreshHeaderView;
    }
    const std::shared_ptr<MoreButton>& moreButton() const { return _moreButton; }

  protected:
    // The rule on this list's table, while no page loads.
    bool dragAsksForMore(platform::ScrollView& scrollView);

    // The page step: `rows` reads the records of an accepted answer; page 1 replaces the rows,
    // later pages append; the load ends with doneLoadingData().
    template <class T>
    void loadPage(const std::string& action, const platform::Json& parameters, int32_t page,
                  std::function<std::vector<std::shared_ptr<T>>(const platform::Json&)> rows,
                  const PageLoader::Style& style = {}) {
        auto self = sharedAs<TTRefreshTableViewController>();
        loadPage(action, parameters, page, style,
                 [self, rows = std::move(rows)](const platform::Json& answer, int32_t page) {
                     if (page <= 1) {
                         self->setRows(rows(answer));
                     } else {
                         self->appendRows(rows(answer));
                     }
                 });
    }
    // The same for a list that takes an accepted page its own way; `end` (else doneLoadingData)
    // ends every load that is not outdated; `failed` runs for a failure that is not outdated.
    void loadPage(const std::string& action, const platform::Json& parameters, int32_t page,
                  const PageLoader::Style& style, PageLoader::Take take, PageLoader::End end = {},
                  PageLoader::Failed failed = {});
    PageLoader& pageLoader() { return pages_; }

    // An accepted page: the first (or page 0) replaces the rows, later ones append.
    template <class T>
    void takePage(int32_t page, bool hasMore, const std::vector<std::shared_ptr<T>>& rows) {
        if (page <= 1) {
            setRows(rows);
        } else {
            appendRows(rows);
        }
        _hasMore = hasMore;
        _pageIndex = page;
    }
    // A ticket for a request of that page; a page-1 ticket outdates every earlier one.
    uint64_t pageRequestTicket(int32_t page) { return pages_.ticket(page); }
    // Whether no page-1 request was sent after the one the ticket belongs to.
    bool isCurrentPageRequest(uint64_t ticket) const { return pages_.isCurrent(ticket); }

    bool _loading = false;
    int32_t _pageIndex = 0;
    int32_t _pageSize = 0;
    bool _hasMore = false;
    std::shared_ptr<platform::RefreshHeaderView> _refreshHeaderView;
    std::shared_ptr<MoreButton> _moreButton;
    std::shared_ptr<platform::TableView> _tableView;
    std::vector<std::any> _dataArray;
    std::shared_ptr<platform::TableViewCell> _moreCell;

  private:
    // Works on _pageIndex, _hasMore and _loading above.
    PageLoader pages_{_pageIndex, _hasMore, _loading};
};

}  // namespace quorvi
