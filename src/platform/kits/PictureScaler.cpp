#include "platform/kits/PictureScaler.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "platform/ui/Image.h"

namespace platform {

namespace {

struct ScalerJpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void scalerJpegErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ScalerJpegError*>(info->err)->jump, 1);
}

void scalerJpegSilence(j_common_ptr, int) {}

// The JPEG's size, and the largest of 8, 4 and 2 it can be divided by while still covering
// `wanted`; 1 when none (or when the bytes are no JPEG Image::fromData would take).
int scalerJpegDenominator(const std::vector<std::uint8_t>& data, PixelSize wanted, PixelSize* size) {
    if (wanted.isEmpty() || data.size() < 3 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF) return 1;
    jpeg_decompress_struct cinfo;
    ScalerJpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = scalerJpegErrorExit;
    err.mgr.emit_message = scalerJpegSilence;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return 1;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    const bool read = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
    *size = {static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)};
    jpeg_destroy_decompress(&cinfo);
    // Above the decoder's bound Image::fromData refuses it; so does this.
    if (!read || size->isEmpty() || size->width > 16384 || size->height > 16384 ||
        static_cast<long>(size->width) * size->height > 4096l * 4096l)
        return 1;
    const PixelSize needed = PictureScaler::coverSize(*size, wanted);
    for (int denominator : {8, 4, 2}) {
        // libjpeg rounds a scaled side up.
        if ((size->width + denominator - 1) / denominator >= needed.width &&
            (size->height + denominator - 1) / denominator >= needed.height)
            return denominator;
    }
    return 1;
}

// Decodes at 1/denominator of each side into rgba (sized here, before the jump point).
bool scalerJpegDecode(const std::vector<std::uint8_t>& data, int denominator, int* width, int* height,
                      std::vector<std::uint8_t>& rgba) {
    jpeg_decompress_struct cinfo;
    ScalerJpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = scalerJpegErrorExit;
    err.mgr.emit_message = scalerJpegSilence;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_RGBA;
    cinfo.scale_num = 1;
    cinfo.scale_denom = static_cast<unsigned>(denominator);
    jpeg_calc_output_dimensions(&cinfo);
    *width = static_cast<int>(cinfo.output_width);
    *height = static_cast<int>(cinfo.output_height);
    if (rgba.size() != static_cast<size_t>(*width) * *height * 4) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rgba.data() + static_cast<size_t>(cinfo.output_scanline) * *width * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

std::shared_ptr<Image> PictureScaler::decode(const std::vector<std::uint8_t>& data, PixelSize wanted, PixelSize* whole) {
    PixelSize size;
    if (const int denominator = scalerJpegDenominator(data, wanted, &size); denominator > 1) {
        const int width = (size.width + denominator - 1) / denominator;
        const int height = (size.height + denominator - 1) / denominator;
        std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4);
        int decodedWidth = width, decodedHeight = height;
        if (scalerJpegDecode(data, denominator, &decodedWidth, &decodedHeight, rgba)) {
            *whole = size;
            // A picture of the whole one's size in points, fewer pixels to a point.
            auto scaled = Image::fromPixels(decodedWidth, decodedHeight, std::move(rgba),
                                            static_cast<double>(decodedWidth) / size.width);
            // Exactly the pixels a decode of the whole picture would keep, so the cache judges both alike.
            if (scaled) return averaged(scaled, coverSize(size, wanted));
        }
    }
    auto image = Image::fromData(data);
    if (!image) return nullptr;
    *whole = {image->pixelWidth(), image->pixelHeight()};
    return downsampled(image, wanted);
}

PixelSize PictureScaler::coverSize(PixelSize full, PixelSize wanted) {
    if (wanted.isEmpty() || full.isEmpty()) return full;
    const double factor = std::max(static_cast<double>(wanted.width) / full.width,
                                   static_cast<double>(wanted.height) / full.height);
    if (factor >= 1) return full;
    // Rounded up, so the side that sets the factor comes out at least as wanted.
    auto side = [factor](int whole) {
        return std::clamp(static_cast<int>(std::ceil(whole * factor - 1e-9)), 1, whole);
    };
    return {side(full.width), side(full.height)};
}

bool PictureScaler::covers(PixelSize kept, PixelSize full, PixelSize wanted) {
    if (kept == full) return true;
    if (wanted.isEmpty()) return false;
    const PixelSize needed = coverSize(full, wanted);
    return kept.width >= needed.width && kept.height >= needed.height;
}

std::shared_ptr<Image> PictureScaler::downsampled(const std::shared_ptr<Image>& picture, PixelSize wanted) {
    if (!picture || !picture->hasPixels()) return picture;
    return averaged(picture, coverSize({picture->pixelWidth(), picture->pixelHeight()}, wanted));
}

std::shared_ptr<Image> PictureScaler::averaged(const std::shared_ptr<Image>& picture, PixelSize to) {
    const PixelSize full{picture->pixelWidth(), picture->pixelHeight()};
    if (to == full || to.width > full.width || to.height > full.height) return picture;

    // Source columns and rows that fall in each target pixel, [begin, end).
    auto spans = [](int from, int count) {
        std::vector<int> edges(static_cast<size_t>(count) + 1);
        for (int i = 0; i <= count; ++i)
            edges[static_cast<size_t>(i)] = static_cast<int>(static_cast<int64_t>(i) * from / count);
        return edges;
    };
    const std::vector<int> xs = spans(full.width, to.width);
    const std::vector<int> ys = spans(full.height, to.height);
    const std::vector<std::uint8_t>& in = picture->pixels();
    std::vector<std::uint8_t> out(static_cast<size_t>(to.width) * to.height * 4);
    // Running sums of one target row: colour weighted by alpha, alpha, pixel count.
    std::vector<uint64_t> sums(static_cast<size_t>(to.width) * 5);
    for (int ty = 0; ty < to.height; ++ty) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int y = ys[static_cast<size_t>(ty)]; y < ys[static_cast<size_t>(ty) + 1]; ++y) {
            const std::uint8_t* row = in.data() + static_cast<size_t>(y) * full.width * 4;
            for (int tx = 0; tx < to.width; ++tx) {
                uint64_t* s = &sums[static_cast<size_t>(tx) * 5];
                for (int x = xs[static_cast<size_t>(tx)]; x < xs[static_cast<size_t>(tx) + 1]; ++x) {
                    const std::uint8_t* p = row + static_cast<size_t>(x) * 4;
                    s[0] += uint64_t{p[0]} * p[3];
                    s[1] += uint64_t{p[1]} * p[3];
                    s[2] += uint64_t{p[2]} * p[3];
                    s[3] += p[3];
                    s[4] += 1;
                }
            }
        }
        for (int tx = 0; tx < to.width; ++tx) {
            const uint64_t* s = &sums[static_cast<size_t>(tx) * 5];
            std::uint8_t* p = out.data() + (static_cast<size_t>(ty) * to.width + tx) * 4;
            for (int c = 0; c < 3; ++c) p[c] = s[3] ? static_cast<std::uint8_t>((s[c] + s[3] / 2) / s[3]) : 0;
            p[3] = static_cast<std::uint8_t>((s[3] + s[4] / 2) / s[4]);
        }
    }
    const double scale = picture->scale() * to.width / full.width;
    auto smaller = Image::fromPixels(to.width, to.height, std::move(out), scale);
    if (smaller) smaller->setSource(picture->source());
    return smaller;
}

}  // namespace platform
