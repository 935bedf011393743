/*
 * Implements the base of the paged lists. viewDidLoad makes the screen the table's data source and
 * delegate and puts a refresh header above the table's content. Pulling that header calls
 * reloadTableViewDataSource for page 1, and the more button or a long drag past the end calls
 * loadMore for the next page. Both set _loading and then call the list's loadDataForPage. loadPage
 * hands the request to pages_, which works on _pageIndex, _hasMore and _loading; unless the list
 * passes its own end block, the load ends with doneLoadingData, which clears _loading, lets the
 * header and more button rest and reloads the table.
 */
#include "shell/TTRefreshTableViewController.h"

#include <algorithm>
#include <utility>

#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/kits/RefreshHeaderView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "service/WallClock.h"
#include "shell/MoreButton.h"

using namespace platform;

namespace quorvi {

TTRefreshTableViewController::~TTRefreshTableViewController() = default;

void TTRefreshTableViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("tableView", &TTRefreshTableViewController::_tableView);
}

void TTRefreshTableViewController::loadDataForPage(int32_t page) {
    QLOG("loadDataForPage: %d", page);
}

void TTRefreshTableViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    _hasMore = false;
    if (_tableView) {
        // Both roles go to this controller; without a bound table neither is set and no header is
        // made below.
        _tableView->setDataSource(sharedAs<TableViewDataSource>());
        _tableView->setDelegate(sharedAs<TableViewDelegate>());
    }
    if (!_refreshHeaderView && _tableView) {
        Rect tableBounds = _tableView->bounds();
        // The header is as tall as the table and sits at minus that height, so it lies wholly
        // above the content's top edge and shows only when the list is pulled down. For a table
        // 500 tall, it spans y -500 to 0.
        _refreshHeaderView = std::make_shared<RefreshHeaderView>(
            Rect{0, -tableBounds.height(), view()->bounds().width(), tableBounds.height()});
        _refreshHeaderView->setDelegate(sharedAs<RefreshHeaderViewDelegate>());
        _tableView->addSubview(_refreshHeaderView);
    }
    // Runs on every viewDidLoad, also when a header already existed.
    if (_refreshHeaderView) _refreshHeaderView->refreshLastUpdatedDate();
}

void TTRefreshTableViewController::didReceiveMemoryWarning() {
    BaseViewController::didReceiveMemoryWarning();
}

int TTRefreshTableViewController::numberOfRowsInSection(TableView& /*tableView*/, int /*section*/) {
    // For example, 20 records with _hasMore give 21 rows, and row 20 is the load-more row.
    return static_cast<int>(_dataArray.size()) + (_hasMore ? 1 : 0);
}

std::shared_ptr<TableViewCell> TTRefreshTableViewController::cellForRowAtIndexPath(
    TableView& /*tableView*/, const IndexPath& /*indexPath*/) {
    return nullptr;
}

std::shared_ptr<TableViewCell> TTRefreshTableViewController::moreCell() {
    if (!_moreCell) {
        _moreCell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kMoreCellIdentifier);
        _moreButton = MoreButton::button();
        // The button's action holds the controller weakly, so the button the controller owns does
        // not keep the controller alive. The cast is needed because weak_from_this yields a
        // ViewController.
        std::weak_ptr<ViewController> weakSelf = weak_from_this();
        _moreButton->addTarget(
            weakSelf,
            [weakSelf](Control&) {
                if (auto self = std::dynamic_pointer_cast<TTRefreshTableViewController>(weakSelf.lock()))
                    self->loadMore();
            },
            ControlEvents::TouchUpInside);
        _moreCell->contentView()->addSubview(_moreButton);
    }
    return _moreCell;
}

void TTRefreshTableViewController::reloadTableViewDataSource() {
    // _loading is set before the request, so the header and dragAsksForMore see a load in
    // progress.
    _loading = true;
    loadDataForPage(1);
}

void TTRefreshTableViewController::loadMore() {
    // pages_ decides whether another page may be asked; when it refuses, the button shows no
    // indicator and nothing is sent.
    if (!pages_.canLoadMore()) return;
    _loading = true;
    if (_moreButton) _moreButton->displayIndicator();
    loadDataForPage(_pageIndex + 1);
}

void TTRefreshTableViewController::doneLoadingData() {
    _loading = false;
    if (_moreButton) _moreButton->hideIndicator();
    if (_refreshHeaderView && _tableView)
        _refreshHeaderView->refreshScrollViewDataSourceDidFinishedLoading(*_tableView);
    if (_tableView) _tableView->reloadData();
}

float TTRefreshTableViewController::tableViewHeight() {
    if (!_tableView) return 0;
    // Short content is measured against the frame instead. For example, with 300 points of content
    // in a 500-point frame, the height is 500.
    return static_cast<float>(std::max(_tableView->contentSize().height, _tableView->frame().height()));
}

float TTRefreshTableViewController::endOfTableView(ScrollView& scrollView) {
    Rect bounds = scrollView.bounds();
    // For example, with a height of 1000, a visible height of 500 and an offset of 565, this gives
    // 1000 - 500 - 565 = -65, which is just enough for load-more.
    return tableViewHeight() - static_cast<float>(bounds.height()) - static_cast<float>(bounds.origin.y);
}

void TTRefreshTableViewController::scrollViewDidScroll(ScrollView& scrollView) {
    if (_refreshHeaderView) _refreshHeaderView->refreshScrollViewDidScroll(scrollView);
}

bool TTRefreshTableViewController::dragEndsPastMore(const ScrollView& list) {
    const Rect bounds = list.bounds();
    // This is the same sum as endOfTableView, but it reads only the given list, so lists that are
    // not built on this base can use it.
    const double end = std::max(list.frame().height(), list.contentSize().height) - bounds.origin.y - bounds.height();
    return end <= -kLoadMoreDragDistance;
}

bool TTRefreshTableViewController::dragAsksForMore(ScrollView& scrollView) {
    return endOfTableView(scrollView) <= -kLoadMoreDragDistance && !_loading;
}

void TTRefreshTableViewController::scrollViewDidEndDragging(ScrollView& scrollView, bool /*willDecelerate*/) {
    if (dragAsksForMore(scrollView)) {
        loadMore();
        // Returning here keeps a load-more drag from also reaching the header's release handling.
        return;
    }
    if (_refreshHeaderView) _refreshHeaderView->refreshScrollViewDidEndDragging(scrollView);
}

void TTRefreshTableViewController::refreshHeaderDidTriggerRefresh(RefreshHeaderView& /*view*/) {
    reloadTableViewDataSource();
}

bool TTRefreshTableViewController::refreshHeaderDataSourceIsLoading(RefreshHeaderView& /*view*/) {
    return _loading;
}

std::optional<double> TTRefreshTableViewController::refreshHeaderDataSourceLastUpdated(
    RefreshHeaderView& /*view*/) {
    // The header always shows the time of the latest ask as the last update.
    return WallClock::now();
}

void TTRefreshTableViewController::loadPage(const std::string& action, const Json& parameters, int32_t page,
                                            const PageLoader::Style& style, PageLoader::Take take,
                                            PageLoader::End end, PageLoader::Failed failed) {
    auto self = sharedAs<TTRefreshTableViewController>();
    // Without an end block, every load that is not outdated still ends with doneLoadingData.
    if (!end) end = [self] { self->doneLoadingData(); };
    pages_.load(self, action, parameters, page, style, std::move(take), std::move(end), std::move(failed));
}

}  // namespace quorvi
