/*
 * Base for the paged message lists. viewDidLoad and the refresh controller's loadDataForPage both
 * go through loadDataWithPage, which asks for one page of messageKind and appends each message
 * whose id listed_ does not already hold. answered_ keeps the table empty until the first answer.
 * After that, rows are the messages plus a trailing "more" row while hasMore, or one empty-text
 * row. Swipe-delete sends a manage request and, on success, drops that message from the array.
 */
#include "more/MessageListViewController.h"

#include "model/Message.h"
#include "more/LetterService.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "shell/EmptyListCell.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

void MessageListViewController::viewDidLoad() {
    TTRefreshTableViewController::viewDidLoad();
    // Starts the id set empty before the first page is asked.
    listed_.clear();
    loadDataWithPage(1);
}

void MessageListViewController::loadDataForPage(int32_t page) {
    loadDataWithPage(page);
}

bool MessageListViewController::messageExist(int messageId) const {
    // Ids are kept as decimal text.
    return listed_.count(std::to_string(messageId)) > 0;
}

void MessageListViewController::addMessage(int messageId) {
    listed_.insert(std::to_string(messageId));
}

std::shared_ptr<Message> MessageListViewController::messageAt(int row) const {
    return rowAtIndex<Message>(row);
}

void MessageListViewController::loadDataWithPage(int32_t page) {
    auto self = sharedAs<MessageListViewController>();
    loadPage(LetterService::kListAction, LetterService::listParameters(messageKind(), page), page,
             // Every answer is a page, whatever its "result"; one without a list keeps "has more".
             PageLoader::Style{.overlayText = std::string("加载中..."),
                               .rule = AnswerRule::AnyAnswer,
                               .keepsHasMoreWithoutList = true},
             [self](const Json& answer, int32_t taken) {
                 bool hasMore = false;
                 auto records = Message::messageArrayWithDic(answer, hasMore);
                 self->answered_ = true;
                 // Page 1, or anything below it, empties both the array and the id set before
                 // appending. This happens before the list check, so a page-1 answer without a
                 // list still empties the screen.
                 if (taken <= 1) {
                     self->dataArray().clear();
                     self->listed_.clear();
                 }
                 if (!records) return;
                 for (const auto& message : *records) {
                     // If page 2 repeats id 7 from page 1, the repeat is skipped.
                     if (!message || self->messageExist(message->messageId)) continue;
                     self->addMessage(message->messageId);
                     self->dataArray().emplace_back(message);
                 }
             });
}

// A deleted message leaves the list; its id stays listed until the next page 1.
void MessageListViewController::deleteMessageWithId(int row) {
    // Rows without a message, the empty and "more" rows, send nothing.
    auto message = messageAt(row);
    if (!message) return;
    auto self = sharedAs<MessageListViewController>();
    ScreenRequest::send(
        *this, LetterService::kManageAction, LetterService::deleteParameters(message->messageId),
        ScreenRequest::Style{.overlayText = std::string("删除中..."),
                             .rule = AnswerRule::ResponseState,
                             .failure = ScreenRequest::FailureNotice::None},
        [self, message](const Json&) {
            auto& rows = self->dataArray();
            for (auto it = rows.begin(); it != rows.end(); ++it) {
                // Matches by the same Message object rather than by row, so the right entry goes
                // even if the array changed while the request was out.
                auto* held = std::any_cast<std::shared_ptr<Message>>(&*it);
                if (held && *held == message) {
                    rows.erase(it);
                    break;
                }
            }
            if (self->tableView()) self->tableView()->reloadData();
            self->showToast("删除成功！");
        },
        [self](const Json&) { self->showToast("删除失败！"); });
}

int MessageListViewController::numberOfRowsInSection(TableView&, int) {
    // Before any answer, not even the empty row shows.
    if (!answered_) return 0;
    const int count = static_cast<int>(dataArray().size());
    if (count == 0) return 1;
    // Ten messages with more to come make 11 rows; the last is the "more" row.
    return count + (hasMore() ? 1 : 0);
}

std::optional<double> MessageListViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // Rows past the messages take kOtherRowHeight.
    return messageAt(indexPath.row) ? messageRowHeight() : kOtherRowHeight;
}

std::shared_ptr<TableViewCell> MessageListViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                               const IndexPath& indexPath) {
    // An empty array has a single row, the empty-text one.
    if (dataArray().empty()) {
        auto cell = EmptyListCell::cell(tableView, "NoDataCell", 0.5);
        cell->textLabel()->setText(emptyText());
        return cell;
    }
    auto message = messageAt(indexPath.row);
    if (!message) return moreCell();
    return messageCell(tableView, message);
}

bool MessageListViewController::canEditRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // Only message rows can be swiped to delete.
    return messageAt(indexPath.row) != nullptr;
}

void MessageListViewController::commitEditingStyle(TableView&, TableViewCellEditingStyle, const IndexPath& indexPath) {
    deleteMessageWithId(indexPath.row);
}

}  // namespace quorvi
