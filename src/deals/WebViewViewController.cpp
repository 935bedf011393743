/*
 * Shows htmlString full screen below an orange bar with a back button. The controller is its own
 * web view delegate: it lets every request load in place and only logs the load events.
 */
#include "deals/WebViewViewController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebView.h"

using namespace platform;

namespace quorvi {

void WebViewViewController::bindings(LayoutBindings& b) {
    b.outlet("webView", &WebViewViewController::webView)
        .action("backButtonAction:", &WebViewViewController::backButtonAction);
}

void WebViewViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    // The delegate is set before loading so the first load's callbacks reach this controller.
    webView->setDelegate(sharedAs<WebViewDelegate>());
    // htmlString must already be set by the opener; it is read only once, here.
    webView->loadHTMLString(htmlString);
}

void WebViewViewController::backButtonAction(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

bool WebViewViewController::shouldStartLoadWithRequest(WebView&, const WebRequest&, WebViewNavigationType) {
    QLOG("shouldStartLoadWithRequest");
    // Returning true lets every navigation, including links, load inside this web view.
    return true;
}

void WebViewViewController::webViewDidStartLoad(WebView&) {
    QLOG("webViewDidStartLoad");
}

void WebViewViewController::webViewDidFinishLoad(WebView&) {
    QLOG("webViewDidFinishLoad");
}

void WebViewViewController::didFailLoadWithError(WebView&, const WebError&) {
    QLOG("didFailLoadWithError");
}

// The bar with its back button over the web view.
PLATFORM_LAYOUT(WebViewViewController, "WebViewViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto back = std::make_shared<Button>(Rect{4, 7, 50, 30});
    back->setAccessibilityLabel("返回");
    bar->addSubview(back);
    b.action(back, "backButtonAction:");
    auto web = std::make_shared<WebView>(Rect{0, 44, 320, 524});
    root->addSubview(web);
    // The bar is added after the web view so it stays on top.
    root->addSubview(bar);
    b.outlet("webView", web);
}

}  // namespace quorvi
