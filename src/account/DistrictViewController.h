/*
 * Declares the district picker, which is its own table data source and delegate. provinceInfo,
 * cityInfo and fromWhichVC are meant to be set before the view loads: viewDidLoad asks with the
 * city's code, and a tap reads all three to build what goes back to the form.
 */
#pragma once

#include <memory>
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
class DistrictInfo;
class ProvinceAndCityInfo;
class ProvinceInfo;

// Last step of the region pickers for the address form: the districts of one city, asked of the
// base-data service once. A tap hands province, city and district to the form.
class DistrictViewController : public BaseViewController,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate {
    PLATFORM_CLASS(DistrictViewController)

  public:
    // The action posted through APIClient with the device parameters plus citycode.
    static constexpr const char* kListAction = "GetDistrictList";

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    void getDistrictListFromNetwork();
    void backToAddressVC(const std::shared_ptr<ProvinceAndCityInfo>& info);
    void backButtonAction(platform::View& sender);

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<ProvinceInfo> provinceInfo;
    std::shared_ptr<CityInfo> cityInfo;
    // Filled only by the list answer; table row i shows element i.
    std::vector<std::shared_ptr<DistrictInfo>> districtArray;
    // Taps and the hand-back act only when this equals AreaViewController::kFromAddressForm.
    int fromWhichVC = 0;
};

}  // namespace quorvi
