#include "platform/kits/PictureScaler.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <png.h>

#include "platform/kits/BoxAverager.h"
#include "platform/ui/Image.h"
#include "platform/ui/JpegScanLimit.h"

namespace platform {

namespace {

// Image::fromData refuses a picture above its bound; so does a decode made smaller.
bool scalerDecodable(PixelSize size) {
    return !size.isEmpty() && size.width <= 16384 && size.height <= 16384 &&
           static_cast<long>(size.width) * size.height <= 4096l * 4096l;
}

struct ScalerJpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void scalerJpegErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ScalerJpegError*>(info->err)->jump, 1);
}

void scalerJpegSilence(j_common_ptr, int) {}

// A JPEG decoded at an eighth, a quarter or half its size, the smallest that still covers
// `wanted`. None when the bytes are no JPEG or no such fraction covers `wanted`: the whole decode
// then takes it, or refuses it. An empty picture when reading fails: a second, whole decode of a
// broken or hostile file would cost as much again and hold all its pixels.
std::optional<std::shared_ptr<Image>> scalerJpegDecode(const std::vector<std::uint8_t>& data, PixelSize wanted,
                                                       PixelSize* whole) {
    if (wanted.isEmpty() || data.size() < 3 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF)
        return std::nullopt;
    jpeg_decompress_struct cinfo;
    ScalerJpegError err;
    JpegScanLimit scans;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = scalerJpegErrorExit;
    err.mgr.emit_message = scalerJpegSilence;
    // Everything with a destructor is made before the jump point.
    std::vector<std::uint8_t> rgba;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return std::shared_ptr<Image>();
    }
    jpeg_create_decompress(&cinfo);
    scans.watch(cinfo);
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    const PixelSize full = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK
                               ? PixelSize{static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)}
                               : PixelSize{};
    const PixelSize needed = PictureScaler::coverSize(full, wanted);
    int denominator = 1;
    for (int candidate : {8, 4, 2}) {
        // libjpeg rounds a scaled side up.
        if ((full.width + candidate - 1) / candidate >= needed.width &&
            (full.height + candidate - 1) / candidate >= needed.height) {
            denominator = candidate;
            break;
        }
    }
    if (!scalerDecodable(full) || denominator == 1) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    cinfo.out_color_space = JCS_EXT_RGBA;
    cinfo.scale_num = 1;
    cinfo.scale_denom = static_cast<unsigned>(denominator);
    jpeg_start_decompress(&cinfo);
    const auto width = static_cast<int>(cinfo.output_width);
    const auto height = static_cast<int>(cinfo.output_height);
    rgba.resize(static_cast<size_t>(width) * height * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rgba.data() + static_cast<size_t>(cinfo.output_scanline) * width * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    *whole = full;
    // A picture of the whole one's size in points, fewer pixels to a point.
    return Image::fromPixels(width, height, std::move(rgba), static_cast<double>(width) / full.width);
}

// A PNG read row by row straight into the boxes that cover `wanted`, so its whole picture is never
// held. None when the bytes are no PNG, when the whole picture is kept anyway, when it is
// interlaced (its rows are complete only after the last pass) or when reading fails: the whole
// decode then takes it, or refuses it, as for any picture.
std::optional<std::shared_ptr<Image>> scalerPngDecode(const std::vector<std::uint8_t>& data, PixelSize wanted,
                                                      PixelSize* whole) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (wanted.isEmpty() || data.size() < 8 || !std::equal(signature, signature + 8, data.begin()))
        return std::nullopt;
    struct Source {
        const std::vector<std::uint8_t>* data;
        size_t at;
    } source{&data, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    // Everything with a destructor is made before the jump point; the boxes are made once the size is known.
    std::optional<BoxAverager> boxes;
    std::vector<std::uint8_t> row;
    PixelSize full, kept;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return std::nullopt;
    }
    png_set_read_fn(png, &source, [](png_structp reader, png_bytep out, png_size_t count) {
        auto* from = static_cast<Source*>(png_get_io_ptr(reader));
        if (from->data->size() - from->at < count) png_error(reader, "cut short");
        std::copy_n(from->data->begin() + static_cast<std::ptrdiff_t>(from->at), count, out);
        from->at += count;
    });
    png_read_info(png, info);
    full = {static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info))};
    kept = PictureScaler::coverSize(full, wanted);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || kept == full || !scalerDecodable(full)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    // Every kind of PNG as 8-bit RGBA, in the colours the whole decode gives it.
    double fileGamma = 0;
    if (!png_get_gAMA(png, info, &fileGamma)) fileGamma = 1 / 2.2;
    png_set_gamma(png, PNG_DEFAULT_sRGB, fileGamma);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    row.resize(png_get_rowbytes(png, info));
    if (row.size() != static_cast<size_t>(full.width) * 4) png_error(png, "not RGBA");
    boxes.emplace(full, kept);
    for (int y = 0; y < full.height; ++y) {
        png_read_row(png, row.data(), nullptr);
        boxes->addRow(row.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    *whole = full;
    return Image::fromPixels(kept.width, kept.height, boxes->take(), static_cast<double>(kept.width) / full.width);
}

}  // namespace

std::shared_ptr<Image> PictureScaler::decode(const std::vector<std::uint8_t>& data, PixelSize wanted, PixelSize* whole) {
    // Averaged down to exactly the pixels a decode of the whole picture would keep, so the cache
    // judges both alike.
    if (auto scaled = scalerJpegDecode(data, wanted, whole))
        return *scaled ? averaged(*scaled, coverSize(*whole, wanted)) : nullptr;
    if (auto streamed = scalerPngDecode(data, wanted, whole)) return *streamed;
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

    BoxAverager boxes(full, to);
    const std::vector<std::uint8_t>& in = picture->pixels();
    for (int y = 0; y < full.height; ++y) boxes.addRow(in.data() + static_cast<size_t>(y) * full.width * 4);
    const double scale = picture->scale() * to.width / full.width;
    auto smaller = Image::fromPixels(to.width, to.height, boxes.take(), scale);
    if (smaller) smaller->setSource(picture->source());
    return smaller;
}

}  // namespace platform
