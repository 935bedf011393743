#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/TabbedLists.h"

namespace platform {
class Button;
class ImageView;
class Label;
class ScrollView;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class CategoryInfo;
class MoreButton;
class PartnerInfo;

// The city's merchants in three rankings side by side (recommend, hot, best), each a table
// with its own paging, narrowed together by a four-entry category menu in the title. A row
// opens the merchant detail. Tab index = "type" = the tab table's tag.
class RankingListViewController : public BaseViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate {
    PLATFORM_CLASS(RankingListViewController)

  public:
    static constexpr int kTabCount = 3;
    static constexpr double kPageWidth = 320;
    static constexpr double kPartnerRowHeight = 100;
    static constexpr double kMoreRowHeight = 44;
    static constexpr double kMenuRowHeight = 38;
    static constexpr const char* kAction = "GetPartnerList";
    static constexpr int kPageSize = 20;

    using BaseViewController::BaseViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void backButtonAction(platform::Button& sender);
    void categoryButtonAction(platform::Button& sender);
    void selectChangeAction(platform::Button& sender);

    void loadDataForPage(int32_t page, int32_t type);
    void doneLoadingData(int32_t type);
    // The next page of the sender's tab (its tag), unless that tab is loading or has no more.
    void loadMore(platform::Button& sender);
    std::shared_ptr<CategoryInfo> getCategory() const;
    static std::shared_ptr<CategoryInfo> createCategory(const std::string& categoryId,
                                                        const std::string& parentId, const std::string& name);
    void initCategory();
    void initSubviews();
    void setTitle();
    void layoutTitle();
    void transparentViewPressed();

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView,
                                 const platform::IndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    // The rows and the last page stored of each tab.
    std::vector<std::shared_ptr<PartnerInfo>> partnersOf(int32_t type) const;
    std::vector<std::shared_ptr<PartnerInfo>> recommendArray() const { return partnersOf(0); }
    std::vector<std::shared_ptr<PartnerInfo>> hotArray() const { return partnersOf(1); }
    std::vector<std::shared_ptr<PartnerInfo>> bestArray() const { return partnersOf(2); }
    int32_t recommendPage() const { return tabs_.tab(0).pageIndex; }
    int32_t hotPage() const { return tabs_.tab(1).pageIndex; }
    int32_t bestPage() const { return tabs_.tab(2).pageIndex; }
    // Whether a page of that tab is on its way.
    bool isLoading(int32_t type) const { return isTab(type) && tabs_.tab(type).loading; }

    std::vector<std::shared_ptr<platform::TableView>> tableViewArray;
    // None until the tab's more row is first built.
    std::array<std::shared_ptr<MoreButton>, kTabCount> moreButtonArray{};
    std::vector<std::shared_ptr<CategoryInfo>> categoryArray;
    int32_t categorySelectIndex = 0;

    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::ImageView> titleImage;
    std::shared_ptr<platform::Button> recommendButton;
    std::shared_ptr<platform::Button> hotButton;
    std::shared_ptr<platform::Button> bestButton;
    std::shared_ptr<platform::ImageView> slideImageView;
    std::shared_ptr<platform::ScrollView> containerView;
    std::shared_ptr<platform::TableView> recommendTable;
    std::shared_ptr<platform::TableView> hotTable;
    std::shared_ptr<platform::TableView> bestTable;
    std::shared_ptr<platform::View> transparentView;
    std::shared_ptr<platform::TableView> categoryTable;
    std::shared_ptr<platform::View> categoryTableBg;

  private:
    // The tab a ranking table shows; -1 for any other table.
    int32_t typeOfTable(const platform::TableView& tableView) const;

    static bool isTab(int32_t type) { return TabbedLists::isTab(type); }
    size_t rowCount(int32_t type) const { return tabs_.rowCount(type); }

    // Each tab pages on its own; a first-page request of a tab (another category) outdates the
    // tab's earlier requests. Every tab is asked at once: showing one asks nothing.
    TabbedLists tabs_;
};

}  // namespace quorvi
