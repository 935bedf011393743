/*
 * Serves the rows of the salon lists through a TTRefreshTableViewController. The row object at
 * each index decides the case. A PartnerInfo gives a merchant row and anything else gives the
 * list's more row. cell, height and select all make the same test, so they always agree on which
 * row is which.
 */
#include "salon/SalonListRows.h"

#include "model/PartnerInfo.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "salon/ReserveChoseViewController.h"
#include "shell/AppDelegate.h"
#include "shell/PartnerTableViewCell.h"
#include "shell/TTRefreshTableViewController.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<TableViewCell> SalonListRows::cell(TTRefreshTableViewController& list, TableView& tableView,
                                                   const IndexPath& indexPath) {
    auto salon = list.rowAtIndex<PartnerInfo>(indexPath.row);
    // A row with no PartnerInfo, such as the one after the last loaded salon, becomes the list's
    // own more cell.
    if (!salon) return list.moreCell();
    auto cell = std::dynamic_pointer_cast<PartnerTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(PartnerTableViewCell::kIdentifier));
    // With nothing to reuse, the cell is built from the layout under the same identifier, and
    // configCell runs only on a cell that was obtained.
    if (!cell) cell = LayoutResource::loadFirst<PartnerTableViewCell>(PartnerTableViewCell::kIdentifier);
    if (cell) cell->configCell(salon);
    return cell;
}

double SalonListRows::height(const TTRefreshTableViewController& list, const IndexPath& indexPath) {
    // The same test as cell, so the more row gets 44 points and each salon row 100.
    return list.rowAtIndex<PartnerInfo>(indexPath.row) ? kSalonRowHeight : kMoreRowHeight;
}

void SalonListRows::select(TTRefreshTableViewController& list, TableView& tableView,
                           const IndexPath& indexPath) {
    // The highlight is cleared first, so even a tap on the more row leaves no row selected.
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto salon = list.rowAtIndex<PartnerInfo>(indexPath.row);
    if (!salon) return;  // the more row: its button loads the next page
    auto booking = std::make_shared<ReserveChoseViewController>();
    // A salon without an id or a name passes an empty string to the booking.
    booking->partnerId = salon->partnerId.value_or("");
    booking->naviTitle = salon->partnerName.value_or("");
    if (auto delegate = AppDelegate::shared()) delegate->pushController(booking);
}

}  // namespace quorvi
