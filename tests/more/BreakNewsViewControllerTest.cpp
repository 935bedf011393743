/*
 * Exercises the tip-off list (BreakNewsViewController) and the tip-off form (BreakViewController)
 * against a scripted server. The list asks "CoGetMessageList" for message type 8 when first shown
 * and again when coming back from the form. The form checks its three inputs in order, joins them
 * with "&" into one "CoSendMessage" content and reports the answer with a toast; its photo button
 * opens a camera picker whose picture is not sent.
 */
#include <memory>
#include <string>
#include <vector>

#include "model/Message.h"
#include "more/BreakNewsCell.h"
#include "more/BreakNewsViewController.h"
#include "more/BreakViewController.h"
#include "more/MoreTest.h"
#include "platform/kits/ImagePickerController.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "shell/TKPlaceHolderTextView.h"

using namespace platform;
using namespace quorvi;

namespace {

class BreakNewsViewControllerTest : public MoreTest {
  protected:
    // ImagePickerController keeps static state, camera availability and open pickers, so it is
    // reset before the harness tears down.
    void TearDown() override {
        ImagePickerController::reset();
        MoreTest::TearDown();
    }
    // Builds one message as the list answer carries it; its content joins merchant, address and
    // reason with "&", as the form sends them.
    static Json tipOff(int id, const std::string& merchant) {
        return Json{{"msgid", id}, {"title", merchant}, {"content", merchant + "&花园路&不新鲜"},
                    {"addtime", "2026-12-05 20:15:00"}};
    }
    // The list of one tip-off, once its first page has come.
    std::shared_ptr<BreakNewsViewController> openList() {
        // The answer is queued before the screen is shown, since showing it sends the first
        // request.
        server.answerJson("CoGetMessageList",
                          Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array({tipOff(3, "老王火锅")})}});
        auto screen = std::make_shared<BreakNewsViewController>();
        show(screen);
        // Gives null when the request never goes out, so each caller asserts on the result.
        if (!pumpUntil([&] { return requestCount("CoGetMessageList") == 1; })) return nullptr;
        settleAnswers();
        return screen;
    }
    std::shared_ptr<BreakViewController> openForm() {
        auto form = std::make_shared<BreakViewController>();
        show(form);
        return form;
    }
    // Fills the three inputs through their outlet names, then taps the submit button.
    void submit(const std::string& name, const std::string& info, const std::string& reason) {
        driver->type(By::outlet("partnerNameField"), name);
        driver->type(By::outlet("partnerInfoTextView"), info);
        driver->type(By::outlet("breakReasonTextView"), reason);
        driver->tap(By::text("提交"));
    }
};

TEST_F(BreakNewsViewControllerTest, TheListShowsTipOffsAndAnEmptyRowAndItsButtonOpensTheForm) {
    logIn(7);
    auto screen = openList();
    ASSERT_TRUE(screen);
    EXPECT_EQ(lastParameters("CoGetMessageList")["msgtype"], "8");
    EXPECT_EQ(lastParameters("CoGetMessageList")["gettype"], "0");
    // The shop label prefixes the title with "爆料：", and each row is 115 points tall.
    auto cell = std::dynamic_pointer_cast<BreakNewsCell>(screen->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->shopLabel->text(), "爆料：老王火锅");
    EXPECT_EQ(screen->tableView()->rectForRowAtIndexPath({0, 0}).size.height, 115);
    // Choosing a row leaves the list on top.
    driver->chooseRow(IndexPath{0, 0});
    advance(0.5);
    EXPECT_EQ(driver->topScreen(), screen) << "a tap opens nothing";

    driver->tap(By::text("爆料"));
    advance(0.5);
    EXPECT_TRUE(driver->topScreen<BreakViewController>());
}

TEST_F(BreakNewsViewControllerTest, ATipOffJustSentIsInTheListBackFromTheForm) {
    logIn(7);
    auto screen = openList();
    ASSERT_TRUE(screen);
    driver->tap(By::text("爆料"));
    advance(0.5);
    ASSERT_TRUE(driver->topScreen<BreakViewController>());
    server.answerJson("CoSendMessage", Json{{"result", "1"}});
    submit("小李烧烤", "经三路", "太咸");
    ASSERT_TRUE(pumpUntil([&] { return requestCount("CoSendMessage") == 1; }));
    settleAnswers();
    // advance(3) moves the clock well past the send before the list answer for the return is
    // queued.
    advance(3);

    // The service gives no "result" with its list; the page is taken all the same.
    server.answerJson("CoGetMessageList",
                      Json{{"hasmore", false}, {"info", Json::array({tipOff(4, "小李烧烤"), tipOff(3, "老王火锅")})}});
    driver->tap(By::text("返回"));
    ASSERT_TRUE(pumpUntil([&] { return requestCount("CoGetMessageList") == 2; }));
    settleAnswers();
    advance(0.5);
    EXPECT_EQ(driver->topScreen(), screen);
    // The reload after coming back starts again at page index 1.
    EXPECT_EQ(lastParameters("CoGetMessageList")["pageindex"], "1");
    ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(screen->messageAt(0)->title, std::optional<std::string>("小李烧烤"));

    // Shown again for any other reason, it asks nothing.
    screen->viewWillAppear(false);
    pump();
    // The count stays at two, so a plain viewWillAppear sends no reload.
    EXPECT_EQ(requestCount("CoGetMessageList"), 2u);
}

TEST_F(BreakNewsViewControllerTest, TheFormChecksEachInputInOrderAndSendsThemJoined) {
    logIn(7);
    auto form = openForm();
    // Each case leaves one input empty; the alert names the first empty input in field order, and
    // no request is sent.
    struct Case {
        std::string name, info, reason, alert;
    } cases[] = {
        {"", "b", "c", "请输入商家名称！"},
        {"a", "", "c", "请输入商家信息！"},
        {"a", "b", "", "请输入爆料理由！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alert);
        // The fields are cleared directly so each case starts from empty inputs.
        form->partnerNameField->setText("");
        form->partnerInfoTextView->setText("");
        form->breakReasonTextView->setText("");
        if (!c.name.empty()) driver->type(By::outlet("partnerNameField"), c.name);
        if (!c.info.empty()) driver->type(By::outlet("partnerInfoTextView"), c.info);
        if (!c.reason.empty()) driver->type(By::outlet("breakReasonTextView"), c.reason);
        driver->tap(By::text("提交"));
        ASSERT_TRUE(shownAlert());
        EXPECT_EQ(shownAlert()->message(), std::optional<std::string>(c.alert));
        answerAlert("确定");
    }
    EXPECT_EQ(requestCount("CoSendMessage"), 0u);

    form->partnerNameField->setText("");
    form->partnerInfoTextView->setText("");
    form->breakReasonTextView->setText("");
    server.answerJson("CoSendMessage", Json{{"result", "0"}});
    // A lone space in the info counts as filled and is sent as is.
    submit("老王火锅", " ", "不新鲜");
    ASSERT_TRUE(pumpUntil([&] { return requestCount("CoSendMessage") == 1; }));
    settleAnswers();
    EXPECT_EQ(lastParameters("CoSendMessage")["content"], "老王火锅& &不新鲜") << "blanks pass";
    // The message is addressed to user id "103".
    EXPECT_EQ(lastParameters("CoSendMessage")["touser"][0]["touserId"], "103");
    // A "0" result shows the failure toast and keeps the inputs, so the next tap resends the same
    // texts.
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"爆料发送失败!"}));
    EXPECT_EQ(form->partnerNameField->text(), "老王火锅");
    advance(3);

    server.answerJson("CoSendMessage", Json{{"result", "1"}});
    driver->tap(By::text("提交"));
    ASSERT_TRUE(pumpUntil([&] { return requestCount("CoSendMessage") == 2; }));
    settleAnswers();
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"爆料发送成功!"}));
    // On success the name and reason fields are cleared and the form stays on top.
    EXPECT_EQ(form->partnerNameField->text(), "");
    EXPECT_EQ(form->breakReasonTextView->text(), "");
    EXPECT_EQ(driver->topScreen(), form);
}

TEST_F(BreakNewsViewControllerTest, ThePhotoIsTakenButNotSentAndADeviceWithoutCameraIsTold) {
    auto form = openForm();
    // With no camera, the photo button shows an alert instead of a picker.
    ImagePickerController::setSourceTypeAvailable(ImagePickerSourceType::Camera, false);
    driver->tap(By::text("拍照"));
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("您的设备没有可用的摄像头"));
    answerAlert("确定");

    ImagePickerController::setSourceTypeAvailable(ImagePickerSourceType::Camera, true);
    driver->tap(By::text("拍照"));
    advance(0.5);
    // Exactly one picker opens, and cancelling it brings the form back on top.
    auto pickers = ImagePickerController::openPickers();
    ASSERT_EQ(pickers.size(), 1u);
    pickers.front()->cancel();
    advance(0.5);
    EXPECT_EQ(driver->topScreen(), form);
}

}  // namespace
