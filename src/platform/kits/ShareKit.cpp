/*
 * Keeps the share kit's settings and records every post and share sheet under one mutex. Each
 * post's completion is held until that post is answered. Posts get increasing ids from nextId_,
 * and their completions wait in open_ in posting order. Answering moves the completion out,
 * records the code on the post and runs the completion on the main run loop. reset empties all
 * records and restarts ids at 1.
 */
#include "platform/kits/ShareKit.h"

#include <algorithm>

#include "platform/foundation/RunLoop.h"

namespace platform {

ShareKit& ShareKit::shared() {
    static ShareKit* kit = new ShareKit();
    return *kit;
}

void ShareKit::setAppKey(const std::string& appKey) {
    std::lock_guard lock(mutex_);
    appKey_ = appKey;
}

std::string ShareKit::appKey() const {
    std::lock_guard lock(mutex_);
    return appKey_;
}

void ShareKit::setLogEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    logEnabled_ = enabled;
}

bool ShareKit::logEnabled() const {
    std::lock_guard lock(mutex_);
    return logEnabled_;
}

void ShareKit::setPlatformKeys(SharePlatform platform, PlatformKeys keys) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(keys_.begin(), keys_.end(),
                           [platform](const auto& entry) { return entry.first == platform; });
    // One entry per platform: a second call replaces the keys instead of adding another.
    if (it != keys_.end()) {
        it->second = std::move(keys);
    } else {
        keys_.emplace_back(platform, std::move(keys));
    }
}

std::optional<ShareKit::PlatformKeys> ShareKit::platformKeys(SharePlatform platform) const {
    std::lock_guard lock(mutex_);
    for (const auto& [which, keys] : keys_) {
        if (which == platform) return keys;
    }
    return std::nullopt;
}

void ShareKit::setSupportWebView(bool support) {
    std::lock_guard lock(mutex_);
    supportWebView_ = support;
}

bool ShareKit::supportsWebView() const {
    std::lock_guard lock(mutex_);
    return supportWebView_;
}

void ShareKit::applicationDidBecomeActive() {
    std::lock_guard lock(mutex_);
    ++becomeActive_;
}

int ShareKit::becomeActiveCount() const {
    std::lock_guard lock(mutex_);
    return becomeActive_;
}

int ShareKit::postShare(SharePlatform platform, const std::string& text, const std::string& imageName,
                        const std::string& url, Completion completion) {
    std::lock_guard lock(mutex_);
    int id = nextId_++;
    posts_.push_back(Post{id, platform, text, imageName, url, std::nullopt});
    // open_ keeps posting order, which answerNextPost relies on to find the oldest open post.
    open_.emplace_back(id, std::move(completion));
    return id;
}

void ShareKit::showShareSheet(Sheet sheet) {
    std::lock_guard lock(mutex_);
    sheets_.push_back(std::move(sheet));
}

std::optional<int> ShareKit::chooseOnLastSheet(SharePlatform platform) {
    Sheet sheet;
    {
        std::lock_guard lock(mutex_);
        if (sheets_.empty()) return std::nullopt;
        // The sheet is copied and the lock released before postShare, which takes the same
        // non-recursive mutex again.
        sheet = sheets_.back();
    }
    const auto& offered = sheet.platforms;
    if (std::find(offered.begin(), offered.end(), platform) == offered.end()) return std::nullopt;
    // The post has no link and a completion that does nothing; its returned id lets a test answer
    // it like any other post.
    return postShare(platform, sheet.text, sheet.imageName, "", [](int) {});
}

std::vector<ShareKit::Post> ShareKit::posts() const {
    std::lock_guard lock(mutex_);
    return posts_;
}

std::vector<ShareKit::Sheet> ShareKit::sheets() const {
    std::lock_guard lock(mutex_);
    return sheets_;
}

bool ShareKit::answerPost(int id, int responseCode) {
    Completion completion;
    {
        std::lock_guard lock(mutex_);
        auto it =
            std::find_if(open_.begin(), open_.end(), [id](const auto& entry) { return entry.first == id; });
        if (it == open_.end()) return false;
        // Removing the entry from open_ makes a second answer for the same id return false.
        completion = std::move(it->second);
        open_.erase(it);
        for (Post& post : posts_) {
            if (post.id == id) post.responseCode = responseCode;
        }
    }
    // Run outside the lock and later on the main loop, so a completion may call back into the kit.
    if (completion) RunLoop::main().post([completion, responseCode] { completion(responseCode); });
    return true;
}

bool ShareKit::answerNextPost(int responseCode) {
    int id = 0;
    {
        std::lock_guard lock(mutex_);
        if (open_.empty()) return false;
        id = open_.front().first;
    }
    // The lock is released first. If another thread answers that post in the meantime, answerPost
    // finds nothing and returns false.
    return answerPost(id, responseCode);
}

void ShareKit::reset() {
    std::lock_guard lock(mutex_);
    appKey_.clear();
    logEnabled_ = false;
    keys_.clear();
    supportWebView_ = false;
    becomeActive_ = 0;
    posts_.clear();
    // Completions still open are dropped without being called. Ids start again at 1, so an old id
    // can name a new post.
    open_.clear();
    sheets_.clear();
    nextId_ = 1;
}

}  // namespace platform
