/*
 * Runs scripted console sessions end to end and checks the printed output, the exit status and the
 * app's resulting state. Each test sets up server answers, files, the environment or outside
 * objects before calling run. It then reads the text printed after each command's "> " echo. The
 * sessions cover logging in, finding tabs by label, by picture name or by index, and failing
 * commands that leave status 1 while the script goes on. They also cover the outside world's
 * answers, pushes and links, piped input, album photo files, signed card payments, map pins, and
 * following web page links.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ConsoleTest.h"
#include "app/LineReader.h"
#include "app/OutsideWorld.h"
#include "model/LoginInfo.h"
#include "platform/kits/AssetsPickerController.h"
#include "platform/kits/CardPayment.h"
#include "platform/kits/ShareKit.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebView.h"
#include "service/CardNetworkProof.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/AppLaunchTest.h"
#include "shell/BrowserViewController.h"

using namespace quorvi;

namespace {

TEST_F(ConsoleTest, AScriptLogsInFromTheMyTab) {
    // The LoginClient answer is set before the script runs, so the request that 登录 sends is
    // answered.
    server.answerJson("LoginClient", loginAnswer());
    const std::string output =
        run("wait 3.5\n"
            "tab 我 的\n"
            "type 请输入手机号 13812345678\n"
            "type passwordField secret1\n"
            "tap 登录\n"
            "wait 0.35\n");
    EXPECT_EQ(status, 0) << output;

    const std::string login = after(output, "> tab 我 的");
    EXPECT_NE(login.find("presented: NavigationController > LoginViewController"), std::string::npos)
        << output;
    // The phone number is checked by the field's placeholder text, which is also the name the type
    // command used to find it.
    EXPECT_NE(login.find("field \"13812345678\" placeholder \"请输入手机号\""), std::string::npos) << output;

    const std::string loggedIn = after(output, "> tap 登录");
    EXPECT_NE(loggedIn.find("screen: NavigationController > TabBarController > NavigationController > "
                            "MyViewController\n"),
              std::string::npos)
        << output;
    EXPECT_NE(loggedIn.find("tabs: \"首 页\" | \"周 边\" | \"我 的\" selected | \"更 多\""),
              std::string::npos)
        << output;
    // Once logged in, the login screen must be gone from the whole printed answer, not only from
    // the top of the stack.
    EXPECT_EQ(loggedIn.find("LoginViewController"), std::string::npos) << output;
    ASSERT_TRUE(console->delegate()->loginInfo());
    EXPECT_EQ(console->delegate()->loginInfo()->customerId, 5021);
    ASSERT_TRUE(server.lastRequest("LoginClient"));
    // The request body must carry the number typed into the field as msisdn.
    EXPECT_EQ((*server.lastRequest("LoginClient")->reqJson)["msisdn"], "13812345678");
}

TEST_F(ConsoleTest, ATabShowingOnlyAPictureReadsAsItsLabelAndGoesByItOrByThePicturesName) {
    // The Around me tab loads its list on opening; an unanswered one would alert over the tabs.
    server.answerJson("GetPartnerList", platform::Json{{"result", "1"}, {"hasmore", false}, {"info", platform::Json::array()}});
    const std::string output =
        run("wait 3.5\n"
            "tab btn_aroundme_black.png\n"
            "tap btn_home_black.png\n"
            "tab 周 边\n"
            "tap 首 页\n");
    EXPECT_EQ(status, 0) << output;
    // A tab that shows only a picture can be reached by the picture's file name, and it is printed
    // by its label instead.
    EXPECT_NE(after(output, "> tab btn_aroundme_black.png").find("tabs: \"首 页\" | \"周 边\" selected"),
              std::string::npos)
        << output;
    EXPECT_NE(after(output, "> tap btn_home_black.png").find("tabs: \"首 页\" selected | \"周 边\""),
              std::string::npos)
        << output;
    EXPECT_NE(after(output, "> tab 周 边").find("tabs: \"首 页\" | \"周 边\" selected"), std::string::npos)
        << output;
    EXPECT_NE(after(output, "> tap 首 页").find("tabs: \"首 页\" selected | \"周 边\""), std::string::npos)
        << output;
    // The file name appears only in the commands themselves, never as a quoted name in the printed
    // screen.
    EXPECT_EQ(output.find("btn_home_black.png\""), std::string::npos) << "the file name is not printed";
}

TEST_F(ConsoleTest, AFailedCommandSaysWhyAndTheScriptGoesOn) {
    const std::string output =
        run("wait 3.5\n"
            "fly away\n"
            "tap 登录\n"
            "answer 确定\n"
            "share success\n"
            "pay cancel\n"
            "tab 2\n");
    // One or more failed commands give status 1, but every command still runs.
    EXPECT_EQ(status, 1);
    // Each failure is printed as a "!" line right under its command's echo, so a reader can tell
    // which command failed.
    EXPECT_NE(output.find("> fly away\n! unknown command \"fly\"; type help for the list\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("> tap 登录\n! tap 登录: nothing on screen shows \"登录\" or is named so"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("> answer 确定\n! tap alert button \"确定\": no alert or action sheet is shown\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("> share success\n! nothing is waiting for a share result\n"), std::string::npos)
        << output;
    EXPECT_NE(output.find("> pay cancel\n! nothing is waiting for a payment result\n"), std::string::npos)
        << output;
    EXPECT_EQ(output.find("--- the screen showed ---"), std::string::npos) << "the screen is printed once";
    // tab 2 goes by index. With no one logged in, choosing it shows the login screen.
    EXPECT_NE(after(output, "> tab 2").find("LoginViewController"), std::string::npos)
        << "the commands after the failures ran";
}

TEST_F(ConsoleTest, TheOutsideWorldAnswersWithAPositionAnAddressAPushTokenAndShareResults) {
    run("wait 1\n");
    EXPECT_EQ(console->delegate()->deviceToken(), OutsideWorld::kPushToken);
    auto service = TTLocationService::sharedService();
    ASSERT_TRUE(service->addressComponent());
    EXPECT_EQ(service->addressComponent()->province, "河南省");
    EXPECT_EQ(service->addressComponent()->city, "郑州市");
    // The tolerance of 0.05 leaves room for converting the fixed position into the map's
    // coordinates.
    EXPECT_NEAR(service->location().latitude, OutsideWorld::kLatitude, 0.05) << "in the map's coordinates";

    // A new fix reaches the next position request.
    run("location 34.80 113.70\n");
    // The location command only supplies the fix. updateLocation asks for it, and the short wait
    // lets the answer arrive before the check.
    service->updateLocation();
    run("wait 0.1\n");
    EXPECT_NEAR(service->location().latitude, 34.80, 0.05);
    EXPECT_NEAR(service->location().longitude, 113.70, 0.05);

    // A share post waits for the console's answer.
    std::optional<int> code;
    platform::ShareKit::shared().postShare(platform::SharePlatform::ChatSession, "一起来", "", "",
                                           [&](int response) { code = response; });
    run("share cancel\n");
    // The console's "share cancel" reaches the post's callback as kShareResponseCancel.
    EXPECT_EQ(code, platform::kShareResponseCancel);
}

TEST_F(ConsoleTest, APushAndALinkOpenTheirScreens) {
    const std::string output =
        run("wait 3.5\n"
            "push {\"Type\":3,\"Id\":\"456\"}\n"
            "wait 1.35\n"
            "back\n"
            "wait 0.35\n"
            "link http://m.quorvi.test/youhui/77.html\n"
            "wait 1.35\n");
    EXPECT_EQ(status, 0) << output;
    // After the push, the first "wait 1.35" answer must show the group purchase detail on top of
    // the tab bar.
    EXPECT_NE(
        after(output, "> wait 1.35").find("stack: TabBarController > GroupPurchaseDetailViewController"),
        std::string::npos)
        << output;
    // Calling after twice skips to the second "wait 1.35", which comes after the link, so the
    // coupon detail shows there.
    EXPECT_NE(after(after(output, "> wait 1.35"), "> wait 1.35")
                  .find("stack: TabBarController > NewCouponDetailViewController"),
              std::string::npos)
        << output;
}

TEST_F(ConsoleTest, TypedLinesRunAsTheyComeUntilTheInputEnds) {
    // The input holds a blank line, an unknown command and a line ending in \r\n. The blank line
    // must print no "> \n", and "tab 2" must still run despite its \r.
    std::istringstream typed("wait 3.5\n\nbogus\ntab 2\r\n");
    LineReader input(typed);
    // The run returns 1 because bogus failed, even though the input was read to its end.
    EXPECT_EQ(console->runInteractive(input, Console::Input::Piped), 1);
    const std::string output = out.str();
    EXPECT_NE(output.find("> bogus\n! unknown command \"bogus\""), std::string::npos) << output;
    EXPECT_NE(after(output, "> tab 2").find("LoginViewController"), std::string::npos) << output;
    // Piped lines are echoed, never prompted for.
    EXPECT_EQ(output.find("> > "), std::string::npos) << output;
    EXPECT_EQ(output.find("> \n"), std::string::npos) << output;
    // No prompt is left at the end of the output once the input ends.
    EXPECT_NE(output.back(), ' ') << output;
}

// What an album picker reported.
struct AlbumListener : platform::AssetsPickerControllerDelegate {
    void didFinishPickingAssets(platform::AssetsPickerController&, const std::vector<platform::PhotoAsset>& assets) override {
        picked = assets;
    }
    // Holds the assets from the latest pick, replaced on each report.
    std::vector<platform::PhotoAsset> picked;
};

TEST_F(ConsoleTest, APhotoFileGoesToTheOpenAlbumPicker) {
    const std::string path = home() + "/dish.png";
    {
        std::ofstream file(path, std::ios::binary);
        const auto png = platform::pngData(*platform::Image::filled({300, 200}, platform::Color::red()));
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    run("wait 3.5\n");
    auto listener = std::make_shared<AlbumListener>();
    auto album = std::make_shared<platform::AssetsPickerController>();
    album->setMaximumNumberOfSelection(1);
    album->setDelegate(listener);

    // A missing file is refused, and so is naming two files when the album takes at most 1.
    // Neither of these reaches the listener.
    const std::string output = run("photo file " + home() + "/missing.png\nphoto file " + path + " " + path + "\n");
    EXPECT_NE(output.find("! cannot read " + home() + "/missing.png"), std::string::npos) << output;
    EXPECT_NE(output.find("! the album takes at most 1 photos"), std::string::npos) << output;
    run("photo file " + path + "\n");
    // A single readable file arrives as one asset whose full-screen image keeps the 300-pixel
    // width.
    ASSERT_EQ(listener->picked.size(), 1u);
    EXPECT_EQ(listener->picked[0].fullScreenImage->pixelWidth(), 300);
}

struct ConsoleCardReceiver : platform::CardPaymentDelegate {
    std::vector<std::string> results;
    void paymentResult(const std::string& result) override { results.push_back(result); }
};

TEST_F(ConsoleTest, ACardSettleThePlatformRefusesIsShownAsRefusedAndThePaymentFails) {
    platform::CardPayment::shared().reset();
    const std::string keyFile = home() + "/" + CardNetworkProof::kKeyFileName;
    // The key is written to a file, and the environment variable points the console at it. Without
    // both, nothing is signed.
    ASSERT_TRUE(CardNetworkProof::writeKey(keyFile, "the card network's key"));
    setenv(CardNetworkProof::kKeyFileVariable, keyFile.c_str(), 1);
    auto receiver = std::make_shared<ConsoleCardReceiver>();
    struct Case {
        int status;
        const char* result;
        bool refused;
    };
    // Each case sets the server's answer for every path. With 409 the console must print "refused"
    // and the payment ends kFail. With 200 it prints no refusal and the payment ends kSuccess.
    for (const Case& c : {Case{409, platform::CardPayment::kFail, true}, Case{200, platform::CardPayment::kSuccess, false}}) {
        SCOPED_TRACE(c.status);
        server.answer("", c.status, "text/html", "<html></html>");
        receiver->results.clear();
        platform::CardPayment::shared().startPay("7001001", "00", {}, receiver);
        const size_t printed = out.str().size();
        run("pay success\n");
        const std::string output = out.str().substr(printed);
        EXPECT_EQ(output.find("refused") != std::string::npos, c.refused) << output;
        // The result is delivered later, so the test pumps the loop until the receiver has it.
        ASSERT_TRUE(pumpUntil([&] { return !receiver->results.empty(); }));
        EXPECT_EQ(receiver->results, std::vector<std::string>{c.result});
    }
    // The stand-in platform takes it only signed (the walks pay against it).
    EXPECT_NE(server.lastRequest("")->path.find("/pay/card"), std::string::npos);

    // Without the card network's key the console has no notice to send: the payment fails.
    unsetenv(CardNetworkProof::kKeyFileVariable);
    // Counting requests here proves the refused payment sends nothing.
    const size_t requests = server.requestCount();
    receiver->results.clear();
    platform::CardPayment::shared().startPay("7001002", "00", {}, receiver);
    EXPECT_NE(run("pay success\n").find("refused"), std::string::npos);
    ASSERT_TRUE(pumpUntil([&] { return !receiver->results.empty(); }));
    EXPECT_EQ(receiver->results, std::vector<std::string>{platform::CardPayment::kFail});
    // The count is unchanged, so without the key no notice reached the server.
    EXPECT_EQ(server.requestCount(), requests);
    platform::CardPayment::shared().reset();
}

TEST_F(ConsoleTest, MapPinsAreListedAndThePinCommandOpensTheirBubble) {
    platform::Json merchant = {{"partnerid", "88"}, {"partnername", "老店"}, {"address", "建设路1号"},
                               {"latitude", 34.75}, {"longitude", 113.63}, {"category", "1"}};
    server.answerJson("GetPartnerList", platform::Json{{"result", "1"}, {"hasmore", false},
                                                       {"info", platform::Json::array({merchant})}});
    // Detail answers with result "0", so the test only needs the details screen to open.
    server.answerJson("GetPartnerDetail", platform::Json{{"result", "0"}});
    const std::string output =
        run("wait 3.5\n"
            "tab 1\n"
            "wait 1\n"
            "tap 地图\n"
            "pin 老店\n"
            "row 老店\n");
    EXPECT_EQ(status, 0) << output;
    const std::string map = after(output, "> tap 地图");
    EXPECT_NE(map.find("pin \"老店\" image \"ic_pin_food.png\"\n"), std::string::npos) << output;
    EXPECT_NE(map.find("pin \"我的位置\""), std::string::npos) << output;
    const std::string bubble = after(output, "> pin 老店");
    EXPECT_NE(bubble.find("pin \"老店\" image \"ic_pin_food.png\" selected"), std::string::npos) << output;
    // The bubble of the selected pin shows the merchant's address as row [0, 1], and row 老店 then
    // opens the partner details.
    EXPECT_NE(bubble.find("row [0, 1] \"建设路1号\""), std::string::npos) << output;
    EXPECT_NE(after(output, "> row 老店").find("PartnerDetailsViewController"), std::string::npos) << output;
}

TEST_F(ConsoleTest, ThePageCommandListsTheLinksOfTheWebPageAndFollowsOne) {
    std::vector<std::string> asked;
    // Every address the web view asks for is recorded, and each one gets a page whose only link is
    // the relative /next.html.
    platform::WebView::setPageProvider([&asked](const std::string& address) {
        asked.push_back(address);
        return platform::WebView::Page{"<html><body><a href=\"/next.html\">下一页</a></body></html>", std::nullopt};
    });
    // The browser's first page comes from jsString, not from the provider, so only the two
    // followed links are recorded.
    auto browser = std::make_shared<BrowserViewController>();
    browser->jsString = "<html><body><a href=\"http://m.quorvi.test/a.html\">第一篇</a> "
                        "<a href=\"http://m.quorvi.test/b.html\">第二篇</a></body></html>";
    run("wait 3.5\n");
    AppDelegate::outerContainer()->pushViewController(browser, false);
    // "page 二" follows the link whose text holds 二, which is 第二篇 → b.html. "page 1" follows that
    // page's only link, resolved against b.html's host. "page 9" matches nothing, so the status is
    // not 0.
    const std::string output = run("wait 0.5\npage\npage 二\nwait 0.5\npage 1\nwait 0.5\npage 9\n");
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("1 第一篇 -> http://m.quorvi.test/a.html\n2 第二篇 -> http://m.quorvi.test/b.html"),
              std::string::npos)
        << output;
    ASSERT_EQ(asked.size(), 2u) << output;
    EXPECT_EQ(asked[0], "http://m.quorvi.test/b.html");
    EXPECT_EQ(asked[1], "http://m.quorvi.test/next.html");
    EXPECT_NE(after(output, "> page 9").find("! no link of the page shows \"9\""), std::string::npos) << output;
}

}  // namespace
