/*
 * Builds the JSON bodies of the letter service's list, delete and send requests, each carrying the
 * logged-in customer's id text. The send body also carries the customer's nickname and a one-entry
 * "touser" array naming the recipient.
 */
#include "more/LetterService.h"

#include "model/LoginInfo.h"
#include "platform/foundation/Json.h"
#include "service/LoginSession.h"

using namespace platform;

namespace quorvi {

namespace {

// Empty when nobody is logged in or the login has no nickname.
std::string letterNickname() {
    auto login = LoginSession::loginInfo();
    return login ? login->nickName.value_or("") : "";
}

}  // namespace

Json LetterService::listParameters(const std::string& msgtype, int page) {
    return Json{{"customerid", LoginSession::customerIdText()},
                {"msgtype", msgtype},
                {"gettype", msgtype == kLetters ? "1" : "0"},
                {"pageindex", std::to_string(page)},
                {"pagesize", "10"}};
}

Json LetterService::deleteParameters(int messageId) {
    return Json{{"customerid", LoginSession::customerIdText()}, {"messageid", std::to_string(messageId)}, {"optype", "2"}};
}

// Always exactly one recipient.
Json LetterService::sendParameters(const std::string& msgtype, const std::string& content, const std::string& touserId,
                                   const std::string& tonickname) {
    return Json{{"customerid", LoginSession::customerIdText()},
                {"customernickname", letterNickname()},
                {"msgtype", msgtype},
                {"title", msgtype == kLetters ? " " : ""},
                {"content", content},
                {"touser", Json::array({Json{{"touserId", touserId}, {"tonickname", tonickname}}})}};
}

}  // namespace quorvi
