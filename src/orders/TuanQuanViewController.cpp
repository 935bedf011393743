/*
 * Drives the three-tab voucher screen. The layout puts three tables side by side in a paging
 * scroll view, under three tab buttons and a marker, and bindings connects them to the
 * controller's fields and actions. viewDidLoad sizes the pager to three screens and makes the
 * controller the data source and delegate of every table and of the pager. A tab tap and a
 * finished swipe both go through switchSlider, which lets TabbedLists mark the chosen tab and move
 * the pager. The table callbacks tell the tables apart by tag, 0 to 2, set in the layout.
 */
#include "orders/TuanQuanViewController.h"

#include <string>
#include <vector>

#include "model/LoginInfo.h"
#include "model/MyPreferInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "service/LoginSession.h"
#include "shell/EmptyListCell.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/TabbedLists.h"

using namespace platform;

namespace quorvi {

namespace {

// The action and the two filter values of a request type.
struct VoucherListRequest {
    // The server action, followed by the producttype and couponstatus filter values, all sent as
    // text.
    const char* action;
    std::string productType;
    std::string couponStatus;
};

// Types 1 to 3 have fixed requests. Any other type asks GetCouponList with producttype "0" and the
// type itself as couponstatus; for example, type 5 sends couponstatus "5".
VoucherListRequest voucherListRequest(int32_t type) {
    switch (type) {
        case 1:
            return {"GetConsumeCouponList", "1", "0"};
        case 2:
            return {"GetOrderList", "2", "2"};
        case 3:
            return {"GetCouponList", "3", "2"};
        default:
            return {"GetCouponList", "0", std::to_string(type)};
    }
}

}  // namespace

void TuanQuanViewController::bindings(LayoutBindings& b) {
    // Base bindings come first, then this screen's outlets and the three actions named by the
    // layout.
    BaseViewController::bindings(b);
    using S = TuanQuanViewController;
    b.outlet("scrollView", &S::scrollView)
        .outlet("tableOne", &S::tableOne)
        .outlet("tableTwo", &S::tableTwo)
        .outlet("tableThree", &S::tableThree)
        .outlet("noUseBtn", &S::noUseBtn)
        .outlet("usedBtn", &S::usedBtn)
        .outlet("notUseBtn", &S::notUseBtn)
        .outlet("barImage", &S::barImage)
        .action("switchAction:", &S::switchAction)
        .action("editAction:", &S::editAction)
        .action("pressedMoreButton:", &S::pressedMoreButton);
}

void TuanQuanViewController::viewDidLoad() {
    // The content is three view widths wide and zero high, one page per tab; for example, a
    // 320-wide view gives 960.
    scrollView->setContentSize(Size{view()->bounds().width() * kTabCount, 0});
    scrollView->setPagingEnabled(true);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setShowsVerticalScrollIndicator(false);
    BaseViewController::viewDidLoad();
    auto self = sharedAs<TuanQuanViewController>();
    // Every table shares this controller as data source and delegate; the callbacks tell them
    // apart by tag.
    for (const auto& table : {tableOne, tableTwo, tableThree}) {
        table->setDataSource(self);
        table->setDelegate(self);
    }
    // As the pager's delegate the controller hears scrollViewDidEndDecelerating, which makes the
    // tabs follow swipes.
    scrollView->setDelegate(self);
}

void TuanQuanViewController::switchAction(Button& sender) {
    // The tab button's tag, 0 to 2 from the layout, is the page to show.
    switchSlider(sender.tag());
}

void TuanQuanViewController::switchSlider(int32_t page) {
    const std::vector<std::shared_ptr<Button>> tabs{noUseBtn, usedBtn, notUseBtn};
    // For a page out of range no button is passed to TabbedLists, while the page number still goes
    // through unchanged.
    const bool isTab = page >= 0 && page < kTabCount;
    TabbedLists::showChosen({.buttons = tabs, .marker = barImage, .container = scrollView},
                            isTab ? tabs[static_cast<size_t>(page)] : nullptr, page);
}

void TuanQuanViewController::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    // Only the pager's stops pick a tab; any other scroll view reporting to this delegate is
    // ignored.
    if (&scrollView != this->scrollView.get()) return;
    const double width = view()->bounds().width();
    // Before the view has a width there is nothing to divide by, so nothing happens.
    if (width <= 0) return;
    // Adding 160, half of a 320-point page, before dividing picks the nearest page. For example,
    // offset 500 in a 320-wide view gives (500 + 160) / 320 = 2.06, so page 2.
    switchSlider(static_cast<int32_t>((scrollView.contentOffset().x + 160) / width));
}

void TuanQuanViewController::editAction(Button&) {}

void TuanQuanViewController::pressedMoreButton(Button&) {}

void TuanQuanViewController::loadDataForPage(int32_t page, int32_t type) {
    // The type picks the action and the two filters. status is always "1", and a page holds 20
    // entries.
    const VoucherListRequest request = voucherListRequest(type);
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["producttype"] = request.productType;
    parameters["couponstatus"] = request.couponStatus;
    parameters["status"] = "1";
    parameters["pagesize"] = "20";
    parameters["pageindex"] = std::to_string(page);
    auto logAnswer = [](const Json& answer) { QLOG("TuanQuanVC JSON:%s", answer.dump().c_str()); };
    // Shows the "加载中..." overlay and takes any answer, with no refusal or failure notice. The
    // answer is only logged, so the lists are not changed.
    ScreenRequest::send(*this, request.action, parameters,
                        ScreenRequest::Style{.overlayText = "加载中...",
                                             .rule = AnswerRule::AnyAnswer,
                                             .refusal = ScreenRequest::RefusalNotice::None,
                                             .refusalText = "",
                                             .failure = ScreenRequest::FailureNotice::None,
                                             .failureText = ""},
                        logAnswer);
}

int TuanQuanViewController::getTableRowNum(const std::vector<std::shared_ptr<MyPreferInfo>>& list, bool hasMore) {
    // An empty list still has one row, for the empty-list cell. A full list counts its entries
    // plus a more row; for example, 5 entries with more pages give 6 rows.
    if (list.empty()) return 1;
    return static_cast<int>(list.size()) + (hasMore ? 1 : 0);
}

int TuanQuanViewController::numberOfRowsInSection(TableView& tableView, int) {
    // Tags 0, 1 and 2 come from the layout; a table with any other tag has no rows.
    switch (tableView.tag()) {
        case 0:
            return getTableRowNum(noUseListArray, _hasMoreOne);
        case 1:
            return getTableRowNum(usedListArray, _hasMoreTwo);
        case 2:
            return getTableRowNum(notUseListArray, _hasMoreThree);
        default:
            return 0;
    }
}

std::shared_ptr<TableViewCell> TuanQuanViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                            const IndexPath&) {
    // The lists stay empty, so every table shows its one empty row.
    return EmptyListCell::cell(tableView, kEmptyIdentifier, 0.5);
}

std::optional<double> TuanQuanViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    // Every row is 93 points high, the empty one included.
    return kRowHeight;
}

void TuanQuanViewController::didSelectRowAtIndexPath(TableView&, const IndexPath&) {}

// The bar (back, title, edit), the three tabs over their marker, and the pager with the three
// tables side by side.
PLATFORM_LAYOUT(TuanQuanViewController, "TuanQuanViewController", b) {
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = ScreenLayout::navigationBar("团购券", &back);
    b.action(back, "backAction:");
    // The edit button fills the bar's right end, x 260 to 320.
    auto edit = std::make_shared<Button>(Rect{260, 0, 60, 44});
    edit->setTitle(std::string("编辑"));
    bar->addSubview(edit);
    b.action(edit, "editAction:");

    const char* titles[] = {"未使用", "已使用", "已过期"};
    const char* tabs[] = {"noUseBtn", "usedBtn", "notUseBtn"};
    for (int i = 0; i < TuanQuanViewController::kTabCount; ++i) {
        // Each tab is 106 wide on a 107 step, so a 1-point gap separates neighbours.
        auto button = std::make_shared<Button>(Rect{i * 107.0, 44, 106, 40});
        button->setBackgroundColor(Color::white());
        button->setTitle(std::string(titles[i]));
        button->setTitleColor(Color::rgb255(127, 127, 127));
        button->setTitleColor(Color::rgb255(253, 98, 42), ControlState::Disabled);
        // The tag is the page number switchAction passes on.
        button->setTag(i);
        // Only the first tab starts disabled, so at load it shows the orange Disabled title
        // colour.
        button->setEnabled(i != 0);
        root->addSubview(button);
        b.outlet(tabs[i], button);
        b.action(button, "switchAction:");
    }
    // The marker lies in the bottom 2 points of the 40-high tabs, one tab wide, under the first
    // tab.
    auto marker = std::make_shared<ImageView>(Rect{0, 82, 106, 2});
    marker->setImage(Image::named("tab_slide_line.png"));
    root->addSubview(marker);
    b.outlet("barImage", marker);

    // The pager starts under the tabs at y 84. Each table is 320 wide and placed at i times 320,
    // which matches the pager's pages.
    auto pager = std::make_shared<ScrollView>(Rect{0, 84, 320, 484});
    b.outlet("scrollView", pager);
    const char* tables[] = {"tableOne", "tableTwo", "tableThree"};
    for (int i = 0; i < TuanQuanViewController::kTabCount; ++i) {
        auto table = std::make_shared<TableView>(Rect{i * 320.0, 0, 320, 484});
        table->setTag(i);
        pager->addSubview(table);
        b.outlet(tables[i], table);
    }
    root->addSubview(pager);
    // The bar is added last, so it lies over the pager and the tabs.
    root->addSubview(bar);
}

}  // namespace quorvi
