/*
 * Declares the trade-detail screen. Callers fill detailArray before it is shown. In viewDidLoad
 * the controller makes itself the table's data source and delegate. rowCell is the one place cells
 * are filled, and both the cell callback and the height callback use it.
 */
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

class TradeDetailCell;

// A merchant's free-text facts as titled paragraphs, one section each. The openers split the
// merchant's "others" text at "；"; its last element is never shown.
class TradeDetailViewController : public BaseViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate {
    PLATFORM_CLASS(TradeDetailViewController)

  public:
    static void bindings(platform::LayoutBindings& b);
    void viewDidLoad() override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> tableView;
    // Each entry reads "title：text"; an entry without the full-width colon shows as an empty,
    // zero-height row.
    std::vector<std::string> detailArray;

  private:
    std::shared_ptr<TradeDetailCell> rowCell(platform::TableView& tableView, int section);
};

}  // namespace quorvi
