/*
 * Declares the settings screen, which serves as its own table data source, table delegate and
 * alert delegate. The cpp's cellForRowAtIndexPath and valueChanges share the switch tags declared
 * here. The row constant separates the two switch rows from the cache row. navBgView and tableview
 * are bound by name in bindings.
 */
#pragma once

#include <memory>

#include "platform/ui/AlertView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Control;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

// The settings: pictures only on Wi-Fi and push notifications, each stored at once (the push
// switch also registers or unregisters at once), and clearing the downloaded pictures.
class SettingViewController : public BaseViewController,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate,
                              public platform::AlertViewDelegate {
    PLATFORM_CLASS(SettingViewController)

  public:
    // Set on each switch when its row is built, and compared in valueChanges to choose the setting
    // to store.
    static constexpr int kImageSwitchTag = 1;
    static constexpr int kPushSwitchTag = 2;
    // Rows before this index carry a switch; this row carries the arrow and opens the clear-cache
    // alert.
    static constexpr int kClearCacheRow = 2;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void valueChanges(platform::Control& sender);

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> tableview;

  private:
    // Static, so it changes only the label passed in.
    static void showImageState(platform::Label& label, bool on);
    void clearPictureCache();
};

}  // namespace quorvi
