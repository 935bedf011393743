/*
 * Implements the shared base of the voucher screens: three server-paged tables laid side by side
 * in a paging scroll view, one per list type, each with a pull-to-refresh header and a more row. A
 * list type maps to a storage slot (0, 1 and 3 to 0, 1 and 2) and to a table. Paging state lives
 * in lists_, which loadDataWithType feeds through callbacks that end in doneLoadingData, where the
 * table comes to rest and is shown. Subclasses supply the request parameters, the tab mapping, the
 * usable and expired cells and what a tap on a usable row opens.
 */
#include "shell/VoucherTabsViewController.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "model/ConsumerInfo.h"
#include "model/LoginInfo.h"
#include "model/MyPreferInfo.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/kits/RefreshHeaderView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "service/LoginSession.h"
#include "service/PriceFormatter.h"
#include "service/WallClock.h"
#include "shell/FavouriteCouponCell.h"
#include "shell/MoreButton.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/StackedListBack.h"
#include "shell/TTRefreshTableViewController.h"
#include "shell/routes/CreatCommentRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// The list types in tab order: tab index i maps to entry i, and viewDidLoad and typeOfTable walk
// all three.
constexpr int kVoucherListTypes[] = {VoucherTabsViewController::kUsable, VoucherTabsViewController::kUsed,
                              VoucherTabsViewController::kExpired};

}  // namespace

std::string VoucherTabsViewController::customerIdText() {
    auto login = LoginSession::loginInfo();
    return std::to_string(login ? login->customerId : 0);
}

VoucherTabsViewController::~VoucherTabsViewController() = default;

// The base bindings come first; the outlet and action names here must match the ones buildLayout
// registers.
void VoucherTabsViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &VoucherTabsViewController::navBgView)
        .outlet("btnBgView", &VoucherTabsViewController::btnBgView)
        .outlet("itemOne", &VoucherTabsViewController::itemOne)
        .outlet("itemTwo", &VoucherTabsViewController::itemTwo)
        .outlet("itemFour", &VoucherTabsViewController::itemFour)
        .outlet("slideImageView", &VoucherTabsViewController::slideImageView)
        .outlet("containerView", &VoucherTabsViewController::containerView)
        .outlet("tableViewOne", &VoucherTabsViewController::tableViewOne)
        .outlet("tableViewTwo", &VoucherTabsViewController::tableViewTwo)
        .outlet("tableViewFour", &VoucherTabsViewController::tableViewFour)
        .action("switchAction:", &VoucherTabsViewController::switchAction);
}

void VoucherTabsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // Tables and the container get this shared pointer; each refresh header gets only a weak
    // pointer to the screen as its delegate.
    auto self = sharedAs<VoucherTabsViewController>();
    const double width = view()->bounds().width();
    // The content is three view widths wide with paging on, one table per page: at width 320 it is
    // 960 wide.
    containerView->setContentSize(Size{width * kTabCount, containerView->frame().height()});
    containerView->setPagingEnabled(true);
    containerView->setShowsHorizontalScrollIndicator(false);
    containerView->setShowsVerticalScrollIndicator(false);
    containerView->setDelegate(self);
    for (int type : kVoucherListTypes) {
        auto& table = tableOf(type);
        table->setTag(type);
        table->setDataSource(self);
        table->setDelegate(self);
        const Rect bounds = table->bounds();
        // Each header is one table height tall and sits at y = -height, just above the content,
        // where a pull reveals it; its type tag tells refreshHeaderDidTriggerRefresh which list to
        // reload.
        auto header = std::make_shared<RefreshHeaderView>(Rect{0, -bounds.height(), bounds.width(), bounds.height()});
        header->setDelegate(std::weak_ptr<RefreshHeaderViewDelegate>(self));
        header->setTag(type);
        header->refreshLastUpdatedDate();
        table->addSubview(header);
        // Headers are kept by slot, so the expired type 3 goes to index 2 of the three-element
        // array.
        refreshHeaders_[static_cast<size_t>(slotOf(type))] = header;
        // Tables start hidden; doneLoadingData shows each one when a load of its list ends.
        table->setHidden(true);
    }
}

const std::shared_ptr<TableView>& VoucherTabsViewController::tableOf(int type) const {
    // Any type other than used or expired, including invalid ones, yields the usable table.
    return type == kUsed ? tableViewTwo : type == kExpired ? tableViewFour : tableViewOne;
}

// Requests

std::string VoucherTabsViewController::actionOf(int type) const {
    // Usable and expired share one action; only the used list asks for another.
    return type == kUsed ? "GetConsumeCouponList" : "GetCouponList";
}

std::optional<std::vector<std::any>> VoucherTabsViewController::recordsOfAnswer(int /*type*/, const Json& answer) {
    // A missing list gives none here, which the load callback turns into an empty page.
    auto records = MyPreferInfo::preferListWithDic(answer);
    if (!records) return std::nullopt;
    return std::vector<std::any>(records->begin(), records->end());
}

void VoucherTabsViewController::loadDataWithType(int type, int32_t page) {
    // Types other than 0, 1 and 3 are ignored.
    if (!isListType(type)) return;
    auto self = sharedAs<VoucherTabsViewController>();
    // The lists say nothing of a refusal or a failure.
    PageLoader::Style style;
    // Answers are accepted or refused by their response state.
    style.rule = AnswerRule::ResponseState;
    // The parameters are built once and captured, so answerTaken receives exactly what was sent.
    const Json asked = parametersOf(type, page);
    // The four callbacks read the rows, report the accepted answer, end the load and report a
    // failure; each captures self by shared pointer, keeping the screen alive as long as the
    // callback is held.
    lists_.load(
        self, slotOf(type), actionOf(type), asked, page, style,
        [self, type](const Json& answer, int32_t) {
            return self->recordsOfAnswer(type, answer).value_or(std::vector<std::any>{});
        },
        [self, type, asked](const Json& answer, int32_t) { self->answerTaken(type, answer, asked); },
        [self, type] { self->doneLoadingData(type); }, [self, type](int32_t) { self->pageFailed(type); });
}

void VoucherTabsViewController::doneLoadingData(int type) {
    if (!isListType(type)) return;
    auto& state = list(type);
    // Clearing loading lets a pull or a drag past the more row start the next load.
    state.loading = false;
    if (state.moreButton) state.moreButton->hideIndicator();
    auto& table = tableOf(type);
    // The refresh header is told its load is finished, on its own table.
    if (const auto& header = refreshHeaderOf(type)) header->refreshScrollViewDataSourceDidFinishedLoading(*table);
    table->reloadData();
    table->setHidden(false);
}

void VoucherTabsViewController::loadConsumerInfo() {
    // The id is read once and written into the answer, so the consumer record carries the id that
    // was asked for.
    const std::string customerId = customerIdText();
    auto self = sharedAs<VoucherTabsViewController>();
    ScreenRequest::send(
        *this, "GetCustomerInfo", Json{{"customerid", customerId}},
        {.overlayText = std::nullopt,
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::None,
         .refusalText = "",
         .failure = ScreenRequest::FailureNotice::None,
         .failureText = ""},
        [self, customerId](const Json& answer) {
            Json record = answer;
            record["customerid"] = customerId;
            // A record that cannot be read keeps the previous consumerInfo; the used table reloads
            // either way, so its header text can pick up the savings.
            if (auto consumer = ConsumerInfo::initWithDic(record)) self->consumerInfo = consumer;
            self->tableViewTwo->reloadData();
        },
        [](const Json&) { QLOG("the customer record was refused"); });
}

// User actions

void VoucherTabsViewController::switchAction(Button& sender) { switchMe(sender.tag()); }

std::vector<std::shared_ptr<Button>> VoucherTabsViewController::tabButtons() const {
    // Listed in tab order, the same order in which switchMe picks the chosen button by tab.
    return {itemOne, itemTwo, itemFour};
}

void VoucherTabsViewController::switchMe(int index) {
    // A negative tab leaves chosen empty, and no list is shown or loaded; showChosen and
    // tabChanged still get the index.
    const int tab = tabOf(index);
    std::shared_ptr<Button> chosen;
    if (tab >= 0) chosen = tab == 0 ? itemOne : tab == 1 ? itemTwo : itemFour;
    TabbedLists::showChosen({.buttons = tabButtons(), .marker = slideImageView, .container = containerView}, chosen,
                            index);
    if (tab >= 0) {
        // The usable list is loaded by the screen's opener, never by showing its tab.
        auto self = sharedAs<VoucherTabsViewController>();
        // The loader maps the tab back to its type; tab 0 is usable and is skipped, while tab 1 or
        // 2 loads page 1 of the used or expired list.
        lists_.show(tab, [self, tab](int) {
            const int type = kVoucherListTypes[tab];
            if (type != kUsable) self->loadDataWithType(type, 1);
        });
    }
    tabChanged(index);
}

void VoucherTabsViewController::loadMore(Button& sender) {
    // The more button's tag is its list type.
    const int type = sender.tag();
    if (!isListType(type)) return;
    auto& state = list(type);
    const auto next = lists_.nextPage(slotOf(type));
    // Only that list's own more button may load, and only while lists_ reports a next page.
    if (&sender != state.moreButton.get() || !next) return;
    state.moreButton->displayIndicator();
    loadDataWithType(type, *next);
}

void VoucherTabsViewController::commentAction(Button& sender) {
    // The comment button's tag is the row; a row past the list's end gives no voucher, and nothing
    // opens.
    auto voucher = recordAt<MyPreferInfo>(kUsed, sender.tag());
    if (!voucher) return;
    // This screen becomes the review writer's delegate; its commentSent leaves the tabs as they
    // are.
    pushScreen(Route<CreatCommentRoute>::make({.productId = voucher->productId,
                                               .partnerId = voucher->latestPartnerId,
                                               .category = voucher->category,
                                               .subCategory = voucher->subCategory,
                                               .usedTime = voucher->usedDate,
                                               .delegate = sharedAs<CreateCommentViewControllerDelegate>(),
                                               .detailInfo = voucher}));
}

void VoucherTabsViewController::backAction(View& /*sender*/) {
    // Copies of the very same list, not the other voucher list.
    const auto& ownType = typeid(*this);
    popPastStackedCopies(*this, [&ownType](const ViewController& other) { return typeid(other) == ownType; });
}

void VoucherTabsViewController::pushScreen(const std::shared_ptr<ViewController>& screen) {
    // Without a navigation controller, nothing is pushed.
    if (auto navigation = navigationController()) navigation->pushViewController(screen, true);
}

// Drags and pull-to-refresh

int VoucherTabsViewController::typeOfTable(const ScrollView& view) const {
    // Matches by address against the three table outlets.
    for (int type : kVoucherListTypes)
        if (&view == tableOf(type).get()) return type;
    return -1;
}

void VoucherTabsViewController::scrollViewDidScroll(ScrollView& scrollView) {
    const int type = typeOfTable(scrollView);
    if (type >= 0 && refreshHeaderOf(type)) refreshHeaderOf(type)->refreshScrollViewDidScroll(scrollView);
}

void VoucherTabsViewController::scrollViewDidEndDragging(ScrollView& scrollView, bool /*willDecelerate*/) {
    const int type = typeOfTable(scrollView);
    if (type < 0) return;
    auto& state = list(type);
    // A drag that ends past the more row while the list isn't loading loads the next page, and the
    // header never sees the release; otherwise the header handles it.
    if (TTRefreshTableViewController::dragEndsPastMore(scrollView) && !state.loading) {
        if (state.moreButton) loadMore(*state.moreButton);
        return;
    }
    if (const auto& header = refreshHeaderOf(type)) header->refreshScrollViewDidEndDragging(scrollView);
}

void VoucherTabsViewController::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    // The tables are scroll views too; only the paging container changes tabs.
    if (&scrollView != containerView.get()) return;
    const double width = view()->bounds().width();
    // The page is the offset plus 160 over the width, truncated: at width 320, offset 640 gives
    // (640+160)/320 = 2.5, so index 2.
    switchMe(static_cast<int>((scrollView.contentOffset().x + 160) / width));
}

void VoucherTabsViewController::refreshHeaderDidTriggerRefresh(RefreshHeaderView& header) {
    const int type = header.tag();
    if (!isListType(type)) return;
    // The flag set here makes refreshHeaderDataSourceIsLoading answer true until doneLoadingData
    // clears it.
    list(type).loading = true;
    loadDataWithType(type, 1);
}

bool VoucherTabsViewController::refreshHeaderDataSourceIsLoading(RefreshHeaderView& header) {
    return isListType(header.tag()) && list(header.tag()).loading;
}

std::optional<double> VoucherTabsViewController::refreshHeaderDataSourceLastUpdated(RefreshHeaderView&) {
    // Every query reports the current time as the last update.
    return WallClock::now();
}

// Table answers

size_t VoucherTabsViewController::itemCount(int type) const { return lists_.rowCount(slotOf(type)); }

int VoucherTabsViewController::numberOfRowsInSection(TableView& tableView, int /*section*/) {
    const int type = typeOfTable(tableView);
    if (type < 0) return 0;
    const size_t count = itemCount(type);
    if (count == 0) return 1;  // the more row or the no-data row
    // With rows, one more row follows while the list has more: 20 records with more give 21 rows.
    return static_cast<int>(count) + (list(type).hasMore ? 1 : 0);
}

std::shared_ptr<TableViewCell> VoucherTabsViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                                const IndexPath& indexPath) {
    const int type = typeOfTable(tableView);
    if (type < 0) return nullptr;
    // A row past the records is the more row, or the no-data row when there is no more.
    if (indexPath.row >= static_cast<int>(itemCount(type)))
        return list(type).hasMore ? moreCell(tableView, type) : noDataCell(tableView);
    if (type == kUsed) return usedCell(tableView, indexPath.row);
    return voucherCell(tableView, type, indexPath.row);
}

std::shared_ptr<TableViewCell> VoucherTabsViewController::moreCell(TableView& tableView, int type) {
    // The more button's handler holds the screen weakly; a tap after the screen is gone does
    // nothing.
    std::weak_ptr<VoucherTabsViewController> weakSelf = sharedAs<VoucherTabsViewController>();
    return lists_.moreCell(tableView, slotOf(type), type, kMoreCellIdentifier, [weakSelf](Button& sender) {
        if (auto self = weakSelf.lock()) self->loadMore(sender);
    });
}

std::shared_ptr<TableViewCell> VoucherTabsViewController::noDataCell(TableView& tableView) {
    // A reused cell is returned as it is; only a new cell is styled and given the text.
    auto cell = tableView.dequeueReusableCellWithIdentifier(kNoDataIdentifier);
    if (!cell) {
        cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kNoDataIdentifier);
        cell->textLabel()->setTextAlignment(TextAlignment::Center);
        cell->textLabel()->setText(kNoDataText);
        cell->textLabel()->setFont(Font::systemFont(14));
        cell->textLabel()->setTextColor(Color::rgba(0.5, 0.5, 0.5));
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    }
    return cell;
}

std::shared_ptr<TableViewCell> VoucherTabsViewController::usedCell(TableView& tableView, int row) {
    auto cell = std::dynamic_pointer_cast<FavouriteCouponCell>(
        tableView.dequeueReusableCellWithIdentifier(FavouriteCouponCell::kIdentifier));
    // The comment button's target is wired only when a cell is created; reused cells keep it, and
    // fillUsedCell retags them each time.
    if (!cell) {
        cell = LayoutResource::loadFirst<FavouriteCouponCell>(FavouriteCouponCell::kIdentifier);
        // When the layout yields no cell, the table gets none.
        if (!cell) return nullptr;
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        std::weak_ptr<VoucherTabsViewController> weakSelf = sharedAs<VoucherTabsViewController>();
        cell->commentButton->addTarget(
            weakSelf,
            [weakSelf](Control& control) {
                if (auto self = weakSelf.lock()) self->commentAction(static_cast<Button&>(control));
            },
            ControlEvents::TouchUpInside);
    }
    fillUsedCell(cell, row);
    return cell;
}

void VoucherTabsViewController::fillUsedCell(const std::shared_ptr<TableViewCell>& cell, int row) {
    auto used = std::dynamic_pointer_cast<FavouriteCouponCell>(cell);
    if (!used) return;
    // The row in the tag is how commentAction finds the voucher.
    used->commentButton->setTag(row);
    used->setCouponInfo(recordAt<MyPreferInfo>(kUsed, row));
}

std::optional<double> VoucherTabsViewController::heightForRowAtIndexPath(TableView& tableView,
                                                                         const IndexPath& indexPath) {
    const int type = typeOfTable(tableView);
    if (type < 0) return std::nullopt;
    // Only the row just past the records is 44 high; with no records, the single row 0 is 44 high
    // too, whether it is the more or the no-data row.
    return indexPath.row == static_cast<int>(itemCount(type)) ? kMoreRowHeight : kVoucherRowHeight;
}

std::optional<double> VoucherTabsViewController::heightForHeaderInSection(TableView& tableView, int /*section*/) {
    // The used table's header appears only with at least one used voucher; otherwise its height is
    // 0.
    const bool header = showsUsedHeader() && tableView.tag() == kUsed && itemCount(kUsed) > 0;
    return header ? kUsedHeaderHeight : 0;
}

std::shared_ptr<View> VoucherTabsViewController::viewForHeaderInSection(TableView& tableView, int /*section*/) {
    if (!showsUsedHeader() || tableView.tag() != kUsed || itemCount(kUsed) == 0) return nullptr;
    // Built anew on each call; the divider at y 39 is the last point of the 40-point header.
    auto header = std::make_shared<View>(Rect{0, 0, 320, kUsedHeaderHeight});
    header->setBackgroundColor(Color::rgb255(245, 243, 235));
    auto divider = std::make_shared<ImageView>(Rect{0, 39, 320, 1});
    divider->setImage(Image::named("common_hori_divideline.png"));
    header->addSubview(divider);
    auto label = std::make_shared<Label>(Rect{10, 0, 300, kUsedHeaderHeight});
    label->setFont(Font::systemFont(15));
    label->setTextColor(Color::rgb255(66, 66, 66));
    label->setBackgroundColor(Color::clear());
    label->setText(usedHeaderText());
    header->addSubview(label);
    return header;
}

std::string VoucherTabsViewController::usedHeaderText() const {
    std::string text = "已使用" + std::to_string(itemCount(kUsed)) + "张团购券";
    // Without consumerInfo only the count is shown; loadConsumerInfo reloads the used table once
    // the figures arrive.
    if (consumerInfo) text += "，节省" + PriceFormatter::priceFormatter(consumerInfo->groupPurchaseSaveMoney) + "元";
    return text;
}

void VoucherTabsViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Only usable rows open anything; a more or no-data row falls past itemCount and is ignored.
    if (typeOfTable(tableView) != kUsable) return;
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(itemCount(kUsable))) return;
    openUsable(indexPath.row);
}

// The navigation bar (back, title), the tab bar with the marker under the chosen tab, and the
// paged area holding the usable, used and expired tables side by side.
void VoucherTabsViewController::buildLayout(LayoutBuilder& b, const std::string& title, bool extraTab) {
    // Outlets and actions are registered on the builder by name; bindings connects those names to
    // members.
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = ScreenLayout::navigationBar(title, &back);
    b.outlet("navBgView", bar);
    b.action(back, "backAction:");

    auto tabs = std::make_shared<View>(Rect{0, 44, 320, 40});
    tabs->setBackgroundColor(Color::rgba(1, 1, 1));
    struct TabButton {
        const char* title;
        const char* outlet;
        int tag;
    };
    // Tags are tab indices 0..2, not list types; switchAction hands them to switchMe.
    const TabButton buttons[] = {{"未使用", "itemOne", 0}, {"已使用", "itemTwo", 1}, {"已过期", "itemFour", 2}};
    for (int i = 0; i < 3; ++i) {
        // The buttons are 106 wide, starting at x 1, 107 and 213.
        auto button = std::make_shared<Button>(Rect{i * 106.0 + 1, 0, 106, 37});
        button->setTitle(std::string(buttons[i].title));
        button->setTag(buttons[i].tag);
        button->setTitleColor(Color::rgb255(127, 127, 127));
        button->setTitleColor(Color::rgb255(198, 0, 126), ControlState::Disabled);
        // The chosen tab is shown disabled in the marker's colour; only the first starts disabled,
        // since usable is the opening tab.
        button->setEnabled(i != 0);
        tabs->addSubview(button);
        b.outlet(buttons[i].outlet, button);
        b.action(button, "switchAction:");
    }
    if (extraTab) {
        // No page of its own: it stays hidden.
        auto unused = std::make_shared<Button>(Rect{0, 0, 1, 37});
        // Tagged 2 like the expired button, so it would pick the same tab.
        unused->setTag(2);
        unused->setHidden(true);
        tabs->addSubview(unused);
        b.outlet("itemThree", unused);
        b.action(unused, "switchAction:");
    }
    // The marker starts under the first tab, at x 14 and 80 wide.
    auto marker = std::make_shared<ImageView>(Rect{14, 37, 80, 3});
    marker->setBackgroundColor(Color::rgb255(198, 0, 126));
    tabs->addSubview(marker);
    b.outlet("btnBgView", tabs);
    b.outlet("slideImageView", marker);

    // The paged area starts at y 84, below the 44-point bar and the 40-point tabs; its tables sit
    // at x 0, 320 and 640, matching the content width viewDidLoad sets at width 320.
    auto container = std::make_shared<ScrollView>(Rect{0, 84, 320, 484});
    const char* tables[] = {"tableViewOne", "tableViewTwo", "tableViewFour"};
    for (int i = 0; i < 3; ++i) {
        auto table = std::make_shared<TableView>(Rect{i * 320.0, 0, 320, 484});
        table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
        container->addSubview(table);
        b.outlet(tables[i], table);
    }
    b.outlet("containerView", container);

    // The bar below the tabs: where it grows under the status bar it must not cover them.
    root->addSubview(bar);
    root->addSubview(tabs);
    root->addSubview(container);
}

}  // namespace quorvi
