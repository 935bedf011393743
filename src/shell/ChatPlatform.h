#pragma once

#include <string>

#include "platform/foundation/Json.h"
#include "platform/kits/ChatKit.h"

namespace quorvi {

class AppDelegate;

// Messages to the chat platform, to a chat friend or to the moments timeline
// as the delegate's scene says, and the alerts for what the chat application
// asks or answers through a link.
class ChatPlatform {
  public:
    static constexpr int kGetMessageAlertTag = 1000;
    // The thumbnail of a shared web page, in points.
    static constexpr double kThumbWidth = 220;
    static constexpr double kThumbHeight = 160;

    static void sendTextContent(AppDelegate& delegate, const std::string& text);
    // {"imageUrl", "title", "contentUrl", "description"}: a web page whose
    // thumbnail is the cached picture of "imageUrl".
    static void sendContent(AppDelegate& delegate, const platform::Json& content);
    // {"title", "description", "image"}: the mobile web site with a picture of
    // the app's resources to a chat friend, the description alone to the timeline.
    static void sendAppContent(AppDelegate& delegate, const platform::Json& content);
    static void onReq(AppDelegate& delegate, const platform::ChatRequest& request);
    static void onResp(AppDelegate& delegate, const platform::ChatResponse& response);
};

}  // namespace quorvi
