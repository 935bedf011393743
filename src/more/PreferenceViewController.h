/*
 * Declares the More tab's screen, which acts as its own table data source, table delegate and
 * alert delegate, so one object answers both the table and the confirm alerts. The public lists
 * and flag are shared state. initDataArray fills the lists that cellForRowAtIndexPath reads, and
 * openRow hands the feedback wait to loginSuccess through flag. The tab's icon and title come from
 * the three plain getters.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/AlertView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

// The More tab: rows to the QR scanner, the shake screen, the invitation, feedback (after a
// login), settings, the about page and a customer-service call, and, while a customer is logged
// in, the logout button. Each appearance asks the services for the platform's applications. The
// bar's button leads to the customer's letters and tip-offs.
class PreferenceViewController : public BaseViewController,
                                 public platform::TableViewDataSource,
                                 public platform::TableViewDelegate,
                                 public platform::AlertViewDelegate {
    PLATFORM_CLASS(PreferenceViewController)

  public:
    // The action name that loadApp sends on every appearance.
    static constexpr const char* kAppAction = "GetApp";
    // kLogoutAlertTag and kCallAlertTag tell the two delegate alerts apart in
    // clickedButtonAtIndex.
    static constexpr int kLogoutAlertTag = 1;
    static constexpr int kCallAlertTag = 10086;
    // The index of the section that numberOfSectionsInTableView adds only while a customer is
    // logged in.
    static constexpr int kLogoutSection = 4;

    static void bindings(platform::LayoutBindings& b);

    // The tab icon is black normally and pink when selected.
    std::string iconImageName() const { return "btn_more_black.png"; }
    std::optional<std::string> iconImageNameSelected() const { return "btn_more_pink.png"; }
    std::optional<std::string> tabTitle() const { return "更 多"; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initDataArray();
    void loadApp();
    void loginSuccess();

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::View> viewForFooterInSection(platform::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    // The bar's button: the customer's letters.
    void openLetters(platform::Button& sender);
    void phoneCall();
    void logoutUser(platform::Button& sender);
    void logout();
    void failurePrompted(const std::string& text);
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> gTableView;
    // Each title list pairs by index with the matching icon list below, for sections 0, 1 and 2.
    std::vector<std::string> zeroSectionArray, oneSectionArray, twoSectionArray;
    std::vector<std::string> iconSectionZero, iconSectionOne, iconSectionTwo;
    // flag is 1 while a tap on the feedback row waits for a login; loginSuccess acts on it and
    // sets it back to 0.
    int flag = 0;

  private:
    // Static, because it reads the app delegate rather than the screen.
    static bool loggedIn();
    std::shared_ptr<platform::Button> logoutButton(platform::Rect frame, const std::string& title);
    void openRow(const platform::IndexPath& indexPath);
    // Pushes onto the app delegate's navigation controller rather than this screen's.
    void pushOuter(const std::shared_ptr<platform::ViewController>& screen);
};

}  // namespace quorvi
