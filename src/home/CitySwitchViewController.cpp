/*
 * Feeds the city picker's table from two parallel group lists that the opener fills. cityPYArray
 * gives the section count, row counts, header titles and side index, while cityArray gives the
 * city shown in each cell and handed to the delegate. The layout block builds the navigation bar
 * and the table and names them as outlets, which bindings ties to the members before viewDidLoad
 * makes this controller the table's data source and delegate. A tapped row is reported to the
 * delegate and the picker then pops itself; the back button only pops.
 */
#include "home/CitySwitchViewController.h"

#include <cstdio>

#include "home/CitySwitchViewControllerDelegate.h"
#include "model/CityInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

// The outlet and action names here must match the ones the layout block below registers, or the
// member stays null and the button stays unbound.
void CitySwitchViewController::bindings(LayoutBindings& b) {
    b.outlet("navBgView", &CitySwitchViewController::navBgView)
        .outlet("titleLabel", &CitySwitchViewController::titleLabel)
        .outlet("mTableView", &CitySwitchViewController::mTableView)
        .action<View>("backAction:", &CitySwitchViewController::backAction);
}

void CitySwitchViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), mTableView.get(), true);
    ViewController::viewDidLoad();
    // Guarded so a layout without the table outlet still loads; the controller serves as both data
    // source and delegate through its own shared pointer.
    if (mTableView) {
        mTableView->setDataSource(sharedAs<TableViewDataSource>());
        mTableView->setDelegate(sharedAs<TableViewDelegate>());
    }
    // The title is read only once, here, so currentCity must be set before the view loads; a later
    // change does not reach the label.
    if (titleLabel) titleLabel->setText("当前城市-" + currentCity);
}

int CitySwitchViewController::numberOfSectionsInTableView(TableView&) {
    return static_cast<int>(cityPYArray.size());
}

// Rows are counted from the letter group, not the city group; where the two differ in length,
// cityAt yields null for the extra rows and those cells show empty text.
int CitySwitchViewController::numberOfRowsInSection(TableView&, int section) {
    if (section < 0 || static_cast<size_t>(section) >= cityPYArray.size()) return 0;
    return static_cast<int>(cityPYArray[static_cast<size_t>(section)].size());
}

std::optional<double> CitySwitchViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return 44;
}

std::optional<double> CitySwitchViewController::heightForHeaderInSection(TableView&, int) {
    return 15;
}

std::optional<std::string> CitySwitchViewController::titleForHeaderInSection(TableView&, int section) {
    if (section < 0 || static_cast<size_t>(section) >= cityPYArray.size()) return std::nullopt;
    const auto& group = cityPYArray[static_cast<size_t>(section)];
    if (group.empty()) return std::nullopt;
    return group.front();
}

// Empty groups are left out, so a position in the side index need not equal its section number;
// sectionForSectionIndexTitle maps back by title instead.
std::vector<std::string> CitySwitchViewController::sectionIndexTitlesForTableView(TableView&) {
    std::vector<std::string> titles;
    for (const auto& group : cityPYArray) {
        if (!group.empty()) titles.push_back(group.front());
    }
    return titles;
}

// Takes the first section whose letter matches; a title that matches none falls back to section 0.
int CitySwitchViewController::sectionForSectionIndexTitle(TableView&, const std::string& title, int) {
    for (size_t i = 0; i < cityPYArray.size(); ++i) {
        if (!cityPYArray[i].empty() && cityPYArray[i].front() == title) return static_cast<int>(i);
    }
    return 0;
}

// Returns null for any section or row outside cityArray rather than indexing past it.
std::shared_ptr<CityInfo> CitySwitchViewController::cityAt(const IndexPath& indexPath) const {
    if (indexPath.section < 0 || static_cast<size_t>(indexPath.section) >= cityArray.size()) return nullptr;
    const auto& group = cityArray[static_cast<size_t>(indexPath.section)];
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= group.size()) return nullptr;
    return group[static_cast<size_t>(indexPath.row)];
}

std::shared_ptr<TableViewCell> CitySwitchViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                               const IndexPath& indexPath) {
    // A reused cell keeps the font, colour and selection background set when it was created; only
    // the text changes per row.
    auto cell = tableView.dequeueReusableCellWithIdentifier(kCellIdentifier);
    if (!cell) {
        cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kCellIdentifier);
        cell->textLabel()->setFont(Font::systemFont(15));
        cell->textLabel()->setTextColor(Color::black());
        auto selected = std::make_shared<View>();
        selected->setBackgroundColor(Color::rgb255(235, 226, 212));
        cell->setSelectedBackgroundView(selected);
    }
    auto city = cityAt(indexPath);
    cell->textLabel()->setText(city ? city->cityName.value_or("") : "");
    return cell;
}

void CitySwitchViewController::didSelectRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    auto city = cityAt(indexPath);
    // The delegate is told even when cityAt found no city, so it may receive null; the pop follows
    // in either case.
    if (auto delegate = mDelegate.lock()) delegate->citySwitchViewControllerDidSelectCity(city);
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void CitySwitchViewController::backAction(View&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void CitySwitchViewController::reloadTableView(View&) {
    // The lambda holds its own copy of the table pointer so the table stays alive until the
    // animation block runs.
    auto table = mTableView;
    View::animate(1.0, [table] {
        if (table) table->reloadData();
    });
}

// The bar with the back button and the title, the city table below it.
PLATFORM_LAYOUT(CitySwitchViewController, "CitySwitchViewController", b) {
    // A 320x568 root; the table starts under the 44-point bar and fills the remaining 524 points.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));
    auto navBg = std::make_shared<View>(Rect{0, 0, 320, 44});
    navBg->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto back = std::make_shared<Button>(Rect{0, 0, 50, 44});
    back->setTitle("返回");
    auto title = std::make_shared<Label>(Rect{60, 0, 200, 44});
    title->setTextAlignment(TextAlignment::Center);
    title->setTextColor(Color::rgba(1, 1, 1));
    navBg->addSubview(back);
    navBg->addSubview(title);
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    root->addSubview(table);
    // The bar is added after the table so it is drawn above it.
    root->addSubview(navBg);
    b.outlet("navBgView", navBg);
    b.outlet("titleLabel", title);
    b.outlet("mTableView", table);
    b.action(back, "backAction:");
}

}  // namespace quorvi
