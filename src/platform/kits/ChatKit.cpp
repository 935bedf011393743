/*
 * Simulates a chat platform's kit as a process-wide singleton guarded by one mutex. sendReq
 * records each outgoing message and whether it was accepted. answerSend and deliverRequest queue a
 * Callback under a fresh ticket and return a link. handleOpenURL matches such a link to its
 * callback, removes it, and calls the delegate after releasing the lock.
 */
#include "platform/kits/ChatKit.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

constexpr const char* kTicketKey = "ticket=";

}  // namespace

ChatKit& ChatKit::shared() {
    // Allocated once and never deleted.
    static ChatKit* kit = new ChatKit();
    return *kit;
}

bool ChatKit::registerApp(const std::string& appId) {
    if (appId.empty()) return false;
    std::lock_guard lock(mutex_);
    appId_ = appId;
    return true;
}

std::string ChatKit::registeredAppId() const {
    std::lock_guard lock(mutex_);
    return appId_;
}

bool ChatKit::isAppInstalled() const {
    std::lock_guard lock(mutex_);
    return installed_;
}

void ChatKit::setAppInstalled(bool installed) {
    std::lock_guard lock(mutex_);
    installed_ = installed;
}

bool ChatKit::sendReq(const ChatSendMessageRequest& request) {
    std::lock_guard lock(mutex_);
    bool accepted = !appId_.empty() && installed_;
    // Sent ids and callback tickets share nextId_, so all of them are distinct until reset. For
    // example, send gets id 1, and answerSend(1, 0) makes ticket 2, giving
    // "<appId>://platformId=chat&ticket=2".
    sent_.push_back(Sent{nextId_++, request, accepted, std::nullopt});
    return accepted;
}

std::string ChatKit::linkFor(int ticket) const {
    return appId_ + "://platformId=chat&" + kTicketKey + std::to_string(ticket);
}

std::vector<ChatKit::Sent> ChatKit::sentRequests() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

std::string ChatKit::answerSend(int id, int errorCode) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(sent_.begin(), sent_.end(), [id](const Sent& s) { return s.id == id; });
    // "" for an unknown id, a refused message or one already answered, so each accepted message is
    // answered at most once.
    if (it == sent_.end() || !it->accepted || it->answer) return "";
    it->answer = errorCode;
    Callback callback;
    callback.ticket = nextId_++;
    callback.response = ChatResponse{ChatResponse::Kind::SendMessage, errorCode, ""};
    callbacks_.push_back(callback);
    return linkFor(callback.ticket);
}

std::string ChatKit::deliverRequest(const ChatRequest& request) {
    std::lock_guard lock(mutex_);
    Callback callback;
    callback.ticket = nextId_++;
    callback.request = request;
    callbacks_.push_back(callback);
    return linkFor(callback.ticket);
}

bool ChatKit::handleOpenURL(const std::string& url, const std::weak_ptr<ChatKitDelegate>& delegate) {
    Callback callback;
    {
        std::lock_guard lock(mutex_);
        // rfind at position 0 is a prefix test: the link must begin with the registered id
        // followed by "://".
        if (appId_.empty() || url.rfind(appId_ + "://", 0) != 0) return false;
        size_t at = url.find(kTicketKey);
        if (at == std::string::npos) return false;
        // atoi reads the digits after the key and stops at the first non-digit. No digits gives 0,
        // which matches no ticket because tickets start at 1.
        int ticket = std::atoi(url.c_str() + at + std::char_traits<char>::length(kTicketKey));
        auto it = std::find_if(callbacks_.begin(), callbacks_.end(),
                               [ticket](const Callback& c) { return c.ticket == ticket; });
        if (it == callbacks_.end()) return false;
        callback = *it;
        callbacks_.erase(it);  // a link is acted on once
    }
    // Once matched, the link is consumed and true returned even if the delegate has gone. The
    // calls happen outside the lock, so the delegate may call back into the kit.
    if (auto listener = delegate.lock()) {
        if (callback.request) listener->onReq(*callback.request);
        if (callback.response) listener->onResp(*callback.response);
    }
    return true;
}

void ChatKit::reset() {
    std::lock_guard lock(mutex_);
    appId_.clear();
    installed_ = true;
    sent_.clear();
    callbacks_.clear();
    nextId_ = 1;
}

}  // namespace platform
