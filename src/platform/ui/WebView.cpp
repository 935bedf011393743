/*
 * Loads pages without rendering them. start asks the delegate, then posts begin and finish as two
 * later turns of the main run loop. A generation counter drops the steps of any load that a newer
 * load or stopLoading replaced. finish takes the page from given HTML, about:blank or the
 * process-wide provider, stores it in the history list and tells the delegate. Forms are parsed
 * again from the shown entry's HTML on each call, with the values typed into that entry laid over
 * them, and they are sent through the same start path.
 */
#include "platform/ui/WebView.h"

#include <algorithm>
#include <cctype>

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/ScrollView.h"

namespace platform {

namespace {

// A function-local static gives one provider for every web view in the process. It is empty until
// one is set.
WebView::RequestProvider& provider() {
    static WebView::RequestProvider p;
    return p;
}

const char* const kBlank = "about:blank";

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Only these six entities are replaced. Any other '&' sequence, such as "&copy;", is copied as it
// stands.
std::string decodeEntities(const std::string& text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}};
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [name, value] : entities) {
                if (text.compare(i, std::char_traits<char>::length(name), name) == 0) {
                    out += value;
                    i += std::char_traits<char>::length(name);
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

std::string collapseSpace(const std::string& text) {
    std::string out;
    bool space = false;
    for (unsigned char c : text) {
        if (std::isspace(c)) {
            // A space is written only once a later non-space arrives, so leading and trailing
            // white space drop: "  a \n b " becomes "a b".
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += static_cast<char>(c);
    }
    return out;
}

std::string trimScript(const std::string& script) {
    size_t b = script.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    // Trailing semicolons are trimmed as well, so "document.title;" matches "document.title".
    size_t e = script.find_last_not_of(" \t\r\n;");
    return e < b ? std::string() : script.substr(b, e - b + 1);
}

}  // namespace

void WebView::setPageProvider(PageProvider p) {
    if (!p) {
        provider() = nullptr;
        return;
    }
    // The address-only provider sees just the URL, so a POST's method and body never reach it.
    provider() = [p = std::move(p)](const WebRequest& request) { return p(request.url); };
}

void WebView::setRequestProvider(RequestProvider p) {
    provider() = std::move(p);
}

WebView::WebView() : WebView(Rect{}) {}

WebView::WebView(const Rect& frame) : View(frame) {
    scrollView_ = std::make_shared<ScrollView>(bounds());
    scrollView_->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    addSubview(scrollView_);
}

WebView::~WebView() = default;

std::string WebView::titleOfHTML(const std::string& html) {
    std::string low = lower(html);
    size_t open = 0;
    // The search runs on a lowercased copy of the same length, so its offsets also cut the
    // original text. "<titles" is skipped because the character after "<title" must be '>' or
    // white space.
    while ((open = low.find("<title", open)) != std::string::npos) {
        char next = open + 6 < low.size() ? low[open + 6] : '\0';
        if (next == '>' || std::isspace(static_cast<unsigned char>(next))) break;
        open += 6;
    }
    if (open == std::string::npos) return {};
    size_t start = low.find('>', open);
    if (start == std::string::npos) return {};
    ++start;
    size_t end = low.find("</title", start);
    if (end == std::string::npos) return {};
    return collapseSpace(decodeEntities(html.substr(start, end - start)));
}

void WebView::loadRequest(const WebRequest& request) {
    // An invalid address returns here, before the delegate is asked or anything is posted.
    if (!WebRequest::isValidAddress(request.url)) {
        QLOG("not an address: \"%s\"", request.url.c_str());
        return;
    }
    Load load{request.url, std::nullopt, WebViewNavigationType::Other, std::nullopt};
    load.method = request.method;
    load.body = request.body;
    start(std::move(load));
}

void WebView::loadHTMLString(const std::string& html, const std::string& baseURL) {
    start(Load{baseURL.empty() ? kBlank : baseURL, html, WebViewNavigationType::Other, std::nullopt});
}

std::string WebView::requestURL() const {
    return pending_ ? pending_->url : pageURL();
}

void WebView::stopLoading() {
    // A new generation makes the posted begin or finish of the dropped load return early, so the
    // delegate hears neither finish nor failure.
    ++generation_;
    pending_.reset();
}

void WebView::reload() {
    // Every accepted start sets lastLoad_, a failed one included, so reload tries that load again.
    if (!lastLoad_) return;
    Load load = *lastLoad_;
    load.type = load.method == "POST" ? WebViewNavigationType::FormResubmitted : WebViewNavigationType::Reload;
    start(std::move(load));
}

bool WebView::canGoBack() const {
    return current_ && *current_ > 0;
}

bool WebView::canGoForward() const {
    return current_ && *current_ + 1 < history_.size();
}

void WebView::goBack() {
    if (!canGoBack()) return;
    size_t index = *current_ - 1;
    const Entry& e = history_[index];
    // An entry loaded from HTML text or by POST replays its stored HTML, and any other entry asks
    // the provider again. The index makes finish overwrite that entry instead of adding one.
    start(Load{e.url, e.fromString ? std::optional(e.html) : std::nullopt, WebViewNavigationType::BackForward,
               index});
}

void WebView::goForward() {
    if (!canGoForward()) return;
    size_t index = *current_ + 1;
    const Entry& e = history_[index];
    start(Load{e.url, e.fromString ? std::optional(e.html) : std::nullopt, WebViewNavigationType::BackForward,
               index});
}

std::string WebView::stringByEvaluatingJavaScriptFromString(const std::string& script) {
    scripts_.push_back(script);
    if (trimScript(script) == "document.title") return pageTitle();
    return {};
}

std::string WebView::pageURL() const {
    return current_ ? history_[*current_].url : std::string();
}

std::string WebView::pageHTML() const {
    return current_ ? history_[*current_].html : std::string();
}

std::string WebView::pageTitle() const {
    return current_ ? history_[*current_].title : std::string();
}

bool WebView::tapLink(const std::string& address, WebViewNavigationType type) {
    std::string url = WebRequest::resolve(address, pageURL());
    if (!WebRequest::isValidAddress(url)) {
        QLOG("not an address: \"%s\"", url.c_str());
        return false;
    }
    return start(Load{url, std::nullopt, type, std::nullopt});
}

std::vector<WebForm> WebView::forms() const {
    std::vector<WebForm> found = WebForm::formsOf(pageHTML());
    if (!current_) return found;
    const Entry& entry = history_[*current_];
    // Typed values match by position: the f-th typed list belongs to the f-th parsed form. Every
    // field with a matching name takes the value.
    for (size_t f = 0; f < found.size() && f < entry.typed.size(); ++f)
        for (const auto& [name, value] : entry.typed[f])
            for (WebForm::Field& field : found[f].fields)
                if (field.name == name) field.value = value;
    return found;
}

bool WebView::setFormValue(size_t form, const std::string& name, const std::string& value) {
    const std::vector<WebForm> found = forms();
    // The name must belong to a field of that parsed form, hidden fields included, and it may not
    // be empty.
    if (!current_ || form >= found.size()) return false;
    bool known = false;
    for (const WebForm::Field& field : found[form].fields) known = known || field.name == name;
    if (!known || name.empty()) return false;
    Entry& entry = history_[*current_];
    // The typed list grows so its index lines up with the forms. Setting the same name again
    // overwrites the stored value.
    if (entry.typed.size() <= form) entry.typed.resize(form + 1);
    for (auto& [typedName, typedValue] : entry.typed[form]) {
        if (typedName != name) continue;
        typedValue = value;
        return true;
    }
    entry.typed[form].emplace_back(name, value);
    return true;
}

bool WebView::submitForm(size_t form, std::optional<size_t> button) {
    const std::vector<WebForm> found = forms();
    if (form >= found.size()) return false;
    // A button index past the form's buttons fails. No button means an implicit submit.
    if (button && *button >= found[form].buttons.size()) return false;
    const WebRequest request = found[form].submission(pageURL(), button);
    if (!WebRequest::isValidAddress(request.url)) {
        QLOG("not an address: \"%s\"", request.url.c_str());
        return false;
    }
    Load load{request.url, std::nullopt, WebViewNavigationType::FormSubmitted, std::nullopt};
    load.method = request.method;
    load.body = request.body;
    return start(std::move(load));
}

bool WebView::start(Load load) {
    // A strong reference is held for the rest of start while the delegate runs.
    auto keep = shared_from_this();
    WebRequest asked{load.url};
    asked.method = load.method;
    asked.body = load.body;
    // A refusal returns before generation_ or pending_ change, so a load already under way goes
    // on.
    if (auto d = delegate(); d && !d->shouldStartLoadWithRequest(*this, asked, load.type)) return false;
    // A newer load replaces the one under way, which ends without a word.
    unsigned generation = ++generation_;
    pending_ = load;
    lastLoad_ = std::move(load);
    std::weak_ptr<View> weak = weak_from_this();
    // The weak pointer lets a view released before this turn runs drop the load.
    RunLoop::main().post([weak, generation] {
        if (auto self = std::static_pointer_cast<WebView>(weak.lock())) self->begin(generation);
    });
    return true;
}

void WebView::begin(unsigned generation) {
    if (generation != generation_ || !pending_) return;
    if (auto d = delegate()) d->webViewDidStartLoad(*this);
    std::weak_ptr<View> weak = weak_from_this();
    RunLoop::main().post([weak, generation] {
        if (auto self = std::static_pointer_cast<WebView>(weak.lock())) self->finish(generation);
    });
}

void WebView::finish(unsigned generation) {
    if (generation != generation_ || !pending_) return;
    Load load = std::move(*pending_);
    pending_.reset();

    Page page;
    // The order of checks decides the outcome: given HTML, then about:blank as an empty page, then
    // an address with no scheme, which fails, then the provider, else an unknown host.
    if (load.html) {
        page.html = *load.html;
    } else if (load.url == kBlank) {
        page.html.clear();
    } else if (WebRequest::schemeOf(load.url).empty()) {
        page.error = WebError{WebError::kUnsupportedURL, "unsupported URL"};
    } else if (provider()) {
        WebRequest request{load.url};
        request.method = load.method;
        request.body = load.body;
        page = provider()(request);
    } else {
        page.error =
            WebError{WebError::kCannotFindHost, "A server with the specified hostname could not be found."};
    }

    // A failure leaves the history and the shown page as they were. pending_ is already reset, so
    // isLoading is false.
    if (page.error) {
        if (auto d = delegate()) d->didFailLoadWithError(*this, *page.error);
        return;
    }
    // typed starts empty, so typed values never carry over to a new load, a reload or a
    // back/forward.
    Entry entry{load.url, page.html, titleOfHTML(page.html), load.html.has_value() || load.method == "POST", {}};
    // The index is checked against the history size. An index out of range falls through to adding
    // a new entry.
    if (load.entry && *load.entry < history_.size()) {
        history_[*load.entry] = std::move(entry);
        current_ = load.entry;
    } else {
        // A new page drops the pages ahead of the current one.
        if (current_) history_.resize(*current_ + 1);
        history_.push_back(std::move(entry));
        current_ = history_.size() - 1;
    }
    // Reloading from now on means this entry.
    if (lastLoad_ && !lastLoad_->entry && generation == generation_) lastLoad_->entry = current_;
    if (auto d = delegate()) d->webViewDidFinishLoad(*this);
}

}  // namespace platform
