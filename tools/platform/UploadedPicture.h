#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvi {

// A picture a customer uploads (review photos, the avatar), checked before it is kept: a JPEG by
// its own bytes, its dimensions read from its header before anything is decoded, no side above
// kMaxSide, and then decoded whole, a few at a time, so hostile uploads cannot take the server's
// memory.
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
