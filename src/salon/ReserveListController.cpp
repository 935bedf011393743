#include "salon/ReserveListController.h"

#include "model/PartnerInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "salon/ReserveChoseViewController.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace quorvi {

void ReserveListController::viewDidLoad() {
    PartnerTableViewController::viewDidLoad();
    if (titleLabel) titleLabel->setText("自助美发");
}

void ReserveListController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto salon = rowAtIndex<PartnerInfo>(indexPath.row);
    if (!salon) return;  // the load-more row
    auto booking = std::make_shared<ReserveChoseViewController>();
    booking->partnerId = salon->partnerId.value_or("");
    booking->naviTitle = salon->partnerName.value_or("");
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->navigationController()) delegate->navigationController()->pushViewController(booking, true);
}

}  // namespace quorvi
