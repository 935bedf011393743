/*
 * Declares the older account screen. It is the data source and delegate of its own table and the
 * delegate of the edit-profile form. Data for the rows comes from the public record and list
 * fields, which the request replies and `initDefault` fill.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/EditProfileViewControllerDelegate.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class Label;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class ConsumerInfo;
class WealthInfo;

// The older account screen: the customer's header, a VIP banner, the pocket group (unpaid orders,
// expanding to coupons and vouchers), wealth coins, favourites and reviews. Nothing opens it;
// the tab bar installs the newer My tab.
class MineViewController : public BaseViewController,
                           public platform::TableViewDataSource,
                           public platform::TableViewDelegate,
                           public EditProfileViewControllerDelegate {
    PLATFORM_CLASS(MineViewController)

  public:
    // Section numbers exactly as `numberOfSectionsInTableView` counts them, 0 to 3.
    enum Section { Header = 0, Banner = 1, Pocket = 2, Last = 3 };
    // Pocket-group row indices; they must match the order of the titles in `itemArray`.
    static constexpr int kPocketRow = 0;
    // Rows 1 and 2 are collapsed to height 0 while `detailShowing` is false.
    static constexpr int kCouponRow = 1;
    static constexpr int kVoucherRow = 2;
    static constexpr int kWealthRow = 3;
    // Header height 90; every other visible row is 34 high, the same height the menu cell's layout
    // uses.
    static constexpr double kHeaderHeight = 90;
    static constexpr double kRowHeight = 34;

    static void bindings(platform::LayoutBindings& b);

    std::string iconImageName() const { return "tab_icon_mine.png"; }
    std::optional<std::string> tabTitle() const { return "我 的"; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void initDefault();
    void loginSuccess();
    void loadConsumerInfo();
    void loadMyWealth();
    void editProfile(platform::Button& sender);
    void profileEdited() override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    bool shouldHighlightRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    // The last customer record `CustomerRecord::accept` returned. It stays null until then, and
    // the header falls back to the login's data.
    std::shared_ptr<ConsumerInfo> consumerInfo;
    // Null until a successful wealth reply; while null, the wealth row shows no coin text.
    std::shared_ptr<WealthInfo> wealthInfo;
    std::vector<std::string> itemArray;
    std::vector<std::string> iconNameArray;
    std::vector<std::string> secondItemArray;
    std::vector<std::string> secondIconNameArray;
    // True while the pocket group is expanded; a tap on the pocket row flips it.
    bool detailShowing = false;
    // Set by `push` and cleared by `viewWillAppear` and `profileEdited`; while true, the next
    // appearance skips reloading.
    bool isBack = false;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::TableView> mTableView;

  private:
    // Builds every row served as `MenuCell`, resetting a reused cell before filling it.
    std::shared_ptr<platform::TableViewCell> menuCell(platform::TableView& tableView,
                                                     const platform::IndexPath& indexPath);
    // Pushes a screen on the app's navigation controller and sets `isBack`.
    void push(const std::shared_ptr<platform::ViewController>& screen);
};

}  // namespace quorvi
