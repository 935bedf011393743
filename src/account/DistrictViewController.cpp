/*
 * Loads one city's districts from the base-data service and lists them. viewDidLoad wires the
 * table and sends the single request, whose accepted answer appends to districtArray and reloads.
 * A tap builds a ProvinceAndCityInfo from provinceInfo, cityInfo and the chosen row, and
 * backToAddressVC hands it to the first AddAddressViewController in the navigation stack and pops
 * to it. Back also prefers returning to that form over a single pop.
 */
#include "account/DistrictViewController.h"

#include "account/AddAddressViewController.h"
#include "account/AreaViewController.h"
#include "account/UpdateCell.h"
#include "model/CityInfo.h"
#include "model/DistrictInfo.h"
#include "model/ProvinceAndCityInfo.h"
#include "model/ProvinceInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/APIClient.h"
#include "service/AcceptedAnswer.h"
#include "service/DeviceParameters.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

void DistrictViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &DistrictViewController::navBgView)
        .outlet("tableView", &DistrictViewController::tableView)
        .action<View>("backButtonAction:", &DistrictViewController::backButtonAction);
}

void DistrictViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), tableView.get(), true);
    // Emptied before the request, because the answer appends rather than replaces.
    districtArray.clear();
    BaseViewController::viewDidLoad();
    tableView->setDataSource(sharedAs<TableViewDataSource>());
    tableView->setDelegate(sharedAs<TableViewDelegate>());
    getDistrictListFromNetwork();
}

void DistrictViewController::getDistrictListFromNetwork() {
    Json parameters = DeviceParameters::parameters();
    // Without a city the request goes out with an empty city code.
    parameters["citycode"] = cityInfo ? cityInfo->cityCode().value_or("") : "";
    auto self = sharedAs<DistrictViewController>();
    APIClient::sharedClient().postAction(
        kListAction, parameters,
        [self](const APIOperation&, const std::optional<Json>& answer) {
            const Json body = answer.value_or(Json());
            // A refused or missing answer leaves the table untouched; no reload happens.
            if (!AcceptedAnswer::isAccepted(body)) return;
            if (auto districts = DistrictInfo::districtListWithDic(body))
                self->districtArray.insert(self->districtArray.end(), districts->begin(), districts->end());
            // Reloads even when the accepted answer held no readable district list.
            self->tableView->reloadData();
        },
        [](const APIOperation&, const APIError& error) {
            QLOG("Response error is %s", error.description.c_str());
        });
}

int DistrictViewController::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(districtArray.size());
}

std::optional<double> DistrictViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return 45;
}

std::shared_ptr<TableViewCell> DistrictViewController::cellForRowAtIndexPath(TableView& table,
                                                                             const IndexPath& indexPath) {
    // Each row is UpdateCell's title row with the district name, or empty text for a district
    // without one.
    return UpdateCell::titleRow(table, districtArray.at(static_cast<size_t>(indexPath.row))->name.value_or(""));
}

void DistrictViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    table.deselectRowAtIndexPath(indexPath, true);
    // From any other origin a tap only deselects the row.
    if (fromWhichVC != AreaViewController::kFromAddressForm) return;
    const auto& district = districtArray.at(static_cast<size_t>(indexPath.row));
    auto info = std::make_shared<ProvinceAndCityInfo>();
    if (provinceInfo) {
        info->provinceName = provinceInfo->provinceName;
        info->provinceCode = provinceInfo->provinceCode();
    }
    if (cityInfo) {
        info->cityName = cityInfo->cityName;
        info->cityCode = cityInfo->cityCode();
    }
    info->districtName = district->name;
    info->districtCode = district->code;
    backToAddressVC(info);
}

void DistrictViewController::backToAddressVC(const std::shared_ptr<ProvinceAndCityInfo>& info) {
    auto navigation = navigationController();
    // Nothing happens unless the screen was opened from the address form, sits on a navigation
    // stack and has an info to hand back.
    if (fromWhichVC != AreaViewController::kFromAddressForm || !navigation || !info) return;
    for (const auto& screen : navigation->viewControllers()) {
        auto form = std::dynamic_pointer_cast<AddAddressViewController>(screen);
        if (!form) continue;
        form->chooseRegion(info);
        // Only the first address form in viewControllers order gets the region; with none in the
        // stack the screen stays where it is.
        navigation->popToViewController(form, true);
        return;
    }
}

// Opened for the address form only, so back returns there, else one screen.
void DistrictViewController::backButtonAction(View&) {
    auto navigation = navigationController();
    if (!navigation) return;
    // When popToAddressForm reports false, back falls back to popping this one screen.
    if (AreaViewController::popToAddressForm(*navigation)) return;
    navigation->popViewControllerAnimated(true);
}

PLATFORM_LAYOUT(DistrictViewController, "DistrictViewController", b) {
    // The shared list layout, titled 选择区县.
    ScreenLayout::list(b, "选择区县");
}

}  // namespace quorvi
