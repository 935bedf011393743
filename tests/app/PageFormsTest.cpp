/*
 * Drives the console's page command against the in-app browser. Each test pushes a browser screen
 * holding fixed HTML, runs a console script, and reads what the console printed between one
 * command and the next. The web view's request provider is replaced, so every request a page sends
 * is recorded in `sent` and answered with one fixed result page. That lets tests check the method,
 * address and body of a submitted form. The pages used are a payment form and a seat grid of 46
 * seat links plus two more links.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/Console.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebView.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/AppLaunchTest.h"
#include "shell/BrowserViewController.h"

using namespace quorvi;

namespace {

// The console in-process with the in-app browser showing a page with a form.
class PageFormsTest : public AppLaunchTest {
  protected:
    // The shared location service is reset before the console launches, and TearDown resets it
    // again once the console is gone. The request provider is installed only after launch.
    void SetUp() override {
        AppLaunchTest::SetUp();
        TTLocationService::resetSharedService();
        console = std::make_unique<Console>(out);
        console->launch();
        // Every request, whatever its address, is recorded and answered with the same success
        // page. Later checks look for that page's title and its single relative link.
        platform::WebView::setRequestProvider([this](const platform::WebRequest& request) {
            sent.push_back(request);
            return platform::WebView::Page{"<html><head><title>支付成功</title></head><body><p>支付成功</p>"
                                           "<a href=\"/orders\">查看订单</a></body></html>",
                                           std::nullopt};
        });
    }
    // Undoes SetUp in reverse order: the console is destroyed before the shared service is reset
    // and the harness is torn down.
    void TearDown() override {
        console.reset();
        TTLocationService::resetSharedService();
        AppLaunchTest::TearDown();
    }
    // Returns all output printed so far, not just this script's, because `out` keeps accumulating
    // across calls.
    std::string run(const std::string& script) {
        std::istringstream in(script);
        status = console->runScript(in);
        return out.str();
    }
    // What the console printed after the command, up to the next one.
    static std::string printedAfter(const std::string& output, const std::string& command) {
        // The echo is matched as "> " plus the command plus a new line, so "page" does not match
        // "page fill ..."; the first echo found wins.
        const size_t at = output.find("> " + command + "\n");
        if (at == std::string::npos) return "";
        // This skips "> ", the command and its new line, 3 bytes beyond the command: for "page",
        // `from` is `at` + 7.
        const size_t from = at + command.size() + 3;
        // The answer keeps the new line before the next prompt. When there is no later prompt, it
        // runs to the end of the output.
        const size_t next = output.find("\n> ", from);
        return output.substr(from, next == std::string::npos ? std::string::npos : next + 1 - from);
    }
    // The HTML reaches the browser through its jsString field. Start-up is waited out before the
    // browser is pushed over the outer container without animation, and callers then wait again
    // for the page to settle.
    void openPage(const std::string& html) {
        auto browser = std::make_shared<BrowserViewController>();
        browser->jsString = html;
        run("wait 3.5\n");
        AppDelegate::outerContainer()->pushViewController(browser, false);
    }

    std::ostringstream out;
    std::unique_ptr<Console> console;
    std::vector<platform::WebRequest> sent;
    int status = -1;
};

// A hidden field comes first, then three labelled inputs tied to their labels by the `for`
// attribute, then two buttons that share a name but carry different values. One link sits outside
// the form.
const char* const kPageFormsPayPage =
    "<html><body><p>应付金额：36.00元</p><a href=\"http://m.quorvi.test/help.html\">帮助</a>"
    "<form action=\"http://m.quorvi.test/pay/phonebill\" method=\"post\">"
    "<input type=\"hidden\" name=\"tradeno\" value=\"7001001\">"
    "<label for=\"mobile\">手机号码</label><input id=\"mobile\" name=\"mobile\" value=\"13838371234\">"
    "<label for=\"smscode\">短信验证码</label><input id=\"smscode\" name=\"smscode\">"
    "<label for=\"password\">支付 密码</label><input id=\"password\" name=\"password\" type=\"password\">"
    "<button name=\"step\" value=\"code\">获取验证码</button><button name=\"step\" value=\"pay\">确认支付</button>"
    "</form></body></html>";

TEST_F(PageFormsTest, ThePageCommandPrintsTheFormsFillsTheirFieldsAndSendsThemByAButton) {
    openPage(kPageFormsPayPage);
    const std::string output = run(
        "wait 0.5\n"
        "page\n"
        "page fill 短信验证码 246810\n"
        "page fill \"支付 密码\" 12 34\n"
        "page\n"
        "page submit 确认支付\n"
        "wait 0.5\n"
        "page\n");
    EXPECT_EQ(status, 0) << output;
    // The first "page" prints the text, link 1 and then the form. The hidden field is left out,
    // and each field shows its label, its name in brackets and its current value.
    EXPECT_NE(printedAfter(output, "page").find("text \"应付金额：36.00元 帮助 手机号码 短信验证码 支付 密码 获取验证码 确认支付\"\n"
                                                "1 帮助 -> http://m.quorvi.test/help.html\n"
                                                "form 1 POST http://m.quorvi.test/pay/phonebill\n"
                                                "  field \"手机号码\" (mobile) = \"13838371234\"\n"
                                                "  field \"短信验证码\" (smscode) = \"\"\n"
                                                "  field \"支付 密码\" (password) = \"\"\n"
                                                "  button \"获取验证码\"\n"
                                                "  button \"确认支付\"\n"),
              std::string::npos)
        << output;
    // Searching only from the second fill onward makes printedAfter find the second "page" instead
    // of the first.
    const std::string filled = output.substr(output.find("> page fill \"支付 密码\" 12 34"));
    // The quoted label with a space picks out the password field. Its value is masked, here as
    // five stars against the five characters of "12 34".
    EXPECT_NE(printedAfter(filled, "page").find("  field \"短信验证码\" (smscode) = \"246810\"\n"
                                                "  field \"支付 密码\" (password) = \"*****\"\n"),
              std::string::npos)
        << output;
    ASSERT_EQ(sent.size(), 1u) << output;
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].url, "http://m.quorvi.test/pay/phonebill");
    // The body is URL-encoded in document order, with the hidden field included and the space in
    // the password sent as "+". Only the pressed button's name=value is appended.
    EXPECT_EQ(sent[0].body, "tradeno=7001001&mobile=13838371234&smscode=246810&password=12+34&step=pay");
    const std::string result = output.substr(output.find("> page submit 确认支付"));
    // After the submit, the console reports the result page's title, and the following "page"
    // lists that page's one relative link.
    EXPECT_NE(result.find("web title \"支付成功\""), std::string::npos) << output;
    EXPECT_NE(printedAfter(result, "page").find("1 查看订单 -> /orders"), std::string::npos) << output;
}

TEST_F(PageFormsTest, AFieldOrButtonThatIsNotThereOrNotSingleIsNamedInTheError) {
    openPage(kPageFormsPayPage);
    struct Case {
        const char* command;
        const char* error;
    };
    // "tradeno" names only the hidden field, so no field is found by it. "码" is part of several
    // labels, so it is refused as not single.
    const Case cases[] = {
        {"page fill 地址 x", "! no field of the page is named \"地址\""},
        {"page fill tradeno 1", "! no field of the page is named \"tradeno\""},
        {"page fill 码 1", "! several fields of the page are named \"码\""},
        {"page submit 取消", "! no button of the page shows \"取消\""},
    };
    std::string script = "wait 0.5\n";
    for (const Case& c : cases) script += std::string(c.command) + "\n";
    const std::string output = run(script);
    // One failing command makes the whole script exit non-zero, yet the later commands still run
    // and print their own errors.
    EXPECT_NE(status, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_NE(printedAfter(output, c.command).find(c.error), std::string::npos) << output;
    }
    // No failed fill or submit sends a request.
    EXPECT_TRUE(sent.empty());
}

// Six rows of eight seats as the seat page shows them: 2排3座 and 2排4座 sold, 5排5座 and 5排6座
// chosen (marked, their links taking them out again).
std::string pageFormsSeatPage() {
    // Each row's "N排" text comes before its seats. Sold seats are plain spans, not links, so link
    // numbers skip them: row 2 has links 9-10 and then 11-14.
    std::string html = "<html><head><title>选座</title></head><body>\n<h1>星际归途</h1>\n<p>绿城国际影城 3号厅 票价35.00元</p>\n";
    for (int row = 1; row <= 6; ++row) {
        html += "<p>" + std::to_string(row) + "排";
        for (int seat = 1; seat <= 8; ++seat) {
            const std::string name = std::to_string(row) + "排" + std::to_string(seat) + "座";
            if (row == 2 && (seat == 3 || seat == 4)) {
                html += " <span>" + name + "已售</span>";
                continue;
            }
            // Chosen seats keep their link but gain a check mark, which sets them apart from their
            // neighbours in the short listing.
            const bool chosen = row == 5 && (seat == 5 || seat == 6);
            html += " <a href=\"/seats?s=" + std::to_string(row) + "-" + std::to_string(seat) + "\">" + name +
                    (chosen ? "✓" : "") + "</a>";
        }
        html += "</p>\n";
    }
    return html + "<p><a href=\"/confirm\">确认选座(2)</a></p>\n<p><a href=\"/close\">返回</a></p>\n</body></html>\n";
}

TEST_F(PageFormsTest, APageOfManyLinksPrintsItsRowsOfAlikeLinksShortAndPageLinksListsThemAll) {
    openPage(pageFormsSeatPage());
    const std::string output = run("wait 0.5\npage\npage links\npage 2排5座\n");
    EXPECT_EQ(status, 0) << output;
    const std::string page = printedAfter(output, "page");
    // A run of alike links prints as its number range with its first and last texts around an
    // ellipsis. A run of two prints both texts, and a lone link prints as "link N". The count line
    // at the end points to the full listing.
    EXPECT_EQ(page,
              "text \"星际归途\"\n"
              "text \"绿城国际影城 3号厅 票价35.00元\"\n"
              "text \"1排\" links 1-8 \"1排1座\" \u2026 \"1排8座\"\n"
              "text \"2排\" links 9-10 \"2排1座\" \"2排2座\" text \"2排3座已售 2排4座已售\" links 11-14 \"2排5座\" \u2026 \"2排8座\"\n"
              "text \"3排\" links 15-22 \"3排1座\" \u2026 \"3排8座\"\n"
              "text \"4排\" links 23-30 \"4排1座\" \u2026 \"4排8座\"\n"
              "text \"5排\" links 31-34 \"5排1座\" \u2026 \"5排4座\" links 35-36 \"5排5座✓\" \"5排6座✓\" links 37-38 \"5排7座\" "
              "\"5排8座\"\n"
              "text \"6排\" links 39-46 \"6排1座\" \u2026 \"6排8座\"\n"
              "link 47 \"确认选座(2)\"\n"
              "link 48 \"返回\"\n"
              "48 links: page links lists them all; page N or page TEXT follows one\n")
        << output;
    // "page links" prints every link as number, text and address, numbered as in the short
    // listing, with chosen seats keeping their check mark.
    const std::string links = printedAfter(output, "page links");
    EXPECT_NE(links.find("1 1排1座 -> /seats?s=1-1\n"), std::string::npos) << links;
    EXPECT_NE(links.find("11 2排5座 -> /seats?s=2-5\n"), std::string::npos) << links;
    EXPECT_NE(links.find("35 5排5座✓ -> /seats?s=5-5\n"), std::string::npos) << links;
    EXPECT_NE(links.find("48 返回 -> /close\n"), std::string::npos) << links;
    // The links go on being followed by their text.
    ASSERT_FALSE(sent.empty()) << output;
    // "page 2排5座" followed link 11 by its text, so the last request's address ends with that
    // seat's query.
    EXPECT_EQ(sent.back().url.substr(sent.back().url.find("/seats")), "/seats?s=2-5");
}

}  // namespace
