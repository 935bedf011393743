/*
 * Shows the About page: a logo, a version line, and two rows. One row opens the platform web site
 * in the in-app browser. The other offers a call to customer service through an action sheet,
 * which calls back clickedButtonAtIndex to dial. The PLATFORM_LAYOUT block builds the views and
 * registers outlets and actions by name. bindings maps those names onto this controller's members,
 * so the two must use the same strings.
 */
#include "more/AboutUsViewController.h"

#include "more/MoreLayout.h"
#include "more/ServiceContacts.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "service/AppContext.h"
#include "shell/AppDelegate.h"
#include "shell/BrowserViewController.h"
#include "shell/StatusBar.h"
#include "shell/TelephoneCall.h"

using namespace platform;

namespace quorvi {

void AboutUsViewController::bindings(LayoutBindings& b) {
    // Base bindings are added first, so base outlets and actions stay available.
    BaseViewController::bindings(b);
    using C = AboutUsViewController;
    // These names must match the strings the layout passes to b.outlet and b.action.
    b.outlet("navBgView", &C::navBgView)
        .outlet("versionLabel", &C::versionLabel)
        .outlet("tableview", &C::tableview)
        .action("urlAction", &C::urlAction)
        .action("callAction", &C::callAction);
}

std::string AboutUsViewController::versionText(const std::string& version) {
    return "Quorvi " + version;
}

void AboutUsViewController::viewDidLoad() {
    // Fits the bar and page below the status bar before the base class finishes loading.
    fitBelowStatusBar(navBgView.get(), tableview.get(), true);
    BaseViewController::viewDidLoad();
    // A fixed content size of 320 by 426.
    tableview->setContentSize(Size{320, 426});
    // Gives, for example, "Quorvi 2.1" for version "2.1".
    versionLabel->setText(versionText(AppContext::sharedContext()->appVersion()));
}

void AboutUsViewController::urlAction(Button&) {
    auto browser = std::make_shared<BrowserViewController>();
    browser->targetUrl = kPlatformWebSite;
    // With no navigation controller, the tap does nothing.
    if (auto navigation = navigationController()) navigation->pushViewController(browser, true);
}

void AboutUsViewController::callAction(Button&) {
    // On a device that cannot call, only a toast is shown and no sheet appears.
    if (!TelephoneCall::deviceCanCall()) return showToast("您的设备不能打电话");
    // This controller is the sheet's delegate. It gets one cancel button and one call button.
    auto sheet = std::make_shared<ActionSheet>(std::string("电话：") + kServiceNumberDisplay,
                                               sharedAs<AboutUsViewController>(), std::string("取消"),
                                               std::string("拨打电话"));
    auto app = AppDelegate::shared();
    // Prefers the application delegate's window and falls back to the key window. With neither,
    // the sheet is not shown.
    auto window = app && app->window() ? app->window() : Application::sharedApplication().keyWindow();
    if (window) sheet->showInView(window);
}

void AboutUsViewController::clickedButtonAtIndex(ActionSheet& actionSheet, int buttonIndex) {
    // Every button other than cancel dials.
    if (buttonIndex == actionSheet.cancelButtonIndex()) return;
    // Dials the digits-only number, while the sheet shows the display form.
    Application::sharedApplication().openURL(std::string("tel://") + kServiceNumberDigits);
}

// The logo and version line, then the web-site and call rows, on a scrolling page.
PLATFORM_LAYOUT(AboutUsViewController, "AboutUsViewController", b) {
    // Builds the root view with a titled bar whose back button calls backAction:.
    auto parts = MoreLayout::withBar(b, "关于我们", "backAction:");
    // The page starts 44 points down, just under the bar.
    auto page = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    auto logo = std::make_shared<ImageView>(Rect{120, 30, 80, 80});
    logo->setImage(Image::named("Icon-120.png"));
    auto version = std::make_shared<Label>(Rect{0, 120, 320, 24});
    version->setTextAlignment(TextAlignment::Center);
    version->setFont(Font::systemFont(15));
    // Each row is a full-width white button with black text, wired to the named action.
    auto row = [&](double y, const std::string& title, const std::string& action) {
        auto button = std::make_shared<Button>(Rect{10, y, 300, 44});
        button->setTitle(title);
        button->setTitleColor(Color::black());
        button->setBackgroundColor(Color::white());
        page->addSubview(button);
        b.action(button, action);
    };
    page->addSubview(logo);
    page->addSubview(version);
    row(170, std::string("官方网站  ") + kPlatformWebSite, "urlAction");
    row(224, std::string("客服电话  ") + kServiceNumberDisplay, "callAction");
    // Inserted at index 0, so the page lies behind the bar views already in the root.
    parts.root->insertSubview(page, 0);
    // Published under the names that bindings connects to versionLabel and tableview.
    b.outlet("versionLabel", version);
    b.outlet("tableview", page);
}

}  // namespace quorvi
