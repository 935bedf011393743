/*
 * Shows one page of stores, fetched either by group id or by product id, and routes a row tap to
 * that store's merchant page. The map button sends all listed stores to the map. viewDidLoad reads
 * the device location once, then picks the request by source. The request's callback fills
 * storeslist, reveals the table and reloads it, and the data-source methods read storeslist
 * through storeAt. The layout starts with the table hidden and the map button disabled; only an
 * answer on the product path enables the map. An empty group answer shows an alert whose button
 * pops the screen.
 */
#include "coupons/OtherStoresViewController.h"

#include <any>
#include <cstdlib>
#include <string>

#include "coupons/OtherStoresCell.h"
#include "model/PartnerInfo.h"
#include "model/RecordText.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/PartnerListQuery.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/routes/PartnerDetailsRoute.h"
#include "shell/routes/PartnerMapRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// A store id as the services send it, read as an integer (0 when it is none).
int storeNumber(const std::shared_ptr<PartnerInfo>& store) {
    // atoi reads leading digits, so "123abc" gives 123. An id with no leading digits gives 0, the
    // same as a missing id or a null store.
    return store && store->partnerId ? std::atoi(store->partnerId->c_str()) : 0;
}

}  // namespace

void OtherStoresViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &OtherStoresViewController::navBgView)
        .outlet("tableView", &OtherStoresViewController::tableView)
        .outlet("mapButton", &OtherStoresViewController::mapButton)
        .action("mapmodePartnerList:", &OtherStoresViewController::mapmodePartnerList);
}

void OtherStoresViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), tableView.get(), true);
    BaseViewController::viewDidLoad();
    // The controller serves as its own data source and delegate; sharedAs hands the table shared
    // pointers to this same object.
    tableView->setDataSource(sharedAs<TableViewDataSource>());
    tableView->setDelegate(sharedAs<TableViewDelegate>());
    storeslist.clear();
    // The location is read only here. loadPartnerData sends these saved values, so later movement
    // of the device is not reflected in the request.
    const Location location = TTLocationService::sharedService()->location();
    latitude = location.latitude;
    longitude = location.longitude;
    // A source other than these two constants sends no request, leaving the table hidden and the
    // map button disabled.
    if (source == kSourceGroup) {
        loadDataWithGroupId(groupId);
    } else if (source == kSourceProduct) {
        loadPartnerData(partnerId, 1);
    }
}

void OtherStoresViewController::mapmodePartnerList(Button&) {
    QLOG("other stores mapmode");
    // Each storeslist entry is wrapped in a std::any for the map route. hasMore false is passed
    // because this screen loads a single page.
    auto map =
        Route<PartnerMapRoute>::make({.listMode = true,
                                      .partners = std::vector<std::any>(storeslist.begin(), storeslist.end()),
                                      .hasMore = false});
    if (auto navigation = navigationController()) navigation->pushViewController(map, true);
}

void OtherStoresViewController::clickedButtonAtIndex(AlertView&, int buttonIndex) {
    // Only button index 0 acts, and it pops this screen. The no-stores alert built in
    // loadDataWithGroupId is given this controller as its delegate with a single button title.
    if (buttonIndex != 0) return;
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void OtherStoresViewController::loadDataWithGroupId(int32_t group) {
    QLOG("param grouid:%d", group);
    // The query has empty area filters, category "0"/"0", sort "1", any average price, and one
    // page of 10 starting at page 1, restricted to the given group.
    const Json parameters = PartnerListQuery()
                                .sender(PartnerListQuery::Sender::LoginName)
                                .userPosition()
                                .province("")
                                .city("")
                                .bizzone("")
                                .district("")
                                .category("0", "0")
                                .sort("1", false)
                                .anyAveragePrice()
                                .group(std::to_string(group))
                                .page(10, 1)
                                .device()
                                .keyword("")
                                .client()
                                .parameters();
    QLOG("param:%s", consoleJson(parameters).c_str());
    // The callback captures a shared pointer, so the controller stays alive until the answer
    // arrives even if it has been popped.
    auto self = sharedAs<OtherStoresViewController>();
    ScreenRequest::send(*this, PartnerListQuery::kAction, parameters,
                        ScreenRequest::Style{.overlayText = "加载中...",
                                             .refusal = ScreenRequest::RefusalNotice::TextToast,
                                             .refusalText = "加载失败",
                                             .failure = ScreenRequest::FailureNotice::None},
                        [self](const Json& dic) {
                            // A missing or unreadable list becomes an empty vector, which takes
                            // the alert branch below.
                            self->storeslist = PartnerInfo::partnerListWithDic(dic).value_or(
                                std::vector<std::shared_ptr<PartnerInfo>>{});
                            if (!self->storeslist.empty()) {
                                self->tableView->setHidden(false);
                            } else {
                                // The alert has no title and one button. Because this controller
                                // is its delegate, tapping the button reaches clickedButtonAtIndex
                                // and pops back.
                                auto alert = std::make_shared<AlertView>(std::nullopt, std::string(kNoStoresMessage),
                                                                         self->sharedAs<AlertViewDelegate>(),
                                                                         std::string("我知道了"));
                                alert->show();
                            }
                            // The reload runs on both branches, so an empty answer also clears any
                            // rows shown before.
                            self->tableView->reloadData();
                        });
}

void OtherStoresViewController::loadPartnerData(int32_t product, int32_t pageIndex) {
    // On this path every parameter is built by hand and sent as a string, including the saved
    // coordinates.
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["productid"] = std::to_string(product);
    parameters["pagesize"] = "10";
    parameters["pageindex"] = std::to_string(pageIndex);
    parameters["longitude"] = std::to_string(longitude);
    parameters["latitude"] = std::to_string(latitude);
    auto self = sharedAs<OtherStoresViewController>();
    ScreenRequest::send(*this, "GetPartnerByProductID", parameters,
                        ScreenRequest::Style{.overlayText = std::nullopt,
                                             .refusal = ScreenRequest::RefusalNotice::TextToast,
                                             .refusalText = "加载失败",
                                             .failure = ScreenRequest::FailureNotice::Toast,
                                             .failureText = "网络不给力！"},
                        [self, pageIndex](const Json& dic) {
                            QLOG("Response JSON is %s", consoleJson(dic).c_str());
                            auto stores = PartnerInfo::partnerListWithDic(dic).value_or(
                                std::vector<std::shared_ptr<PartnerInfo>>{});
                            // Page 1 or lower replaces the list and higher pages append to it;
                            // viewDidLoad only ever asks for page 1.
                            if (pageIndex <= 1) self->storeslist.clear();
                            self->storeslist.insert(self->storeslist.end(), stores.begin(), stores.end());
                            // The store the user came from is not another store.
                            for (auto it = self->storeslist.begin(); it != self->storeslist.end(); ++it) {
                                if (storeNumber(*it) == self->targetId) {
                                    self->storeslist.erase(it);
                                    break;
                                }
                            }
                            if (!self->storeslist.empty()) {
                                self->tableView->setHidden(false);
                                // The map button is enabled only here, so on the group path it
                                // stays disabled.
                                self->mapButton->setEnabled(true);
                            } else {
                                // An empty answer on this path only shows a toast, so the screen
                                // stays open, unlike the group path's alert.
                                self->showToast(kNoBranchesToast);
                            }
                            self->tableView->reloadData();
                        });
}

std::shared_ptr<PartnerInfo> OtherStoresViewController::storeAt(int row) const {
    // A row outside the list yields null instead of indexing past the vector.
    if (row < 0 || static_cast<size_t>(row) >= storeslist.size()) return nullptr;
    return storeslist[static_cast<size_t>(row)];
}

int OtherStoresViewController::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(storeslist.size());
}

std::shared_ptr<TableViewCell> OtherStoresViewController::cellForRowAtIndexPath(TableView& table,
                                                                                const IndexPath& indexPath) {
    // A dequeued cell of some other type casts to null, and a fresh cell is then loaded from the
    // "OtherStoresCell" layout.
    auto cell = std::dynamic_pointer_cast<OtherStoresCell>(
        table.dequeueReusableCellWithIdentifier(OtherStoresCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<OtherStoresCell>(OtherStoresCell::kIdentifier);
    // If neither source yields a cell, null is returned to the table.
    if (cell) cell->configCell(storeAt(indexPath.row));
    return cell;
}

std::optional<double> OtherStoresViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kRowHeight;
}

void OtherStoresViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    // Deselecting first keeps the row from staying highlighted when the user returns from the
    // merchant page.
    table.deselectRowAtIndexPath(indexPath, true);
    auto store = storeAt(indexPath.row);
    if (!store) return;
    QLOG("跳转到商家详情页");
    // The merchant page puts the device position in place of the store's coordinates.
    auto merchant = Route<PartnerDetailsRoute>::make({.partnerId = storeNumber(store), .partnerInfo = store});
    if (auto navigation = navigationController()) navigation->pushViewController(merchant, true);
}

// The bar (back, title, map) over the store table; both wait for the answer.
PLATFORM_LAYOUT(OtherStoresViewController, "OtherStoresViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto back = std::make_shared<Button>(Rect{4, 7, 50, 30});
    back->setAccessibilityLabel("返回");
    auto title = std::make_shared<Label>(Rect{80, 7, 160, 30});
    title->setText("其他分店");
    title->setTextColor(Color::white());
    title->setTextAlignment(TextAlignment::Center);
    auto map = std::make_shared<Button>(Rect{266, 7, 50, 30});
    map->setTitle(std::string("地图"));
    map->setEnabled(false);
    bar->addSubview(back);
    bar->addSubview(title);
    bar->addSubview(map);
    b.action(back, "backAction:");
    b.action(map, "mapmodePartnerList:");

    // The table sits under the 44-point bar and fills the rest of the 568-point root. It stays
    // hidden until a non-empty answer arrives.
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    table->setHidden(true);
    root->addSubview(table);
    // The bar is added after the table, so it is drawn above it.
    root->addSubview(bar);
    b.outlet("navBgView", bar);
    b.outlet("tableView", table);
    b.outlet("mapButton", map);
}

}  // namespace quorvi
