#pragma once

#include <cstdint>
#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

// "UploadFile" as both avatar rows send it: the logged-in customer's picture as one line of
// Base64 JPEG. A refusal is told the same way by both: the answer's notice, or "上传失败!".
class AvatarUpload {
  public:
    static constexpr const char* kAction = "UploadFile";
    static constexpr const char* kFailureText = "上传失败!";

    static platform::Json parameters(const std::vector<std::uint8_t>& jpeg);
    // The alert "提示" for a refused upload.
    static void showRefusal(const platform::Json& answer);
};

}  // namespace quorvi
