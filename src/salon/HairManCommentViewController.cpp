/*
 * Lists a product's reviews for a partner, twenty to a page, below the navigation bar. viewDidLoad
 * fits the table under the status bar and asks for page 1. Each answer replaces the rows on page 1
 * or appends them on later pages. Until the first answer the table has no rows. After an empty
 * answer it has one "none" row. Otherwise the base class supplies the rows. Each CommentInfo is
 * turned into a ReserveHairManCommentInfo for HairManViewCommentCell, both to fill the cell and to
 * measure its height.
 */
#include "salon/HairManCommentViewController.h"

#include "model/CommentInfo.h"
#include "model/ReserveHairManCommentInfo.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "salon/HairManViewCommentCell.h"
#include "shell/EmptyListCell.h"
#include "shell/ScreenLayout.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

void HairManCommentViewController::bindings(LayoutBindings& b) {
    TTRefreshTableViewController::bindings(b);
    b.outlet("navBgView", &HairManCommentViewController::navBgView)
        .outlet("addCommentButton", &HairManCommentViewController::addCommentButton);
}

void HairManCommentViewController::viewDidLoad() {
    // This runs before the base class's viewDidLoad, so the table is already placed when the base
    // class sets up.
    fitBelowStatusBar(navBgView.get(), tableView().get(), true);
    TTRefreshTableViewController::viewDidLoad();
    loadDataForPage(1);
}

void HairManCommentViewController::loadDataForPage(int32_t page) {
    Json parameters = Json::object();
    // Every parameter is sent as a string. The comment type 3 and page size 20 are fixed, and only
    // the page number changes between requests.
    parameters["productid"] = std::to_string(productId);
    parameters["partnerid"] = std::to_string(partnerId);
    parameters["commenttype"] = "3";
    parameters["pagesize"] = "20";
    parameters["pageindex"] = std::to_string(page);
    // The callbacks hold the controller strongly, so it stays alive until the load is over.
    auto self = sharedAs<HairManCommentViewController>();
    pageLoader().load(
        self, kAction, parameters, page,
        PageLoader::Style{.overlayText = "加载中...", .rule = AnswerRule::ResponseState, .refusalToast = "加载失败"},
        [self](const Json& answer, int32_t page) {
            // An answer that does not parse counts as no comments, so on page 1 it empties the
            // list.
            auto comments = CommentInfo::commentListWithdic(answer).value_or(std::vector<std::shared_ptr<CommentInfo>>{});
            if (page <= 1) {
                self->setRows(comments);
            } else {
                self->appendRows(comments);
            }
            // The first answer of any size ends the zero-row state that numberOfRowsInSection
            // keeps before it.
            self->loadedOnce = true;
            // The table is only ever shown here, never hidden, and only once rows exist.
            if (!self->dataArray().empty()) self->tableView()->setHidden(false);
        },
        [self] { self->doneLoadingData(); },
        [self](int32_t) {
            // Only comments on show are worth a word about the network.
            if (!self->dataArray().empty()) self->showToast("网络不给力！");
        });
}

int HairManCommentViewController::numberOfRowsInSection(TableView& table, int section) {
    // Before any answer the table stays blank rather than showing the "none" row.
    if (!loadedOnce) return 0;
    if (dataArray().empty()) return 1;
    return TTRefreshTableViewController::numberOfRowsInSection(table, section);
}

std::shared_ptr<ReserveHairManCommentInfo> HairManCommentViewController::rowCommentOf(const CommentInfo& comment) {
    // Only the picture URL, nickname, time and text are carried over to the row's model.
    auto row = std::make_shared<ReserveHairManCommentInfo>();
    row->iconUrl = comment.imageurl;
    row->name = comment.nickName;
    row->addTime = comment.addtime;
    row->content = comment.content;
    return row;
}

std::shared_ptr<TableViewCell> HairManCommentViewController::cellForRowAtIndexPath(TableView& table,
                                                                                 const IndexPath& indexPath) {
    if (dataArray().empty()) {
        auto cell = EmptyListCell::cell(table, kNoDataIdentifier, 0.5);
        cell->textLabel()->setText(kNoDataText);
        return cell;
    }
    auto comment = rowAtIndex<CommentInfo>(indexPath.row);
    // An index past the comments, as rowAtIndex reports by returning null, gets the base class's
    // more cell.
    if (!comment) return moreCell();
    auto cell = std::dynamic_pointer_cast<HairManViewCommentCell>(
        table.dequeueReusableCellWithIdentifier(HairManViewCommentCell::kIdentifier));
    if (!cell) {
        cell = LayoutResource::loadLast<HairManViewCommentCell>(HairManViewCommentCell::kIdentifier);
        auto selected = std::make_shared<View>(cell->bounds());
        // The selected background is set once, when the cell is first built. Reused cells keep it.
        selected->setBackgroundColor(Color::rgba(235 / 255.0, 226 / 255.0, 212 / 255.0, 1));
        cell->setSelectedBackgroundView(selected);
    }
    cell->isCommentDetail = true;
    cell->info = rowCommentOf(*comment);
    cell->config();
    return cell;
}

std::optional<double> HairManCommentViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // The "none" row and the more cell are 44 points tall.
    if (dataArray().empty()) return 44;
    auto comment = rowAtIndex<CommentInfo>(indexPath.row);
    if (!comment) return 44;
    // The height is measured from the same converted row the cell is filled with, so the two
    // agree.
    return HairManViewCommentCell::heightFor(rowCommentOf(*comment).get(), true);
}

// The bar with its back button over the table.
PLATFORM_LAYOUT(HairManCommentViewController, "HairManCommentViewController", b) {
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = ScreenLayout::navigationBar("服务点评", &back);
    b.outlet("navBgView", bar);
    b.action(back, "backAction:");
    auto add = std::make_shared<Button>(Rect{260, 7, 50, 30});
    add->setTitle("点评", ControlState::Normal);
    bar->addSubview(add);
    b.outlet("addCommentButton", add);
    // Shown from the start, so that a list without comments shows its "none" row.
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    root->addSubview(table);
    b.outlet("tableView", table);
    // The bar is added after the table, so it lies above it.
    root->addSubview(bar);
}

}  // namespace quorvi
