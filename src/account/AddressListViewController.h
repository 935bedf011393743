#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AddressTableViewCellDelegate.h"
#include "platform/foundation/Json.h"
#include "platform/ui/AlertView.h"
#include "shell/AddressListViewDelegate.h"
#include "shell/TTRefreshTableViewController.h"

namespace platform {
class Button;
class View;
}  // namespace platform

namespace quorvi {

class AddressInfo;
class MoreButton;

// The customer's delivery addresses, ten to a page: add, edit, delete, make one the default.
// Opened by an order form with fromWhichVC 101 it is a chooser: a tap on an address hands it to
// the form. It keeps its own rows, page counter and more row; of its base it uses the table, the
// pull-to-refresh header and the loading flag.
class AddressListViewController : public TTRefreshTableViewController,
                                  public AddressTableViewCellDelegate,
                                  public platform::AlertViewDelegate {
    PLATFORM_CLASS(AddressListViewController)

  public:
    static constexpr int kChooseMode = 101;
    static constexpr int kPageSize = 10;
    static constexpr double kRowHeight = 100;
    static constexpr const char* kEmptyText = "没有相关信息";

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void loadAddressWithPage(int page);
    void setAddressToDefaultWithAddressid(const std::string& addressid);
    void delAddressRequestWith(const std::shared_ptr<AddressInfo>& info);

    void addAddressBtnAction(platform::Button& sender);
    void backButton(platform::Button& sender);
    // Acts only for the list's own more button, while more pages exist.
    void loadMore(platform::View& sender);

    // Page 1 again, as a load (after a delete).
    void reloadTableViewDataSource() override;
    void refreshHeaderDidTriggerRefresh(platform::RefreshHeaderView& view) override;
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    void addressTableViewEditBtnAction(AddressTableViewCell& cell) override;
    void addressTableViewSetAddressBtnAction(AddressTableViewCell& cell) override;
    void addressTableViewSetdelBtnAction(AddressTableViewCell& cell) override;
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    bool isChooser() const { return fromWhichVC == kChooseMode; }

    std::vector<std::shared_ptr<AddressInfo>> listArray;
    // The page shown last.
    int listPage = 1;
    bool hasMoreFlag = false;
    int fromWhichVC = 0;
    std::shared_ptr<AddressListViewDelegate> delegate;
    std::shared_ptr<AddressInfo> delUseInfo;
    std::shared_ptr<MoreButton> moreButton;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Button> addAddressBtn;

  private:
    void endPageLoad();
    std::shared_ptr<platform::TableViewCell> addressMoreCell();

    std::shared_ptr<platform::TableViewCell> addressMoreCell_;
    // Its own flag, apart from the base's loading flag, which a pulled reload leaves alone.
    bool pageLoading_ = false;
    PageLoader addressPages_{listPage, hasMoreFlag, pageLoading_};
};

}  // namespace quorvi
