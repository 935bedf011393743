#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// One comment on a stylist.
class ReserveHairManCommentInfo {
  public:
    static std::shared_ptr<ReserveHairManCommentInfo> initWithDic(const platform::Json& dic);
    static std::shared_ptr<ReserveHairManCommentInfo> reserveHairManCommentInfoWith(
        const platform::Json& dic);

    std::optional<std::string> iconUrl;  // "useurl": the commenter's picture
    std::optional<std::string> name;     // "username"
    std::optional<std::string> addTime;
    std::optional<std::string> content;  // "description"
};

}  // namespace quorvi
