/*
 * Provides an in-app browser. The layout builds a top bar, a web view and a bottom history bar,
 * and binds them to the outlets and actions registered in bindings. viewDidLoad makes the screen
 * the web view's delegate and loads targetUrl, or else the HTML string in jsString. The delegate
 * callbacks then drive the spinner, the enabled state of the backward and forward buttons, and the
 * title, which is read from document.title. Each outlet is checked before use, so a layout lacking
 * one still works.
 */
#include "shell/BrowserViewController.h"


#include "platform/foundation/Log.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebView.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

void BrowserViewController::bindings(LayoutBindings& b) {
    ViewController::bindings(b);
    b.outlet("navBgView", &BrowserViewController::navBgView)
        .outlet("refreshButton", &BrowserViewController::refreshButton)
        .outlet("backwardButton", &BrowserViewController::backwardButton)
        .outlet("forwardButton", &BrowserViewController::forwardButton)
        .outlet("titleLabel", &BrowserViewController::titleLabel)
        .outlet("webView", &BrowserViewController::webView)
        .outlet("indicatorView", &BrowserViewController::indicatorView)
        .action("backAction:", &BrowserViewController::backAction)
        .action("backwardAction:", &BrowserViewController::backwardAction)
        .action("forwardAction:", &BrowserViewController::forwardAction)
        .action("refreshAction:", &BrowserViewController::refreshAction);
}

// The status-bar fitting is done on navBgView before the base viewDidLoad runs.
void BrowserViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    ViewController::viewDidLoad();
    // Without a web view outlet, no delegate is set and nothing is loaded.
    if (!webView) return;
    webView->setDelegate(sharedAs<WebViewDelegate>());
    // targetUrl wins when both are set. With neither set, the page stays blank.
    if (targetUrl) {
        webView->loadRequest(WebRequest{*targetUrl});
    } else if (jsString) {
        webView->loadHTMLString(*jsString);
    }
}

// This button leaves the browser screen. Backward and forward move through the page's own history
// instead.
void BrowserViewController::backAction(Button&) {
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

void BrowserViewController::backwardAction(Button&) {
    if (webView && webView->canGoBack()) webView->goBack();
}

void BrowserViewController::forwardAction(Button&) {
    if (webView && webView->canGoForward()) webView->goForward();
}

void BrowserViewController::refreshAction(Button&) {
    if (webView) webView->reload();
}

// Every request is logged and allowed, including link taps and redirects.
bool BrowserViewController::shouldStartLoadWithRequest(WebView&, const WebRequest& request,
                                                       WebViewNavigationType) {
    QLOG("request:%s", request.url.c_str());
    return true;
}

// The history buttons are disabled for the length of a load and re-enabled from the web view's
// history when it finishes.
void BrowserViewController::webViewDidStartLoad(WebView&) {
    if (backwardButton) backwardButton->setEnabled(false);
    if (forwardButton) forwardButton->setEnabled(false);
    if (indicatorView) {
        indicatorView->setHidden(false);
        indicatorView->startAnimating();
    }
}

void BrowserViewController::webViewDidFinishLoad(WebView& web) {
    if (indicatorView) {
        indicatorView->setHidden(true);
        indicatorView->stopAnimating();
    }
    if (backwardButton) backwardButton->setEnabled(web.canGoBack());
    if (forwardButton) forwardButton->setEnabled(web.canGoForward());
    // An empty result, such as from a page without a title, keeps the label's earlier text.
    std::string title = web.stringByEvaluatingJavaScriptFromString("document.title");
    if (!title.empty() && titleLabel) titleLabel->setText(title);
}

void BrowserViewController::didFailLoadWithError(WebView&, const WebError&) {
    // The history buttons stay as the start of the load left them: disabled.
    if (indicatorView) indicatorView->setHidden(true);
}

// The bar on top (back button, title, spinner), the page, and the history bar at the bottom.
PLATFORM_LAYOUT(BrowserViewController, "BrowserViewController", b) {
    // The root is 320 by 568. The top bar covers 0 to 44. The web view runs from 64 to 524 (64 +
    // 460). The tool bar then takes 524 to 568.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::white());

    auto bar = std::make_shared<ImageView>(Rect{0, 0, 320, 44});
    bar->setImage(Image::named("browser_nav_bg.png"));
    bar->setUserInteractionEnabled(true);
    auto back = std::make_shared<Button>(Rect{0, 0, 44, 44});
    back->setImage(Image::named("browser_back.png"));
    back->setAutoresizingMask(AutoresizingFlexibleTopMargin);
    auto title = std::make_shared<Label>(Rect{50, 0, 220, 44});
    title->setTextAlignment(TextAlignment::Center);
    title->setFont(Font::boldSystemFont(18));
    title->setTextColor(Color::white());
    title->setAutoresizingMask(AutoresizingFlexibleTopMargin);
    auto spinner = std::make_shared<ActivityIndicator>(Rect{286, 12, 20, 20});
    spinner->setAutoresizingMask(AutoresizingFlexibleTopMargin);
    bar->addSubview(back);
    bar->addSubview(title);
    bar->addSubview(spinner);

    auto web = std::make_shared<WebView>(Rect{0, 64, 320, 460});
    web->setScalesPageToFit(true);
    // The web view stretches with the root, while the tool bar's flexible top margin keeps it at
    // the bottom edge.
    web->setAutoresizingMask(AutoresizingFlexibleHeight);

    auto tools = std::make_shared<ImageView>(Rect{0, 524, 320, 44});
    tools->setImage(Image::named("browser_toolbar_bg.png"));
    tools->setUserInteractionEnabled(true);
    tools->setAutoresizingMask(AutoresizingFlexibleTopMargin);
    auto backward = std::make_shared<Button>(Rect{20, 0, 44, 44});
    backward->setImage(Image::named("browser_backward.png"));
    auto forward = std::make_shared<Button>(Rect{90, 0, 44, 44});
    forward->setImage(Image::named("browser_forward.png"));
    auto refresh = std::make_shared<Button>(Rect{256, 0, 44, 44});
    refresh->setImage(Image::named("browser_refresh.png"));
    tools->addSubview(backward);
    tools->addSubview(forward);
    tools->addSubview(refresh);

    // The web view is added first, so the bar and the tool bar are drawn above it wherever they
    // overlap.
    root->addSubview(web);
    root->addSubview(bar);
    root->addSubview(tools);

    // These outlet names must match those in bindings for the fields to be filled. "view" is the
    // screen's root view.
    b.outlet("view", root);
    b.outlet("navBgView", bar);
    b.outlet("titleLabel", title);
    b.outlet("indicatorView", spinner);
    b.outlet("webView", web);
    b.outlet("backwardButton", backward);
    b.outlet("forwardButton", forward);
    b.outlet("refreshButton", refresh);
    // The action names, with their colon, must match the selectors registered in bindings, or the
    // taps reach no method.
    b.action(back, "backAction:");
    b.action(backward, "backwardAction:");
    b.action(forward, "forwardAction:");
    b.action(refresh, "refreshAction:");
}

}  // namespace quorvi
