#include "shell/ChatPlatform.h"

#include "shell/AppDelegate.h"

namespace quorvi {

void ChatPlatform::sendTextContent(AppDelegate&, const std::string&) {}

void ChatPlatform::sendContent(AppDelegate&, const platform::Json&) {}

void ChatPlatform::sendAppContent(AppDelegate&, const platform::Json&) {}

void ChatPlatform::onReq(AppDelegate&, const platform::ChatRequest&) {}

void ChatPlatform::onResp(AppDelegate&, const platform::ChatResponse&) {}

}  // namespace quorvi
