#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/NewCommentCellDelegate.h"
#include "shell/PageLoader.h"

namespace platform {
class Button;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class MoreButton;

// The reviews the logged-in user wrote, page by page behind a "more" row, each showing the
// reviewed merchant's name; a tapped photo opens the photo viewer. No pull-to-refresh: a review
// written elsewhere shows when the screen is opened again.
class MyCommentViewController : public BaseViewController,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate,
                                public NewCommentCellDelegate {
    PLATFORM_CLASS(MyCommentViewController)

  public:
    static constexpr const char* kAction = "GetCommentList";
    static constexpr int32_t kPageSize = 20;
    static constexpr double kPlainRowHeight = 44;
    static constexpr const char* kMoreIdentifier = "MoreIdentifier";
    static constexpr const char* kNoDataText = "目前没有发表点评";

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void loadDataForPage(int32_t page);
    void loadMore(platform::Button& sender);
    void doneLoadingData();
    void newCommentCellDidClickPhotoWith(NewCommentCell& cell) override;

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;

    // None before the first accepted answer, and after an accepted page 1 without a list.
    std::optional<std::vector<std::shared_ptr<CommentInfo>>> commentArray;
    int32_t pageIndex = 0;
    bool hasMore = false;
    bool loading = false;
    std::shared_ptr<MoreButton> moreButton;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> sourceTableView;

  private:
    std::shared_ptr<CommentInfo> review(int row) const;

    PageLoader pages_{pageIndex, hasMore, loading};
};

}  // namespace quorvi
