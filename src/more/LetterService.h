#pragma once

#include <string>

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

// The letter service's three requests: a page of one kind of the customer's messages, deleting
// one message, sending one. The customer is the logged-in one ("0" and no nickname without).
class LetterService {
  public:
    static constexpr const char* kListAction = "CoGetMessageList";
    static constexpr const char* kManageAction = "CoManageMessage";
    static constexpr const char* kSendAction = "CoSendMessage";
    static constexpr const char* kLetters = "0";
    static constexpr const char* kFeedback = "1";
    static constexpr const char* kTipOffs = "8";
    // The reviewers' account, recipient of feedback and tip-offs.
    static constexpr const char* kReviewersId = "103";
    static constexpr const char* kReviewersName = "审核人员";

    // Letters are asked with "gettype" "1", tip-offs with "0"; ten to a page.
    static platform::Json listParameters(const std::string& msgtype, int page);
    static platform::Json deleteParameters(int messageId);
    // Replies carry a title of one blank, feedback and tip-offs an empty one.
    static platform::Json sendParameters(const std::string& msgtype, const std::string& content,
                                         const std::string& touserId, const std::string& tonickname);
};

}  // namespace quorvi
