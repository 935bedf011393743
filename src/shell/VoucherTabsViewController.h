#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/JsonFwd.h"
#include "platform/kits/RefreshHeaderViewDelegate.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/CreateCommentViewControllerDelegate.h"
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

class ConsumerInfo;
class MoreButton;
class MyPreferInfo;

// The customer's vouchers in three tabs side by side (usable, used, expired), each a server list
// paged by 20 with pull-to-refresh and a "more" row. The used tab's rows carry a review button
// until reviewed and, above them, how many were used and the money saved. The group-purchase
// and the coupon voucher lists are this screen with their own requests and rows.
//
// A list is named by its type, which tags its table, its more button and its refresh header:
// 0 usable (tab 0), 1 used (tab 1), 3 expired (tab 2).
class VoucherTabsViewController : public BaseViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate,
                                  public platform::RefreshHeaderViewDelegate,
                                  public CreateCommentViewControllerDelegate {
    PLATFORM_CLASS(VoucherTabsViewController)

  public:
    static constexpr int kUsable = 0;
    static constexpr int kUsed = 1;
    static constexpr int kExpired = 3;
    static constexpr int kTabCount = 3;
    static constexpr double kVoucherRowHeight = 93;
    static constexpr double kMoreRowHeight = 44;
    static constexpr double kUsedHeaderHeight = 40;
    static constexpr const char* kPageSize = "20";
    static constexpr const char* kMoreCellIdentifier = "MoreCell";
    static constexpr const char* kNoDataIdentifier = "noDataIdentifier";
    static constexpr const char* kNoDataText = "没有相关信息";
    static constexpr const char* kExpiryToast = "您有快过期的团购券，赶快使用吧！";

    using BaseViewController::BaseViewController;
    using BaseViewController::backAction;
    ~VoucherTabsViewController() override;

    // The outlets and actions both lists' layouts bind.
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    // Sends the request of that list and page under the overlay "加载中...".
    void loadDataWithType(int type, int32_t page);
    // Ends a load of that list: its more button and header come to rest, its table reloads and shows.
    void doneLoadingData(int type);
    // The tab of the button's tag.
    void switchAction(platform::Button& sender);
    virtual void switchMe(int index);
    // The next page of the button's list (its tag), while that list has more and loads nothing.
    void loadMore(platform::Button& sender);
    void loadConsumerInfo();
    // The review writer for the used voucher of the button's tag.
    void commentAction(platform::Button& sender);
    // The tabs stay as they are.
    void commentSent() override {}
    // Fewer than 3 screens: pops one; otherwise pops to the nearest screen below not of this class.
    void backAction(platform::View& sender) override;

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    void refreshHeaderDidTriggerRefresh(platform::RefreshHeaderView& view) override;
    bool refreshHeaderDataSourceIsLoading(platform::RefreshHeaderView& view) override;
    std::optional<double> refreshHeaderDataSourceLastUpdated(platform::RefreshHeaderView& view) override;

    // The list's rows; none until its first answer (or stored copy).
    const std::optional<std::vector<std::any>>& rowsOf(int type) const { return list(type).rows; }
    // The used vouchers.
    std::vector<std::shared_ptr<MyPreferInfo>> arrayTwo() const { return recordsOf<MyPreferInfo>(kUsed); }
    std::vector<std::shared_ptr<MyPreferInfo>> arrayFour() const { return recordsOf<MyPreferInfo>(kExpired); }
    int32_t pageIndexOf(int type) const { return list(type).pageIndex; }
    bool hasMoreOf(int type) const { return list(type).hasMore; }
    bool isLoading(int type) const { return list(type).loading; }
    // None until the list's more row is first shown.
    const std::shared_ptr<MoreButton>& moreButtonOf(int type) const { return list(type).moreButton; }
    const std::shared_ptr<platform::RefreshHeaderView>& refreshHeaderOf(int type) const {
        return refreshHeaders_[static_cast<size_t>(slotOf(type))];
    }
    const std::shared_ptr<platform::TableView>& tableOf(int type) const;

    // The arrangement both lists share: navigation bar with back button and title, the tab bar
    // with its marker, and the paged area of the three tables. `extraTab` adds a fourth button.
    static void buildLayout(platform::LayoutBuilder& b, const std::string& title, bool extraTab);

    std::shared_ptr<ConsumerInfo> consumerInfo;
    int isAlert = 0;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::View> btnBgView;
    std::shared_ptr<platform::Button> itemOne;
    std::shared_ptr<platform::Button> itemTwo;
    std::shared_ptr<platform::Button> itemFour;
    std::shared_ptr<platform::ImageView> slideImageView;
    std::shared_ptr<platform::ScrollView> containerView;
    std::shared_ptr<platform::TableView> tableViewOne;
    std::shared_ptr<platform::TableView> tableViewTwo;
    std::shared_ptr<platform::TableView> tableViewFour;

  protected:
    // What each list asks and how its rows are read.
    virtual std::string actionOf(int type) const;
    virtual platform::Json parametersOf(int type, int32_t page) const = 0;
    // The records of an accepted answer (none when it holds no list).
    virtual std::optional<std::vector<std::any>> recordsOfAnswer(int type, const platform::Json& answer);
    // After an accepted answer's rows were taken; `asked` are the parameters it answers.
    virtual void answerTaken(int /*type*/, const platform::Json& /*answer*/, const platform::Json& /*asked*/) {}
    // A network failure of the list, before its load ends.
    virtual void pageFailed(int /*type*/) {}
    // The tab (0..2) a tab index shows; -1 when it shows none.
    virtual int tabOf(int index) const = 0;
    // Every tab button of the layout; the chosen tab's button is disabled, the others enabled.
    virtual std::vector<std::shared_ptr<platform::Button>> tabButtons() const;
    // After a tab change has been applied.
    virtual void tabChanged(int /*index*/) {}
    // The usable and expired rows, and what a tap on a usable voucher opens.
    virtual std::shared_ptr<platform::TableViewCell> voucherCell(platform::TableView& tableView, int type,
                                                                  int row) = 0;
    virtual void openUsable(int row) = 0;
    // Fills a used row; the review button's tag is the row.
    virtual void fillUsedCell(const std::shared_ptr<platform::TableViewCell>& cell, int row);
    virtual bool showsUsedHeader() const { return true; }
    // The used tab's header: how many were used, and the money saved once the figures are known.
    virtual std::string usedHeaderText() const;
    // The logged-in customer's id as text ("0" when logged out), as every request sends it.
    static std::string customerIdText();

    template <class T>
    std::vector<std::shared_ptr<T>> recordsOf(int type) const {
        return lists_.records<T>(slotOf(type));
    }
    // The record at the row, none past the list's end.
    template <class T>
    std::shared_ptr<T> recordAt(int type, int row) const {
        return lists_.recordAt<T>(slotOf(type), row);
    }
    void replaceRows(int type, std::vector<std::any> rows) { list(type).rows = std::move(rows); }
    size_t itemCount(int type) const;
    void pushScreen(const std::shared_ptr<platform::ViewController>& screen);

  private:
    static bool isListType(int type) { return type == kUsable || type == kUsed || type == kExpired; }
    static int slotOf(int type) { return type == kExpired ? 2 : type; }
    TabbedLists::Tab& list(int type) { return lists_.tab(slotOf(type)); }
    const TabbedLists::Tab& list(int type) const { return lists_.tab(slotOf(type)); }
    // The list type of one of the three tables; -1 for any other view.
    int typeOfTable(const platform::ScrollView& view) const;
    std::shared_ptr<platform::TableViewCell> moreCell(platform::TableView& tableView, int type);
    std::shared_ptr<platform::TableViewCell> noDataCell(platform::TableView& tableView);
    std::shared_ptr<platform::TableViewCell> usedCell(platform::TableView& tableView, int row);

    // Each list pages on its own; its page-1 request outdates its earlier ones.
    TabbedLists lists_;
    std::array<std::shared_ptr<platform::RefreshHeaderView>, kTabCount> refreshHeaders_;
};

}  // namespace quorvi
