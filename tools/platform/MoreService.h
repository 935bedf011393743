#pragma once

#include <cstddef>

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// The stand-in's actions of the More tab: the platform's applications, and the letter service's
// messages (letters and replies, feedback, tip-offs), stored so that a sent message is found
// again in its owner's list of that kind, and no longer than a list page can carry.
class MoreService {
  public:
    static constexpr const char* kUnknownCustomerNotice = "用户不存在";
    static constexpr const char* kUnknownMessageNotice = "消息不存在";
    static constexpr const char* kTooLongNotice = "消息内容过长";
    // A message's title and content, in UTF-16 units: far above what the forms let a customer
    // type, low enough that a page of ten stays small for every client.
    static constexpr std::size_t kMaxTextLength = 2000;
    // The sender's and the recipient's names and the recipient's id.
    static constexpr std::size_t kMaxNameLength = 64;

    static void addActions(ActionTable& table);

    static platform::Json getApp(const ServiceCall& call);
    static platform::Json getMessageList(const ServiceCall& call);
    static platform::Json manageMessage(const ServiceCall& call);
    static platform::Json sendMessage(const ServiceCall& call);
};

}  // namespace quorvi
