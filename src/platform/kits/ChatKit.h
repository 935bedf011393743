#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Targets of a message.
constexpr int kChatSceneSession = 0;   // a chat friend
constexpr int kChatSceneTimeline = 1;  // the moments timeline

// Result codes of a response.
constexpr int kChatResultSuccess = 0;
constexpr int kChatResultFailed = -1;
constexpr int kChatResultCancelled = -2;

// What a media message carries: a web page (url) or application content
// (appUrl and extInfo); the kind is whichever is set.
struct ChatMediaMessage {
    std::string title;
    std::string description;
    std::vector<uint8_t> thumbData;  // JPEG
    std::string webpageUrl;
    std::string appUrl;
    std::string extInfo;
};

struct ChatSendMessageRequest {
    bool textOnly = true;
    std::string text;          // when textOnly
    ChatMediaMessage message;  // otherwise
    int scene = kChatSceneSession;
};

// Something the chat application asks of this app.
struct ChatRequest {
    enum class Kind { GetMessage, ShowMessage, LaunchFromChat };
    Kind kind = Kind::LaunchFromChat;
    ChatMediaMessage message;  // for ShowMessage
};

// The chat application's answer to a request this app sent.
struct ChatResponse {
    enum class Kind { SendMessage, Other };
    Kind kind = Kind::SendMessage;
    int errorCode = kChatResultSuccess;
    std::string errorText;
};

class ChatKitDelegate {
  public:
    virtual ~ChatKitDelegate() = default;
    virtual void onReq(const ChatRequest& request) = 0;
    virtual void onResp(const ChatResponse& response) = 0;
};

// The chat platform's open kit, one for the process. Messages are recorded;
// a test or the console answers them. As on the phone, answers and requests
// come back as a link into the app, which the app hands to handleOpenURL; the
// kit then calls its delegate there and then.
class ChatKit {
  public:
    struct Sent {
        int id = 0;
        ChatSendMessageRequest request;
        bool accepted = false;
        std::optional<int> answer;
    };

    static ChatKit& shared();

    bool registerApp(const std::string& appId);  // false for an empty id
    std::string registeredAppId() const;
    bool isAppInstalled() const;
    void setAppInstalled(bool installed);

    // False, and nothing goes out, when the app is not registered or the chat
    // application is not installed; recorded either way.
    bool sendReq(const ChatSendMessageRequest& request);

    // True when the link is one of the kit's callbacks for this app; the
    // delegate then hears it before this returns.
    bool handleOpenURL(const std::string& url, const std::weak_ptr<ChatKitDelegate>& delegate);

    std::vector<Sent> sentRequests() const;
    // The chat application's answer to a sent message: returns the link it
    // opens back into the app ("" when there is no such accepted message).
    std::string answerSend(int id, int errorCode);
    // A request from the chat application: returns the link that carries it.
    std::string deliverRequest(const ChatRequest& request);

    // Installed, unregistered, nothing recorded.
    void reset();

  private:
    struct Callback {
        int ticket = 0;
        std::optional<ChatRequest> request;
        std::optional<ChatResponse> response;
    };

    ChatKit() = default;
    std::string linkFor(int ticket) const;  // with the lock held

    mutable std::mutex mutex_;
    std::string appId_;
    bool installed_ = true;
    std::vector<Sent> sent_;
    std::vector<Callback> callbacks_;
    int nextId_ = 1;
};

}  // namespace platform
