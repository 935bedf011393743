/*
 * Shows the customer's tip-offs as a message list and opens the tip-off form from a bar button.
 * The list of kind LetterService::kTipOffs is loaded by the base MessageListViewController; this
 * class supplies the kind, the row height, the empty text and the cells. The push to the form sets
 * formOpened_. The next viewWillAppear reads and clears that flag and reloads the list.
 */
#include "more/BreakNewsViewController.h"

#include "more/BreakNewsCell.h"
#include "more/BreakViewController.h"
#include "more/LetterService.h"
#include "more/MoreLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

void BreakNewsViewController::bindings(LayoutBindings& b) {
    MessageListViewController::bindings(b);
    using C = BreakNewsViewController;
    b.outlet("navBgView", &C::navBgView)
        .outlet("breakButton", &C::breakButton)
        .action("breakNewsAction:", &C::breakNewsAction);
}

void BreakNewsViewController::viewDidLoad() {
    // Fits the bar and the table below the status bar before the base list setup runs.
    fitBelowStatusBar(navBgView.get(), _tableView.get(), true);
    MessageListViewController::viewDidLoad();
}

void BreakNewsViewController::viewWillAppear(bool animated) {
    MessageListViewController::viewWillAppear(animated);
    // The flag is cleared at once, so only the first appearance after the form reloads and later
    // returns keep the list as it is.
    if (!formOpened_) return;
    formOpened_ = false;
    reloadTableViewDataSource();
}

std::string BreakNewsViewController::messageKind() const {
    return LetterService::kTipOffs;
}

double BreakNewsViewController::messageRowHeight() const {
    return BreakNewsCell::kHeight;
}

std::shared_ptr<TableViewCell> BreakNewsViewController::messageCell(TableView& tableView,
                                                                   const std::shared_ptr<Message>& message) {
    // A reused cell of another type casts to null and falls through to a freshly loaded one.
    auto cell = std::dynamic_pointer_cast<BreakNewsCell>(tableView.dequeueReusableCellWithIdentifier(BreakNewsCell::kIdentifier));
    // Loads the last top-level object of the "BreakNewsCell" layout, with this controller as its
    // owner.
    if (!cell) cell = LayoutResource::loadLast<BreakNewsCell>("BreakNewsCell", sharedAs<BreakNewsViewController>());
    cell->setMessage(message);
    return cell;
}

void BreakNewsViewController::breakNewsAction(Button&) {
    auto navigation = navigationController();
    if (!navigation) return;
    // The flag is set only when there is a navigation controller to push on, so no reload follows
    // a push that never happened.
    formOpened_ = true;
    navigation->pushViewController(std::make_shared<BreakViewController>(), true);
}

// The bar with back and the new-tip-off button over the list.
PLATFORM_LAYOUT(BreakNewsViewController, "BreakNewsViewController", b) {
    auto parts = MoreLayout::withBar(b, "我的爆料", "backAction:");
    MoreLayout::addBarButton(b, parts, "爆料", "breakNewsAction:", "breakButton");
    // The table starts at y 44, just under the 44-point bar, and runs 524 points to the bottom (44
    // + 524 = 568).
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    // Index 0 puts the table behind the bar parts added before it.
    parts.root->insertSubview(table, 0);
    b.outlet("tableView", table);
}

}  // namespace quorvi
