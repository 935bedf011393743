/*
 * Checks that after each command the console waits for the app to settle before it prints the
 * screen. The wait covers short delays, request answers, the delays those answers start, requests
 * chained inside answers, and pictures decoded off the main thread. It does not cover repeating
 * timers, calls due after ConsoleLoop::kPause, or chains that renew themselves past
 * ConsoleLoop::kLongestPause. Each test first does an empty run to start the app, then pushes one
 * of the two demo controllers onto the outer container and taps its buttons. The last tests check
 * toasts, start-up, and the "waiting:" list of outside steps with the command that answers each
 * one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/ConsoleLoop.h"
#include "app/ConsoleTest.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"
#include "platform/kits/PictureDecoder.h"
#include "platform/kits/AssetsPickerController.h"
#include "platform/kits/CardPayment.h"
#include "platform/kits/MessageComposeViewController.h"
#include "platform/kits/ShareKit.h"
#include "platform/kits/Toast.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "service/APIClient.h"

using namespace quorvi;

namespace {

// A screen whose button sets off what a payment does: a tap burst of 0.2 s, a request, and
// 0.9 s after its answer the hand-off to the end.
class SettleDemoViewController : public platform::ViewController {
  public:
    // The buttons hold only a weak pointer to the controller, so the view's subviews do not keep
    // it alive. Each tap locks the pointer and does nothing if the controller is gone.
    void viewDidLoad() override {
        platform::ViewController::viewDidLoad();
        auto button = std::make_shared<platform::Button>(platform::Rect{20, 100, 120, 44});
        button->setTitle("出发");
        std::weak_ptr<SettleDemoViewController> weak = sharedAs<SettleDemoViewController>();
        button->addTarget(weak, [weak](platform::Control&) { if (auto self = weak.lock()) self->go(); },
                          platform::ControlEvents::TouchUpInside);
        view()->addSubview(button);
        auto send = std::make_shared<platform::Button>(platform::Rect{160, 100, 120, 44});
        send->setTitle("发送");
        send->addTarget(weak, [weak](platform::Control&) {
            // The toast test expects this 0.4 toast to be printed as "(gone)", so the console's
            // wait after a tap must last longer than the toast.
            if (auto self = weak.lock()) platform::Toast::show(self->view(), "已发送", 0.4, platform::Toast::Position::Bottom);
        }, platform::ControlEvents::TouchUpInside);
        view()->addSubview(send);
        // The label goes 未出发, then 已下单 on the answer, then 完成 0.9 s later, or 网络不给力！ on an error;
        // the tests read these texts from the printed screen.
        state = std::make_shared<platform::Label>(platform::Rect{20, 160, 200, 30});
        state->setText("未出发");
        view()->addSubview(state);
    }

    // Each closure holds a strong self, so the controller stays alive through the 0.2 s delay, the
    // request and the 0.9 s hand-off. Together these take at least 0.2 + 0.9 = 1.1 s of loop time,
    // the lower bound the first test checks.
    void go() {
        auto self = sharedAs<SettleDemoViewController>();
        platform::RunLoop::main().performAfterDelay(self, 0.2, [self] {
            APIClient::sharedClient().postAction(
                "GetCityList", platform::Json::object(),
                [self](const APIOperation&, const std::optional<platform::Json>&) {
                    self->state->setText("已下单");
                    platform::RunLoop::main().performAfterDelay(self, 0.9, [self] { self->state->setText("完成"); });
                },
                [self](const APIOperation&, const APIError&) { self->state->setText("网络不给力！"); });
        });
    }

    std::shared_ptr<platform::Label> state;
};

TEST_F(ConsoleTest, ACommandPrintsTheScreenOnceTheTapBurstTheAnswerAndTheHandOffHaveRun) {
    server.answerJson("GetCityList", platform::Json{{"result", "1"}, {"info", platform::Json::array()}});
    run("");
    AppDelegate::outerContainer()->pushViewController(std::make_shared<SettleDemoViewController>(), false);
    // This baseline lets the test count only the request sent by the tap, not the ones made during
    // start-up.
    const size_t asked = server.requestCount();
    const double start = platform::RunLoop::main().now();

    const std::string output = after(run("tap 出发\n"), "> tap 出发");
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(server.requestCount(), asked + 1);
    const auto ordered = output.find("label \"已下单\"");
    const auto done = output.find("label \"完成\"");
    ASSERT_NE(done, std::string::npos) << "no wait was needed: " << output;
    // 已下单 must appear before 完成, so the screen in between is printed while the console is still
    // waiting.
    EXPECT_LT(ordered, done) << "the screen held for 0.9 s is printed on the way: " << output;
    // Searching again from one past the first 完成 must find nothing, so the finished screen is
    // printed once.
    EXPECT_EQ(output.find("label \"完成\"", done + 1), std::string::npos) << "printed once: " << output;
    const double took = platform::RunLoop::main().now() - start;
    EXPECT_GE(took, 1.1);
    // The command's loop time must be at least 1.1 s and less than 1.1 s + kPause, so the console
    // stops within one pause of the last pending step.
    EXPECT_LT(took, 1.1 + ConsoleLoop::kPause) << "nothing else was waited for";
}

// A screen whose button sends three requests in a row, each on the last one's answer, against a
// server quick enough that each answer is back before its sender returns (as a seat lock, the
// product and the order are); and whose other button decodes a picture away from the main thread.
class SettleChainViewController : public platform::ViewController {
  public:
    void viewDidLoad() override {
        platform::ViewController::viewDidLoad();
        std::weak_ptr<SettleChainViewController> weak = sharedAs<SettleChainViewController>();
        auto chain = std::make_shared<platform::Button>(platform::Rect{20, 100, 120, 44});
        chain->setTitle("连发");
        chain->addTarget(weak, [weak](platform::Control&) { if (auto self = weak.lock()) self->send(0); },
                         platform::ControlEvents::TouchUpInside);
        view()->addSubview(chain);
        auto picture = std::make_shared<platform::Button>(platform::Rect{160, 100, 120, 44});
        picture->setTitle("看图");
        picture->addTarget(weak, [weak](platform::Control&) { if (auto self = weak.lock()) self->decode(); },
                           platform::ControlEvents::TouchUpInside);
        view()->addSubview(picture);
        state = std::make_shared<platform::Label>(platform::Rect{20, 160, 280, 30});
        view()->addSubview(state);
    }

    // Sends step 0, 1 and 2 in order, each from the last one's success callback. After the third
    // answer the label shows the round number. An error at any step stops the chain and shows
    // 网络不给力！ instead.
    void send(size_t step) {
        static const char* const kActions[] = {"GetCityList", "GetDistrictList", "GetCategoryList"};
        auto self = sharedAs<SettleChainViewController>();
        APIClient::sharedClient().postAction(
            kActions[step], platform::Json::object(),
            [self, step](const APIOperation&, const std::optional<platform::Json>&) {
                // The next send runs inside this callback, so its blocking wait below also runs
                // inside the callback.
                if (step + 1 < std::size(kActions)) return self->send(step + 1);
                // The pre-increment makes the first full chain show 第1轮, which is the number the
                // test expects for the first tap.
                self->state->setText("第" + std::to_string(++self->chains) + "轮");
            },
            [self](const APIOperation&, const APIError&) { self->state->setText("网络不给力！"); });
        // Steps 1 and 2 block for up to 10 s until HttpClient reports idle before send returns.
        // The console must still pick up an answer whose callback is pending when control comes
        // back.
        if (step > 0) platform::HttpClient::shared().waitUntilIdle(std::chrono::seconds(10));
    }

    void decode() {
        auto self = sharedAs<SettleChainViewController>();
        // A 1024×768 red image is encoded as PNG and handed to the decoder. The callback shows the
        // decoded width, or 0 if no image comes back, so the test expects "图 1024".
        platform::PictureDecoder::shared().decode(
            platform::pngData(*platform::Image::filled({1024, 768}, platform::Color::red())),
            [self](const std::shared_ptr<platform::Image>& image) {
                self->state->setText("图 " + std::to_string(image ? image->pixelWidth() : 0));
            });
    }

    std::shared_ptr<platform::Label> state;
    int chains = 0;
};

// Twelve taps each start a three-request chain. Each command's printed answer must hold its own
// round number, so no chain's last answer is carried into the next command.
TEST_F(ConsoleTest, ACommandWaitsForAnswersAlreadyBackAndForPicturesBeingDecoded) {
    for (const char* action : {"GetCityList", "GetDistrictList", "GetCategoryList"})
        server.answerJson(action, platform::Json{{"result", "1"}, {"info", platform::Json::array()}});
    run("");
    AppDelegate::outerContainer()->pushViewController(std::make_shared<SettleChainViewController>(), false);
    std::string script;
    for (int i = 0; i < 12; ++i) script += "tap 连发\n";
    const std::string output = ran(script);
    size_t at = 0;
    for (int i = 1; i <= 12; ++i) {
        at = output.find("> tap 连发\n", at);
        ASSERT_NE(at, std::string::npos);
        // The text from this tap's marker onward is cut down to this command's answer before the
        // round number is looked for.
        const std::string shown = answerTo(output.substr(at), "> tap 连发");
        EXPECT_NE(shown.find("label \"第" + std::to_string(i) + "轮\""), std::string::npos)
            << "the last answer of chain " << i << " is printed with its command: " << output;
        // This moves the search past the marker just found, so the next loop turn finds the
        // following tap.
        ++at;
    }
    EXPECT_NE(answerTo(ran("tap 看图\n"), "> tap 看图").find("label \"图 1024\""), std::string::npos) << out.str();
}

TEST_F(ConsoleTest, AToastThatCameAndWentWhileTheConsoleWaitedIsStillPrinted) {
    run("");
    AppDelegate::outerContainer()->pushViewController(std::make_shared<SettleDemoViewController>(), false);
    const std::string output = after(run("tap 发送\n"), "> tap 发送");
    EXPECT_NE(output.find("toast \"已发送\" (gone)\n"), std::string::npos) << out.str();
    // Only the "(gone)" form may appear, because the toast is no longer on the screen when the
    // console prints.
    EXPECT_EQ(output.find("toast \"已发送\"\n"), std::string::npos) << "no longer on the screen: " << output;
}

TEST_F(ConsoleTest, StartUpEndsOnceTheSplashHasClosedWithoutAWait) {
    // No wait comes before the tab command, yet the login screen must be shown. Start-up itself
    // must therefore last until the splash has closed.
    const std::string output = run("tab 我 的\n");
    EXPECT_EQ(status, 0) << output;
    const std::string login = after(output, "> tab 我 的");
    EXPECT_NE(login.find("presented: NavigationController > LoginViewController"), std::string::npos) << output;
    // default_load.png must not appear anywhere after the command's echo.
    EXPECT_EQ(output.find("default_load.png", output.find("> tab 我 的")), std::string::npos)
        << "the splash has gone: " << output;
}

TEST_F(ConsoleTest, RepeatingTimersLongDelaysAndEndlessChainsDoNotHoldACommand) {
    run("");
    auto& loop = platform::RunLoop::main();
    // This shared int only serves as the owner passed to the timer and the delayed calls. It is
    // reset last, after the timer is invalidated.
    auto owner = std::make_shared<int>(0);
    int ticks = 0;
    auto ticking = platform::Timer::scheduledTimer(0.25, true, owner, [&ticks](platform::Timer&) { ++ticks; });
    bool late = false;
    // This call falls due half a second after the pause, so a console that waited for it would set
    // late.
    loop.performAfterDelay(owner, ConsoleLoop::kPause + 0.5, [&late] { late = true; });

    double start = loop.now();
    run("screen\n");
    EXPECT_EQ(status, 0);
    EXPECT_LT(loop.now() - start, ConsoleLoop::kPause) << "a repeating timer is not waited for";
    EXPECT_FALSE(late) << "nor a call due after the pause";

    // A call that schedules itself again each second would never end: the pause has a bound.
    int renewals = 0;
    // The renewing chain never ends by itself. Five renewals need at least 5 s of loop time, so
    // the bound kLongestPause + 1.0 must be at least that long.
    std::function<void()> renew = [&] {
        ++renewals;
        loop.performAfterDelay(owner, 1.0, renew);
    };
    loop.performAfterDelay(owner, 1.0, renew);
    start = loop.now();
    // settleAndShow is called directly here rather than through a script, so only the settling
    // wait is timed.
    console->settleAndShow();
    EXPECT_GE(renewals, 5);
    EXPECT_LE(loop.now() - start, ConsoleLoop::kLongestPause + 1.0);
    ticking->invalidate();
    owner.reset();
}

// These delegates do nothing. They exist only so each outside step has a receiver while it is
// listed as waiting.
struct SettleCardReceiver : platform::CardPaymentDelegate {
    void paymentResult(const std::string&) override {}
};

struct SettleAlbumDelegate : platform::AssetsPickerControllerDelegate {};

struct SettleMessageDelegate : platform::MessageComposeViewControllerDelegate {
    void didFinishWithResult(platform::MessageComposeViewController&, platform::MessageComposeResult) override {}
};

TEST_F(ConsoleTest, EachOutsideStepThatWaitsSaysWhichCommandAnswersIt) {
    // The shared payment and share objects are reset before and after the test, so steps left open
    // by other tests cannot show up in the list.
    platform::CardPayment::shared().reset();
    platform::ShareKit::shared().reset();
    run("");
    auto receiver = std::make_shared<SettleCardReceiver>();
    platform::CardPayment::shared().startPay("7001001", "00", {}, receiver);
    platform::ShareKit::shared().postShare(platform::SharePlatform::ChatSession, "一起来", "", "", [](int) {});
    auto album = std::make_shared<platform::AssetsPickerController>();
    album->setMaximumNumberOfSelection(3);
    auto albumDelegate = std::make_shared<SettleAlbumDelegate>();
    album->setDelegate(albumDelegate);
    auto message = std::make_shared<platform::MessageComposeViewController>();
    message->setRecipients({"13800000000"});
    auto messageDelegate = std::make_shared<SettleMessageDelegate>();
    message->setMessageComposeDelegate(messageDelegate);

    // What the console printed for the script alone.
    auto printed = [this](const std::string& script) {
        const size_t before = out.str().size();
        return run(script).substr(before);
    };
    std::string output = printed("screen\n");
    // The four lines repeat the trade 7001001, the text 一起来, the limit of 3 photos and the
    // recipient given above. The listing is expected to name each step's details and its answering
    // command.
    for (const char* line :
         {"waiting: the card payment plug-in is open for trade 7001001: pay success|fail|cancel answers it\n",
          "waiting: a share post to friend of \"一起来\" is open: share success|cancel|fail answers it\n",
          "waiting: the photo album is open for up to 3 photos: photo picture|cancel|file PATH... answers it\n",
          "waiting: a text message to 13800000000 is being written: sms sent|cancel|fail answers it\n"}) {
        EXPECT_NE(output.find(line), std::string::npos) << line << output;
    }

    // Answered, each step leaves the list; a share sheet shown then waits for its choice.
    platform::ShareKit::shared().showShareSheet(platform::ShareKit::Sheet{
        .appKey = "k",
        .text = "好店",
        .imageName = "",
        .platforms = {platform::SharePlatform::MicroBlog, platform::SharePlatform::ChatSession},
        .delegate = {}});
    // After all four cancels, only the share sheet shown just before is still waiting.
    output = after(printed("pay cancel\nshare cancel\nphoto cancel\nsms cancel\n"), "> sms cancel");
    EXPECT_EQ(output, "waiting: the share sheet is open: sheet weibo|friend picks where to share\n");
    // Picking friend on the sheet opens a new share post carrying the sheet's text 好店, which then
    // waits for its own answer.
    output = after(printed("sheet friend\n"), "> sheet friend");
    EXPECT_EQ(output, "waiting: a share post to friend of \"好店\" is open: share success|cancel|fail answers it\n");
    output = printed("share success\nscreen\n");
    // The answer line follows the command's echo directly. The next screen command lists nothing
    // as waiting.
    EXPECT_NE(output.find("> share success\na share post to friend of \"好店\" was answered success\n"), std::string::npos)
        << output;
    output = after(output, "> screen");
    EXPECT_EQ(output.find("waiting:"), std::string::npos) << output;
    platform::CardPayment::shared().reset();
    platform::ShareKit::shared().reset();
}

}  // namespace
