/*
 * Shows the reviews of one product or merchant as a paged table. loadDataForPage asks for a page,
 * its answer callback stores the rows through takePage, and the table callbacks turn those rows
 * into review cells, a "more" cell or a single no-data cell. hasList_ stays false until the first
 * accepted answer, so the table stays empty while the first page loads. The add button opens the
 * review entry with this screen as its delegate. Both that delegate call and the sent notification
 * reload page 1, and backAction leaves the whole run of review screens at once unless fromType is
 * 1.
 */
#include "reviews/CommentViewController.h"

#include "model/CommentInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Window.h"
#include "reviews/ImgShowViewController.h"
#include "reviews/PreCommentViewController.h"
#include "reviews/ReviewListRows.h"
#include "shell/LoginPrompt.h"
#include "shell/NewCommentCell.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

void CommentViewController::bindings(LayoutBindings& b) {
    TTRefreshTableViewController::bindings(b);
    b.outlet("navBgView", &CommentViewController::navBgView)
        .outlet("addCommentButton", &CommentViewController::addCommentButton)
        .action("createComment:", &CommentViewController::createComment);
}

void CommentViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), _tableView.get(), true);
    TTRefreshTableViewController::viewDidLoad();
    // _pageSize matches the pagesize sent in each request, and page 1 is asked for as soon as the
    // view loads.
    _pageSize = kPageSize;
    loadDataForPage(1);
    // The observer captures only a weak pointer, so the registration does not keep the screen
    // alive; once the screen is gone, the callback does nothing.
    std::weak_ptr<CommentViewController> weakSelf = sharedAs<CommentViewController>();
    NotificationCenter::defaultCenter().addObserver(sharedAs<CommentViewController>(),
                                                    PreCommentViewController::kSentNotification,
                                                    [weakSelf](const Notification&) {
                                                        if (auto self = weakSelf.lock()) self->reloadSource();
                                                    });
    // The outlet is checked because the layout may leave it unbound. notAddComment is read only
    // here, so the opener must set it before the view loads.
    if (addCommentButton) addCommentButton->setHidden(notAddComment);
}

void CommentViewController::reloadSource() {
    loadDataForPage(1);
}

// This is the CommentDelegate hook, handed to the entry screen as mDelegate in createComment; it
// reloads the same way the notification does.
void CommentViewController::commentSend() {
    loadDataForPage(1);
}

void CommentViewController::createComment(Button&) {
    // The entry opens only when loggedInOrPresent reports a logged-in user.
    if (!LoginPrompt::loggedInOrPresent()) return;
    auto entry = std::make_shared<PreCommentViewController>();
    entry->partnerId = partnerId;
    entry->partnerName = partnerName;
    entry->mDelegate = sharedAs<CommentDelegate>();
    presentViewController(entry, true);
}

void CommentViewController::backAction(View&) {
    backAction();
}

void CommentViewController::backAction() {
    auto container = navigationController();
    if (!container) return;
    // An opener that sets fromType to 1 gets a plain one-step pop.
    if (fromType == 1) {
        container->popViewControllerAnimated(true);
        return;
    }
    // Back over any review entry or other review list to the screen that opened the reviews.
    const auto& stack = container->viewControllers();
    auto self = std::find(stack.begin(), stack.end(), shared_from_this());
    // Take the stack Home, Detail, review list, entry, this review list: the walk skips the entry
    // and the list below it, then pops to Detail. If every screen below is a review screen, the
    // loop ends and a plain pop follows.
    for (auto below = self; below != stack.begin();) {
        --below;
        if (std::dynamic_pointer_cast<PreCommentViewController>(*below) ||
            std::dynamic_pointer_cast<CommentViewController>(*below))
            continue;
        container->popToViewController(*below, true);
        return;
    }
    container->popViewControllerAnimated(true);
}

void CommentViewController::newCommentCellDidClickPhotoWith(NewCommentCell& cell) {
    // The viewer gets that cell's photo addresses and starts at the photo the cell marks as
    // selected.
    presentViewController(std::make_shared<ImgShowViewController>(cell.photosURL, cell.selectIndex), true);
}

void CommentViewController::loadDataForPage(int32_t page) {
    // Every value goes as a string, and commenttype is always "3".
    Json parameters = Json::object();
    parameters["productid"] = std::to_string(productId);
    parameters["partnerid"] = std::to_string(partnerId);
    parameters["commenttype"] = "3";
    parameters["pagesize"] = std::to_string(kPageSize);
    parameters["pageindex"] = std::to_string(page);

    auto self = sharedAs<CommentViewController>();
    loadPage(
        kAction, parameters, page,
        PageLoader::Style{.overlayText = "加载中...",
                          .rule = AnswerRule::ResponseState,
                          .refusalToast = "加载失败",
                          .failureToast = std::nullopt},
        [self](const Json& answer, int32_t page) {
            // This is set before takePage so the row count stops returning 0 once rows are stored.
            // An answer whose list fails to parse is taken as an empty page, which shows the
            // no-data row.
            self->hasList_ = true;
            self->takePage(page, readBool(answer, "hasmore"),
                           CommentInfo::commentListWithdic(answer).value_or(std::vector<std::shared_ptr<CommentInfo>>{}));
        },
        {},
        [self](int32_t) {
            // With nothing shown the empty list says enough.
            if (!self->dataArray().empty()) self->showToast("网络不给力！");
        });
}

std::optional<std::vector<std::shared_ptr<CommentInfo>>> CommentViewController::commentlist() const {
    // Before the first accepted answer there is no list at all, which is different from an empty
    // one.
    if (!hasList_) return std::nullopt;
    std::vector<std::shared_ptr<CommentInfo>> list;
    for (size_t i = 0; i < dataArray().size(); ++i) list.push_back(review(static_cast<int>(i)));
    return list;
}

std::shared_ptr<CommentInfo> CommentViewController::review(int row) const {
    return rowAtIndex<CommentInfo>(row);
}

int CommentViewController::numberOfRowsInSection(TableView& tableView, int section) {
    // There are no rows before the first answer and one no-data row for an empty list. Otherwise
    // the base count is used, which can include rows that hold no review.
    if (!hasList_) return 0;
    if (dataArray().empty()) return 1;
    return TTRefreshTableViewController::numberOfRowsInSection(tableView, section);
}

std::shared_ptr<TableViewCell> CommentViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                           const IndexPath& indexPath) {
    if (dataArray().empty()) return ReviewListRows::noDataCell(tableView, kNoDataText);
    auto info = review(indexPath.row);
    // A row that holds no review is shown as the "more" row.
    if (!info) return moreCell();
    auto cell = ReviewListRows::reviewCell(tableView, info, false);
    cell->delegate = sharedAs<NewCommentCellDelegate>();
    return cell;
}

std::optional<double> CommentViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    auto info = review(indexPath.row);
    // Review rows are measured from their content, and any other row gets kPlainRowHeight.
    return info ? static_cast<double>(NewCommentCell::heightFor(*info)) : kPlainRowHeight;
}

// The bar with back, title and the add-review button, over the table.
PLATFORM_LAYOUT(CommentViewController, "CommentViewController", b) {
    // The table goes under the 44-point bar at index 0 so the bar stays on top. The add button
    // covers the bar's right end and is bound to createComment.
    auto root = ScreenLayout::withBar(b, "评论", "backAction:");
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    root->insertSubview(table, 0);
    b.outlet("tableView", table);
    auto add = std::make_shared<Button>(Rect{260, 0, 60, 44});
    add->setTitle(std::string("写点评"));
    add->setTitleColor(Color::white());
    root->addSubview(add);
    b.outlet("addCommentButton", add);
    b.action(add, "createComment:");
}

}  // namespace quorvi
