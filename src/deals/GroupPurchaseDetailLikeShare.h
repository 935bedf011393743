#pragma once

#include <functional>
#include <memory>
#include <string>

namespace quorvi {

class BaseViewController;

// The deal page's 喜欢 and 分享 buttons.
class GroupPurchaseDetailLikeShare {
  public:
    static constexpr const char* kLikedToast = "你已喜欢该团购券";

    // Adds the deal to the favourites; on acceptance the toast "你已喜欢该团购券" and `liked`.
    static void like(BaseViewController& screen, int productId, std::function<void()> liked);
    // Whether the customer likes the deal; the answer reaches `done` only while the screen lives.
    static void loadLiked(BaseViewController& screen, int productId, std::function<void(bool liked)> done);
    // The share sheet with the text for four platforms.
    static void share(const std::string& text, std::weak_ptr<void> delegate);
};

}  // namespace quorvi
