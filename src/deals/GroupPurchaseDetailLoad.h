#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

class BaseViewController;
class CommentInfo;
class GroupPurchaseDetailInfo;

// The two loads of the deal page: the deal near the user and its first comments. Both hold the
// screen weakly: a closed page goes at once and its late answers find nothing.
class GroupPurchaseDetailLoad {
  public:
    struct Deal {
        std::shared_ptr<GroupPurchaseDetailInfo> info;
        // "otherproductlist" as it came; none when the answer has no such key.
        std::optional<platform::Json> otherProducts;
        std::string productshow;
    };

    // "GetProductDetail" under the overlay "加载中...": `answered` gets the deal, or none after a
    // refusal (toast "加载失败"); a network failure shows "网络不给力！" and goes to `failed`.
    static void loadDeal(BaseViewController& screen, int productId,
                         std::function<void(std::optional<Deal>)> answered, std::function<void()> failed);
    // "GetCommentList", the first four of the deal: `loaded` gets them (none read: an empty
    // list); a refusal shows "加载失败". Either answer takes the overlay away.
    static void loadComments(BaseViewController& screen, int productId,
                             std::function<void(std::vector<std::shared_ptr<CommentInfo>>)> loaded);
};

}  // namespace quorvi
