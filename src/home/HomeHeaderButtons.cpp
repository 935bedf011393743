/*
 * Maps each Home header action to a screen and pushes it through the app delegate. Most actions
 * build a route with fixed arguments; the map also passes on the list's query, and an
 * advertisement goes through AdLinkRouter.
 */
#include "home/HomeHeaderButtons.h"

#include "home/AdLinkRouter.h"
#include "home/RankingListViewController.h"
#include "model/ADInfo.h"
#include "platform/foundation/Json.h"
#include "shell/AppDelegate.h"
#include "shell/routes/GroupPurchaseTableRoute.h"
#include "shell/routes/ProductMapRoute.h"
#include "shell/routes/QRCodeScannerRoute.h"
#include "shell/routes/TravelListRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Screens that fail to build, and calls made before an app delegate exists, are ignored.
void pushOnShell(const std::shared_ptr<ViewController>& screen) {
    if (!screen) return;
    if (auto delegate = AppDelegate::shared()) delegate->pushController(screen);
}

}  // namespace

void HomeHeaderButtons::openScanner() {
    pushOnShell(Route<QRCodeScannerRoute>::make({}));
}

void HomeHeaderButtons::openMap(const Json& listParameters) {
    pushOnShell(Route<ProductMapRoute>::make({.productType = 0, .params = listParameters}));
}

void HomeHeaderButtons::openTravel() {
    pushOnShell(Route<TravelListRoute>::make({}));
}

void HomeHeaderButtons::openGroupPurchases() {
    pushOnShell(Route<GroupPurchaseTableRoute>::make({.fromType = 0}));
}

void HomeHeaderButtons::openRankingList() {
    pushOnShell(std::make_shared<RankingListViewController>());
}

void HomeHeaderButtons::openAd(const std::vector<std::shared_ptr<ADInfo>>& ads, int index) {
    // A negative index, one past the end (4 with four ads) or a null entry opens nothing.
    if (index < 0 || static_cast<size_t>(index) >= ads.size() || !ads[static_cast<size_t>(index)]) return;
    AdLinkRouter::open(*ads[static_cast<size_t>(index)]);
}

}  // namespace quorvi
