#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "shell/TTRefreshTableViewController.h"

namespace platform {
class View;
}  // namespace platform

namespace quorvi {

class ScoreInfo;

// The customer's points history: the products taken for points, ten to a page, with
// pull-to-refresh and a "more" row. A row opens nothing.
class ScoreListViewController : public TTRefreshTableViewController {
    PLATFORM_CLASS(ScoreListViewController)

  public:
    static constexpr const char* kAction = "GetIntegralDetail";
    static constexpr int kPageSize = 10;
    static constexpr double kRowHeight = 100;
    static constexpr double kMoreRowHeight = 44;
    static constexpr const char* kNoDataIdentifier = "NoDataCell";
    static constexpr const char* kNoDataText = "没有信息 ";

    using TTRefreshTableViewController::TTRefreshTableViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void loadDataForPage(int32_t page) override;
    void loadScoreList(int32_t page) { loadDataForPage(page); }

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    // False until an answer brought an "info" list, and again after a first page without one.
    bool hasList() const { return hasList_; }

    std::shared_ptr<platform::View> navBgView;

  private:
    bool hasList_ = false;
};

}  // namespace quorvi
