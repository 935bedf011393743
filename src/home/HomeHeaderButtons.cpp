#include "home/HomeHeaderButtons.h"

#include "aroundme/ProductMapViewController.h"
#include "deals/GroupPurchaseTableViewController.h"
#include "home/AdLinkRouter.h"
#include "home/RankingListViewController.h"
#include "merchants/TravelListViewController.h"
#include "model/ADInfo.h"
#include "more/QRCodeScannerViewController.h"
#include "platform/foundation/Json.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace quorvi {

namespace {

void pushOnShell(const std::shared_ptr<ViewController>& screen) {
    if (auto delegate = AppDelegate::shared()) delegate->pushController(screen);
}

}  // namespace

void HomeHeaderButtons::openScanner() {
    pushOnShell(std::make_shared<QRCodeScannerViewController>());
}

void HomeHeaderButtons::openMap(const Json& listParameters) {
    auto map = std::make_shared<ProductMapViewController>();
    map->productType = 0;
    map->params = listParameters;
    pushOnShell(map);
}

void HomeHeaderButtons::openTravel() {
    pushOnShell(std::make_shared<TravelListViewController>());
}

void HomeHeaderButtons::openGroupPurchases() {
    auto list = std::make_shared<GroupPurchaseTableViewController>();
    list->fromType = 0;
    pushOnShell(list);
}

void HomeHeaderButtons::openRankingList() {
    pushOnShell(std::make_shared<RankingListViewController>());
}

void HomeHeaderButtons::openAd(const std::vector<std::shared_ptr<ADInfo>>& ads, int index) {
    if (index < 0 || static_cast<size_t>(index) >= ads.size() || !ads[static_cast<size_t>(index)]) return;
    AdLinkRouter::open(*ads[static_cast<size_t>(index)]);
}

}  // namespace quorvi
