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
    void SetUp() override {
        AppLaunchTest::SetUp();
        TTLocationService::resetSharedService();
        console = std::make_unique<Console>(out);
        console->launch();
        platform::WebView::setRequestProvider([this](const platform::WebRequest& request) {
            sent.push_back(request);
            return platform::WebView::Page{"<html><head><title>支付成功</title></head><body><p>支付成功</p>"
                                           "<a href=\"/orders\">查看订单</a></body></html>",
                                           std::nullopt};
        });
    }
    void TearDown() override {
        console.reset();
        TTLocationService::resetSharedService();
        AppLaunchTest::TearDown();
    }
    std::string run(const std::string& script) {
        std::istringstream in(script);
        status = console->runScript(in);
        return out.str();
    }
    // What the console printed after the command, up to the next one.
    static std::string printedAfter(const std::string& output, const std::string& command) {
        const size_t at = output.find("> " + command + "\n");
        if (at == std::string::npos) return "";
        const size_t from = at + command.size() + 3;
        const size_t next = output.find("\n> ", from);
        return output.substr(from, next == std::string::npos ? std::string::npos : next + 1 - from);
    }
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
    const std::string filled = output.substr(output.find("> page fill \"支付 密码\" 12 34"));
    EXPECT_NE(printedAfter(filled, "page").find("  field \"短信验证码\" (smscode) = \"246810\"\n"
                                                "  field \"支付 密码\" (password) = \"*****\"\n"),
              std::string::npos)
        << output;
    ASSERT_EQ(sent.size(), 1u) << output;
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].url, "http://m.quorvi.test/pay/phonebill");
    EXPECT_EQ(sent[0].body, "tradeno=7001001&mobile=13838371234&smscode=246810&password=12+34&step=pay");
    const std::string result = output.substr(output.find("> page submit 确认支付"));
    EXPECT_NE(result.find("web title \"支付成功\""), std::string::npos) << output;
    EXPECT_NE(printedAfter(result, "page").find("1 查看订单 -> /orders"), std::string::npos) << output;
}

TEST_F(PageFormsTest, AFieldOrButtonThatIsNotThereOrNotSingleIsNamedInTheError) {
    openPage(kPageFormsPayPage);
    struct Case {
        const char* command;
        const char* error;
    };
    const Case cases[] = {
        {"page fill 地址 x", "! no field of the page is named \"地址\""},
        {"page fill tradeno 1", "! no field of the page is named \"tradeno\""},
        {"page fill 码 1", "! several fields of the page are named \"码\""},
        {"page submit 取消", "! no button of the page shows \"取消\""},
    };
    std::string script = "wait 0.5\n";
    for (const Case& c : cases) script += std::string(c.command) + "\n";
    const std::string output = run(script);
    EXPECT_NE(status, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_NE(printedAfter(output, c.command).find(c.error), std::string::npos) << output;
    }
    EXPECT_TRUE(sent.empty());
}

}  // namespace
