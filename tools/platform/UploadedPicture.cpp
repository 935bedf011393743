#include "UploadedPicture.h"

#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <span>
#include <thread>

#include "platform/kits/PictureScaler.h"
#include "service/Base64.h"

namespace quorvi {

namespace {

constexpr const char* kBadPicture = "图片格式错误";

// The threads that decode uploads. Connections come and go on threads of their own, each with its
// own share of the allocator: a decode there would leave its memory behind on every one of them.
class UploadedPictureDecoders {
  public:
    static UploadedPictureDecoders& shared() {
        // Lives as long as the process: its threads wait on it until the end.
        static auto* decoders = new UploadedPictureDecoders();
        return *decoders;
    }

    // Runs the work on a decode thread and waits for its result.
    bool run(std::function<bool()> work) {
        std::packaged_task<bool()> task(std::move(work));
        std::future<bool> result = task.get_future();
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(task));
        }
        ready_.notify_one();
        return result.get();
    }

  private:
    UploadedPictureDecoders() {
        for (int i = 0; i < UploadedPicture::kConcurrentDecodes; ++i)
            std::thread([this] { work(); }).detach();
    }

    void work() {
        for (;;) {
            std::packaged_task<bool()> task;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return !jobs_.empty(); });
                task = std::move(jobs_.front());
                jobs_.pop_front();
            }
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::packaged_task<bool()>> jobs_;
};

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

std::optional<size_t> UploadedPicture::jpegLength(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    size_t at = 2;
    while (at + 2 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xD9) return at + 2;
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        if (at + 4 > bytes.size()) return std::nullopt;
        const size_t length = static_cast<size_t>(bytes[at + 2]) << 8 | bytes[at + 3];
        if (length < 2 || at + 2 + length > bytes.size()) return std::nullopt;
        at += 2 + length;
        if (marker != 0xDA) continue;
        // A scan's coded data runs to the next marker: an FF that is neither stuffed (FF 00) nor a restart.
        while (at + 1 < bytes.size()) {
            const auto* next = static_cast<const std::uint8_t*>(std::memchr(&bytes[at], 0xFF, bytes.size() - 1 - at));
            if (!next) return std::nullopt;
            at = static_cast<size_t>(next - bytes.data());
            const std::uint8_t following = bytes[at + 1];
            if (following != 0x00 && (following < 0xD0 || following > 0xD7)) break;
            at += 2;
        }
    }
    return std::nullopt;
}

std::optional<std::string> UploadedPicture::refusalCuttingToPicture(std::vector<std::uint8_t>& bytes) {
    const std::optional<size_t> length = jpegLength(bytes);
    if (!length) return kBadPicture;
    bytes.resize(*length);
    const std::optional<Dimensions> size = jpegDimensions(bytes);
    if (!size || size->width <= 0 || size->height <= 0) return kBadPicture;
    if (size->width > kMaxSide || size->height > kMaxSide) return "图片尺寸过大";
    // Read through to its end at an eighth of its size: every scan checked, few pixels held.
    const bool decoded = UploadedPictureDecoders::shared().run([&bytes] {
        platform::PixelSize whole;
        return platform::PictureScaler::decode(bytes, platform::PixelSize{1, 1}, &whole) != nullptr;
    });
    if (!decoded) return kBadPicture;
    return std::nullopt;
}

UploadedPicture::Kept UploadedPicture::kept(std::string_view files, std::string_view extension) {
    auto bytes = dataWithBase64EncodedString(files);
    if (extension != "jpg" || !bytes) return {"", kBadPicture};
    if (auto refusal = refusalCuttingToPicture(*bytes)) return {"", std::move(refusal)};
    return {base64StringFromData(std::span<const std::uint8_t>(*bytes), 0).value_or(""), std::nullopt};
}

}  // namespace quorvi
