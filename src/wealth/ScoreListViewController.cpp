/*
 * Lists the customer's points history ten rows to a page on top of the refreshing table
 * controller. loadDataForPage sends the request; its callback replaces the rows for the first page
 * and appends them for later pages. It also records in hasList_ whether any list has been
 * received. The table methods read that flag and the row array: no rows while hasList_ is false, a
 * single "no data" row for an empty list, and otherwise one cell per entry plus a "more" row while
 * more pages remain.
 */
#include "wealth/ScoreListViewController.h"

#include "model/LoginInfo.h"
#include "model/ScoreInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "service/LoginSession.h"
#include "shell/ScreenLayout.h"
#include "shell/StatusBar.h"
#include "wealth/ScoreListCell.h"

using namespace platform;

namespace quorvi {

void ScoreListViewController::bindings(LayoutBindings& b) {
    TTRefreshTableViewController::bindings(b);
    b.outlet("navBgView", &ScoreListViewController::navBgView);
}

void ScoreListViewController::viewDidLoad() {
    // The table's frame is fitted along with the bar, and the bar's contents are lowered, before
    // the base viewDidLoad runs.
    fitBelowStatusBar(navBgView.get(), tableView().get(), true);
    lowerBarContents(navBgView.get());
    TTRefreshTableViewController::viewDidLoad();
    loadDataForPage(1);
}

void ScoreListViewController::loadDataForPage(int32_t page) {
    // Without a login the msisdn is sent as an empty string.
    auto login = LoginSession::loginInfo();
    // "type", "customerid" and "pagesize" travel as numbers.
    const Json parameters{{"msisdn", login ? login->phonenum.value_or("") : ""},
                          {"imei", Device::current().identifier()},
                          {"source", "3"},
                          {"type", 0},
                          {"customerid", LoginSession::customerId()},
                          {"pagesize", kPageSize},
                          {"pageindex", std::to_string(page)}};
    auto self = sharedAs<ScoreListViewController>();
    // AnyAnswer with no overlay and no toasts: refusals and failures show the user nothing.
    loadPage(kAction, parameters, page,
             PageLoader::Style{.overlayText = std::nullopt,
                               .rule = AnswerRule::AnyAnswer,
                               .refusalToast = std::nullopt,
                               .failureToast = std::nullopt},
             [self](const Json& answer, int32_t page) {
                 auto scores = ScoreInfo::scoreListWithDic(answer);
                 // A first page resets the flag to whether it carried a list. A later page can
                 // only set it to true, so a later page without a list leaves it as it was.
                 if (page <= 1) self->hasList_ = scores.has_value();
                 if (scores) self->hasList_ = true;
                 // A missing list counts as no rows, so a first page without one clears the table.
                 const auto rows = scores.value_or(std::vector<std::shared_ptr<ScoreInfo>>{});
                 if (page <= 1)
                     self->setRows(rows);
                 else
                     self->appendRows(rows);
             });
}

int ScoreListViewController::numberOfRowsInSection(TableView& /*tableView*/, int /*section*/) {
    // Until a list has arrived the table shows nothing at all, not even the no-data row.
    if (!hasList_) return 0;
    const int count = static_cast<int>(dataArray().size());
    // An empty list still shows one row, the no-data cell.
    if (count == 0) return 1;
    return count + (hasMore() ? 1 : 0);
}

std::optional<double> ScoreListViewController::heightForRowAtIndexPath(TableView& /*tableView*/,
                                                                       const IndexPath& indexPath) {
    // The "more" row is the one just past the last entry; with no entries, the single no-data row
    // keeps the full row height.
    const bool moreRow = !dataArray().empty() && indexPath.row == static_cast<int>(dataArray().size());
    return moreRow ? kMoreRowHeight : kRowHeight;
}

std::shared_ptr<TableViewCell> ScoreListViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                              const IndexPath& indexPath) {
    // Any row of an empty list is the centred grey no-data text. It is built once and then reused
    // through its identifier.
    if (dataArray().empty()) {
        auto cell = tableView.dequeueReusableCellWithIdentifier(kNoDataIdentifier);
        if (!cell) {
            cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kNoDataIdentifier);
            cell->textLabel()->setText(kNoDataText);
            cell->textLabel()->setTextAlignment(TextAlignment::Center);
            cell->textLabel()->setFont(Font::systemFont(14));
            cell->textLabel()->setTextColor(Color::rgba(0.5, 0.5, 0.5, 1));
            cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        }
        return cell;
    }
    auto score = rowAtIndex<ScoreInfo>(indexPath.row);
    // rowAtIndex gives no record past the last entry, so that row becomes the "more" cell.
    if (!score) return moreCell();
    auto cell =
        std::dynamic_pointer_cast<ScoreListCell>(tableView.dequeueReusableCellWithIdentifier(ScoreListCell::kIdentifier));
    if (!cell) {
        cell = LayoutResource::loadFirst<ScoreListCell>(ScoreListCell::kIdentifier);
        // nullptr is returned if the cell layout cannot be loaded.
        if (!cell) return nullptr;
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    }
    cell->setCell(score);
    return cell;
}

void ScoreListViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    // Deselects only; a row opens nothing.
    tableView.deselectRowAtIndexPath(indexPath, true);
}

// The navigation bar over the table of the history.
PLATFORM_LAYOUT(ScoreListViewController, "ScoreListViewController", b) {
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = ScreenLayout::navigationBar("积分明细", &back);
    b.outlet("navBgView", bar);
    b.action(back, "backAction:");
    // The table starts under the 44-point bar and is 524 tall, ending at 568. The bar is added
    // after it, so the bar draws on top.
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    b.outlet("tableView", table);
    root->addSubview(table);
    root->addSubview(bar);
}

}  // namespace quorvi
