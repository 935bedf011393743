/*
 * Lists the cities its caller put in cityArray, then finishes or continues the region choice
 * according to fromWhichVC. In address-form mode a tap pushes DistrictViewController with the
 * province and the city. Otherwise the tap builds the region text in result, and updateArea saves
 * the province and city codes through ProfileSave, then writes the text back into the profile's
 * region row. The back button returns to the address form in that mode and otherwise leaves the
 * profile row unchanged.
 */
#include "account/CityViewController.h"

#include "account/AddAddressViewController.h"
#include "account/AreaViewController.h"
#include "account/DistrictViewController.h"
#include "account/ProfileSave.h"
#include "account/UpdateCell.h"
#include "account/UpdateViewController.h"
#include "model/CityInfo.h"
#include "model/LoginInfo.h"
#include "model/ProvinceAndCityInfo.h"
#include "model/ProvinceInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

void CityViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &CityViewController::navBgView)
        .outlet("tableView", &CityViewController::tableView)
        .action<View>("backButtonAction:", &CityViewController::backButtonAction);
}

// Nothing is loaded here: cityArray and provinceInfo must be set before the screen is pushed.
void CityViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), tableView.get(), true);
    BaseViewController::viewDidLoad();
    tableView->setDataSource(sharedAs<TableViewDataSource>());
    tableView->setDelegate(sharedAs<TableViewDelegate>());
    tableView->reloadData();
}

int CityViewController::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(cityArray.size());
}

std::optional<double> CityViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return 45;
}

std::shared_ptr<TableViewCell> CityViewController::cellForRowAtIndexPath(TableView& table,
                                                                         const IndexPath& indexPath) {
    return UpdateCell::titleRow(table, cityArray.at(static_cast<size_t>(indexPath.row))->cityName.value_or(""));
}

void CityViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    table.deselectRowAtIndexPath(indexPath, true);
    const auto& city = cityArray.at(static_cast<size_t>(indexPath.row));
    // Any mode other than kFromAddressForm, kFromProfile included, takes the saving path below.
    if (fromWhichVC == AreaViewController::kFromAddressForm) {
        auto districts = std::make_shared<DistrictViewController>();
        districts->cityInfo = city;
        districts->provinceInfo = provinceInfo;
        districts->fromWhichVC = AreaViewController::kFromAddressForm;
        if (auto navigation = navigationController()) navigation->pushViewController(districts, true);
        return;
    }
    // Three spaces separate the names, so province "P" and city "C" give "P   C"; a missing
    // province gives "   C".
    result = (provinceInfo ? provinceInfo->provinceName.value_or("") : "") + "   " + city->cityName.value_or("");
    updateArea(city->cityCode().value_or(""));
}

// The province code is empty when provinceInfo is unset. ProfileSave receives the request fields,
// the change to apply to a LoginInfo and the step that writes the region back. The region text is
// copied from result at the moment save is called.
void CityViewController::updateArea(const std::string& cityCode) {
    const std::string provinceCode = provinceInfo ? provinceInfo->provinceCode() : "";
    auto self = sharedAs<CityViewController>();
    ProfileSave::save(
        *this, {{"provincecode", provinceCode}, {"citycode", cityCode}},
        [provinceCode, cityCode](LoginInfo& login) {
            login.provinceCode = provinceCode;
            login.cityCode = cityCode;
        },
        [self, region = result.value_or("")] {
            if (auto navigation = self->navigationController())
                UpdateViewController::writeBack(*navigation, UpdateViewController::kRegionRow, region);
        });
}

void CityViewController::backButtonAction(View&) {
    backButtonAction();
}

// Only a saved region reaches the profile; going back leaves its row as it was.
void CityViewController::backButtonAction() {
    auto navigation = navigationController();
    if (!navigation) return;
    // In address-form mode this falls through to returnUnchanged only when no address form is on
    // the stack.
    if (fromWhichVC == AreaViewController::kFromAddressForm && AreaViewController::popToAddressForm(*navigation))
        return;
    UpdateViewController::returnUnchanged(*navigation);
}

// Stops at the first address form on the stack. The label joins the names with one space, and the
// placeholder is cleared so it does not show behind the text. With no navigation controller or no
// info, nothing happens.
void CityViewController::backToAddressVC(const std::shared_ptr<ProvinceAndCityInfo>& info) {
    auto navigation = navigationController();
    if (!navigation || !info) return;
    for (const auto& screen : navigation->viewControllers()) {
        auto form = std::dynamic_pointer_cast<AddAddressViewController>(screen);
        if (!form) continue;
        form->addressInfo = info;
        form->selectedCityLabel->setText(info->provinceName.value_or("") + " " + info->cityName.value_or(""));
        form->selectCityText->setPlaceholder("");
        navigation->popToViewController(form, true);
        return;
    }
}

PLATFORM_LAYOUT(CityViewController, "CityViewController", b) {
    ScreenLayout::list(b, "选择城市");
}

}  // namespace quorvi
