/*
 * Tests that WebForm reads the forms of an HTML string into fields and buttons the way a person
 * sees them, and that it builds GET and POST requests from them. It also tests that a WebView lets
 * a loaded page's fields be set and its form be sent. The fixture installs a request provider that
 * records each request it is given. It answers with a page whose title is the request method and
 * whose body echoes the request body. A delegate records every load it is asked about and its
 * navigation type, and allows them all.
 */
#include <iterator>
#include <map>

#include "platform/ui/WebForm.h"
#include "platform/ui/WebView.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// The markup mixes an upper-case FORM tag with unquoted attributes, a link outside any form, and
// an entity in a hidden value. It also has labels tied by "for", a label wrapping its input, a
// placeholder and a textarea. Among the controls, an input of type "button" and a reset button
// must not count, while a second form has no method.
TEST(WebFormTest, ReadsFieldsLabelsAndButtonsAsAPersonSeesThem) {
    const std::string html =
        "<html><body><a href=\"x\">not a form</a>"
        "<FORM Action='/pay/web' METHOD=post><input type=hidden name=tradeno value=\"70&amp;1\">"
        "<p><label for=\"card\">银行卡 号</label><input id=card name=\"cardno\" type=\"text\"></p>"
        "<label>支付密码 <input name=\"password\" type=\"password\"></label>"
        "<input name=\"mobile\" placeholder=\"请输入手机号\" value=\"138\">"
        "<input type=\"button\" value=\"not sent\"><textarea name=\"note\">多行</textarea>"
        "<button name=\"step\" value=\"pay\"><b>确认</b> 支付</button><button type=\"reset\">清空</button>"
        "<input type=\"submit\" value=\"取消\" name=\"cancel\"></form>"
        "<form><input name=q></form></body></html>";
    // The second form gives no method, so its method is expected to default to "GET".
    const std::vector<WebForm> forms = WebForm::formsOf(html);
    ASSERT_EQ(forms.size(), 2u);
    const WebForm& pay = forms[0];
    EXPECT_EQ(pay.action, "/pay/web");
    EXPECT_EQ(pay.method, "POST");
    struct Expected {
        const char* name;
        const char* type;
        const char* label;
        const char* value;
    };
    // The fields come in document order. A label comes from a "for" link or from the wrapping
    // label's trimmed text ("支付密码 " becomes "支付密码"), or otherwise from the placeholder. Hidden
    // inputs and the textarea get no label, "70&amp;1" is decoded to "70&1", and an input with no
    // type is "text".
    const Expected fields[] = {{"tradeno", "hidden", "", "70&1"},
                               {"cardno", "text", "银行卡 号", ""},
                               {"password", "password", "支付密码", ""},
                               {"mobile", "text", "请输入手机号", "138"},
                               {"note", "textarea", "", "多行"}};
    ASSERT_EQ(pay.fields.size(), std::size(fields));
    for (size_t i = 0; i < std::size(fields); ++i) {
        SCOPED_TRACE(fields[i].name);
        EXPECT_EQ(pay.fields[i].name, fields[i].name);
        EXPECT_EQ(pay.fields[i].type, fields[i].type);
        EXPECT_EQ(pay.fields[i].label, fields[i].label);
        EXPECT_EQ(pay.fields[i].value, fields[i].value);
    }
    // Only the named button and the submit input count. The button's title is its text with inner
    // tags removed, so "<b>确认</b> 支付" becomes "确认 支付".
    ASSERT_EQ(pay.buttons.size(), 2u);
    EXPECT_EQ(pay.buttons[0].title, "确认 支付");
    EXPECT_EQ(pay.buttons[0].value, "pay");
    EXPECT_EQ(pay.buttons[1].title, "取消");
    EXPECT_EQ(forms[1].method, "GET");
    EXPECT_TRUE(WebForm::formsOf("<p>no form</p>").empty());
}

TEST(WebFormTest, ASubmissionCarriesTheFieldsAndThePressedButtonEncoded) {
    WebForm form = WebForm::formsOf("<form action=\"find\"><input name=\"q\" value=\"烩面 2\">"
                                    "<input type=\"submit\" name=\"go\" value=\"搜\"></form>")[0];
    WebRequest get = form.submission("http://shop.test/a/b.html?old=1#top", 0);
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.url, "http://shop.test/a/find?q=%E7%83%A9%E9%9D%A2+2&go=%E6%90%9C");
    EXPECT_TRUE(get.body.empty());

    // Switching to POST with an empty action sends to the page's own address and moves the pairs
    // into the body. A button index of nullopt adds no button pair.
    form.method = "POST";
    form.action = "";
    const WebRequest post = form.submission("http://shop.test/a/b.html", std::nullopt);
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.url, "http://shop.test/a/b.html");
    EXPECT_EQ(post.body, "q=%E7%83%A9%E9%9D%A2+2") << "the return key sends no button";
}

class WebFormViewDelegate : public WebViewDelegate {
  public:
    bool shouldStartLoadWithRequest(WebView&, const WebRequest& request, WebViewNavigationType type) override {
        asked.push_back(request);
        types.push_back(type);
        return true;
    }
    std::vector<WebRequest> asked;
    std::vector<WebViewNavigationType> types;
};

class WebFormViewTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        // Every submitted request reaches this provider, so `sent` counts real sends while the
        // delegate's lists count what was asked.
        WebView::setRequestProvider([this](const WebRequest& request) -> WebView::Page {
            sent.push_back(request);
            return {"<title>" + request.method + "</title>" + request.body, std::nullopt};
        });
        web->setDelegate(delegate);
    }
    std::vector<WebRequest> sent;
    std::shared_ptr<WebFormViewDelegate> delegate = std::make_shared<WebFormViewDelegate>();
    std::shared_ptr<WebView> web = std::make_shared<WebView>(Rect{0, 0, 320, 480});
};

// setFormValue and submitForm return false for an unknown field name, a form index past the last
// form, or a button index past the last button (this form has one button).
TEST_F(WebFormViewTest, TypedValuesAreSentByPostAndGoingBackShowsTheAnswerWithoutSendingAgain) {
    web->loadHTMLString("<form action=\"http://pay.test/pay\" method=\"post\"><input name=\"code\">"
                        "<input type=\"hidden\" name=\"t\" value=\"7\"><button>确认</button></form>");
    pump();
    EXPECT_FALSE(web->setFormValue(0, "missing", "1"));
    EXPECT_FALSE(web->setFormValue(1, "code", "1"));
    EXPECT_TRUE(web->setFormValue(0, "code", "246 810"));
    EXPECT_EQ(web->forms()[0].fields[0].value, "246 810");
    EXPECT_FALSE(web->submitForm(0, 3)) << "no such button";

    EXPECT_TRUE(web->submitForm(0, 0));
    pump();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].url, "http://pay.test/pay");
    // The pairs follow document order: the typed "code" first, then the hidden "t", with the space
    // in "246 810" encoded as "+".
    EXPECT_EQ(sent[0].body, "code=246+810&t=7");
    EXPECT_EQ(delegate->types.back(), WebViewNavigationType::FormSubmitted);
    EXPECT_EQ(delegate->asked.back().body, "code=246+810&t=7");
    EXPECT_EQ(web->pageTitle(), "POST");
    // The answer page holds only a title and the echoed body, so no form is left to read.
    EXPECT_TRUE(web->forms().empty());

    // Reloading a page that came from a POST is reported as FormResubmitted and does send again,
    // so `sent` grows to 2.
    web->reload();
    pump();
    EXPECT_EQ(delegate->types.back(), WebViewNavigationType::FormResubmitted);
    EXPECT_EQ(sent.size(), 2u);

    // Going back rebuilds the form page from its markup, so the typed value is gone. Going forward
    // shows the POST answer without a third send.
    web->goBack();
    pump();
    EXPECT_EQ(web->forms()[0].fields[0].value, "") << "the page shows afresh";
    web->goForward();
    pump();
    EXPECT_EQ(web->pageTitle(), "POST");
    EXPECT_EQ(sent.size(), 2u) << "the history never sends a form again";
}

}  // namespace
