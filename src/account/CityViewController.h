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

class CityInfo;
class ProvinceAndCityInfo;
class ProvinceInfo;

// Second step of the region pickers: the cities of one province. For the profile a tap saves the
// region at once; for the address form it opens the city's districts.
class CityViewController : public BaseViewController,
                           public platform::TableViewDataSource,
                           public platform::TableViewDelegate {
    PLATFORM_CLASS(CityViewController)

  public:
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    void updateArea(const std::string& cityCode);
    void backButtonAction(platform::View& sender);
    void backButtonAction();
    // Nothing calls it: hands the province and city to the address form, "province city".
    void backToAddressVC(const std::shared_ptr<ProvinceAndCityInfo>& info);

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<ProvinceInfo> provinceInfo;
    std::vector<std::shared_ptr<CityInfo>> cityArray;
    // The region text of the city last chosen for the profile; none until one is chosen.
    std::optional<std::string> result;
    int fromWhichVC = 0;
};

}  // namespace quorvi
