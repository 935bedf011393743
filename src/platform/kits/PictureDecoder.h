#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/kits/PictureScaler.h"

namespace platform {

class Image;

// Decodes downloaded or cached picture bytes away from the main thread, a few at a time (a
// picture of the largest size decodes to 64 MB), and hands each result to the main run loop.
class PictureDecoder {
  public:
    using Completion = std::function<void(const std::shared_ptr<Image>& image)>;
    // The picture at the pixels asked for, and the pixels of the whole picture.
    using FittedCompletion = std::function<void(const std::shared_ptr<Image>& image, PixelSize whole)>;

    static PictureDecoder& shared();

    // Decodes on a worker; done runs on the main run loop with the picture, or none when the
    // bytes are not a PNG or JPEG picture.
    void decode(std::vector<std::uint8_t> data, Completion done);
    // The same, averaged down on the worker to cover `fit` (PictureScaler::coverSize), so only
    // the workers ever hold a whole large picture; an empty fit keeps it whole.
    void decode(std::vector<std::uint8_t> data, PixelSize fit, FittedCompletion done);

    // No picture is waiting or decoding: every result asked for has been posted to the main loop.
    bool isIdle() const;

    static constexpr int kWorkers = 2;

  private:
    PictureDecoder();
    struct Impl;
    Impl* impl_;  // lives as long as the process: workers may still run at exit
};

}  // namespace platform
