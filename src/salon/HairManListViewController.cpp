/*
 * Lists a salon's stylists from hairManArray, which nothing in this screen fills. Each row is a
 * HairManListCell whose like tap comes back here as a delegate call, and a row tap pushes the
 * stylist's page with the same shared record. A like sends one HairManLikeRequest and, on its
 * answer, flips the favoured flag of the record the request was built from, reloads the table and
 * shows a toast. Reloading on each appearance makes a flag flipped on the stylist's page show here
 * too.
 */
#include "salon/HairManListViewController.h"

#include <algorithm>

#include "model/LoginInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "salon/HairManViewController.h"
#include "service/LoginSession.h"
#include "shell/HairManLikeRequest.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

void HairManListViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("sourceTableView", &HairManListViewController::sourceTableView)
        .outlet("navBgView", &HairManListViewController::navBgView);
}

void HairManListViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), sourceTableView.get(), true);
    BaseViewController::viewDidLoad();
    // Both roles are this same controller, so row counts, cells and taps all read hairManArray.
    sourceTableView->setDataSource(sharedAs<TableViewDataSource>());
    sourceTableView->setDelegate(sharedAs<TableViewDelegate>());
}

void HairManListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // A like changed on a stylist's page shows on return.
    sourceTableView->reloadData();
}

int HairManListViewController::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(hairManArray.size());
}

std::shared_ptr<TableViewCell> HairManListViewController::cellForRowAtIndexPath(TableView& table,
                                                                               const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<HairManListCell>(
        table.dequeueReusableCellWithIdentifier(HairManListCell::kIdentifier));
    // No reusable row yet, so a new one is built from the HairManListCell layout.
    if (!cell) cell = LayoutResource::loadFirst<HairManListCell>(HairManListCell::kIdentifier);
    // A negative row clamps to 0, and a row past the array gets a null record, which the cell
    // shows as empty labels instead of reading out of range.
    const auto row = static_cast<size_t>(std::max(indexPath.row, 0));
    cell->setHairManInfo(row < hairManArray.size() ? hairManArray[row] : nullptr);
    // Set on every use, reused rows included, so each row's like tap reaches this screen.
    cell->delegate = sharedAs<HairManListCellDelegate>();
    return cell;
}

void HairManListViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    // Deselects first, so the highlight clears even when the tap leads nowhere.
    table.deselectRowAtIndexPath(indexPath, true);
    const auto row = static_cast<size_t>(std::max(indexPath.row, 0));
    if (row >= hairManArray.size()) return;
    auto stylist = std::make_shared<HairManViewController>("HairManViewController");
    // The stylist page gets this same shared record, not a copy, so a like there flips the flag
    // this list reads; kFromStylist makes that page fill itself from info.
    stylist->info = hairManArray[row];
    stylist->fromViewController = HairManViewController::kFromStylist;
    // Without a navigation controller the page is built but never shown.
    if (auto navigation = navigationController()) navigation->pushViewController(stylist, true);
}

void HairManListViewController::hairManListCellLikeTapAction(HairManListCell& cell) {
    // A cell holding no record sends nothing.
    if (cell.hairManInfo) loadDataLikeAction(cell.hairManInfo);
}

void HairManListViewController::loadDataLikeAction(const std::shared_ptr<ReserveHairManListInfo>& record) {
    // Keeps the latest record sent; the answer itself works on the record captured below.
    likedRecord = record;
    auto self = sharedAs<HairManListViewController>();
    // self is held strongly until the answer, so the table and toast are still there if the screen
    // is popped first; the captured record is the one flipped, so a second like sent before the
    // first answer does not redirect the first.
    HairManLikeRequest::sendLike(*this,
                                 HairManLikeRequest::likeParameters(*record),
                                 [self, record] {
                                     // Each answer flips the record its own request was built from.
                                     record->isFavoured = HairManLikeRequest::flipped(record->isFavoured);
                                     // Redraws so the row reflects the flipped flag.
                                     self->sourceTableView->reloadData();
                                     self->showToast(HairManLikeRequest::isLiked(record->isFavoured)
                                                         ? "我已喜欢该美发师"
                                                         : "取消喜欢该美发师");
                                 });
}

// The bar with its back button over the table.
PLATFORM_LAYOUT(HairManListViewController, "HairManListViewController", b) {
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = ScreenLayout::navigationBar("本店美发师", &back);
    b.outlet("navBgView", bar);
    b.action(back, "backAction:");
    // The table starts 44 points down, below the bar, and with its 524 height reaches 568 in all.
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    root->addSubview(table);
    b.outlet("sourceTableView", table);
    // Added after the table so the bar draws above it.
    root->addSubview(bar);
}

}  // namespace quorvi
