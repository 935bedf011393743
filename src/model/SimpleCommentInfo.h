#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// One short review inside a merchant detail.
class SimpleCommentInfo {
  public:
    // Nothing when `dic` is no object.
    static std::shared_ptr<SimpleCommentInfo> initWithDic(const platform::Json& dic);

    // The order that puts the later `addtime` first: negative when this review
    // sorts before `other`, 0 when they tie, positive after it.
    int compareWithTime(const SimpleCommentInfo& other) const;

    int customerId = 0;
    std::optional<std::string> nickName;
    std::optional<std::string> content;
    std::optional<std::string> addtime;
    std::optional<std::string> photoUrl;
    platform::Json photos;  // the photo entries as sent
};

}  // namespace quorvi
