#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/JsonFwd.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/TabbedLists.h"

namespace platform {
class Button;
class ImageView;
class LayoutBuilder;
class ScrollView;
class TableView;
class TableViewCell;
class View;
}  // namespace platform

namespace quorvi {

class GroupPurchaseInfo;
class LikedHairManListInfo;
class MoreButton;
class PartnerInfo;

// The customer's favourites in three tabs side by side: deals, merchants and liked stylists,
// each paged by 10 with a "more" row. A tap opens the entry's page; in edit mode, or with a swipe,
// an entry is deleted on the server and leaves the list once the server has agreed.
//
// A tab is named by its kind, which tags its table and its more button: 1 deals, 2 merchants,
// 3 stylists.
class FavouriteViewController : public BaseViewController,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate {
    PLATFORM_CLASS(FavouriteViewController)

  public:
    static constexpr int kDeals = 1;
    static constexpr int kMerchants = 2;
    static constexpr int kStylists = 3;
    static constexpr double kRecordRowHeight = 100;
    static constexpr double kMoreRowHeight = 44;
    static constexpr double kPageWidth = 320;
    static constexpr const char* kPageSize = "10";
    static constexpr const char* kMoreCellIdentifier = "MoreCell";
    static constexpr const char* kEmptyCellIdentifier = "IntroduceCell";
    static constexpr const char* kEditTitle = "编辑";
    static constexpr const char* kDoneTitle = "完成";
    static constexpr const char* kDeleteTitle = "删除";
    static constexpr const char* kRefusalTitle = "提示";
    // The origin code the stylist page lays itself out by for a liked stylist.
    static constexpr int kFromFavourites = 11;

    using BaseViewController::BaseViewController;
    ~FavouriteViewController() override;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    // One page of a kind, under the overlay "加载中...". A load from a tab selection clears the
    // tab's first-selection flag once its answer is accepted.
    void loadProductWithPage(int32_t page, int productType);
    void loadParternerWithPage(int32_t page);
    void loadHairManWithPage(int32_t page);
    void doneLoadingData(int kind);
    void loadMore(platform::Button& sender);
    void selectChangeAction(platform::Button& sender);
    void editAction(platform::Button& sender);
    // Asks the server to forget the record at the row; it leaves the list when the server agrees.
    void deleteFavouriteWithType(int kind, int row);

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    bool canEditRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void commitEditingStyle(platform::TableView& tableView, platform::TableViewCellEditingStyle style,
                            const platform::IndexPath& indexPath) override;
    std::optional<std::string> titleForDeleteConfirmationButtonForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    std::vector<std::shared_ptr<GroupPurchaseInfo>> groupArray() const { return recordsOf<GroupPurchaseInfo>(kDeals); }
    std::vector<std::shared_ptr<PartnerInfo>> parterArray() const { return recordsOf<PartnerInfo>(kMerchants); }
    std::vector<std::shared_ptr<LikedHairManListInfo>> hairMenArray() const {
        return recordsOf<LikedHairManListInfo>(kStylists);
    }
    int32_t pageOf(int kind) const { return tab(kind).pageIndex; }
    bool hasMoreOf(int kind) const { return tab(kind).hasMore; }
    bool firstLoadOf(int kind) const { return extra(kind).firstLoad; }
    bool tableViewEditing() const { return tableViewEditing_; }
    const std::shared_ptr<platform::TableView>& tableOf(int kind) const;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::View> menuBgView;
    std::shared_ptr<platform::Button> couponButton;
    std::shared_ptr<platform::Button> shopButton;
    std::shared_ptr<platform::Button> hairManButton;
    std::shared_ptr<platform::ImageView> slideImageView;
    std::shared_ptr<platform::Button> editButton;
    std::shared_ptr<platform::ScrollView> containerView;
    std::shared_ptr<platform::TableView> groupTableView;
    std::shared_ptr<platform::TableView> shopTableView;
    std::shared_ptr<platform::TableView> hairManTableView;

  private:
    // What a tab keeps beside its list and pages.
    struct FavouriteTabExtra {
        bool firstLoad = false;
        // The ids listed since the last page 1 (deals and merchants): each is listed once.
        std::set<int> seen;
        // The load being ended was accepted or failed on the network: the done step runs.
        bool answered = false;
    };
    static bool isKind(int kind) { return kind >= kDeals && kind <= kStylists; }
    // A kind's tab is the kind less one.
    TabbedLists::Tab& tab(int kind) { return tabs_.tab(kind - 1); }
    const TabbedLists::Tab& tab(int kind) const { return tabs_.tab(kind - 1); }
    FavouriteTabExtra& extra(int kind) { return extras_[static_cast<size_t>(kind - 1)]; }
    const FavouriteTabExtra& extra(int kind) const { return extras_[static_cast<size_t>(kind - 1)]; }
    template <class T>
    std::vector<std::shared_ptr<T>> recordsOf(int kind) const {
        return tabs_.records<T>(kind - 1);
    }
    size_t rowCount(int kind) const { return tabs_.rowCount(kind - 1); }
    // The kind of one of the three tables; 0 for any other view.
    int kindOfTable(const platform::ScrollView& view) const;
    std::shared_ptr<platform::Button> buttonOf(int kind) const;
    void selectKind(int kind);
    void toggleEditing(bool animated);
    void loadKind(int kind, int32_t page, const std::string& action, const platform::Json& parameters);
    // The list entries an accepted answer of the kind brings.
    std::vector<std::any> entriesOf(int kind, const platform::Json& answer, int32_t page);
    // The record's id as the seen table and the deletion name it; 0 for none.
    static int idOf(int kind, const std::any& row);
    // Removes the entry of the record's id the deletion was sent for, wherever it is now.
    void removeRecord(int kind, const std::any& record);
    void sendDeletion(int kind, const std::any& record, const std::string& action, const platform::Json& parameters);
    std::shared_ptr<platform::TableViewCell> moreCell(platform::TableView& tableView, int kind);
    std::shared_ptr<platform::TableViewCell> recordCell(platform::TableView& tableView, int kind, int row);
    void open(int kind, int row);

    TabbedLists tabs_;
    std::array<FavouriteTabExtra, TabbedLists::kTabCount> extras_;
    bool tableViewEditing_ = false;
    // Set while a tab selection asks its first page.
    bool selectionLoad_ = false;
};

}  // namespace quorvi
