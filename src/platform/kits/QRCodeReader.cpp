/*
 * Turns an RGBA image into 8-bit grey and scans it with zbar restricted to QR codes, returning
 * each decoded payload as raw bytes. readData only turns encoded bytes into an Image and passes it
 * to read. A failure at any step yields an empty list.
 */
#include "platform/kits/QRCodeReader.h"

#include <zbar.h>

#include <memory>

#include "platform/ui/Image.h"

namespace platform {

std::vector<std::string> QRCodeReader::read(const Image& image) {
    const int width = image.pixelWidth();
    const int height = image.pixelHeight();
    // pixels() is read as four bytes per pixel, row after row. An image without pixels or without
    // area gives no codes.
    if (!image.hasPixels() || width <= 0 || height <= 0) return {};
    // Grey levels from RGBA, transparent pixels as white paper.
    const auto& rgba = image.pixels();
    // The size_t cast comes before the multiplication, so the pixel count is not computed in int.
    std::vector<unsigned char> grey(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < grey.size(); ++i) {
        const unsigned r = rgba[4 * i], g = rgba[4 * i + 1], b = rgba[4 * i + 2], a = rgba[4 * i + 3];
        const unsigned luma = (r * 299 + g * 587 + b * 114) / 1000;
        // Blends the grey over white by alpha: a=255 keeps the luma, a=0 gives 255, and black at
        // a=128 gives (0 + 255*127)/255 = 127.
        grey[i] = static_cast<unsigned char>((luma * a + 255 * (255 - a)) / 255);
    }

    std::unique_ptr<zbar::zbar_image_scanner_t, void (*)(zbar::zbar_image_scanner_t*)> scanner(
        zbar::zbar_image_scanner_create(), zbar::zbar_image_scanner_destroy);
    // All symbologies are switched off first, so only the QR decoder enabled next runs.
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    // Raw bytes: the decoder would otherwise guess a character set and convert.
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
    std::unique_ptr<zbar::zbar_image_t, void (*)(zbar::zbar_image_t*)> picture(zbar::zbar_image_create(),
                                                                               zbar::zbar_image_destroy);
    // Y800 is a single plane of 8-bit grey, one byte per pixel, which matches the buffer built
    // above.
    zbar::zbar_image_set_format(picture.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(picture.get(), static_cast<unsigned>(width), static_cast<unsigned>(height));
    // No cleanup handler is given: grey owns the bytes and, being declared earlier, is destroyed
    // after picture.
    zbar::zbar_image_set_data(picture.get(), grey.data(), grey.size(), nullptr);

    std::vector<std::string> texts;
    // Zero means nothing was found and a negative value means an error; both give the empty list.
    if (zbar::zbar_scan_image(scanner.get(), picture.get()) <= 0) return texts;
    for (auto symbol = zbar::zbar_image_first_symbol(picture.get()); symbol; symbol = zbar::zbar_symbol_next(symbol)) {
        if (zbar::zbar_symbol_get_type(symbol) != zbar::ZBAR_QRCODE) continue;
        // The string is built from pointer and length, so zero bytes inside binary payloads are
        // kept.
        texts.emplace_back(zbar::zbar_symbol_get_data(symbol), zbar::zbar_symbol_get_data_length(symbol));
    }
    return texts;
}

std::vector<std::string> QRCodeReader::readData(const std::vector<std::uint8_t>& bytes) {
    auto image = Image::fromData(bytes);
    if (!image) return {};
    return read(*image);
}

}  // namespace platform
