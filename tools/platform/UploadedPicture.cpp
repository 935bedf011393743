#include "UploadedPicture.h"

#include <semaphore>

#include "platform/ui/Image.h"

namespace quorvi {

namespace {

std::counting_semaphore<UploadedPicture::kConcurrentDecodes>& uploadedPictureDecodes() {
    static std::counting_semaphore<UploadedPicture::kConcurrentDecodes> slots(UploadedPicture::kConcurrentDecodes);
    return slots;
}

// Start-of-frame markers carry the dimensions; C4, C8 and CC are other tables.
bool uploadedPictureIsFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

std::optional<UploadedPicture::Dimensions> UploadedPicture::jpegDimensions(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
        const size_t length = static_cast<size_t>(bytes[at + 2]) << 8 | bytes[at + 3];
        if (length < 2 || at + 2 + length > bytes.size()) return std::nullopt;
        if (uploadedPictureIsFrame(marker)) {
            if (length < 7) return std::nullopt;
            const int height = bytes[at + 5] << 8 | bytes[at + 6];
            const int width = bytes[at + 7] << 8 | bytes[at + 8];
            return Dimensions{width, height};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<std::string> UploadedPicture::refusal(const std::vector<std::uint8_t>& bytes) {
    static constexpr const char* kBadPicture = "图片格式错误";
    const std::optional<Dimensions> size = jpegDimensions(bytes);
    if (!size || size->width <= 0 || size->height <= 0) return kBadPicture;
    if (size->width > kMaxSide || size->height > kMaxSide) return "图片尺寸过大";
    uploadedPictureDecodes().acquire();
    const bool decoded = platform::Image::fromData(bytes) != nullptr;
    uploadedPictureDecodes().release();
    if (!decoded) return kBadPicture;
    return std::nullopt;
}

}  // namespace quorvi
