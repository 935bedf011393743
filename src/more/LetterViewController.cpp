/*
 * Makes the message list show letters. It asks the service for kLetters and builds a LetterCell
 * whose variant depends on whether the message is the customer's own. A tap pushes a
 * DetailViewController holding that message, and the bar button pushes the tip-offs screen.
 */
#include "more/LetterViewController.h"

#include "model/Message.h"
#include "more/BreakNewsViewController.h"
#include "more/DetailViewController.h"
#include "more/LetterCell.h"
#include "more/LetterService.h"
#include "more/MoreLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

void LetterViewController::bindings(LayoutBindings& b) {
    MessageListViewController::bindings(b);
    b.outlet("navBgView", &LetterViewController::navBgView).action("openTipOffs:", &LetterViewController::openTipOffs);
}

void LetterViewController::viewDidLoad() {
    // Runs before the base's viewDidLoad, which starts loading page 1.
    fitBelowStatusBar(navBgView.get(), _tableView.get(), true);
    MessageListViewController::viewDidLoad();
}

std::string LetterViewController::messageKind() const {
    return LetterService::kLetters;
}

std::shared_ptr<TableViewCell> LetterViewController::messageCell(TableView& tableView,
                                                                const std::shared_ptr<Message>& message) {
    // A messageType of 2 takes the own-reply cell; every other type takes the ordinary one.
    const bool own = message->messageType == 2;
    const char* identifier = own ? LetterCell::kOwnIdentifier : LetterCell::kIdentifier;
    auto cell = std::dynamic_pointer_cast<LetterCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        // The LetterCell layout makes both variants: the own one is taken from the back, the other
        // from the front. The two identifiers keep reuse from mixing them.
        auto made = LayoutResource::load(LetterCell::kLayout, sharedAs<LetterViewController>());
        cell = std::dynamic_pointer_cast<LetterCell>(own ? made.back() : made.front());
    }
    cell->setLetter(message);
    return cell;
}

void LetterViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    // The "more" and empty rows have no message, so tapping them only deselects.
    auto message = messageAt(indexPath.row);
    if (!message) return;
    auto detail = std::make_shared<DetailViewController>();
    detail->letter = message;
    // Without a navigation controller nothing is pushed.
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}

void LetterViewController::openTipOffs(Button&) {
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<BreakNewsViewController>(), true);
}

// The bar with back and the tip-offs button over the list.
PLATFORM_LAYOUT(LetterViewController, "LetterViewController", b) {
    auto parts = MoreLayout::withBar(b, "我的消息", "backAction:");
    // No outlet is bound for this button.
    MoreLayout::addBarButton(b, parts, "我的爆料", "openTipOffs:", "");
    // 44 + 524 = 568, so the list fills the screen below the bar.
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    parts.root->insertSubview(table, 0);
    b.outlet("tableView", table);
}

}  // namespace quorvi
