/*
 * Checks the logging helpers through Log::Capture, which collects emitted lines only while it is
 * alive. The cases cover the function-and-line prefix that QLOG adds, whole lines written from
 * several threads, the 4 KB limit on a quoted line, and the masking of password values in each
 * form a line may quote them. Plain Log::line calls pass through with no prefix.
 */
#include <thread>
#include <vector>

#include "platform/foundation/Log.h"
#include "support/QuorviTest.h"

using namespace platform;

class LogTest : public QuorviTest {};

namespace {
int loggingLine = 0;
void loadCategories() {
    // QLOG sits on the line after this one, so __LINE__ + 1 is the number the prefix must show.
    loggingLine = __LINE__ + 1;
    // Expected output is "loadCategories [L<n>] Response JSON is {} (7)": QLOG prefixes the
    // calling function's name and its line, then applies printf-style formatting.
    QLOG("Response JSON is %s (%d)", "{}", 7);
}
}  // namespace

TEST_F(LogTest, FormatsWithFunctionAndLineAndCapturesOnlyWhileAlive) {
    // Written before any Capture exists, so it must not appear in the captured lines.
    Log::line("before");
    std::vector<std::string> lines;
    {
        Log::Capture capture;
        loadCategories();
        QLOG("plain");
        Log::line("as is");
        // Lines are copied inside the block because the capture stops collecting once it is
        // destroyed at the closing brace.
        lines = capture.lines();
    }
    Log::line("after");
    // Exactly three: "before" and "after" fall outside the capture's lifetime.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "loadCategories [L" + std::to_string(loggingLine) + "] Response JSON is {} (7)");
    // A QLOG written directly in a test body reports the gtest-generated function TestBody;
    // rfind(..., 0) == 0 tests for a prefix.
    EXPECT_EQ(lines[1].rfind("TestBody [L", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "as is");
}

// Four threads each write 50 lines, so 200 lines must arrive, none split or merged.
TEST_F(LogTest, CapturesWholeLinesFromManyThreads) {
    Log::Capture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                Log::line("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(capture.lines().size(), 200u);
    EXPECT_TRUE(capture.contains("thread 3 line 49"));
}

TEST_F(LogTest, ALineQuotesAtMostFourKilobytesOfAnAnswer) {
    Log::Capture capture;
    // The answer is about 50 KB, far past the per-line limit, so the quoted line must be cut and
    // marked.
    const std::string answer = "{\"notice\":\"" + std::string(50000, 'x') + "\"}";
    QLOG("Response JSON is %s", answer.c_str());
    // A cut inside a three-byte character backs up to its start.
    Log::line(std::string(4095, 'a') + "你好");
    Log::line("short");
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 3u);
    // The 4096-byte cut plus the prefix and the "… (N more bytes)" marker stays under 4200.
    EXPECT_LT(lines[0].size(), 4200u);
    EXPECT_NE(lines[0].find("Response JSON is {\"notice\":\"xxx"), std::string::npos);
    EXPECT_NE(lines[0].find("more bytes)"), std::string::npos) << lines[0].substr(4000);
    // Worked example: "你好" is two 3-byte UTF-8 characters. A cut at 4096 bytes lands inside the
    // first character, so it backs up to 4095, leaving 6 bytes unshown.
    EXPECT_EQ(lines[1], std::string(4095, 'a') + "… (6 more bytes)");
    EXPECT_EQ(lines[2], "short");
}

TEST_F(LogTest, APasswordFieldKeepsItsKeyAndLosesItsValueInEveryFormALineQuotes) {
    struct Case {
        std::string line;
        std::string shown;
    };
    // Each case pairs a raw line with its masked form. Keys are matched case-insensitively and
    // inside compounds such as oldpassword or paypassword. A key with no value after it, as in
    // retrievePassword or prose, is left alone. An unclosed value is closed with ***. reqhash is
    // masked only when the line also holds a password.
    const Case cases[] = {
        {R"(params:{action = LoginClient; req = {"msisdn":"13838371234","password":"Yb3+/q==","imei":"ab12"}})",
         R"(params:{action = LoginClient; req = {"msisdn":"13838371234","password":"***","imei":"ab12"}})"},
        {R"({"oldpassword":"a\"b","newpassword" : "c","passWord":12345,"x":1})",
         R"({"oldpassword":"***","newpassword" : "***","passWord":***,"x":1})"},
        {R"({"req":"{\"password\":\"Yb3=\",\"imei\":\"ab12\"}"})", R"({"req":"{\"password\":\"***\",\"imei\":\"ab12\"}"})"},
        {"password = Yb3=; imei = ab12", "password = ***; imei = ab12"},
        {"tradeno=7&paypassword=123456&phone=1", "tradeno=7&paypassword=***&phone=1"},
        {"retrievePassword result=1", "retrievePassword result=1"},
        {"the password was wrong", "the password was wrong"},
        {R"({"password":"unclosed)", R"({"password":"***")"},
        // A hash beside a password would check guesses of it; without one it stays.
        {R"(params:{action = LoginClient; req = {"password":"Yb3="}; apiversion = 1.0; reqhash = 9f86d081})",
         R"(params:{action = LoginClient; req = {"password":"***"}; apiversion = 1.0; reqhash = ***})"},
        {"paypassword=123456&reqhash=9f86d081", "paypassword=***&reqhash=***"},
        {R"(params:{action = GetPartnerList; req = {"cityCode":"410100"}; reqhash = 9f86d081})",
         R"(params:{action = GetPartnerList; req = {"cityCode":"410100"}; reqhash = 9f86d081})"},
    };
    Log::Capture capture;
    for (const auto& c : cases) Log::line(c.line);
    const auto lines = capture.lines();
    // Every input line yields one output line, so the index pairs outputs with their cases.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].shown) << cases[i].line;
}
