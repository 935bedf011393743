#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

namespace platform {
class Label;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class CityInfo;
class CitySwitchViewControllerDelegate;

// The city picker: the offered cities in one section per first letter of their pinyin, the
// letters as headers and as the side index. It asks nothing of the network; the opener hands
// it the groups and applies the city tapped.
class CitySwitchViewController : public platform::ViewController,
                                 public platform::TableViewDataSource,
                                 public platform::TableViewDelegate {
    PLATFORM_CLASS(CitySwitchViewController)

  public:
    static constexpr const char* kCellIdentifier = "CityCell";

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int section) override;
    std::optional<std::string> titleForHeaderInSection(platform::TableView& tableView, int section) override;
    std::vector<std::string> sectionIndexTitlesForTableView(platform::TableView& tableView) override;
    int sectionForSectionIndexTitle(platform::TableView& tableView, const std::string& title,
                                    int index) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView,
                                 const platform::IndexPath& indexPath) override;

    void backAction(platform::View& sender);
    // Reloads the table inside a one-second animation.
    void reloadTableView(platform::View& sender);

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::TableView> mTableView;

    // Letter groups and the parallel city groups; set by the opener before the push.
    std::vector<std::vector<std::string>> cityPYArray;
    std::vector<std::vector<std::shared_ptr<CityInfo>>> cityArray;
    std::string currentCity;
    std::weak_ptr<CitySwitchViewControllerDelegate> mDelegate;

  private:
    std::shared_ptr<CityInfo> cityAt(const platform::IndexPath& indexPath) const;
};

}  // namespace quorvi
