#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "shell/Route.h"

namespace platform {
class Image;
}  // namespace platform

namespace quorvi {

// The full-screen pictures, opened at `index`: pictures at hand or their addresses.
struct ImgShowRoute {
    std::variant<std::vector<std::shared_ptr<platform::Image>>, std::vector<std::string>> pictures;
    int index = 0;
};

}  // namespace quorvi
