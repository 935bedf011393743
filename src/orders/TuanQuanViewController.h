#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ImageView;
class ScrollView;
class TableView;
}  // namespace platform

namespace quorvi {

class MoreButton;
class MyPreferInfo;

// The older group-purchase voucher list: three tables side by side (not yet used, used, and a
// third), switched by three tabs or a swipe, each showing "没有相关信息". No screen opens it and
// nothing fills its lists; its request for the voucher and order lists only logs the answer.
class TuanQuanViewController : public BaseViewController,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate {
    PLATFORM_CLASS(TuanQuanViewController)

  public:
    static constexpr int kTabCount = 3;
    static constexpr double kRowHeight = 93;
    static constexpr const char* kEmptyIdentifier = "noDataIdentifier";

    using BaseViewController::BaseViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void switchAction(platform::Button& sender);
    void switchSlider(int32_t page);
    void editAction(platform::Button& sender);
    void pressedMoreButton(platform::Button& sender);
    // Nothing calls it: asks one of the voucher or order lists and logs the answer.
    void loadDataForPage(int32_t page, int32_t type);

    // Rows of a list: one for an empty list, else its entries and a more row while `hasMore`.
    static int getTableRowNum(const std::vector<std::shared_ptr<MyPreferInfo>>& list, bool hasMore);

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    // Nothing fills the lists.
    std::vector<std::shared_ptr<MyPreferInfo>> noUseListArray;
    std::vector<std::shared_ptr<MyPreferInfo>> usedListArray;
    std::vector<std::shared_ptr<MyPreferInfo>> notUseListArray;
    bool _hasMoreOne = false;
    bool _hasMoreTwo = false;
    bool _hasMoreThree = false;
    std::shared_ptr<MoreButton> moreButtonOne;
    std::shared_ptr<MoreButton> moreButtonTwo;
    std::shared_ptr<MoreButton> moreButtonThree;

    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::TableView> tableOne;
    std::shared_ptr<platform::TableView> tableTwo;
    std::shared_ptr<platform::TableView> tableThree;
    std::shared_ptr<platform::Button> noUseBtn;
    std::shared_ptr<platform::Button> usedBtn;
    std::shared_ptr<platform::Button> notUseBtn;
    std::shared_ptr<platform::ImageView> barImage;
};

}  // namespace quorvi
