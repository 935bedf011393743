#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class ShareViewController;

// Invite friends: four rows, each opening the one composer this screen keeps, with an empty
// text aimed at WeChat moments, a WeChat friend, Sina Weibo or QQ. The composer keeps the text
// left in it from one row to the next.
class InvitationViewController : public BaseViewController,
                                 public platform::TableViewDataSource,
                                 public platform::TableViewDelegate {
    PLATFORM_CLASS(InvitationViewController)

  public:
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void createUI();
    void initDataArray();
    void fangHuiBtnClick(platform::View& sender);

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    std::vector<std::string> yaoQingSection;
    std::vector<std::string> yaoQingicon;
    std::shared_ptr<ShareViewController> shareViewController;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<platform::View> navBgView;
};

}  // namespace quorvi
