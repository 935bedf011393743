#pragma once

#include <memory>

#include "cinema/DetailTableViewCellDelegate.h"
#include "cinema/ZSTCommentPublishTableViewCellDelegate.h"
#include "platform/foundation/Json.h"
#include "shell/AWActionSheetDelegate.h"
#include "shell/TTRefreshTableViewController.h"

namespace platform {
class Button;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class MovieDetailInfo;
class PosterInfoList;

// One film: its pictures and a synopsis that opens to its full length, a like and a share. A pull
// loads the film again. Under comments it would show a comment box, but no comment is loaded.
class MovieDetailViewController : public TTRefreshTableViewController,
                                  public DetailTableViewCellDelegate,
                                  public ZSTCommentPublishTableViewCellDelegate,
                                  public AWActionSheetDelegate {
    PLATFORM_CLASS(MovieDetailViewController)

  public:
    static constexpr double kClosedHeaderRow = 270;
    static constexpr double kOpenHeaderExtra = 210;
    static constexpr const char* kLiked = "你已喜欢该影片";
    static constexpr double kClosedCommentBoxRow = 80;
    static constexpr double kOtherRow = 44;
    static constexpr size_t kShortestComment = 5;
    static constexpr const char* kCommentTooShort = "请您输入至少5个字符";
    static constexpr const char* kCommentNeedsLogin = "请登录之后发表评论";

    using TTRefreshTableViewController::TTRefreshTableViewController;
    static void bindings(platform::LayoutBindings& b);

    // Set by the opener.
    std::shared_ptr<PosterInfoList> info;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Label> detailTitleLabel;
    float headerHeight = 0;
    float publishHeight = 0;
    bool isHeaderExpand = false;
    bool isPublishExpand = false;
    std::shared_ptr<platform::Button> favoritebtn;
    platform::Json params = platform::Json::object();
    std::shared_ptr<MovieDetailInfo> detailInfo;

    void viewDidLoad() override;
    void getMoviePlayDetail();
    // A pull asks for page 1: the film is loaded again.
    void loadDataForPage(int32_t page) override;

    void like(platform::Button& sender);
    void share(platform::Button& sender);
    void favoriteAction();
    void shareAction();

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    void expandDetailTableViewCell(float height) override;
    void expandCommentPublishView(float height) override;
    // Whether the comment may be cleared from the box; nothing is sent.
    bool publishComment(const std::string& text) override;
    // The like button from whether the customer likes any coupon.
    void loadFavorateState();
    void DidTapOnItemAtIndex(int index) override;

  private:
    void loadDetail(bool fromPull);
};

}  // namespace quorvi
