#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/View.h"
#include "platform/ui/WebForm.h"
#include "platform/ui/WebViewDelegate.h"

namespace platform {

// A web page in a view. Nothing is rendered: pages come from the page provider that the test or
// the console installs, and load on the main run loop: the delegate is asked first, then told
// webViewDidStartLoad on the next turn and webViewDidFinishLoad (or didFailLoadWithError) after it.
// A link a finger follows in the page (tapLink) is asked about like any load, so the delegate can
// take it over: that is how pages talk to the app. Forms are filled and sent the same way
// (setFormValue, submitForm); a page sent back by a POST shows again from memory when the history
// returns to it, never sent twice by going back.
class ScrollView;

class WebView : public View {
  public:
    // What the provider answers for an address: the page's HTML, or why it cannot be had.
    struct Page {
        std::string html;
        std::optional<WebError> error;
    };
    using PageProvider = std::function<Page(const std::string& address)>;
    using RequestProvider = std::function<Page(const WebRequest& request)>;

    // One for the whole process; none makes every address fail as an unknown host. A provider of
    // addresses is asked for a form sent by POST with its address alone.
    static void setPageProvider(PageProvider provider);
    static void setRequestProvider(RequestProvider provider);
    static void resetPageProvider() { setRequestProvider(nullptr); }

    WebView();
    explicit WebView(const Rect& frame);
    ~WebView() override;

    std::shared_ptr<WebViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<WebViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // An address that is no address at all (WebRequest::isValidAddress) loads nothing.
    void loadRequest(const WebRequest& request);
    // Shows the HTML as a page at the base address ("about:blank" when there is none).
    void loadHTMLString(const std::string& html, const std::string& baseURL = "");

    // The address of the load under way, else of the page shown; empty before any load.
    std::string requestURL() const;
    bool isLoading() const { return pending_.has_value(); }
    void stopLoading();
    // Loads the page shown again; after a failed load, tries that load again.
    void reload();

    bool canGoBack() const;
    bool canGoForward() const;
    void goBack();
    void goForward();

    // Recorded in order. "document.title" answers the shown page's title; anything else "".
    std::string stringByEvaluatingJavaScriptFromString(const std::string& script);
    const std::vector<std::string>& evaluatedScripts() const { return scripts_; }

    // The page scrolls in it; it fills the web view.
    const std::shared_ptr<ScrollView>& scrollView() const { return scrollView_; }
    bool scalesPageToFit() const { return scalesPageToFit_; }
    void setScalesPageToFit(bool scales) { scalesPageToFit_ = scales; }

    // The page shown: its address, HTML and title (empty before the first page).
    std::string pageURL() const;
    std::string pageHTML() const;
    std::string pageTitle() const;

    // Driver entry: a finger on a link of the page (relative links resolve against the page's
    // address). False when the delegate keeps the load from starting.
    bool tapLink(const std::string& address, WebViewNavigationType type = WebViewNavigationType::LinkClicked);

    // The forms of the page shown, each field holding what was typed into it since the page showed.
    std::vector<WebForm> forms() const;
    // Driver entry: types into the named field of form `form`; false when it has no such field.
    bool setFormValue(size_t form, const std::string& name, const std::string& value);
    // Driver entry: a finger on the button (none: the return key) of form `form`; asked about like
    // any load (FormSubmitted). False when there is no such form or the delegate keeps it.
    bool submitForm(size_t form, std::optional<size_t> button);

    // The text of the HTML's <title>, white space collapsed; empty when it has none.
    static std::string titleOfHTML(const std::string& html);

  private:
    struct Entry {
        std::string url;
        std::string html;
        std::string title;
        bool fromString = false;  // loaded from HTML text or sent by POST: going back shows it again
        std::vector<std::vector<std::pair<std::string, std::string>>> typed;  // per form: (name, value)
    };
    struct Load {
        std::string url;
        std::optional<std::string> html;  // given: no provider is asked
        WebViewNavigationType type = WebViewNavigationType::Other;
        std::optional<size_t> entry;  // an existing history entry, else a new one
        std::string method = "GET";
        std::string body;
    };

    bool start(Load load);
    void begin(unsigned generation);
    void finish(unsigned generation);

    std::weak_ptr<WebViewDelegate> delegate_;
    std::shared_ptr<ScrollView> scrollView_;
    std::vector<Entry> history_;
    std::optional<size_t> current_;
    std::optional<Load> pending_;
    std::optional<Load> lastLoad_;
    unsigned generation_ = 0;
    std::vector<std::string> scripts_;
    bool scalesPageToFit_ = false;
};

}  // namespace platform
