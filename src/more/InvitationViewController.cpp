/*
 * Lists four share targets and opens one kept ShareViewController for the chosen target.
 * viewDidLoad builds the table and fills the row texts and icons, then makes the composer that
 * every row reuses. The table reads the icon list for its row count. A tap looks up the row in
 * kInvitationTargets, sets the composer's share type and flag, and may set the app's chat scene
 * before pushing it.
 */
#include "more/InvitationViewController.h"

#include "more/MoreLayout.h"
#include "more/PreferenceViewCell.h"
#include "more/ShareViewController.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/AppDelegate.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

namespace {

// Per row: the composer's share type and the chat scene it sets (none: left as it is).
struct InvitationTarget {
    int shareType;
    std::optional<int> scene;
};
// Rows here follow the order of yaoQingSection. The first two rows share share type 3 and differ
// only in the scene they set; the last two set no scene.
constexpr InvitationTarget kInvitationTargets[] = {{3, 1}, {3, 0}, {1, std::nullopt}, {4, std::nullopt}};

}  // namespace

void InvitationViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &InvitationViewController::navBgView)
        .action<View>("fangHuiBtnClick:", &InvitationViewController::fangHuiBtnClick);
}

void InvitationViewController::viewDidLoad() {
    // There is no content view to fit, so only the bar is placed below the status bar.
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    BaseViewController::viewDidLoad();
    createUI();
    initDataArray();
    view()->setBackgroundColor(Color::white());
    // The composer is made once here, so every row pushes this same object.
    shareViewController = std::make_shared<ShareViewController>();
}

void InvitationViewController::createUI() {
    // The table starts at y 64. Its 160-point height holds exactly four 40-point rows.
    tableView = std::make_shared<TableView>(Rect{0, 64, view()->frame().size.width, 160});
    tableView->setDelegate(sharedAs<InvitationViewController>());
    tableView->setDataSource(sharedAs<InvitationViewController>());
    view()->addSubview(tableView);
}

void InvitationViewController::initDataArray() {
    yaoQingSection = {"通过朋友圈", "通过微信好友", "通过新浪微博", "通过QQ好友"};
    yaoQingicon = {"account_ic_share_pengyou.png", "account_ic_share_weixin.png", "account_ic_share_sina.png",
                   "account_ic_share_QQ.png"};
}

void InvitationViewController::fangHuiBtnClick(View&) {
    // Back goes to the navigation root, not just one screen back.
    if (auto navigation = navigationController()) navigation->popToRootViewControllerAnimated(true);
}

int InvitationViewController::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(yaoQingicon.size());
}

std::optional<double> InvitationViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return 40.0;
}

std::shared_ptr<TableViewCell> InvitationViewController::cellForRowAtIndexPath(TableView& table,
                                                                              const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PreferenceViewCell>(
        table.dequeueReusableCellWithIdentifier(PreferenceViewCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadLast<PreferenceViewCell>(PreferenceViewCell::kLayout, sharedAs<InvitationViewController>());
    const auto row = static_cast<size_t>(indexPath.row);
    // A row beyond the lists gets the cell with no text or icon set.
    if (row >= yaoQingicon.size()) return cell;
    cell->dataLabel->setText(yaoQingSection[row]);
    cell->iconImageView->setImage(Image::named(yaoQingicon[row]));
    return cell;
}

void InvitationViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    table.deselectRowAtIndexPath(indexPath, true);
    // Only rows 0 to 3 have an entry in kInvitationTargets; others are ignored after the deselect.
    if (indexPath.row < 0 || indexPath.row >= 4) return;
    const InvitationTarget& target = kInvitationTargets[indexPath.row];
    shareViewController->shareType = target.shareType;
    shareViewController->flag = 0;
    // Rows without a scene leave the app's current scene as it is.
    if (target.scene)
        if (auto app = AppDelegate::shared()) app->setScene(*target.scene);
    if (auto navigation = navigationController()) navigation->pushViewController(shareViewController, true);
}

// The bar with the back button; the screen adds its table below.
PLATFORM_LAYOUT(InvitationViewController, "InvitationViewController", b) {
    // The layout holds only the bar; createUI adds the table in code.
    MoreLayout::withBar(b, "邀请好友", "fangHuiBtnClick:");
}

}  // namespace quorvi
