#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// One uploaded review photo; its keys sit at the top level of the upload answer.
class CommentPhotoInfo {
  public:
    static std::shared_ptr<CommentPhotoInfo> initWithDic(const platform::Json& dic);
    static std::shared_ptr<CommentPhotoInfo> commentPhotoInfoWith(const platform::Json& dic);

    std::optional<std::string> photoid;
    std::optional<std::string> photourl;
};

}  // namespace quorvi
