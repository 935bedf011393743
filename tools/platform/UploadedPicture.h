#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvi {

// A picture a customer uploads (review photos, the avatar), checked before it is kept: a JPEG by
// its own bytes, its dimensions read from its header before anything is decoded, no side above
// kMaxSide, and then read through at an eighth of its size by one of a few decode threads, so
// neither hostile uploads nor many at once can take the server's memory or time: the pixels held
// stay small, and only those threads ever hold what a decode needs (a progressive picture's
// coefficients) between uploads.
class UploadedPicture {
  public:
    // Larger than any photo the review and avatar screens send (the camera's 800, a full-screen album picture).
    static constexpr int kMaxSide = 2048;
    // Decodes running at once; the others wait their turn.
    static constexpr int kConcurrentDecodes = 2;

    struct Dimensions {
        int width = 0;
        int height = 0;
    };
    // A JPEG's dimensions from its frame header, or none when the bytes are not a JPEG.
    static std::optional<Dimensions> jpegDimensions(const std::vector<std::uint8_t>& bytes);
    // Why the bytes are not an acceptable JPEG photo, or none when they are.
    static std::optional<std::string> refusal(const std::vector<std::uint8_t>& bytes);
};

}  // namespace quorvi
