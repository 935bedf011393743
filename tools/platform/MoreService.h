#pragma once

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// The stand-in's actions of the More tab: the platform's applications, and the letter service's
// messages (letters and replies, feedback, tip-offs), stored so that a sent message is found
// again in its owner's list of that kind.
class MoreService {
  public:
    static constexpr const char* kUnknownCustomerNotice = "用户不存在";
    static constexpr const char* kUnknownMessageNotice = "消息不存在";

    static void addActions(ActionTable& table);

    static platform::Json getApp(const ServiceCall& call);
    static platform::Json getMessageList(const ServiceCall& call);
    static platform::Json manageMessage(const ServiceCall& call);
    static platform::Json sendMessage(const ServiceCall& call);
};

}  // namespace quorvi
