#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvi {

// A picture a customer uploads (review photos, the avatar), checked before it is kept: a JPEG by
// its own bytes, cut at its end marker (whatever follows is no part of it and is never kept or
// served), its dimensions read from its header before anything is decoded, no side above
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
    // The length of the JPEG the bytes start with, through its end marker; none when they hold no whole JPEG.
    static std::optional<size_t> jpegLength(const std::vector<std::uint8_t>& bytes);
    // Cuts the bytes to the JPEG they start with and says why that is not an acceptable photo,
    // or none when it is.
    static std::optional<std::string> refusalCuttingToPicture(std::vector<std::uint8_t>& bytes);

    // An upload's "files" (Base64) and "fileextension" as kept: the picture alone in Base64, or
    // the notice refusing it.
    struct Kept {
        std::string base64;
        std::optional<std::string> refusal;
    };
    static Kept kept(std::string_view files, std::string_view extension);
};

}  // namespace quorvi
