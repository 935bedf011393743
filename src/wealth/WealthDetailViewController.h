#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/TabbedLists.h"

namespace platform {
class Button;
class ImageView;
class ScrollView;
class TableView;
class TableViewCell;
class View;
}  // namespace platform

namespace quorvi {

class MoreButton;
class WealthConsumeInfo;

// The wealth-coin history in three tabs side by side: every entry, coins earned and coins spent,
// each paged by 20 with a "more" row. A tab asks its first page when first chosen, and again
// while it has never been answered.
//
// A tab is named by its kind, which is the request's "type" and tags its table and more button.
class WealthDetailViewController : public BaseViewController,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate {
    PLATFORM_CLASS(WealthDetailViewController)

  public:
    static constexpr int kAll = 0;
    static constexpr int kEarned = 1;
    static constexpr int kSpent = 2;
    static constexpr double kEntryRowHeight = 72;
    static constexpr double kMoreRowHeight = 44;
    static constexpr double kPageWidth = 320;
    static constexpr const char* kPageSize = "20";
    static constexpr const char* kMoreCellIdentifier = "MoreCell";
    static constexpr const char* kEmptyCellIdentifier = "IntroductCell";

    using BaseViewController::BaseViewController;
    ~WealthDetailViewController() override;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void loadWealthDetailWithType(int kind, int32_t page);
    void doneLoadingData(int kind);
    void selectChangeAction(platform::Button& sender);
    void loadMore(platform::Button& sender);

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    // The tab's entries; none until its first accepted answer.
    std::optional<std::vector<std::shared_ptr<WealthConsumeInfo>>> entriesOf(int kind) const;
    int32_t pageIndexOf(int kind) const { return tab(kind).pageIndex; }
    bool hasMoreOf(int kind) const { return tab(kind).hasMore; }
    int showType() const { return tabs_.shown(); }
    const std::shared_ptr<platform::TableView>& tableOf(int kind) const;
    // None until the tab's more row is first shown.
    const std::shared_ptr<MoreButton>& moreButtonOf(int kind) const { return tab(kind).moreButton; }

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::View> detailBgView;
    std::shared_ptr<platform::Button> itemOne;
    std::shared_ptr<platform::Button> itemTwo;
    std::shared_ptr<platform::Button> itemThree;
    std::shared_ptr<platform::ImageView> slideImageView;
    std::shared_ptr<platform::ScrollView> containerView;
    std::shared_ptr<platform::TableView> allTableView;
    std::shared_ptr<platform::TableView> inTableView;
    std::shared_ptr<platform::TableView> outTableView;

  private:
    // This answer spells its flag "hasMore": the flag of the accepted answer being ended, which
    // replaces the loader's reading at the end.
    struct AnsweredFlag {
        bool tookAnswer = false;
        bool hasMore = false;
    };
    static bool isKind(int kind) { return kind >= kAll && kind <= kSpent; }
    TabbedLists::Tab& tab(int kind) { return tabs_.tab(kind); }
    const TabbedLists::Tab& tab(int kind) const { return tabs_.tab(kind); }
    int kindOfTable(const platform::ScrollView& view) const;
    std::shared_ptr<platform::Button> buttonOf(int kind) const;
    void selectKind(int kind);
    size_t entryCount(int kind) const;
    std::shared_ptr<platform::TableViewCell> moreCell(platform::TableView& tableView, int kind);

    // A tab's kind is its index; its page counter starts at 1.
    TabbedLists tabs_{1};
    std::array<AnsweredFlag, TabbedLists::kTabCount> answered_;
};

}  // namespace quorvi
