#pragma once

#include <memory>
#include <string>

#include "platform/ui/ViewController.h"
#include "platform/ui/WebViewDelegate.h"

namespace platform {
class Button;
class WebView;
}  // namespace platform

namespace quorvi {

// A piece of HTML its opener hands over, full screen with a back button; links open in place.
// A plain screen: no waiting overlay, toasts or page views.
class WebViewViewController : public platform::ViewController, public platform::WebViewDelegate {
    PLATFORM_CLASS(WebViewViewController)

  public:
    using platform::ViewController::ViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void backButtonAction(platform::Button& sender);

    bool shouldStartLoadWithRequest(platform::WebView& webView, const platform::WebRequest& request,
                                    platform::WebViewNavigationType type) override;
    void webViewDidStartLoad(platform::WebView& webView) override;
    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;

    std::shared_ptr<platform::WebView> webView;
    std::string htmlString;
};

}  // namespace quorvi
