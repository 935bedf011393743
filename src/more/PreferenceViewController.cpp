/*
 * Drives the More tab's table and its actions. viewDidLoad fills the parallel title and icon
 * lists, listens for login_success, and makes the screen the table's source and delegate. Each
 * viewWillAppear asks the services for the applications and reloads the table however the request
 * ends. Rows in sections 0 to 2 come from the lists and open screens on the app's outer navigation
 * controller. While a customer is logged in, a logout button shows both in section 3's footer and
 * in the single-row section 4. The logout and service-call alerts come back to
 * clickedButtonAtIndex, which tells them apart by tag.
 */
#include "more/PreferenceViewController.h"

#include "more/AboutUsViewController.h"
#include "more/FeedBackViewController.h"
#include "more/InvitationViewController.h"
#include "more/LetterViewController.h"
#include "more/MoreLayout.h"
#include "more/PreferenceViewCell.h"
#include "more/PreferenceViewCell2.h"
#include "more/QRCodeScannerViewController.h"
#include "more/ServiceContacts.h"
#include "more/SettingViewController.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/kits/ShareKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/AppContext.h"
#include "service/CacheUtil.h"
#include "shell/AppDelegate.h"
#include "shell/LoginPrompt.h"
#include "shell/Route.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"
#include "shell/TelephoneCall.h"
#include "shell/routes/ShakeMeRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// The cache file that logout clears along with the stored login.
constexpr const char* kPreferenceLoginCache = "cache_login_info.plist";

}  // namespace

void PreferenceViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using C = PreferenceViewController;
    // navBgView is withBar's default bar outlet; gTableView and openLetters: are the names the
    // layout below registers.
    b.outlet("navBgView", &C::navBgView)
        .outlet("gTableView", &C::gTableView)
        .action("logoutUser:", &C::logoutUser)
        .action("openLetters:", &C::openLetters);
}

void PreferenceViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    BaseViewController::viewDidLoad();
    initDataArray();
    // The weak capture keeps the notification center's block from holding the screen, so a
    // login_success that arrives after the screen is gone does nothing.
    std::weak_ptr<PreferenceViewController> weak = sharedAs<PreferenceViewController>();
    NotificationCenter::defaultCenter().addObserver(sharedAs<PreferenceViewController>(), "login_success",
                                                    [weak](const Notification&) {
                                                        if (auto self = weak.lock()) self->loginSuccess();
                                                    });
    MoreLayout::paintOldSystemBackground(*gTableView);
    gTableView->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    // The table methods read the login state on every call, so a reload alone is enough to change
    // the section count.
    gTableView->setDataSource(sharedAs<PreferenceViewController>());
    gTableView->setDelegate(sharedAs<PreferenceViewController>());
}

void PreferenceViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    loadApp();
}

void PreferenceViewController::initDataArray() {
    // Titles and icon names are parallel by row; for example, iconSectionTwo[3] is the service
    // row's icon. If one list is shorter, cellForRowAtIndexPath shows an empty title or no icon.
    zeroSectionArray = {"扫一扫", "摇一摇"};
    iconSectionZero = {"account_ic_shaoyishao.png", "account_ic_yaoyiyao.png"};
    oneSectionArray = {"邀请好友使用Quorvi"};
    iconSectionOne = {"account_ic_share_yaoqingHY.png"};
    // The service row shows kServiceNumberShown, while the call itself dials kServiceHotline.
    twoSectionArray = {"意见反馈", "设置", "关于我们", std::string("客服  ") + kServiceNumberShown};
    iconSectionTwo = {"suggest_reply_write.png", "setting_icon.png", "about_back_msg.png", "account_ic_kefu.png"};
}

// The list of applications in the answer is not shown; a refusal is told at every appearance.
void PreferenceViewController::loadApp() {
    // The strong captures keep the screen alive until the request ends.
    auto self = sharedAs<PreferenceViewController>();
    ScreenRequest::send(
        *this, kAppAction, Json{{"devicetype", "iphone"}},
        ScreenRequest::Style{.overlayText = std::nullopt, .rule = AnswerRule::AcceptedAnswer},
        [self](const Json&) { self->gTableView->reloadData(); },
        [self](const Json&) {
            // A failure shows an alert and then reloads the table, just as success does.
            self->failurePrompted("信息加载失败");
            self->gTableView->reloadData();
        });
}

void PreferenceViewController::loginSuccess() {
    gTableView->reloadData();
    // flag is 1 only when the feedback row was tapped while logged out; that wait is served once
    // and then cleared.
    if (flag != 1) return;
    // Feedback is pushed on this screen's own navigation controller, not on the app-wide one that
    // pushOuter uses.
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<FeedBackViewController>(), true);
    flag = 0;
}

bool PreferenceViewController::loggedIn() {
    // A non-null current login on the app delegate means a customer is logged in.
    return AppDelegate::currentLogin() != nullptr;
}

// Table answers

int PreferenceViewController::numberOfSectionsInTableView(TableView&) {
    // The fifth section, kLogoutSection, exists only while a customer is logged in.
    return loggedIn() ? 5 : 4;
}

int PreferenceViewController::numberOfRowsInSection(TableView&, int section) {
    switch (section) {
        case 0:
            return static_cast<int>(zeroSectionArray.size());
        case 1:
            return static_cast<int>(oneSectionArray.size());
        case 2:
            return static_cast<int>(twoSectionArray.size());
        // Section 3 falls to the default case: it has no rows, only its header line and its
        // footer.
        case kLogoutSection:
            return loggedIn() ? 1 : 0;
        default:
            return 0;
    }
}

std::optional<double> PreferenceViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    if (indexPath.section == 3) return 0.0;
    // The logout row is 70 points tall; every other row is 40.
    if (indexPath.section == kLogoutSection && loggedIn()) return 70.0;
    return 40.0;
}

std::optional<double> PreferenceViewController::heightForHeaderInSection(TableView&, int section) {
    // Only sections 2 and 3 get a 1-point header; the others get 0.
    return section == 2 || section == 3 ? 1.0 : 0.0;
}

std::optional<double> PreferenceViewController::heightForFooterInSection(TableView&, int) {
    return 0.0;
}

std::shared_ptr<View> PreferenceViewController::viewForHeaderInSection(TableView&, int) {
    // The same pink line is made for every section, but only sections 2 and 3 give it any height.
    auto line = std::make_shared<ImageView>(Rect{0, 0, 320, 1});
    line->setImage(Image::named("group_detail_pinkLine.png"));
    return line;
}

std::shared_ptr<View> PreferenceViewController::viewForFooterInSection(TableView&, int section) {
    // Only section 3 has a footer, 60 points tall. While logged in it carries the logout button,
    // so a logged-in customer sees a logout button both here and in section 4.
    if (section != 3) return nullptr;
    auto footer = std::make_shared<View>(Rect{0, 0, 320, 60});
    footer->setBackgroundColor(Color::clear());
    if (loggedIn()) footer->addSubview(logoutButton(Rect{10, 20, 282, 40}, "退出当前帐户"));
    return footer;
}

std::shared_ptr<Button> PreferenceViewController::logoutButton(Rect frame, const std::string& title) {
    auto button = std::make_shared<Button>(frame);
    button->setBackgroundImage(Image::named("more_btn@2x.png")->stretchableImage(25, 12), ControlState::Normal);
    button->setBackgroundImage(Image::named("more_btn_h@2x.png")->stretchableImage(25, 12),
                               ControlState::Highlighted);
    button->setTitle(title);
    button->setTitleColor(Color::white());
    // The weak capture keeps the button's handler from holding the screen.
    std::weak_ptr<PreferenceViewController> weak = sharedAs<PreferenceViewController>();
    button->addTarget(
        weak,
        [weak](Control& sender) {
            // The cast holds because this handler is attached only to the Button made here.
            if (auto self = weak.lock()) self->logoutUser(static_cast<Button&>(sender));
        },
        ControlEvents::TouchUpInside);
    return button;
}

std::shared_ptr<TableViewCell> PreferenceViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                              const IndexPath& indexPath) {
    if (indexPath.section == kLogoutSection) {
        // Logout cells use their own identifier, so they are reused apart from title cells; a
        // dequeued cell of another type casts to null and a fresh cell is loaded.
        auto cell = std::dynamic_pointer_cast<PreferenceViewCell2>(
            tableView.dequeueReusableCellWithIdentifier(PreferenceViewCell2::kIdentifier));
        if (!cell) cell = LayoutResource::loadLast<PreferenceViewCell2>(PreferenceViewCell2::kLayout, sharedAs<PreferenceViewController>());
        // A reused cell still holds its former button; removing every button first leaves at most
        // one.
        for (const auto& child : cell->contentView()->subviews())
            if (std::dynamic_pointer_cast<Button>(child)) child->removeFromSuperview();
        // Frame 10, 15, 282, 40 centres the 40-point button in the 70-point row.
        if (loggedIn()) cell->contentView()->addSubview(logoutButton(Rect{10, 15, 282, 40}, "退出帐户"));
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<PreferenceViewCell>(
        tableView.dequeueReusableCellWithIdentifier(PreferenceViewCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadLast<PreferenceViewCell>(PreferenceViewCell::kLayout, sharedAs<PreferenceViewController>());
    // Section 0's lists are the fallback: any section other than 1 or 2 reads them.
    const std::vector<std::string>* titles = &zeroSectionArray;
    const std::vector<std::string>* icons = &iconSectionZero;
    if (indexPath.section == 1) titles = &oneSectionArray, icons = &iconSectionOne;
    if (indexPath.section == 2) titles = &twoSectionArray, icons = &iconSectionTwo;
    const auto row = static_cast<size_t>(indexPath.row);
    // A reused cell may keep earlier text and colour, so both are reset on every call.
    cell->phoneLabel->setText("");
    cell->dataLabel->setTextColor(Color::black());
    // A row beyond the list's end gets an empty title instead of an out-of-range read.
    cell->dataLabel->setText(row < titles->size() ? (*titles)[row] : "");
    cell->iconImageView->setImage(row < icons->size() ? Image::named((*icons)[row]) : nullptr);
    return cell;
}

// User actions

void PreferenceViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    openRow(indexPath);
}

void PreferenceViewController::openRow(const IndexPath& indexPath) {
    const int section = indexPath.section, row = indexPath.row;
    // Each matched row returns at once.
    if (section == 0 && row == 0) return pushOuter(std::make_shared<QRCodeScannerViewController>());
    if (section == 0 && row == 1) return pushOuter(Route<ShakeMeRoute>::make({}));
    if (section == 1 && row == 0) return pushOuter(std::make_shared<InvitationViewController>());
    if (section == 2 && row == 0) {
        // When logged out, the login screen is shown, and flag=1 makes loginSuccess open feedback
        // once the login succeeds.
        if (loggedIn()) return pushOuter(std::make_shared<FeedBackViewController>());
        // flag is set even when there is no app delegate.
        if (auto app = AppDelegate::shared()) app->showLogin();
        flag = 1;
        return;
    }
    if (section == 2 && row == 1) return pushOuter(std::make_shared<SettingViewController>());
    if (section == 2 && row == 2) return pushOuter(std::make_shared<AboutUsViewController>());
    if ((section == 2 && row == 3) || section == kLogoutSection) phoneCall();
}

void PreferenceViewController::pushOuter(const std::shared_ptr<ViewController>& screen) {
    auto app = AppDelegate::shared();
    // Nothing is pushed when there is no app delegate or it has no navigation controller.
    if (app && app->navigationController()) app->navigationController()->pushViewController(screen, true);
}

void PreferenceViewController::openLetters(Button&) {
    // When loggedInOrPresent answers false, nothing is pushed.
    if (!LoginPrompt::loggedInOrPresent()) return;
    pushOuter(std::make_shared<LetterViewController>());
}

void PreferenceViewController::phoneCall() {
    auto alert = std::make_shared<AlertView>(std::string("拨打客服电话"), std::string(kServiceNumberShown),
                                             sharedAs<PreferenceViewController>(), std::string("取消"),
                                             std::vector<std::string>{"拨打"});
    // The tag routes the answer to the dialling branch of clickedButtonAtIndex.
    alert->setTag(kCallAlertTag);
    alert->show();
}

void PreferenceViewController::logoutUser(Button&) {
    auto alert = std::make_shared<AlertView>(std::nullopt, std::string("您确定要注销么？"),
                                             sharedAs<PreferenceViewController>(), std::string("取消"),
                                             std::vector<std::string>{"注销"});
    // The tag routes a confirming answer to logout.
    alert->setTag(kLogoutAlertTag);
    alert->show();
}

void PreferenceViewController::logout() {
    // Once the login is cleared, loggedIn turns false, so the reload just below drops section 4
    // and both logout buttons.
    if (auto app = AppDelegate::shared()) app->setLoginInfo(nullptr);
    CacheUtil::clearCacheOfType(kPreferenceLoginCache);
    gTableView->reloadData();
    auto& defaults = UserDefaults::standardUserDefaults();
    // Both share-kit authorizations are removed, and synchronize then writes the defaults.
    defaults.removeObjectForKey(ShareKit::kSecondMicroBlogAuthorizationKey);
    defaults.removeObjectForKey(ShareKit::kMicroBlogAuthorizationKey);
    defaults.synchronize();
    AppContext::sharedContext()->removeData();
}

void PreferenceViewController::failurePrompted(const std::string& text) {
    // With an empty delegate, this alert's button reaches no handler here.
    auto alert = std::make_shared<AlertView>(std::nullopt, text, std::weak_ptr<AlertViewDelegate>(), std::string("确定"));
    alert->show();
}

void PreferenceViewController::clickedButtonAtIndex(AlertView& alertView, int buttonIndex) {
    // Cancel does nothing for either alert.
    if (buttonIndex == alertView.cancelButtonIndex()) return;
    if (alertView.tag() == kLogoutAlertTag) return logout();
    // Any tag other than the two known ones ends here.
    if (alertView.tag() != kCallAlertTag) return;
    // A device that can't make calls gets a toast instead of dialling.
    if (!TelephoneCall::deviceCanCall()) return showToast("您的设备不能打电话");
    TelephoneCall::dial(kServiceHotline);
}

// The bar with the title and the letters button, the list below it, above the tab bar.
PLATFORM_LAYOUT(PreferenceViewController, "PreferenceViewController", b) {
    // The empty back action gives no back button, and the bar binds as navBgView by default.
    auto parts = MoreLayout::withBar(b, "更多", "");
    // The empty outlet leaves the button unbound to any member.
    MoreLayout::addBarButton(b, parts, "消息", "openLetters:", "");
    // The table starts 44 points down, under the bar.
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 475});
    // This is the same colour that paintOldSystemBackground uses on old systems.
    table->setBackgroundColor(Color::rgb255(245, 243, 235));
    // Inserting at index 0 keeps the table beneath the bar in drawing order.
    parts.root->insertSubview(table, 0);
    b.outlet("gTableView", table);
}

}  // namespace quorvi
