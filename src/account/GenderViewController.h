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

// Offers "女" (code 1) and "男" (code 2); a tap saves the sex with the whole profile. Going back
// writes the last chosen text into the sex row of the personal-information screen.
class GenderViewController : public BaseViewController,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate {
    PLATFORM_CLASS(GenderViewController)

  public:
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    void updateGender(int code);
    void backButtonAction(platform::View& sender);
    void backButtonAction();

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> tableView;
    std::vector<std::string> titleList;
    std::string gender;
};

}  // namespace quorvi
