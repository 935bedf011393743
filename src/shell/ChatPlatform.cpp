/*
 * Builds chat-kit send requests from share content and turns the kit's incoming requests and
 * responses into alerts. Every send reads its fields through text(), so a missing key becomes an
 * empty string, and takes its scene from the delegate. The kit's verdict on a send arrives later
 * through onResp. onReq and onResp only show one-button alerts, with the delegate as listener.
 */
#include "shell/ChatPlatform.h"

#include <string>

#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/kits/WebImageCache.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Image.h"
#include "service/Deployment.h"
#include "shell/AppDelegate.h"
#include "shell/UIImageExt.h"

namespace quorvi {

namespace {

// readText gives none for an absent key; the empty string is used instead so that every request
// field is set.
std::string text(const platform::Json& content, const char* key) {
    return readText(content, key).value_or("");
}

void showAlert(AppDelegate& delegate, const std::string& title, const std::string& message,
               const std::string& button, int tag = 0) {
    // The delegate handles no buttons: the one button only closes the alert.
    std::weak_ptr<platform::AlertViewDelegate> listener = delegate.weak_from_this();
    auto alert = std::make_shared<platform::AlertView>(title, message, listener, button);
    alert->setTag(tag);
    alert->show();
}

}  // namespace

void ChatPlatform::sendTextContent(AppDelegate& delegate, const std::string& content) {
    platform::ChatSendMessageRequest request;
    request.textOnly = true;
    request.text = content;
    request.scene = delegate.scene();
    // Whether the kit took it shows later, in onResp.
    platform::ChatKit::shared().sendReq(request);
}

void ChatPlatform::sendContent(AppDelegate& delegate, const platform::Json& content) {
    std::string imageUrl = text(content, "imageUrl");
    std::string title = text(content, "title");
    std::string contentUrl = text(content, "contentUrl");
    std::string description = text(content, "description");
    QLOG("weixin share:\n imageurl:%s \n shareName%s \ncontenturl:%s \n address:%s", imageUrl.c_str(),
         title.c_str(), contentUrl.c_str(), description.c_str());

    platform::ChatSendMessageRequest request;
    request.textOnly = false;
    request.message.title = title;
    request.message.description = description;
    request.message.webpageUrl = contentUrl;
    // The thumbnail exists only when the picture of imageUrl is already in the web image cache.
    // Nothing is fetched here, so an uncached picture sends the page without thumbData.
    if (auto picture = platform::WebImageCache::shared().imageFromCacheForKey(imageUrl)) {
        // The picture is scaled and cropped to 220 by 160, then JPEG-encoded at quality 0.5.
        auto thumb = imageByScalingAndCroppingForSize(picture, {kThumbWidth, kThumbHeight});
        request.message.thumbData = platform::jpegData(*thumb, 0.5);
    }
    request.scene = delegate.scene();
    platform::ChatKit::shared().sendReq(request);
}

void ChatPlatform::sendAppContent(AppDelegate& delegate, const platform::Json& content) {
    // Only the session and timeline scenes send anything; any other scene leaves this call without
    // effect.
    if (delegate.scene() == platform::kChatSceneSession) {
        platform::ChatSendMessageRequest request;
        request.textOnly = false;
        request.message.title = text(content, "title");
        request.message.description = text(content, "description");
        std::string imageName = text(content, "image");
        if (!imageName.empty()) {
            // Only a picture that loads and reports isKnown becomes the thumbnail; otherwise the
            // message goes without one.
            if (auto picture = platform::Image::named(imageName); picture && picture->isKnown()) {
                request.message.thumbData = platform::jpegData(*picture, 0.5);
            }
        }
        request.message.appUrl = std::string(deployment::kMobileSiteUrl);
        request.scene = delegate.scene();
        platform::ChatKit::shared().sendReq(request);
    } else if (delegate.scene() == platform::kChatSceneTimeline) {
        // The timeline gets the description as plain text, without title, picture or link.
        sendTextContent(delegate, text(content, "description"));
    }
}

void ChatPlatform::onReq(AppDelegate& delegate, const platform::ChatRequest& request) {
    using Kind = platform::ChatRequest::Kind;
    switch (request.kind) {
        case Kind::GetMessage: {
            // This alert carries kGetMessageAlertTag; every other alert here keeps tag 0.
            const std::string title = "微信请求App提供内容";
            showAlert(delegate, title, title + "，App需要用获取消息的应答把内容回传给微信", "OK",
                      kGetMessageAlertTag);
            break;
        }
        case Kind::ShowMessage: {
            const auto& message = request.message;
            // The thumbnail is reported only by its byte count; for example, a 3072-byte picture
            // reads "3072 bytes".
            std::string body = "标题：" + message.title + " \n内容：" + message.description +
                               " \n附带信息：" + message.extInfo +
                               " \n缩略图:" + std::to_string(message.thumbData.size()) + " bytes\n\n";
            showAlert(delegate, "微信请求App显示内容", body, "OK");
            break;
        }
        case Kind::LaunchFromChat:
            showAlert(delegate, "从微信启动", "这是从微信启动的消息", "OK");
            break;
    }
}

void ChatPlatform::onResp(AppDelegate& delegate, const platform::ChatResponse& response) {
    // A cancelled or failed send tells the user nothing.
    if (response.kind == platform::ChatResponse::Kind::SendMessage &&
        response.errorCode == platform::kChatResultSuccess) {
        showAlert(delegate, "发送消息结果", "发送成功!", "确定");
    }
}

}  // namespace quorvi
