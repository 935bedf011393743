/*
 * Runs the settings table: two switch rows for pictures and push, then a row that clears the
 * downloaded-picture cache. Switch values are read from and written to AppContext's cache under
 * two keys. The push switch also registers or unregisters remote notifications at once. Rows are
 * SettingCells reused under one identifier. Each new cell routes its switch to valueChanges, which
 * tells the two switches apart by tag. The clear row asks through an alert, then clears on a
 * background queue and reports on the main run loop.
 */
#include "more/SettingViewController.h"

#include "more/MoreLayout.h"
#include "more/SettingCell.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SerialQueue.h"
#include "platform/kits/WebImageCache.h"
#include "platform/ui/Application.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "service/AppContext.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr const char* kSettingImageKey = "isImageDisplay";
constexpr const char* kSettingPushKey = "isNotification";

// A missing or null value gives whenNeverSet. A number counts as on unless it is zero, so 0 reads
// as off and 1 or 2.5 as on. Any other stored type also falls back to whenNeverSet.
bool storedSetting(const char* key, bool whenNeverSet) {
    auto value = AppContext::sharedContext()->getCacheDataByURLKey(key);
    if (!value || value->is_null()) return whenNeverSet;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() != 0;
    return whenNeverSet;
}

}  // namespace

void SettingViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using C = SettingViewController;
    b.outlet("navBgView", &C::navBgView).outlet("tableview", &C::tableview);
}

void SettingViewController::viewDidLoad() {
    // Bar and table frames are fitted below the status bar before the base class's viewDidLoad
    // runs.
    fitBelowStatusBar(navBgView.get(), tableview.get(), true);
    BaseViewController::viewDidLoad();
    MoreLayout::paintOldSystemBackground(*tableview);
    tableview->setDataSource(sharedAs<SettingViewController>());
    tableview->setDelegate(sharedAs<SettingViewController>());
    auto context = AppContext::sharedContext();
    QLOG("isDisplayImage %d isReceiveNotification %d", context->isDisplayImage(), context->isReceiveNotification());
}

void SettingViewController::showImageState(Label& label, bool on) {
    // Off shows in red and on in grey, so a turned-off setting stands out.
    label.setText(on ? "显示" : "不显示");
    label.setTextColor(on ? Color::rgb255(128, 128, 128) : Color::red());
}

void SettingViewController::valueChanges(Control& sender) {
    auto* toggle = dynamic_cast<Switch*>(&sender);
    if (!toggle) return;
    const bool on = toggle->isOn();
    if (toggle->tag() == kImageSwitchTag) {
        // The row-0 cell exists only while it is on screen; otherwise only the stored value
        // changes, and the label is refreshed when the row is built again.
        if (auto cell = std::dynamic_pointer_cast<SettingCell>(tableview->cellForRowAtIndexPath(IndexPath{0, 0})))
            showImageState(*cell->labelTwo, on);
        AppContext::sharedContext()->setCacheData(Json(on), kSettingImageKey);
    } else if (toggle->tag() == kPushSwitchTag) {
        auto& app = Application::sharedApplication();
        if (on) {
            // Turning push on asks for badge, sound and alert together.
            app.registerForRemoteNotificationTypes(Application::Badge | Application::Sound | Application::Alert);
        } else {
            app.unregisterForRemoteNotifications();
        }
        AppContext::sharedContext()->setCacheData(Json(on), kSettingPushKey);
    }
}

int SettingViewController::numberOfRowsInSection(TableView&, int) {
    return 3;
}

std::optional<double> SettingViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return 40.0;
}

std::shared_ptr<TableViewCell> SettingViewController::cellForRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    // Reuse is by SettingCell's identifier; a new cell is loaded from the layout only when none is
    // free.
    auto cell = std::dynamic_pointer_cast<SettingCell>(table.dequeueReusableCellWithIdentifier(SettingCell::kIdentifier));
    if (!cell) {
        cell = LayoutResource::loadLast<SettingCell>(SettingCell::kLayout, sharedAs<SettingViewController>());
        std::weak_ptr<SettingViewController> weak = sharedAs<SettingViewController>();
        // The target is added only when the cell is made, so a reused cell never gets a second
        // handler. The weak capture keeps cells from holding the controller.
        cell->gswitch->addTarget(
            weak,
            [weak](Control& sender) {
                if (auto self = weak.lock()) self->valueChanges(sender);
            },
            ControlEvents::ValueChanged);
    }
    // kClearCacheRow is 2, so rows 0 and 1 show a switch and row 2 shows the arrow and can be
    // selected.
    const bool isSwitch = indexPath.row < kClearCacheRow;
    cell->gswitch->setHidden(!isSwitch);
    cell->gImageview->setHidden(isSwitch);
    // A reused cell may still carry row 0's status text, so it is cleared for every row first.
    cell->labelTwo->setText("");
    cell->setSelectionStyle(isSwitch ? TableViewCellSelectionStyle::None : TableViewCellSelectionStyle::Default);
    if (indexPath.row == 0) {
        // Pictures-only-on-Wi-Fi defaults to off and push defaults to on when nothing was stored.
        const bool on = storedSetting(kSettingImageKey, false);
        cell->labelOne->setText("仅在wifi下显示图片");
        cell->gswitch->setTag(kImageSwitchTag);
        cell->gswitch->setOn(on);
        showImageState(*cell->labelTwo, on);
    } else if (indexPath.row == 1) {
        cell->labelOne->setText("推送通知");
        cell->gswitch->setTag(kPushSwitchTag);
        cell->gswitch->setOn(storedSetting(kSettingPushKey, true));
    } else {
        cell->labelOne->setText("清除缓存");
    }
    return cell;
}

void SettingViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    // Every row is deselected with animation; only the clear row then asks for confirmation.
    table.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row != kClearCacheRow) return;
    auto alert = std::make_shared<AlertView>(std::nullopt, std::string("您确定要清除缓存么？"),
                                             sharedAs<SettingViewController>(), std::string("取消"),
                                             std::vector<std::string>{"清理"});
    alert->show();
}

void SettingViewController::clickedButtonAtIndex(AlertView& alertView, int buttonIndex) {
    // The alert has one button besides cancel, so any other index means clear.
    if (buttonIndex == alertView.cancelButtonIndex()) return;
    QLOG("clear cache");
    clearPictureCache();
}

// Only the downloaded pictures go; logins, areas, categories and the search history stay. The
// success alert waits until they are gone.
void SettingViewController::clearPictureCache() {
    // The weak pointer lets the screen close while clearing; the success alert is then dropped.
    std::weak_ptr<SettingViewController> weak = sharedAs<SettingViewController>();
    // Both memory and disk are cleared off the main thread, and the alert is posted back to the
    // main run loop only after both calls return.
    SerialQueue::shared("quorvi.cache-clearing").async([weak] {
        WebImageCache::shared().clearMemory();
        WebImageCache::shared().clearDisk();
        RunLoop::main().post([weak] {
            if (auto self = weak.lock()) self->showAlertWithTitle("", "清理成功");
        });
    });
}

// The bar with the back button over the settings table.
PLATFORM_LAYOUT(SettingViewController, "SettingViewController", b) {
    auto parts = MoreLayout::withBar(b, "设置", "backAction:");
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    // The table goes in at index 0, under the bar that the bar helper added.
    parts.root->insertSubview(table, 0);
    b.outlet("tableview", table);
}

}  // namespace quorvi
