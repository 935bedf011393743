/*
 * Lists the provinces read from DataSource and leads into the city step. viewDidLoad loads
 * provinceArray once, while each drawn row and each tap looks a province's cities up again into
 * the shared cityArray. So cityArray holds the cities of the last province looked up, which need
 * not be a visible one. A tap hands the province, its cities and fromWhichVC to a new
 * CityViewController.
 */
#include "account/AreaViewController.h"

#include "account/AddAddressViewController.h"
#include "account/CityViewController.h"
#include "account/UpdateCell.h"
#include "model/CityInfo.h"
#include "model/ProvinceInfo.h"
#include "model/RecordReader.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/DataSource.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

void AreaViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &AreaViewController::navBgView).outlet("tableView", &AreaViewController::tableView);
}

// Walks the stack in viewControllers() order and pops, with animation, to the first
// AddAddressViewController it meets.
bool AreaViewController::popToAddressForm(NavigationController& navigation) {
    for (const auto& screen : navigation.viewControllers()) {
        if (!std::dynamic_pointer_cast<AddAddressViewController>(screen)) continue;
        navigation.popToViewController(screen, true);
        return true;
    }
    return false;
}

// The layout is shifted before the base setup runs, and provinces are loaded before the table gets
// its data source, so the first reloadData already has rows. With no DataSource the list stays
// empty.
void AreaViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), tableView.get(), true);
    BaseViewController::viewDidLoad();
    if (auto database = DataSource::sharedInstance()) provinceArray = database->getProvinceArray();
    tableView->setDataSource(sharedAs<TableViewDataSource>());
    tableView->setDelegate(sharedAs<TableViewDelegate>());
    tableView->reloadData();
}

// The code goes through intValueOfText and back through std::to_string, so the query gets the
// integer's text, not the stored text. With no DataSource the city list comes back empty, but the
// call still reports true.
bool AreaViewController::lookUpCities(ProvinceInfo& province) {
    const int code = intValueOfText(province.provinceCode());
    if (code == 0) return false;
    auto database = DataSource::sharedInstance();
    cityArray = database ? database->getCityArrayWithProvinceId(std::to_string(code))
                         : std::vector<std::shared_ptr<CityInfo>>{};
    return true;
}

int AreaViewController::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(provinceArray.size());
}

std::optional<double> AreaViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return 45;
}

std::shared_ptr<TableViewCell> AreaViewController::cellForRowAtIndexPath(TableView& table,
                                                                         const IndexPath& indexPath) {
    const auto& province = provinceArray.at(static_cast<size_t>(indexPath.row));
    auto cell = UpdateCell::titleRow(table, province->provinceName.value_or(""));
    // The arrow tells which provinces open; a code that reads 0 keeps the layout's arrow.
    cell->imageIcon->setHidden(false);
    if (lookUpCities(*province)) cell->imageIcon->setHidden(cityArray.empty());
    return cell;
}

void AreaViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    table.deselectRowAtIndexPath(indexPath, true);
    const auto& province = provinceArray.at(static_cast<size_t>(indexPath.row));
    // The lookup runs again because drawing rows may have left another province's cities in
    // cityArray. A province whose code reads 0 or that has no cities does nothing on tap.
    if (!lookUpCities(*province) || cityArray.empty()) return;
    auto cities = std::make_shared<CityViewController>();
    cities->provinceInfo = province;
    cities->cityArray = cityArray;
    cities->fromWhichVC = fromWhichVC;
    if (auto navigation = navigationController()) navigation->pushViewController(cities, true);
}

PLATFORM_LAYOUT(AreaViewController, "AreaViewController", b) {
    ScreenLayout::list(b, "选择省份", "backAction:");
}

}  // namespace quorvi
