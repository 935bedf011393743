#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/TTRefreshTableViewController.h"

namespace platform {
class Button;
class View;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class ReserveHairManCommentInfo;

// The comments on one service at one salon, twenty a page; each row shows its own comment and is
// as tall as its text.
class HairManCommentViewController : public TTRefreshTableViewController {
    PLATFORM_CLASS(HairManCommentViewController)

  public:
    static constexpr const char* kAction = "GetCommentList";
    static constexpr const char* kNoDataIdentifier = "NoDataIdentifier";
    static constexpr const char* kNoDataText = "没有点评信息";

    HairManCommentViewController() : TTRefreshTableViewController("HairManCommentViewController") {}
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void loadDataForPage(int32_t page) override;

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;

    // A service comment in the stylist-comment row's terms.
    static std::shared_ptr<ReserveHairManCommentInfo> rowCommentOf(const CommentInfo& comment);

    int productId = 0;
    int partnerId = 0;
    std::string partnerName;
    // None until the first accepted answer.
    bool loadedOnce = false;
    std::shared_ptr<platform::Button> addCommentButton;
    std::shared_ptr<platform::View> navBgView;
};

}  // namespace quorvi
