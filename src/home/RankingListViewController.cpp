/*
 * Drives the ranking page: three ranking tables side by side in a paging container, with a tab
 * button for each and a category menu opened from the title. One TabbedLists object, tabs_, holds
 * each tab's rows, paging and more button, indexed by type 0 to 2; the table tags, the button
 * order and kOrderTypes all use that index. The controller is data source and delegate of all four
 * tables and tells them apart by pointer or tag. Picking another category reloads page 1 of every
 * tab, and the layout at the end builds the views that bindings hands to the outlets.
 */
#include "home/RankingListViewController.h"

#include <algorithm>
#include <cstdio>

#include "model/CategoryInfo.h"
#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMeasure.h"
#include "shell/AppDelegate.h"
#include "shell/MoreButton.h"
#include "shell/PartnerListQuery.h"
#include "shell/PartnerTableViewCell.h"
#include "shell/TitleBar.h"
#include "shell/routes/PartnerDetailsRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// The sort value sent for each tab, indexed by type.
constexpr const char* kOrderTypes[] = {"1", "2", "6"};
constexpr const char* kMenuCellIdentifier = "Cell";
constexpr const char* kMoreCellIdentifier = "MoreCell";
// Tag by which a reused menu cell's label is found again.
constexpr int kMenuLabelTag = 1;

void setX(View& view, double x) {
    Rect frame = view.frame();
    frame.origin.x = x;
    view.setFrame(frame);
}

}  // namespace

void RankingListViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    // Each outlet and action name here must match the name the layout at the end of this file
    // gives to b.
    b.outlet("titleLabel", &RankingListViewController::titleLabel)
        .outlet("titleImage", &RankingListViewController::titleImage)
        .outlet("recommendButton", &RankingListViewController::recommendButton)
        .outlet("hotButton", &RankingListViewController::hotButton)
        .outlet("bestButton", &RankingListViewController::bestButton)
        .outlet("slideImageView", &RankingListViewController::slideImageView)
        .outlet("containerView", &RankingListViewController::containerView)
        .outlet("recommendTable", &RankingListViewController::recommendTable)
        .outlet("hotTable", &RankingListViewController::hotTable)
        .outlet("bestTable", &RankingListViewController::bestTable)
        .outlet("transparentView", &RankingListViewController::transparentView)
        .outlet("categoryTable", &RankingListViewController::categoryTable)
        .outlet("categoryTableBg", &RankingListViewController::categoryTableBg)
        .action("backButtonAction:", &RankingListViewController::backButtonAction)
        .action("categoryButtonAction:", &RankingListViewController::categoryButtonAction)
        .action("selectChangeAction:", &RankingListViewController::selectChangeAction);
}

void RankingListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = sharedAs<RankingListViewController>();
    // All four tables share this controller; the row methods tell the category menu from the
    // ranking tables by pointer, and the ranking tables from one another by tag.
    for (const auto& table : {recommendTable, hotTable, bestTable, categoryTable}) {
        table->setDataSource(self);
        table->setDelegate(self);
    }
    // Needed so that a swipe of the container selects the tab of the page it ends on.
    containerView->setDelegate(self);

    categoryTableBg->setCornerRadius(8);
    categoryTableBg->setClipsToBounds(true);
    // The disabled state marks the chosen tab, whose title the layout colors orange.
    recommendButton->setEnabled(false);
    hotButton->setEnabled(true);
    bestButton->setEnabled(true);
    // initCategory runs before setTitle, which names the chosen category, and layoutTitle runs
    // after it to center the new text.
    initCategory();
    setTitle();
    layoutTitle();
    // initSubviews selects the recommended tab and clears every tab before the loads below start.
    initSubviews();

    std::weak_ptr<RankingListViewController> weakSelf = self;
    transparentView->addGestureRecognizer(
        std::make_shared<TapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer&) {
            if (auto strong = weakSelf.lock()) strong->transparentViewPressed();
        }));

    // Page 1 of each of the three tabs is requested at once.
    for (int32_t type = 0; type < kTabCount; ++type) loadDataForPage(1, type);
}

void RankingListViewController::initCategory() {
    categoryArray.clear();
    categoryArray.reserve(10);
    // Every entry has category id "0"; the parent id is what tells them apart in the request.
    categoryArray.push_back(createCategory("0", "1", "美食"));
    categoryArray.push_back(createCategory("0", "2", "休闲娱乐"));
    categoryArray.push_back(createCategory("0", "7", "生活服务"));
    categoryArray.push_back(createCategory("0", "3", "丽人"));
}

std::shared_ptr<CategoryInfo> RankingListViewController::createCategory(const std::string& categoryId,
                                                                        const std::string& parentId,
                                                                        const std::string& name) {
    auto category = std::make_shared<CategoryInfo>();
    category->categoryId = categoryId;
    category->parentId = parentId;
    category->name = name;
    return category;
}

std::shared_ptr<CategoryInfo> RankingListViewController::getCategory() const {
    // With no categories there is no category, and the request then sends empty category fields.
    if (categoryArray.empty()) return nullptr;
    // The index is clamped: with four entries, 7 gives entry 3 and -1 gives entry 0.
    const auto index = static_cast<size_t>(
        std::clamp<int32_t>(categorySelectIndex, 0, static_cast<int32_t>(categoryArray.size()) - 1));
    return categoryArray[index];
}

void RankingListViewController::initSubviews() {
    selectChangeAction(*recommendButton);
    // The container is as wide as the three pages side by side.
    containerView->setContentSize(Size{kPageWidth * kTabCount, 0});
    for (int32_t type = 0; type < kTabCount; ++type) {
        // Clears each tab's rows, more flag and more button, so no stale row shows before page 1
        // arrives.
        tabs_.tab(type).rows.reset();
        tabs_.tab(type).hasMore = false;
        tabs_.tab(type).moreButton.reset();
    }
    // All three slots start empty; cellForRowAtIndexPath fills a slot when it builds that tab's
    // more row.
    moreButtonArray = {};
    // Kept in type order, matching the tags the layout gives the tables.
    tableViewArray = {recommendTable, hotTable, bestTable};
}

void RankingListViewController::setTitle() {
    auto category = getCategory();
    // With the first category the title reads 美食排行榜; with no category it is only 排行榜.
    titleLabel->setText((category ? category->name.value_or("") : std::string()) + "排行榜");
}

void RankingListViewController::layoutTitle() {
    const Rect label = titleLabel->frame();
    // The width of 1000 keeps the text on one line, and the height is then capped at the label's.
    Size text = TextMeasure::boundingSize(titleLabel->text(), titleLabel->font(), 1000);
    text.height = std::min(text.height, label.height());
    const bool menuClosed = categoryTableBg->isHidden();
    double x;
    // With the menu closed, the text, a 3-point gap and the arrow are centered together. Text 72
    // wide and the layout's 10-point arrow give x = (kPageWidth − 85) / 2, with the arrow starting
    // 75 points further right. With the menu open the arrow is hidden and the text alone is
    // centered.
    if (menuClosed) {
        const double arrowWidth = titleImage->frame().width();
        x = (kPageWidth - (text.width + 3 + arrowWidth)) / 2;
        setX(*titleImage, x + text.width + 3);
    } else {
        x = (kPageWidth - text.width) / 2;
    }
    titleLabel->setFrame(Rect{x, label.origin.y, text.width, text.height});
}

void RankingListViewController::backButtonAction(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void RankingListViewController::categoryButtonAction(Button&) {
    // Opening the menu shows the plain title without the arrow; layoutTitle runs last so that it
    // sees the menu as open.
    titleLabel->setText("排行榜");
    titleImage->setHidden(true);
    transparentView->setHidden(false);
    categoryTableBg->setHidden(false);
    layoutTitle();
}

void RankingListViewController::transparentViewPressed() {
    // The menu is hidden before layoutTitle so that the title is centered again together with the
    // arrow.
    transparentView->setHidden(true);
    categoryTableBg->setHidden(true);
    setTitle();
    titleImage->setHidden(false);
    layoutTitle();
}

void RankingListViewController::selectChangeAction(Button& sender) {
    int32_t type = 2;  // anything but the first two buttons counts as best
    if (&sender == recommendButton.get())
        type = 0;
    else if (&sender == hotButton.get())
        type = 1;
    // The buttons are in type order, so buttons[type] is the sender itself whenever the sender is
    // one of the three tab buttons.
    const std::array<std::shared_ptr<Button>, kTabCount> buttons{recommendButton, hotButton, bestButton};
    TabbedLists::showChosen({.buttons = {buttons.begin(), buttons.end()}, .marker = slideImageView, .container = containerView},
                            buttons[static_cast<size_t>(type)], type);
    tabs_.show(type);
}

void RankingListViewController::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    // Scroll events from any other scroll view are ignored.
    if (&scrollView != containerView.get()) return;
    // Adding 20 before the truncating division lets a swipe that stops up to 20 points short of a
    // page still count as that page. With a page width of 320, an offset of 300 gives page 1. Page
    // 2 and beyond select the best tab.
    const int page = static_cast<int>((scrollView.contentOffset().x + 20) / kPageWidth);
    selectChangeAction(page == 0 ? *recommendButton : page == 1 ? *hotButton : *bestButton);
}

void RankingListViewController::loadDataForPage(int32_t page, int32_t type) {
    // Types outside 0 to 2 are ignored, which also guards the kOrderTypes index below.
    if (!isTab(type)) return;

    auto category = getCategory();
    // A city without a code, or with an empty one, is sent as "0".
    const std::string code = PartnerListQuery::chosenCityCode("");
    const std::string cityCode = code.empty() ? "0" : code;
    // The chosen category sends its parent id and then its own id; without a category both are
    // empty.
    const Json parameters = PartnerListQuery()
                                .sender(PartnerListQuery::Sender::PhoneNumber)
                                .userPosition()
                                .keyword("")
                                .province(PartnerListQuery::chosenProvinceCode())
                                .city(cityCode)
                                .bizzone("")
                                .district("")
                                .category(category ? category->parentId.value_or("") : "",
                                          category ? category->categoryId.value_or("") : "")
                                .sort(kOrderTypes[type], false)
                                .anyAveragePrice()
                                .group("")
                                .page(kPageSize, page)
                                .device()
                                .client()
                                .parameters();

    auto self = sharedAs<RankingListViewController>();
    // The answer is turned into partner rows, and the last callback calls doneLoadingData for this
    // tab.
    tabs_.load(
        self, type, kAction, parameters, page, {},
        [](const Json& answer, int32_t) { return TabbedLists::rowsOf(PartnerInfo::partnerListWithDic(answer)); },
        {}, [self, type] { self->doneLoadingData(type); });
}

std::vector<std::shared_ptr<PartnerInfo>> RankingListViewController::partnersOf(int32_t type) const {
    // Any other type gives no partners.
    return isTab(type) ? tabs_.records<PartnerInfo>(type) : std::vector<std::shared_ptr<PartnerInfo>>{};
}

void RankingListViewController::doneLoadingData(int32_t type) {
    if (!isTab(type)) return;
    const auto tab = static_cast<size_t>(type);
    // Stops the spinner of the tab's more button, if that tab's more row has been built.
    if (moreButtonArray[tab]) moreButtonArray[tab]->hideIndicator();
    // The bounds check covers a call made before initSubviews has filled tableViewArray.
    if (tab < tableViewArray.size() && tableViewArray[tab]) tableViewArray[tab]->reloadData();
}

void RankingListViewController::loadMore(Button& sender) {
    // The more button's tag carries the tab's type. When nextPage gives no further page, nothing
    // is loaded.
    const int32_t type = sender.tag();
    if (!isTab(type)) return;
    if (const auto next = tabs_.nextPage(type)) loadDataForPage(*next, type);
}

int32_t RankingListViewController::typeOfTable(const TableView& tableView) const {
    if (&tableView == categoryTable.get()) return -1;
    // The ranking tables carry their type as their tag; any other table gives -1, which the row
    // methods treat as empty.
    return isTab(tableView.tag()) ? tableView.tag() : -1;
}

int RankingListViewController::numberOfRowsInSection(TableView& tableView, int) {
    if (&tableView == categoryTable.get()) return static_cast<int>(categoryArray.size());
    const int32_t type = typeOfTable(tableView);
    if (type < 0) return 0;
    // A more row follows the rows only when the tab has more and at least one row: 10 rows with
    // more gives 11 rows, and no rows gives 0.
    const bool moreRow = tabs_.tab(type).hasMore && rowCount(type) > 0;
    return static_cast<int>(rowCount(type)) + (moreRow ? 1 : 0);
}

std::shared_ptr<TableViewCell> RankingListViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                                const IndexPath& indexPath) {
    if (&tableView == categoryTable.get()) {
        auto cell = tableView.dequeueReusableCellWithIdentifier(kMenuCellIdentifier);
        // The label is built only for a new cell; a reused cell already has it and is found again
        // by its tag.
        if (!cell) {
            cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kMenuCellIdentifier);
            auto label = std::make_shared<Label>(Rect{40, 0, 100, kMenuRowHeight});
            label->setTag(kMenuLabelTag);
            label->setNumberOfLines(1);
            label->setTextAlignment(TextAlignment::Center);
            label->setBackgroundColor(Color::clear());
            label->setOpaque(false);
            label->setHighlightedTextColor(Color::black());
            cell->contentView()->addSubview(label);
            auto selected = std::make_shared<View>();
            selected->setBackgroundColor(Color::rgb255(235, 226, 212));
            selected->setOpaque(true);
            cell->setSelectedBackgroundView(selected);
        }
        if (auto label = std::dynamic_pointer_cast<Label>(cell->contentView()->viewWithTag(kMenuLabelTag))) {
            const auto row = static_cast<size_t>(indexPath.row);
            // A row beyond the categories shows an empty label.
            label->setText(row < categoryArray.size() && categoryArray[row]
                               ? categoryArray[row]->name.value_or("")
                               : "");
        }
        return cell;
    }

    const int32_t type = typeOfTable(tableView);
    if (type < 0) return nullptr;
    const auto tab = static_cast<size_t>(type);
    if (indexPath.row < static_cast<int>(rowCount(type))) {
        auto cell = std::dynamic_pointer_cast<PartnerTableViewCell>(
            tableView.dequeueReusableCellWithIdentifier(PartnerTableViewCell::kIdentifier));
        // A partner cell comes from reuse or else from its layout resource; if neither gives one,
        // no cell is returned.
        if (!cell) cell = LayoutResource::loadFirst<PartnerTableViewCell>(PartnerTableViewCell::kIdentifier);
        if (!cell) return nullptr;
        cell->configCell(tabs_.recordAt<PartnerInfo>(type, indexPath.row));
        return cell;
    }

    std::weak_ptr<RankingListViewController> weakSelf = sharedAs<RankingListViewController>();
    // Rows past the partners are the more row.
    auto cell = tabs_.moreCell(tableView, type, type, kMoreCellIdentifier, [weakSelf](Button& sender) {
        if (auto self = weakSelf.lock()) self->loadMore(sender);
    });
    // The more button is kept per tab so that doneLoadingData can stop its spinner.
    moreButtonArray[tab] = tabs_.tab(type).moreButton;
    return cell;
}

std::optional<double> RankingListViewController::heightForRowAtIndexPath(TableView& tableView,
                                                                         const IndexPath& indexPath) {
    if (&tableView == categoryTable.get()) return kMenuRowHeight;
    const int32_t type = typeOfTable(tableView);
    // Tables of no known type get no height of their own.
    if (type < 0) return std::nullopt;
    return indexPath.row < static_cast<int>(rowCount(type)) ? kPartnerRowHeight : kMoreRowHeight;
}

void RankingListViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (&tableView == categoryTable.get()) {
        transparentView->setHidden(true);
        categoryTableBg->setHidden(true);
        // All three tabs are reloaded only when a different category is picked; picking the
        // current one just closes the menu.
        if (indexPath.row != categorySelectIndex) {
            categorySelectIndex = indexPath.row;
            for (int32_t type = 0; type < kTabCount; ++type) loadDataForPage(1, type);
        }
        setTitle();
        titleImage->setHidden(false);
        layoutTitle();
        return;
    }
    const int32_t type = typeOfTable(tableView);
    if (type < 0) return;
    // The more row, and any row outside the partners, opens nothing; the more button loads the
    // next page instead.
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(rowCount(type))) return;  // the more row
    const auto partner = tabs_.recordAt<PartnerInfo>(type, indexPath.row);
    // The partner id is parsed from its text, with "0" used when it is missing; without a partner
    // the id is 0.
    auto detail = Route<PartnerDetailsRoute>::make(
        {.partnerId = partner ? intValueOfText(partner->partnerId.value_or("0")) : 0, .partnerInfo = partner});
    auto delegate = AppDelegate::shared();
    // The detail is pushed on the application's navigation controller, and only when the route and
    // that controller both exist.
    if (detail && delegate && delegate->navigationController())
        delegate->navigationController()->pushViewController(detail, true);
}

// The title bar (back, title with its arrow), the three tab buttons over their indicator, the
// container of the three ranking tables, and the category menu over its cover.
PLATFORM_LAYOUT(RankingListViewController, "RankingListViewController", b) {
    // The root is 320 by 568 points, and everything below is placed in fixed points.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    const TitleBar bar = TitleBar::make();
    auto titleButton = std::make_shared<Button>(Rect{80, 0, 160, 44});
    titleButton->setAccessibilityLabel("分类");
    auto title = std::make_shared<Label>(Rect{100, 12, 100, 20});
    title->setFont(Font::systemFont(18));
    title->setTextColor(Color::rgba(1, 1, 1));
    auto arrow = std::make_shared<ImageView>(Rect{205, 19, 10, 6});
    arrow->setImage(Image::named("home_pull_down_arrow.png"));
    bar.bar->addSubview(title);
    bar.bar->addSubview(arrow);
    // Added after the label and the arrow, the transparent title button lies above both and takes
    // taps on the whole 160-point title area.
    bar.bar->addSubview(titleButton);
    b.outlet("titleLabel", title);
    b.outlet("titleImage", arrow);
    b.action(bar.back, "backButtonAction:");
    b.action(titleButton, "categoryButtonAction:");

    auto tabs = std::make_shared<View>(Rect{0, 44, 320, 40});
    tabs->setBackgroundColor(Color::rgba(1, 1, 1));
    const char* names[] = {"推荐榜", "人气榜", "好评榜"};
    const char* outlets[] = {"recommendButton", "hotButton", "bestButton"};
    for (int i = 0; i < 3; ++i) {
        // Three 106-point buttons at x 1, 107 and 213, each tied to selectChangeAction.
        auto button = std::make_shared<Button>(Rect{i * 106.0 + 1, 0, 106, 37});
        button->setTitle(std::string(names[i]));
        button->setTitleColor(Color::rgb255(80, 80, 80));
        // The orange disabled title color marks the chosen tab, since viewDidLoad and the tab
        // switch disable the chosen button.
        button->setTitleColor(Color::rgb255(253, 98, 42), ControlState::Disabled);
        tabs->addSubview(button);
        b.outlet(outlets[i], button);
        b.action(button, "selectChangeAction:");
    }
    // The 3-point orange marker under the tab buttons.
    auto slide = std::make_shared<ImageView>(Rect{14, 37, 80, 3});
    slide->setBackgroundColor(Color::rgb255(253, 98, 42));
    tabs->addSubview(slide);
    b.outlet("slideImageView", slide);

    // The container fills the window below the tabs: 568 − 84 = 484 points.
    auto container = std::make_shared<ScrollView>(Rect{0, 84, 320, 484});
    container->setPagingEnabled(true);
    container->setShowsHorizontalScrollIndicator(false);
    const char* tables[] = {"recommendTable", "hotTable", "bestTable"};
    for (int i = 0; i < 3; ++i) {
        // Table i sits at x i × 320 and is tagged i, the type that typeOfTable reads.
        auto table = std::make_shared<TableView>(Rect{i * 320.0, 0, 320, 484});
        table->setTag(i);
        table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
        container->addSubview(table);
        b.outlet(tables[i], table);
    }
    b.outlet("containerView", container);

    // The cover dims everything below the title bar and stays hidden until the menu opens; a tap
    // on it closes the menu.
    auto cover = std::make_shared<View>(Rect{0, 44, 320, 524});
    cover->setBackgroundColor(Color::rgba(0, 0, 0, 0.4));
    cover->setHidden(true);
    // The menu is 4 × 38 points tall, room for the four categories without scrolling.
    auto menuBg = std::make_shared<View>(Rect{90, 46, 140, 4 * 38.0});
    menuBg->setBackgroundColor(Color::rgba(1, 1, 1));
    menuBg->setHidden(true);
    auto menu = std::make_shared<TableView>(Rect{0, 0, 140, 4 * 38.0});
    menu->setScrollEnabled(false);
    menuBg->addSubview(menu);

    root->addSubview(tabs);
    root->addSubview(container);
    root->addSubview(cover);
    root->addSubview(menuBg);
    // The title bar is added last, so it stays above the cover and the menu.
    root->addSubview(bar.bar);
    b.outlet("transparentView", cover);
    b.outlet("categoryTable", menu);
    b.outlet("categoryTableBg", menuBg);
}

}  // namespace quorvi
