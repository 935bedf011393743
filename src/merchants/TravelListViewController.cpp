/*
 * Loads travel products page by page and shows them as TravelCell rows followed by a "more" row.
 * loadDataForPage sends a fixed request with zeroed position and area fields. Each answer is
 * parsed into TravelInfo rows, which replace the list for page 1 and are added at the end for
 * later pages; the base's loading state is then closed. Selecting a product row pushes the
 * group-purchase detail route. The picture button in the title bar presents ImageViewController
 * modally.
 */
#include "merchants/TravelListViewController.h"

#include <string>

#include "merchants/ImageViewController.h"
#include "merchants/TravelCell.h"
#include "model/TravelInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "shell/AppDelegate.h"
#include "shell/Route.h"
#include "shell/TitleBarViews.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"

using namespace platform;

namespace quorvi {

void TravelListViewController::bindings(LayoutBindings& b) {
    TTRefreshTableViewController::bindings(b);
    // Binds the action name that the layout gives the picture button to imageViewController.
    b.action("imageViewController", &TravelListViewController::imageViewController);
}

void TravelListViewController::viewDidLoad() {
    TTRefreshTableViewController::viewDidLoad();
    // The first page is requested on load; reloadData redraws with whatever rows are held when it
    // runs.
    loadDataForPage(1);
    if (_tableView) _tableView->reloadData();
}

void TravelListViewController::loadDataForPage(int32_t page) {
    // The page size is chosen on every call, so a change to fromImageStyle takes effect from the
    // next page requested.
    _pageSize = fromImageStyle ? kPicturePageSize : kListPageSize;

    Json parameters = Json::object();
    parameters["customerid"] = "0";
    parameters["customerlevel"] = "0";
    parameters["longitude"] = "0.0";
    parameters["latitude"] = "0.0";
    parameters["source"] = "3";
    parameters["producttype"] = "1";
    parameters["citycode"] = "";
    parameters["bigzonecode"] = "";
    parameters["districtcode"] = "";
    parameters["category"] = "0";
    parameters["subcategory"] = "0";
    parameters["ordertype"] = "0";
    parameters["upleftlongitude"] = "0.0";
    parameters["upleftlatitude"] = "0.0";
    parameters["lowrightlongitude"] = "0.0";
    parameters["lowrightlatitude"] = "0.0";
    // pagesize and pageindex are sent as text like every other field: page 2 in list mode sends
    // "10" and "2".
    parameters["pagesize"] = std::to_string(_pageSize);
    parameters["pageindex"] = std::to_string(page);

    auto self = sharedAs<TravelListViewController>();
    loadPage(
        kAction, parameters, page, {},
        [self](const Json& answer, int32_t page) {
            // An answer that cannot be read as a travel list counts as zero travels, so on page 1
            // it empties the list.
            auto travels = TravelInfo::travelListWithdic(answer).value_or(std::vector<std::shared_ptr<TravelInfo>>{});
            // Any page of 1 or less replaces the rows, so a refresh starts the list over.
            if (page <= 1) {
                self->setRows(travels);
            } else {
                self->appendRows(travels);
            }
        },
        [self] {
            // doneLoadingData runs first, then the finishLoading hook, whatever the outcome.
            self->doneLoadingData();
            self->finishLoading();
        });
}

void TravelListViewController::finishLoading() {}

void TravelListViewController::imageViewController() {
    auto pictures = std::make_shared<ImageViewController>();
    auto container = std::make_shared<NavigationController>(pictures);
    container->setNavigationBarHidden(true);
    container->setModalTransitionStyle(ModalTransitionStyle::FlipHorizontal);
    auto delegate = AppDelegate::shared();
    // The picture mode is presented from the window's root controller, not from this screen;
    // nothing is shown if any link in that chain is missing.
    if (delegate && delegate->window() && delegate->window()->rootViewController())
        delegate->window()->rootViewController()->presentViewController(container, true);
}

std::vector<std::shared_ptr<TravelInfo>> TravelListViewController::products() const {
    std::vector<std::shared_ptr<TravelInfo>> list;
    // The copy is rebuilt on every call, and cellForRowAtIndexPath calls it for each cell, so the
    // cost grows with the length of the list.
    for (size_t i = 0; i < dataArray().size(); ++i) list.push_back(rowAtIndex<TravelInfo>(static_cast<int>(i)));
    return list;
}

std::shared_ptr<TableViewCell> TravelListViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                              const IndexPath& indexPath) {
    // Rows past the loaded data get the "more" cell that the base supplies.
    if (indexPath.row >= static_cast<int>(dataArray().size())) return moreCell();
    auto cell = std::dynamic_pointer_cast<TravelCell>(tableView.dequeueReusableCellWithIdentifier(TravelCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadLast<TravelCell>(TravelCell::kLayout);
    return TravelCell::initCellData(products(), indexPath, cell);
}

std::optional<double> TravelListViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // Product rows are 101 points tall and the "more" row is 44.
    return indexPath.row < static_cast<int>(dataArray().size()) ? kRowHeight : kMoreRowHeight;
}

void TravelListViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto travel = rowAtIndex<TravelInfo>(indexPath.row);
    if (!travel) return;  // the more row
    // isFromTravel tells the detail screen it was opened from this list.
    auto detail = Route<GroupPurchaseDetailRoute>::make({.productId = travel->productId, .isFromTravel = true});
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->navigationController()) delegate->navigationController()->pushViewController(detail, true);
}

// The title bar (back, title, picture-mode button) over the table.
PLATFORM_LAYOUT(TravelListViewController, "TravelListViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto back = makeTitleBarBackButton(Rect{4, 7, 50, 30});
    back->setAccessibilityLabel("返回");
    auto title = makeTitleBarLabel(Rect{80, 7, 160, 30}, "旅游");
    auto pictures = std::make_shared<Button>(Rect{266, 7, 50, 30});
    pictures->setTitle(std::string("图片"));
    pictures->setTitleColor(Color::white());
    bar->addSubview(back);
    bar->addSubview(title);
    bar->addSubview(pictures);
    b.action(back, "backAction:");
    b.action(pictures, "imageViewController");

    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    root->addSubview(table);
    root->addSubview(bar);
    b.outlet("tableView", table);
}

}  // namespace quorvi
