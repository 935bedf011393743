/*
 * Lists the logged-in user's own reviews from the "GetCommentList" action, twenty per page,
 * through a PageLoader that shares pageIndex, hasMore and loading with this controller.
 * viewDidLoad points the table at this controller and asks for page 1. An accepted page 1 replaces
 * commentArray and later pages are appended to it; the loader's completion callback then reloads
 * the table through doneLoadingData. The table shows no rows while commentArray is empty optional,
 * and one no-data row when it holds an empty list. Otherwise it shows one row per review, plus a
 * trailing row with the more button while hasMore is set.
 */
#include "reviews/MyCommentViewController.h"

#include "model/CommentInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "reviews/ImgShowViewController.h"
#include "reviews/ReviewListRows.h"
#include "service/LoginSession.h"
#include "shell/MoreButton.h"
#include "shell/NewCommentCell.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

void MyCommentViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &MyCommentViewController::navBgView)
        .outlet("sourceTableView", &MyCommentViewController::sourceTableView)
        .action("loadMore:", &MyCommentViewController::loadMore);
}

void MyCommentViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    BaseViewController::viewDidLoad();
    sourceTableView->setDataSource(sharedAs<TableViewDataSource>());
    sourceTableView->setDelegate(sharedAs<TableViewDelegate>());
    loadDataForPage(1);
}

void MyCommentViewController::loadDataForPage(int32_t page) {
    auto login = LoginSession::loginInfo();
    Json parameters = Json::object();
    // Without a login the request still goes out, with customer id 0.
    parameters["customerid"] = std::to_string(login ? login->customerId : 0);
    parameters["productid"] = "0";
    parameters["partnerid"] = "0";
    parameters["commenttype"] = "3";
    parameters["categoryid"] = "0";
    // Only customerid and pageindex change between calls; the other fields are constants.
    parameters["pagesize"] = std::to_string(kPageSize);
    parameters["pageindex"] = std::to_string(page);

    // The callbacks hold this strong pointer, so the controller stays alive for as long as the
    // loader keeps them.
    auto self = sharedAs<MyCommentViewController>();
    pages_.load(
        self, kAction, parameters, page,
        PageLoader::Style{.overlayText = "加载中...",
                          .rule = AnswerRule::ResponseState,
                          .refusalToast = "加载失败",
                          .failureToast = std::nullopt},
        [self](const Json& answer, int32_t page) {
            auto reviews = CommentInfo::commentListWithdic(answer);
            // A page 1 answer replaces the list outright, even with an empty optional when the
            // answer holds no list, and that leaves the table with no rows. A later page is
            // appended only when a list came back: 20 held plus 20 new gives 40.
            if (page <= 1) {
                self->commentArray = reviews;
            } else if (reviews) {
                if (!self->commentArray) self->commentArray.emplace();
                self->commentArray->insert(self->commentArray->end(), reviews->begin(), reviews->end());
            }
        },
        [self] { self->doneLoadingData(); },
        [self](int32_t) {
            // A failed load shows this toast only when reviews are already listed. With nothing
            // listed, this callback stays silent.
            if (self->commentArray && !self->commentArray->empty()) self->showToast("网络不给力！");
        });
}

void MyCommentViewController::loadMore(Button&) {
    // loading is the flag the loader sets, so a tap during a running request is ignored instead of
    // asking for the same page twice.
    if (loading) return;
    loadDataForPage(pages_.nextPage());
    if (moreButton) moreButton->displayIndicator();
}

void MyCommentViewController::doneLoadingData() {
    if (moreButton) moreButton->hideIndicator();
    sourceTableView->reloadData();
}

void MyCommentViewController::newCommentCellDidClickPhotoWith(NewCommentCell& cell) {
    presentViewController(std::make_shared<ImgShowViewController>(cell.photosURL, cell.selectIndex), true);
}

// Returns nullptr for any row past the list, such as the more row, and whenever there is no list.
// The callers use that to pick the more cell and the plain height.
std::shared_ptr<CommentInfo> MyCommentViewController::review(int row) const {
    if (!commentArray || row < 0 || static_cast<size_t>(row) >= commentArray->size()) return nullptr;
    return (*commentArray)[static_cast<size_t>(row)];
}

int MyCommentViewController::numberOfRowsInSection(TableView&, int) {
    if (!commentArray) return 0;
    // An empty list yields exactly one row, for the no-data text, and no more row even if hasMore
    // is set.
    if (commentArray->empty()) return 1;
    // With 20 reviews and hasMore set this gives 21 rows; row 20 has no review and becomes the
    // more row.
    return static_cast<int>(commentArray->size()) + (hasMore ? 1 : 0);
}

std::shared_ptr<TableViewCell> MyCommentViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                             const IndexPath& indexPath) {
    if (commentArray && commentArray->empty()) return ReviewListRows::noDataCell(tableView, kNoDataText);
    if (auto info = review(indexPath.row)) {
        auto cell = ReviewListRows::reviewCell(tableView, info, true);
        // The delegate lets a photo tap in the row reach newCommentCellDidClickPhotoWith.
        cell->delegate = sharedAs<NewCommentCellDelegate>();
        return cell;
    }
    // A reused more cell already holds the button, so the button is added only when a fresh cell
    // is made.
    auto cell = tableView.dequeueReusableCellWithIdentifier(kMoreIdentifier);
    if (!cell) {
        cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kMoreIdentifier);
        // One MoreButton serves the controller for its whole life. Its action keeps only a weak
        // pointer, so the button, which the controller owns, does not keep the controller alive.
        if (!moreButton) {
            moreButton = MoreButton::button();
            std::weak_ptr<MyCommentViewController> weakSelf = sharedAs<MyCommentViewController>();
            moreButton->addTarget(
                weakSelf,
                [weakSelf](Control& sender) {
                    if (auto self = weakSelf.lock()) self->loadMore(static_cast<Button&>(sender));
                },
                ControlEvents::TouchUpInside);
        }
        cell->contentView()->addSubview(moreButton);
    }
    return cell;
}

std::optional<double> MyCommentViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    auto info = review(indexPath.row);
    // The no-data row and the more row both have no review and get the plain 44 height.
    return info ? static_cast<double>(NewCommentCell::heightFor(*info)) : kPlainRowHeight;
}

// The bar with back and title over the table.
PLATFORM_LAYOUT(MyCommentViewController, "MyCommentViewController", b) {
    ScreenLayout::list(b, "我的点评", "backAction:", "sourceTableView");
}

}  // namespace quorvi
