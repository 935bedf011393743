#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where a post goes.
enum class SharePlatform { MicroBlog, SecondMicroBlog, ChatSession, ChatTimeline, Messenger };

// Completion codes of a post.
constexpr int kShareResponseSuccess = 200;
constexpr int kShareResponseCancel = 5052;
constexpr int kShareResponseFailure = 510;

// The social-share kit, one for the process: it keeps the app's keys,
// records posts and share sheets, and lets a test or the console answer each
// post with a response code.
class ShareKit {
  public:
    using Completion = std::function<void(int responseCode)>;

    // User-defaults keys under which the micro-blog sign-in keeps the two authorisations.
    static constexpr const char* kMicroBlogAuthorizationKey = "ShareKitMicroBlogAuthData";
    static constexpr const char* kSecondMicroBlogAuthorizationKey = "ShareKitSecondMicroBlogAuthData";

    struct PlatformKeys {
        std::string appId;
        std::string appSecret;  // the key for platforms that have no secret
        std::string url;        // the link shown with shared items
    };

    struct Post {
        int id = 0;
        SharePlatform platform = SharePlatform::MicroBlog;
        std::string text;
        std::string imageName;            // a picture of the app's resources, "" for none
        std::string url;                  // "" for none
        std::optional<int> responseCode;  // set once answered
    };

    struct Sheet {
        std::string appKey;
        std::string text;
        std::string imageName;
        std::vector<SharePlatform> platforms;
        std::weak_ptr<void> delegate;
    };

    static ShareKit& shared();

    void setAppKey(const std::string& appKey);
    std::string appKey() const;
    void setLogEnabled(bool enabled);
    bool logEnabled() const;
    void setPlatformKeys(SharePlatform platform, PlatformKeys keys);
    std::optional<PlatformKeys> platformKeys(SharePlatform platform) const;
    // Lets the messenger platform fall back to a web page when its app is missing.
    void setSupportWebView(bool support);
    bool supportsWebView() const;
    void applicationDidBecomeActive();
    int becomeActiveCount() const;

    // A post of one text (and optionally a picture and a link) to one
    // platform. The completion runs on the main loop once the post is answered.
    // Returns the post's id.
    int postShare(SharePlatform platform, const std::string& text, const std::string& imageName,
                  const std::string& url, Completion completion);
    // The kit's own icon sheet over the presenting screen.
    void showShareSheet(Sheet sheet);
    // The user picks a platform on the last sheet shown: the sheet's text and picture go out as
    // a post to it, answered like any other. The post's id; none when no sheet offers it.
    std::optional<int> chooseOnLastSheet(SharePlatform platform);

    std::vector<Post> posts() const;
    std::vector<Sheet> sheets() const;
    // Answers a post that is still open; false when there is none with that id.
    bool answerPost(int id, int responseCode);
    // Answers the oldest open post.
    bool answerNextPost(int responseCode);

    void reset();

  private:
    ShareKit() = default;

    mutable std::mutex mutex_;
    std::string appKey_;
    bool logEnabled_ = false;
    std::vector<std::pair<SharePlatform, PlatformKeys>> keys_;
    bool supportWebView_ = false;
    int becomeActive_ = 0;
    std::vector<Post> posts_;
    std::vector<std::pair<int, Completion>> open_;
    std::vector<Sheet> sheets_;
    int nextId_ = 1;
};

}  // namespace platform
