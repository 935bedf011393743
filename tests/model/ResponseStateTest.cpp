/*
 * Fixes how ResponseState reads the common answer header: "result" becomes a 0 or 1 responseCode,
 * "notice" becomes responseMessage, and the code is written to the log. responseStateWithDic
 * returns an object even for answers that are null, arrays or bare strings.
 */
#include <gtest/gtest.h>

#include "model/ResponseState.h"
#include "platform/foundation/Log.h"

using namespace quorvi;
using platform::Json;

TEST(ResponseStateTest, ResultReadsAsBoolean) {
    struct Case {
        const char* answer;
        int code;
    };
    // A nonzero number (including 0.5 and -1), the texts "1" and "true", and true give 1; zero,
    // "0", "false", an empty text, null, a missing key, arrays and objects give 0.
    const Case cases[] = {
        {R"({"result":1})", 1},
        {R"({"result":"1"})", 1},
        {R"({"result":"true"})", 1},
        {R"({"result":true})", 1},
        {R"({"result":2})", 1},
        {R"({"result":-1})", 1},
        {R"({"result":0.5})", 1},
        {R"({"result":0})", 0},
        {R"({"result":"0"})", 0},
        {R"({"result":"false"})", 0},
        {R"({"result":""})", 0},
        {R"({"result":null})", 0},
        {R"({})", 0},
        {R"({"result":[1]})", 0},
        {R"({"result":{"a":1}})", 0},
        {R"(null)", 0},
        {R"([1])", 0},
        {R"("result")", 0},
    };
    for (const Case& c : cases) {
        const auto state = ResponseState::responseStateWithDic(Json::parse(c.answer));
        ASSERT_NE(state, nullptr) << c.answer;
        EXPECT_EQ(state->responseCode, c.code) << c.answer;
        // success() is true exactly when responseCode is 1.
        EXPECT_EQ(state->success(), c.code == 1) << c.answer;
    }
}

TEST(ResponseStateTest, NoticeIsKeptAsSent) {
    struct Case {
        const char* answer;
        std::optional<std::string> message;
    };
    // An empty notice stays an empty text, null and a missing key both give nullopt, and a number
    // becomes its text.
    const Case cases[] = {
        {R"({"result":0,"notice":"密码错误"})", "密码错误"},
        {R"({"result":0,"notice":""})", ""},
        {R"({"result":0,"notice":null})", std::nullopt},
        {R"({"result":0})", std::nullopt},
        {R"({"result":0,"notice":404})", "404"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResponseState::responseStateWithDic(Json::parse(c.answer))->responseMessage, c.message)
            << c.answer;
    }
}

TEST(ResponseStateTest, WritesTheCodeToTheConsole) {
    platform::Log::Capture capture;
    ResponseState::responseStateWithDic(Json::parse(R"({"result":"true"})"));
    // The log line names the function and a bracketed location starting with "L", then the code
    // after a run of equals signs.
    EXPECT_TRUE(capture.contains("responseStateWithDic [L"));
    EXPECT_TRUE(capture.contains("] responsecode =====1"));
}
