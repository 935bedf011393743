/*
 * Keeps a registry of named images that carry only a point size and scale, builds pixel-backed
 * images from RGBA buffers, fills, or PNG and JPEG bytes, and encodes images back to PNG or JPEG.
 * Names are looked up in one shared map under their normalized form, and unknown names get a
 * shared fallback size. Decoders check the announced dimensions with decodableSize before
 * allocating pixels, and libjpeg errors return through setjmp/longjmp as false.
 */
#include "platform/ui/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/ui/JpegScanLimit.h"

namespace platform {

namespace {

struct RegisteredImage {
    Size size;
    double scale;
};

std::map<std::string, RegisteredImage>& imageRegistry() {
    static std::map<std::string, RegisteredImage> r;
    return r;
}

// Size given to images named but never registered; setFallbackSize changes it for later lookups.
Size& fallback() {
    static Size s{20, 20};
    return s;
}

// "a/b/star@2x.png" and "a/b/star" are one picture.
std::string normalizedName(const std::string& name) {
    std::string n = name;
    auto endsWith = [&](const std::string& suffix) {
        return n.size() >= suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (endsWith(".png")) n.resize(n.size() - 4);
    for (const char* s : {"@2x", "@3x"})
        if (endsWith(s)) n.resize(n.size() - 3);
    return n;
}

// Far above any screen's need (64 MB once decoded). Decoding is refused above
// it before any pixel memory is taken: a 33 KB file can announce a picture of
// 16384 x 16384 pixels, a gigabyte.
constexpr unsigned long kMaxDecodedPixels = 4096ul * 4096ul;

bool decodableSize(unsigned long width, unsigned long height) {
    // Each side is checked before the product, so width * height stays at most 2^28 and fits even
    // a 32-bit unsigned long; 5000 x 3000 (15 million) passes, 16384 x 2000 (about 32.8 million)
    // is refused.
    return width > 0 && height > 0 && width <= 16384 && height <= 16384 &&
           width * height <= kMaxDecodedPixels;
}

bool decodePng(const std::vector<std::uint8_t>& data, int& w, int& h, std::vector<std::uint8_t>& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return false;
    // The format is set before PNG_IMAGE_SIZE so the buffer is sized for four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    if (!decodableSize(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    out.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    return true;
}

// mgr must stay the first member: jpegErrorExit casts the error manager pointer back to JpegError.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void jpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    // Replaces libjpeg's default error exit, which ends the process, with a jump back to the
    // caller's setjmp.
    std::longjmp(err->jump, 1);
}

void jpegSilence(j_common_ptr, int) {}

// Only plain C objects live across setjmp here; the output buffer is sized before it.
bool decodeJpeg(const std::vector<std::uint8_t>& data, int& w, int& h, std::vector<std::uint8_t>& out) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    JpegScanLimit scans;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegSilence;
    // setjmp returns nonzero when a libjpeg error jumps back here; the decompressor is destroyed
    // and decoding fails.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    scans.watch(cinfo);
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
        !decodableSize(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // RGBA output writes an opaque fourth byte, matching the four-byte layout of the buffer.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    w = static_cast<int>(cinfo.output_width);
    h = static_cast<int>(cinfo.output_height);
    std::uint8_t* base = out.data();
    if (out.size() != static_cast<size_t>(w) * h * 4) {
        // Not expected: the caller sizes the buffer from a first header read.
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        // Rows are read one at a time straight into the buffer: row y starts at byte y * w * 4.
        JSAMPROW row = base + static_cast<size_t>(cinfo.output_scanline) * w * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool jpegSize(const std::vector<std::uint8_t>& data, int& w, int& h) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegSilence;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    bool ok = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
    w = static_cast<int>(cinfo.image_width);
    h = static_cast<int>(cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);
    return ok && w > 0 && h > 0 && decodableSize(static_cast<unsigned long>(w), static_cast<unsigned long>(h));
}

bool encodeJpeg(const std::uint8_t* rgb, int w, int h, int quality, unsigned char** buffer,
                unsigned long* size) {
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegSilence;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // jpeg_mem_dest allocates the output with malloc when *buffer is null; the caller frees it.
    jpeg_mem_dest(&cinfo, buffer, size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the input description must be set first.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<std::uint8_t*>(rgb + static_cast<size_t>(cinfo.next_scanline) * w * 3);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

// ---- Registry ----

std::shared_ptr<Image> Image::named(const std::string& name) {
    // An empty name gives null; any other name gives a new Image, even when unregistered.
    if (name.empty()) return nullptr;
    auto image = std::make_shared<Image>();
    image->name_ = name;
    auto it = imageRegistry().find(normalizedName(name));
    if (it != imageRegistry().end()) {
        image->size_ = it->second.size;
        image->scale_ = it->second.scale;
    } else {
        // Unregistered: known_ is cleared and the current fallback size is copied at scale 1.
        image->known_ = false;
        image->size_ = fallback();
        image->scale_ = 1;
    }
    return image;
}

void Image::registerNamed(const std::string& name, Size size, double scale) {
    // Registering a name again overwrites it; a scale at or below zero is stored as 1.
    imageRegistry()[normalizedName(name)] = {size, scale > 0 ? scale : 1};
}

bool Image::isRegistered(const std::string& name) {
    return imageRegistry().count(normalizedName(name)) > 0;
}

void Image::clearRegistry() {
    imageRegistry().clear();
}

Size Image::fallbackSize() {
    return fallback();
}

void Image::setFallbackSize(Size size) {
    fallback() = size;
}

// ---- Pixels ----

std::shared_ptr<Image> Image::fromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                         double scale) {
    // The buffer must be exactly width * height * 4 bytes: a 3 x 2 image needs 24.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
    if (scale <= 0) scale = 1;
    auto image = std::make_shared<Image>();
    image->pixelWidth_ = width;
    image->pixelHeight_ = height;
    image->pixels_ = std::move(rgba);
    image->scale_ = scale;
    // Point size is pixels over scale: 40 x 20 pixels at scale 2 is 20 x 10 points.
    image->size_ = {width / scale, height / scale};
    return image;
}

std::shared_ptr<Image> Image::filled(Size size, const Color& color, double scale) {
    if (scale <= 0) scale = 1;
    // Point size times scale, rounded: 10 x 5 points at scale 2 gives 20 x 10 pixels.
    int w = static_cast<int>(std::lround(size.width * scale));
    int h = static_cast<int>(std::lround(size.height * scale));
    if (w <= 0 || h <= 0) return nullptr;
    auto byte = [](double v) {
        // Components are clamped and rounded, not premultiplied: 0.5 becomes lround(127.5) = 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = byte(color.r);
        px[i + 1] = byte(color.g);
        px[i + 2] = byte(color.b);
        px[i + 3] = byte(color.a);
    }
    return fromPixels(w, h, std::move(px), scale);
}

std::shared_ptr<Image> Image::fromData(const std::vector<std::uint8_t>& data, double scale) {
    static const std::uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> px;
    // Data starting with the PNG signature goes to libpng, data starting with the three JPEG bytes
    // to libjpeg; anything else, including data too short for the check, gives null.
    if (data.size() >= 8 && std::memcmp(data.data(), pngSignature, 8) == 0) {
        if (!decodePng(data, w, h, px)) return nullptr;
    } else if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        if (!jpegSize(data, w, h)) return nullptr;
        px.assign(static_cast<size_t>(w) * h * 4, 0);
        if (!decodeJpeg(data, w, h, px)) return nullptr;
    } else {
        return nullptr;
    }
    return fromPixels(w, h, std::move(px), scale);
}

std::optional<Color> Image::pixelColor(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= pixelWidth_ || y >= pixelHeight_) return std::nullopt;
    // Row-major RGBA: on a 3-pixel-wide image, (1, 2) starts at byte (2 * 3 + 1) * 4 = 28.
    size_t i = (static_cast<size_t>(y) * pixelWidth_ + x) * 4;
    return Color{pixels_[i] / 255.0, pixels_[i + 1] / 255.0, pixels_[i + 2] / 255.0, pixels_[i + 3] / 255.0};
}

std::vector<std::uint8_t> Image::renderedPixels() const {
    if (!pixels_.empty()) return pixels_;
    // Images without pixels render as a zeroed, fully transparent buffer of the rounded pixel
    // size: a 20 x 20 image at scale 1 gives 1600 bytes.
    int w = static_cast<int>(std::lround(size_.width * scale_));
    int h = static_cast<int>(std::lround(size_.height * scale_));
    if (w <= 0 || h <= 0) return {};
    return std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4, 0);
}

// ---- Caps ----

std::shared_ptr<Image> Image::resizableImage(const EdgeInsets& capInsets) const {
    auto copy = std::make_shared<Image>(*this);
    copy->resizable_ = true;
    copy->capInsets_ = capInsets;
    return copy;
}

std::shared_ptr<Image> Image::stretchableImage(int leftCapWidth, int topCapHeight) const {
    auto copy = std::make_shared<Image>(*this);
    copy->resizable_ = true;
    // For a 20 x 30 image with leftCap 9 and topCap 14 the insets are top 14, left 9, bottom 30 -
    // 14 - 1 = 15 and right 20 - 9 - 1 = 10; a cap of 0 leaves the opposite inset at 0 too.
    copy->leftCapWidth_ = leftCapWidth;
    copy->topCapHeight_ = topCapHeight;
    // The stretched middle is one point wide and high.
    copy->capInsets_ = {static_cast<double>(topCapHeight), static_cast<double>(leftCapWidth),
                        topCapHeight > 0 ? size_.height - topCapHeight - 1 : 0,
                        leftCapWidth > 0 ? size_.width - leftCapWidth - 1 : 0};
    return copy;
}

std::string Image::description() const {
    if (!name_.empty()) return name_;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%gx%g", size_.width, size_.height);
    return buf;
}

// ---- Encoding ----

std::vector<std::uint8_t> pngData(const Image& image) {
    std::vector<std::uint8_t> px = image.renderedPixels();
    if (px.empty()) return {};
    // Without pixels the width uses the same rounding as renderedPixels, so height is bytes / 4 /
    // width: 1600 bytes at width 20 gives 20.
    int w = image.hasPixels() ? image.pixelWidth()
                              : static_cast<int>(std::lround(image.size().width * image.scale()));
    int h = static_cast<int>(px.size() / 4 / static_cast<size_t>(w));
    png_image out;
    std::memset(&out, 0, sizeof out);
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(w);
    out.height = static_cast<png_uint_32>(h);
    out.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first pass with a null buffer only reports the needed size; the second writes, and the
    // vector is trimmed to what was written.
    if (!png_image_write_to_memory(&out, nullptr, &size, 0, px.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&out, bytes.data(), &size, 0, px.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

std::vector<std::uint8_t> jpegData(const Image& image, double quality) {
    std::vector<std::uint8_t> px = image.renderedPixels();
    if (px.empty()) return {};
    int w = image.hasPixels() ? image.pixelWidth()
                              : static_cast<int>(std::lround(image.size().width * image.scale()));
    int h = static_cast<int>(px.size() / 4 / static_cast<size_t>(w));
    // No alpha in JPEG: blend over white, as the phone does for transparent pixels.
    std::vector<std::uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0, j = 0; i < px.size(); i += 4, j += 3) {
        unsigned a = px[i + 3];
        for (int c = 0; c < 3; ++c)
            rgb[j + c] = static_cast<std::uint8_t>((px[i + c] * a + 255 * (255 - a)) / 255);
    }
    // Quality 0...1 becomes 1...100: 0.75 gives 75, and 0 is raised to 1.
    int q = static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100));
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool ok = encodeJpeg(rgb.data(), w, h, std::max(1, q), &buffer, &size);
    std::vector<std::uint8_t> bytes;
    if (ok && buffer) bytes.assign(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

}  // namespace platform
