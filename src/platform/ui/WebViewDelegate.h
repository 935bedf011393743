#pragma once

#include "platform/ui/WebError.h"
#include "platform/ui/WebRequest.h"

namespace platform {

class WebView;

enum class WebViewNavigationType { LinkClicked, FormSubmitted, BackForward, Reload, FormResubmitted, Other };

// Every operation is optional: the defaults allow every load.
class WebViewDelegate {
  public:
    virtual ~WebViewDelegate() = default;
    // Asked before any load starts; false drops it (bridge links are caught here).
    virtual bool shouldStartLoadWithRequest(WebView&, const WebRequest&, WebViewNavigationType) {
        return true;
    }
    virtual void webViewDidStartLoad(WebView&) {}
    virtual void webViewDidFinishLoad(WebView&) {}
    virtual void didFailLoadWithError(WebView&, const WebError&) {}
};

}  // namespace platform
