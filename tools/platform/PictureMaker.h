#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvi {

// The pictures of the data set: answers name them by address on the picture
// host of the deployment's domain, and the server makes each one on request,
// a small PNG whose colours follow from its path.
class PictureMaker {
  public:
    static constexpr std::string_view kPathPrefix = "/pictures/";

    // "merchant/1001.png" → "http://img.<domain>/pictures/merchant/1001.png".
    static std::string addressOf(std::string_view picturePath);
    // The picture host, "img.<domain>".
    static std::string host();

    // PNG bytes for a request path such as "/pictures/deal/2001.png"; none for a
    // path that names no picture kind or an unsafe name.
    static std::optional<std::vector<std::uint8_t>> pngFor(std::string_view requestPath);
};

}  // namespace quorvi
