#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// The picture of the advertisement splash, from the "GetWelcome" answer.
class WelcomeInfo {
  public:
    static std::shared_ptr<WelcomeInfo> welcomeInfoWithDic(const platform::Json& dic);

    std::optional<std::string> imageUrl;
};

}  // namespace quorvi
