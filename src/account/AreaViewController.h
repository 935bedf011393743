#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class NavigationController;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class CityInfo;
class ProvinceInfo;

// First step of the region pickers: the provinces of the local database. A province with cities
// opens their list; the mode travels down the chain.
class AreaViewController : public BaseViewController,
                           public platform::TableViewDataSource,
                           public platform::TableViewDelegate {
    PLATFORM_CLASS(AreaViewController)

  public:
    // Who opened the chain: the personal-information screen (province and city, saved at once)
    // or the address form (province, city and district, handed back).
    static constexpr int kFromProfile = 99;
    static constexpr int kFromAddressForm = 100;

    static void bindings(platform::LayoutBindings& b);
    // The chain's way back to the address form: false when none is on the stack.
    static bool popToAddressForm(platform::NavigationController& navigation);

    void viewDidLoad() override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> tableView;
    std::vector<std::shared_ptr<ProvinceInfo>> provinceArray;
    std::vector<std::shared_ptr<CityInfo>> cityArray;
    int fromWhichVC = 0;

  private:
    // Looks the province's cities up into cityArray; false for a code that reads 0.
    bool lookUpCities(ProvinceInfo& province);
};

}  // namespace quorvi
