/*
 * Shows the wealth-coin history in three tables (all, earned, spent) side by side in a
 * horizontally paged scroll view, with three tab buttons and a sliding marker. The tab buttons and
 * the page reached by a swipe both lead to selectKind, which marks the chosen button, moves to the
 * page and asks for a tab's first page while it has never been answered. Each tab's rows, page and
 * "more" button live in tabs_. answered_ carries each request's "has more" reading from the parse
 * callback to doneLoadingData, which applies it and reloads that tab's table. One controller
 * serves as delegate and data source for every table and the container, so each callback first
 * works out which view called it.
 */
#include "wealth/WealthDetailViewController.h"

#include "model/WealthConsumeInfo.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "service/LoginSession.h"
#include "shell/EmptyListCell.h"
#include "shell/MoreButton.h"
#include "shell/ScreenLayout.h"
#include "shell/StatusBar.h"
#include "wealth/WealthDetailCell.h"

using namespace platform;

namespace quorvi {

namespace {

// The order all, earned, spent is also the order of the pages in the container, which the scroll
// handler relies on.
constexpr int kWealthKinds[] = {WealthDetailViewController::kAll, WealthDetailViewController::kEarned,
                                WealthDetailViewController::kSpent};
// Grey level of the empty-list text, on a 0 to 1 scale.
constexpr double kWealthEmptyGrey = 111.0 / 255;

}  // namespace

WealthDetailViewController::~WealthDetailViewController() = default;

void WealthDetailViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &WealthDetailViewController::navBgView)
        .outlet("detailBgView", &WealthDetailViewController::detailBgView)
        .outlet("itemOne", &WealthDetailViewController::itemOne)
        .outlet("itemTwo", &WealthDetailViewController::itemTwo)
        .outlet("itemThree", &WealthDetailViewController::itemThree)
        .outlet("slideImageView", &WealthDetailViewController::slideImageView)
        .outlet("containerView", &WealthDetailViewController::containerView)
        .outlet("allTableView", &WealthDetailViewController::allTableView)
        .outlet("inTableView", &WealthDetailViewController::inTableView)
        .outlet("outTableView", &WealthDetailViewController::outTableView)
        .action("selectChangeAction:", &WealthDetailViewController::selectChangeAction);
}

void WealthDetailViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), detailBgView.get(), false);
    lowerBarContents(navBgView.get());
    // Each table is fitted below the status bar, with no bar view passed.
    for (int kind : kWealthKinds) fitBelowStatusBar(nullptr, tableOf(kind).get(), true);
    BaseViewController::viewDidLoad();
    auto self = sharedAs<WealthDetailViewController>();
    // The content is three page widths across, one page for each table.
    containerView->setContentSize(Size{kPageWidth * 3, 0});
    containerView->setPagingEnabled(true);
    containerView->setShowsHorizontalScrollIndicator(false);
    containerView->setShowsVerticalScrollIndicator(false);
    // The container and all three tables share this controller as delegate, so scroll callbacks
    // have to check which view sent them.
    containerView->setDelegate(self);
    for (int kind : kWealthKinds) {
        auto& table = tableOf(kind);
        // The tag carries each table's kind.
        table->setTag(kind);
        table->setDataSource(self);
        table->setDelegate(self);
    }
    loadWealthDetailWithType(kAll, 1);
}

const std::shared_ptr<TableView>& WealthDetailViewController::tableOf(int kind) const {
    // Any value other than earned or spent maps to the all table. tableOf(-1) is therefore
    // allTableView, so kinds must be checked before calling it.
    return kind == kEarned ? inTableView : kind == kSpent ? outTableView : allTableView;
}

std::shared_ptr<Button> WealthDetailViewController::buttonOf(int kind) const {
    return kind == kEarned ? itemTwo : kind == kSpent ? itemThree : itemOne;
}

// Returns -1 for a view that is none of the three tables, such as the container. The table
// callbacks below answer nothing for it.
int WealthDetailViewController::kindOfTable(const ScrollView& view) const {
    for (int kind : kWealthKinds)
        if (&view == tableOf(kind).get()) return kind;
    return -1;
}

// User actions

void WealthDetailViewController::selectChangeAction(Button& sender) {
    // A sender that is not one of the three buttons selects nothing.
    for (int kind : kWealthKinds)
        if (&sender == buttonOf(kind).get()) selectKind(kind);
}

void WealthDetailViewController::selectKind(int kind) {
    auto self = sharedAs<WealthDetailViewController>();
    // A tab asks its first page again while it has never been answered.
    tabs_.show(kind, [self](int kind) { self->loadWealthDetailWithType(kind, 1); });
    TabbedLists::showChosen({.buttons = {itemOne, itemTwo, itemThree}, .marker = slideImageView, .container = containerView},
                            buttonOf(kind), kind);
    // All three tables are reloaded, not just the chosen one.
    for (int each : kWealthKinds) tableOf(each)->reloadData();
}

void WealthDetailViewController::loadMore(Button& sender) {
    const int kind = sender.tag();
    if (!isKind(kind)) return;
    const auto next = tabs_.nextPage(kind);
    // No next page means nothing more to fetch, so the spinner is not shown.
    if (!next) return;
    if (tab(kind).moreButton) tab(kind).moreButton->displayIndicator();
    loadWealthDetailWithType(kind, *next);
}

void WealthDetailViewController::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    if (&scrollView != containerView.get()) return;
    // The tables are laid out 320 apart. With kPageWidth matching that, the 160 rounds to the
    // nearest page: an offset of 500 gives 660 / 320 = 2, the spent table.
    const int page = static_cast<int>((scrollView.contentOffset().x + 160) / kPageWidth);
    selectKind(page == 0 ? kAll : page == 1 ? kEarned : kSpent);
}

// Requests

void WealthDetailViewController::loadWealthDetailWithType(int kind, int32_t page) {
    // The kind is sent as the request's type, so it must be one of the three.
    if (!isKind(kind)) return;
    auto self = sharedAs<WealthDetailViewController>();
    PageLoader::Style style;
    style.rule = AnswerRule::ResponseState;
    tabs_.load(
        self, kind, "GetCustomerWealthDetail",
        Json{{"customerid", LoginSession::customerIdText()},
             {"type", std::to_string(kind)},
             {"pagesize", kPageSize},
             {"pageindex", std::to_string(page)}},
        page, style,
        [self, kind](const Json& answer, int32_t) {
            // hasMore is cleared before parsing, so an answer the parser cannot read counts as the
            // last page. tookAnswer marks that a parse really happened.
            auto& flag = self->answered_[static_cast<size_t>(kind)];
            flag.hasMore = false;
            auto read = WealthConsumeInfo::wealthConsumeListWithDic(answer, flag.hasMore);
            flag.tookAnswer = true;
            return TabbedLists::rowsOf(read);
        },
        {}, [self, kind] { self->doneLoadingData(kind); }, [self](int32_t) { self->showNetworkNotAvailable(); });
}

void WealthDetailViewController::doneLoadingData(int kind) {
    if (!isKind(kind)) return;
    auto& state = tab(kind);
    auto& flag = answered_[static_cast<size_t>(kind)];
    // Without a parsed answer since the last call, the tab keeps its earlier "has more" state.
    // tookAnswer is then cleared so the next call starts fresh.
    if (flag.tookAnswer) state.hasMore = flag.hasMore;
    flag.tookAnswer = false;
    if (state.moreButton) state.moreButton->hideIndicator();
    tableOf(kind)->reloadData();
}

// Table answers

size_t WealthDetailViewController::entryCount(int kind) const { return tabs_.rowCount(kind); }

std::optional<std::vector<std::shared_ptr<WealthConsumeInfo>>> WealthDetailViewController::entriesOf(int kind) const {
    // No rows at all (never loaded) is told apart from an empty list by nullopt.
    if (!tab(kind).rows) return std::nullopt;
    return tabs_.records<WealthConsumeInfo>(kind);
}

int WealthDetailViewController::numberOfRowsInSection(TableView& tableView, int /*section*/) {
    const int kind = kindOfTable(tableView);
    if (kind < 0) return 0;
    const size_t count = entryCount(kind);
    // An empty tab shows one row, the empty-list cell.
    if (count == 0) return 1;
    return static_cast<int>(count) + (tab(kind).hasMore ? 1 : 0);
}

std::optional<double> WealthDetailViewController::heightForRowAtIndexPath(TableView& tableView,
                                                                          const IndexPath& indexPath) {
    const int kind = kindOfTable(tableView);
    if (kind < 0) return std::nullopt;
    // The row just past the entries uses the "more" height. With no entries that is row 0, so the
    // empty-list row takes the "more" height too.
    return indexPath.row == static_cast<int>(entryCount(kind)) ? kMoreRowHeight : kEntryRowHeight;
}

std::shared_ptr<TableViewCell> WealthDetailViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                                 const IndexPath& indexPath) {
    const int kind = kindOfTable(tableView);
    if (kind < 0) return nullptr;
    const size_t count = entryCount(kind);
    if (count == 0) return EmptyListCell::cell(tableView, kEmptyCellIdentifier, kWealthEmptyGrey);
    // Rows past the entries are the "more" row.
    if (indexPath.row >= static_cast<int>(count)) return moreCell(tableView, kind);
    auto cell = std::dynamic_pointer_cast<WealthDetailCell>(
        tableView.dequeueReusableCellWithIdentifier(WealthDetailCell::kIdentifier));
    // If the layout cannot be loaded, nullptr is returned.
    if (!cell) cell = LayoutResource::loadFirst<WealthDetailCell>(WealthDetailCell::kIdentifier);
    if (cell) cell->setWealthInfo(tabs_.recordAt<WealthConsumeInfo>(kind, indexPath.row));
    return cell;
}

std::shared_ptr<TableViewCell> WealthDetailViewController::moreCell(TableView& tableView, int kind) {
    // The button handler holds only a weak reference, so a cell kept for reuse does not keep the
    // controller alive.
    std::weak_ptr<WealthDetailViewController> weakSelf = sharedAs<WealthDetailViewController>();
    return tabs_.moreCell(tableView, kind, kind, kMoreCellIdentifier, [weakSelf](Button& sender) {
        if (auto self = weakSelf.lock()) self->loadMore(sender);
    });
}

// The navigation bar, the three tab buttons with the marker, and the paged area of the all,
// earned and spent tables.
PLATFORM_LAYOUT(WealthDetailViewController, "WealthDetailViewController", b) {
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = ScreenLayout::navigationBar("财富明细", &back);
    b.outlet("navBgView", bar);
    b.action(back, "backAction:");
    auto tabs = std::make_shared<View>(Rect{0, 44, 320, 40});
    tabs->setBackgroundColor(Color::white());
    const char* titles[] = {"全部", "收入", "支出"};
    const char* outlets[] = {"itemOne", "itemTwo", "itemThree"};
    for (int i = 0; i < 3; ++i) {
        // Buttons are 106 wide, starting at x 1, 107 and 213.
        auto button = std::make_shared<Button>(Rect{i * 106.0 + 1, 0, 106, 37});
        button->setTitle(std::string(titles[i]));
        button->setTitleColor(Color::rgb255(127, 127, 127));
        // A disabled button shows the chosen orange, so the selected tab is the disabled one; the
        // first tab starts disabled as the chosen one.
        button->setTitleColor(Color::rgb255(253, 98, 42), ControlState::Disabled);
        button->setEnabled(i != 0);
        tabs->addSubview(button);
        b.outlet(outlets[i], button);
        b.action(button, "selectChangeAction:");
    }
    // The 80-wide marker at x 14 is centred under the first button (1 + (106 - 80) / 2).
    auto marker = std::make_shared<ImageView>(Rect{14, 37, 80, 3});
    marker->setBackgroundColor(Color::rgb255(253, 98, 42));
    tabs->addSubview(marker);
    b.outlet("detailBgView", tabs);
    b.outlet("slideImageView", marker);
    auto container = std::make_shared<ScrollView>(Rect{0, 84, 320, 484});
    const char* tables[] = {"allTableView", "inTableView", "outTableView"};
    for (int i = 0; i < 3; ++i) {
        // Each table fills one 320-wide page of the container, and the container reaches down to y
        // 568.
        auto table = std::make_shared<TableView>(Rect{i * 320.0, 0, 320, 484});
        container->addSubview(table);
        b.outlet(tables[i], table);
    }
    b.outlet("containerView", container);
    root->addSubview(bar);
    root->addSubview(tabs);
    root->addSubview(container);
}

}  // namespace quorvi
