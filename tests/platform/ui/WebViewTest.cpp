/*
 * Tests the WebView load cycle through a JournalDelegate that turns each delegate callback into
 * one line of text. The loads run against a page provider backed by the fixture's map of address
 * to HTML. Each load is put to the delegate at once, then starts and finishes or fails on a later
 * turn of the run loop, which `pump` drives. The tests cover link resolution, vetoed bridge links,
 * back and forward history, reload after a failure, bad addresses, and pages loaded from HTML
 * text. They also cover superseded or stopped loads, title extraction, and a view released
 * mid-load, then check WebRequest::resolve on its own table.
 */
#include <map>

#include "platform/foundation/Log.h"
#include "platform/ui/WebView.h"
#include "support/QuorviTest.h"

using namespace platform;
using Lines = std::vector<std::string>;

namespace {

// Gives the short word each navigation type uses in journal lines; "?" covers any value outside
// the listed cases.
const char* typeName(WebViewNavigationType type) {
    switch (type) {
        case WebViewNavigationType::LinkClicked:
            return "link";
        case WebViewNavigationType::FormSubmitted:
            return "form";
        case WebViewNavigationType::BackForward:
            return "back-forward";
        case WebViewNavigationType::Reload:
            return "reload";
        case WebViewNavigationType::FormResubmitted:
            return "form again";
        case WebViewNavigationType::Other:
            return "other";
    }
    return "?";
}

// Writes down every call; refuses the addresses of the "bridge" scheme, as screens do with the
// links pages send them.
class JournalDelegate : public WebViewDelegate {
  public:
    bool shouldStartLoadWithRequest(WebView&, const WebRequest& request,
                                    WebViewNavigationType type) override {
        // Lines read "should <type> <url>", so expected journals can state the navigation type and
        // resolved address together.
        journal.push_back(std::string("should ") + typeName(type) + " " + request.url);
        bool bridge = WebRequest::schemeOf(request.url) == "bridge";
        if (bridge) bridged.push_back(request.url);
        return !bridge;
    }
    void webViewDidStartLoad(WebView& web) override { journal.push_back("start " + web.requestURL()); }
    void webViewDidFinishLoad(WebView& web) override {
        // Each finish line evaluates "document.title", so every finished load also leaves that
        // script in the view's evaluatedScripts.
        journal.push_back("finish " + web.pageURL() + " \"" +
                          web.stringByEvaluatingJavaScriptFromString("document.title") + "\"");
    }
    void didFailLoadWithError(WebView&, const WebError& error) override {
        journal.push_back("fail " + std::to_string(error.code));
    }

    // Hands back the lines so far and empties the journal, so each step of a test checks only its
    // own calls.
    Lines take() { return std::exchange(journal, {}); }

    Lines journal;
    Lines bridged;
};

class WebViewTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        // Every fetch is counted per address. Any address missing from `pages` fails with
        // kCannotFindHost, which the tests use as a host that is down.
        WebView::setPageProvider([this](const std::string& address) -> WebView::Page {
            ++fetches[address];
            auto it = pages.find(address);
            if (it == pages.end()) return {"", WebError{WebError::kCannotFindHost, "no such host"}};
            return {it->second, std::nullopt};
        });
        web = std::make_shared<WebView>(Rect{0, 0, 320, 480});
        web->setDelegate(delegate);
    }

    // Loads an address and lets the load run to its end.
    void open(const std::string& address) {
        web->loadRequest(WebRequest{address});
        pump();
    }

    std::map<std::string, std::string> pages = {
        {"http://shop.test/a.html", "<html><head><title>Page A</title></head><body>a</body></html>"},
        {"http://shop.test/b.html", "<title>Page B</title>"},
        {"http://shop.test/c.html", "<title>Page C</title>"},
        {"http://shop.test/help/faq.html", "<title>FAQ</title>"},
    };
    std::map<std::string, int> fetches;
    std::shared_ptr<JournalDelegate> delegate = std::make_shared<JournalDelegate>();
    std::shared_ptr<WebView> web;
};

// Only the delegate's answer happens inside loadRequest. Nothing is fetched and pageURL stays
// empty until the run loop turns.
TEST_F(WebViewTest, LoadsAskFirstThenStartAndFinishOnLaterTurnsOfTheRunLoop) {
    web->loadRequest(WebRequest{"http://shop.test/a.html"});
    EXPECT_EQ(delegate->take(), (Lines{"should other http://shop.test/a.html"}));
    EXPECT_TRUE(web->isLoading());
    EXPECT_EQ(web->pageURL(), "");  // nothing shows before the load ends
    EXPECT_EQ(fetches.size(), 0u);

    pump();
    EXPECT_EQ(delegate->take(),
              (Lines{"start http://shop.test/a.html", "finish http://shop.test/a.html \"Page A\""}));
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(web->pageHTML(), pages["http://shop.test/a.html"]);
    EXPECT_EQ(web->evaluatedScripts(), (Lines{"document.title"}));
}

TEST_F(WebViewTest, TheDelegateVetoesBridgeLinksAndLetsOthersLoad) {
    open("http://shop.test/a.html");
    delegate->take();

    // tapLink returns false when the delegate refuses. No start or fail line follows, and the
    // current page stays.
    EXPECT_FALSE(web->tapLink("bridge://pay?order=42"));
    pump();
    EXPECT_EQ(delegate->take(), (Lines{"should link bridge://pay?order=42"}));
    EXPECT_EQ(delegate->bridged, (Lines{"bridge://pay?order=42"}));
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(web->pageURL(), "http://shop.test/a.html");  // the page stays

    // Links in a page are relative to its address.
    EXPECT_TRUE(web->tapLink("help/faq.html"));
    pump();
    EXPECT_EQ(delegate->take(),
              (Lines{"should link http://shop.test/help/faq.html", "start http://shop.test/help/faq.html",
                     "finish http://shop.test/help/faq.html \"FAQ\""}));
    EXPECT_TRUE(web->tapLink("/b.html"));
    pump();
    EXPECT_EQ(web->pageURL(), "http://shop.test/b.html");
}

TEST_F(WebViewTest, HistoryGoesBackAndForwardAndANewLinkDropsThePagesAhead) {
    EXPECT_FALSE(web->canGoBack());
    // With an empty history, goBack does nothing at all, so the journal stays empty.
    web->goBack();  // nothing to go back to: nobody is asked
    EXPECT_TRUE(delegate->take().empty());

    open("http://shop.test/a.html");
    EXPECT_FALSE(web->canGoBack());
    EXPECT_FALSE(web->canGoForward());
    web->tapLink("b.html");
    pump();
    web->tapLink("c.html");
    pump();
    EXPECT_TRUE(web->canGoBack());
    EXPECT_FALSE(web->canGoForward());
    delegate->take();

    web->goBack();
    EXPECT_FALSE(web->canGoForward());  // moves when the page has loaded
    pump();
    EXPECT_EQ(delegate->take(),
              (Lines{"should back-forward http://shop.test/b.html", "start http://shop.test/b.html",
                     "finish http://shop.test/b.html \"Page B\""}));
    EXPECT_TRUE(web->canGoBack());
    EXPECT_TRUE(web->canGoForward());

    web->goBack();
    pump();
    EXPECT_EQ(web->pageTitle(), "Page A");
    EXPECT_FALSE(web->canGoBack());
    web->goForward();
    pump();
    EXPECT_EQ(web->pageTitle(), "Page B");

    // From the middle, a new page replaces what lay ahead.
    web->tapLink("help/faq.html");
    pump();
    EXPECT_TRUE(web->canGoBack());
    EXPECT_FALSE(web->canGoForward());
    web->goBack();
    pump();
    EXPECT_EQ(web->pageTitle(), "Page B");
    web->goForward();
    pump();
    EXPECT_EQ(web->pageTitle(), "FAQ");
}

TEST_F(WebViewTest, AFailedLoadKeepsThePageAndReloadTriesItAgain) {
    open("http://shop.test/a.html");
    delegate->take();

    // A failed load reports only its error code, keeps page A on screen and adds no history entry,
    // so canGoBack stays false.
    web->tapLink("http://down.test/");
    pump();
    EXPECT_EQ(delegate->take(), (Lines{"should link http://down.test/", "start http://down.test/",
                                       "fail " + std::to_string(WebError::kCannotFindHost)}));
    EXPECT_EQ(web->pageURL(), "http://shop.test/a.html");
    EXPECT_FALSE(web->canGoBack());

    pages["http://down.test/"] = "<title>Back up</title>";
    // Reload retries the address that failed, reported as "reload". Once it loads, it joins the
    // history after page A.
    web->reload();
    pump();
    EXPECT_EQ(delegate->take(), (Lines{"should reload http://down.test/", "start http://down.test/",
                                       "finish http://down.test/ \"Back up\""}));
    EXPECT_TRUE(web->canGoBack());

    // Reloading a page that loaded fetches it again in place.
    web->reload();
    pump();
    // Three fetches of the same address: the failure, the retried load and the reload in place.
    // The history gains no entry ahead.
    EXPECT_EQ(fetches["http://down.test/"], 3);
    EXPECT_TRUE(web->canGoBack());
    EXPECT_FALSE(web->canGoForward());
}

TEST_F(WebViewTest, AddressesThatAreNoneOrCannotBeFetched) {
    Log::Capture log;
    // An empty address, one containing a space, and one with a non-ASCII host are each rejected
    // before the delegate is asked; the rejection is logged.
    web->loadRequest(WebRequest{""});
    web->loadRequest(WebRequest{"http://shop.test/a page.html"});
    web->loadRequest(WebRequest{"http://商店.test/"});
    pump();
    EXPECT_TRUE(delegate->take().empty());  // no address, nothing asked, nothing loaded
    EXPECT_TRUE(log.contains("not an address"));

    web->loadRequest(WebRequest{"shop.test/a.html"});  // an address, but of no scheme anything can load
    pump();
    EXPECT_EQ(delegate->journal.back(), "fail " + std::to_string(WebError::kUnsupportedURL));

    // With the provider reset, an address that would otherwise load fails with kCannotFindHost.
    WebView::resetPageProvider();
    web->loadRequest(WebRequest{"http://shop.test/a.html"});
    pump();
    EXPECT_EQ(delegate->journal.back(), "fail " + std::to_string(WebError::kCannotFindHost));
}

TEST_F(WebViewTest, HtmlTextShowsWithoutTheProviderAndComesBackFromHistory) {
    // HTML text loads as "about:blank" without a fetch; its title is found even inside a form tag.
    web->loadHTMLString("<form><title>Pay now</title></form>");
    pump();
    EXPECT_EQ(delegate->take(),
              (Lines{"should other about:blank", "start about:blank", "finish about:blank \"Pay now\""}));
    web->tapLink("http://shop.test/a.html");
    pump();
    web->goBack();
    pump();
    // Coming back to HTML text in the history shows it again, still without asking the provider
    // for "about:blank".
    EXPECT_EQ(web->pageTitle(), "Pay now");
    EXPECT_EQ(fetches.count("about:blank"), 0u);

    // With a base address, its links resolve against it.
    pages["http://shop.test/x/c.html"] = "<title>C</title>";
    web->loadHTMLString("<a href='c.html'>c</a>", "http://shop.test/x/");
    pump();
    web->tapLink("c.html");
    pump();
    EXPECT_EQ(web->pageURL(), "http://shop.test/x/c.html");
}

TEST_F(WebViewTest, ANewerLoadOrStopEndsTheLoadUnderWayWithoutAWord) {
    web->loadRequest(WebRequest{"http://shop.test/a.html"});
    // The second loadRequest supersedes the first. Both are asked of the delegate, but only page B
    // is fetched, and page A reports no failure.
    web->loadRequest(WebRequest{"http://shop.test/b.html"});
    pump();
    EXPECT_EQ(delegate->take(),
              (Lines{"should other http://shop.test/a.html", "should other http://shop.test/b.html",
                     "start http://shop.test/b.html", "finish http://shop.test/b.html \"Page B\""}));
    EXPECT_EQ(fetches.count("http://shop.test/a.html"), 0u);

    web->tapLink("c.html");
    // stopLoading after the delegate agreed leaves the link asked but never started. Both the
    // shown and the requested address stay on page B.
    web->stopLoading();
    pump();
    EXPECT_EQ(delegate->take(), (Lines{"should link http://shop.test/c.html"}));
    EXPECT_EQ(web->pageURL(), "http://shop.test/b.html");
    EXPECT_EQ(web->requestURL(), "http://shop.test/b.html");
}

TEST_F(WebViewTest, DocumentTitleIsThePagesTitleText) {
    struct Case {
        const char* html;
        const char* title;
    } cases[] = {
        {"<title>Plain</title>", "Plain"},
        {"<HTML><HEAD><TITLE lang=\"zh\">\n  订单  详情 \n</TITLE></HEAD>", "订单 详情"},
        {"<title>Fish &amp; chips &lt;3</title>", "Fish & chips <3"},
        {"<titlebar>not it</titlebar><title>it</title>", "it"},
        {"<body>no title</body>", ""},
        {"<title>never closed", ""},
    };
    for (const auto& c : cases) {
        web->loadHTMLString(c.html);
        pump();
        // The script is still read as a title lookup with surrounding spaces and a trailing
        // semicolon.
        EXPECT_EQ(web->stringByEvaluatingJavaScriptFromString(" document.title; "), c.title) << c.html;
    }
    // Any other script evaluates to "" but is still recorded in evaluatedScripts.
    EXPECT_EQ(web->stringByEvaluatingJavaScriptFromString("window.scrollTo(0, 0)"), "");
    EXPECT_EQ(web->evaluatedScripts().back(), "window.scrollTo(0, 0)");
}

TEST_F(WebViewTest, ALoadWhoseViewHasGoneEndsQuietly) {
    web->loadRequest(WebRequest{"http://shop.test/a.html"});
    delegate->take();
    // The view is released while its load waits for the run loop; the pending load then makes no
    // delegate call.
    web.reset();
    pump();
    EXPECT_TRUE(delegate->journal.empty());
}

TEST(WebRequestTest, LinksResolveAgainstThePageAddress) {
    struct Case {
        const char* link;
        const char* base;
        const char* resolved;
    } cases[] = {
        {"bridge://pay?x=1", "http://a.test/p/q.html", "bridge://pay?x=1"},
        {"r.html", "http://a.test/p/q.html?x=1", "http://a.test/p/r.html"},
        {"/r.html", "http://a.test/p/q.html", "http://a.test/r.html"},
        {"r.html", "http://a.test", "http://a.test/r.html"},
        {"?page=2", "http://a.test/p/q.html?page=1#top", "http://a.test/p/q.html?page=2"},
        {"#end", "http://a.test/p/q.html#top", "http://a.test/p/q.html#end"},
        {"//cdn.test/x.js", "https://a.test/", "https://cdn.test/x.js"},
        {"r.html", "", "r.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebRequest::resolve(c.link, c.base), c.resolved) << c.link << " at " << c.base;
}

}  // namespace
