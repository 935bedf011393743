#pragma once

#include <string>

#include "platform/foundation/Json.h"
#include "platform/kits/ChatKit.h"

namespace quorvi {

class AppDelegate;

// Messages to the chat platform and what its application asks or answers.
class ChatPlatform {
  public:
    static void sendTextContent(AppDelegate& delegate, const std::string& text);
    static void sendContent(AppDelegate& delegate, const platform::Json& content);
    static void sendAppContent(AppDelegate& delegate, const platform::Json& content);
    static void onReq(AppDelegate& delegate, const platform::ChatRequest& request);
    static void onResp(AppDelegate& delegate, const platform::ChatResponse& response);
};

}  // namespace quorvi
