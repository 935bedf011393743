#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/ViewController.h"
#include "platform/ui/WebViewDelegate.h"

namespace platform {
class ActivityIndicator;
class Button;
class Label;
class View;
class WebView;
}  // namespace platform

namespace quorvi {

// One web page inside the app under a bar of its own: title, back, history and refresh buttons and
// a spinner. Set targetUrl (or, without one, jsString, an HTML text) before the view loads; the
// page loads once, when the view is made.
class BrowserViewController : public platform::ViewController, public platform::WebViewDelegate {
    PLATFORM_CLASS(BrowserViewController)

  public:
    using ViewController::ViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void backAction(platform::Button& sender);
    void backwardAction(platform::Button& sender);
    void forwardAction(platform::Button& sender);
    void refreshAction(platform::Button& sender);

    bool shouldStartLoadWithRequest(platform::WebView& webView, const platform::WebRequest& request,
                                    platform::WebViewNavigationType navigationType) override;
    void webViewDidStartLoad(platform::WebView& webView) override;
    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Button> refreshButton;
    std::shared_ptr<platform::Button> backwardButton;
    std::shared_ptr<platform::Button> forwardButton;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::WebView> webView;
    std::shared_ptr<platform::ActivityIndicator> indicatorView;
    std::optional<std::string> targetUrl;
    std::optional<std::string> jsString;
};

}  // namespace quorvi
