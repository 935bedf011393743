#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reviews/CommentDelegate.h"
#include "shell/NewCommentCellDelegate.h"
#include "shell/TTRefreshTableViewController.h"

namespace platform {
class Button;
class View;
}  // namespace platform

namespace quorvi {

class CommentInfo;

// The reviews of one merchant or one product, page by page, with pull-to-refresh and "more".
// A tapped photo opens the photo viewer; unless the opener hides it, a button opens the merchant
// review entry. A posted review ("comment_sent") reloads the first page.
class CommentViewController : public TTRefreshTableViewController,
                              public NewCommentCellDelegate,
                              public CommentDelegate {
    PLATFORM_CLASS(CommentViewController)

  public:
    static constexpr const char* kAction = "GetCommentList";
    static constexpr int32_t kPageSize = 20;
    static constexpr double kPlainRowHeight = 44;
    static constexpr const char* kNoDataText = "没有点评信息";

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void loadDataForPage(int32_t page) override;
    void reloadSource();
    void commentSend() override;
    void createComment(platform::Button& sender);
    using TTRefreshTableViewController::backAction;
    void backAction(platform::View& sender) override;
    void backAction() override;
    void newCommentCellDidClickPhotoWith(NewCommentCell& cell) override;

    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;

    // The reviews loaded; none before the first accepted answer.
    std::optional<std::vector<std::shared_ptr<CommentInfo>>> commentlist() const;

    // Set by the opener.
    int productId = 0;
    int partnerId = 0;
    std::optional<std::string> partnerName;
    bool notAddComment = false;
    int fromType = 0;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Button> addCommentButton;

  private:
    std::shared_ptr<CommentInfo> review(int row) const;

    bool hasList_ = false;
};

}  // namespace quorvi
