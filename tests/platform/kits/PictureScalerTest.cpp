/*
 * Tests PictureScaler. coverSize picks the smallest size that still covers a wanted view in both
 * directions and never grows the picture. downsampled averages pixels by area with alpha
 * weighting, and decode reads JPEG and PNG data straight to the kept size. scalerTestPng writes
 * PNGs in several libpng layouts so the row-by-row PNG path can be compared with downsampling a
 * whole decode. A progressive JPEG helper checks that a file past JpegScanLimit::kMaxScans is
 * refused at every requested size.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/kits/PictureScaler.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/JpegScanLimit.h"
#include "support/ProgressiveJpeg.h"

using namespace platform;

namespace {

// A PNG of the picture in one of libpng's formats (grey, RGB, 16-bit linear...), or Adam7
// interlaced RGBA.
std::vector<std::uint8_t> scalerTestPng(const Image& picture, png_uint_32 format, bool interlaced = false) {
    // Both paths below assume the picture's pixels are 8-bit RGBA, four bytes each.
    const auto w = static_cast<png_uint_32>(picture.pixelWidth());
    const auto h = static_cast<png_uint_32>(picture.pixelHeight());
    std::vector<std::uint8_t> bytes;
    if (!interlaced) {
        // The picture's pixels laid out as the format has them.
        const std::vector<std::uint8_t>& in = picture.pixels();
        const bool linear = format & PNG_FORMAT_FLAG_LINEAR;
        std::vector<std::uint16_t> wide;
        std::vector<std::uint8_t> narrow;
        for (size_t i = 0; i < in.size(); i += 4) {
            std::vector<unsigned> channels;
            if (format & PNG_FORMAT_FLAG_COLOR) {
                channels = {in[i], in[i + 1], in[i + 2]};
            } else {
                // Grey formats take the integer mean of red, green and blue; alpha is dropped here
                // and added back only if the format has it.
                channels = {(in[i] + in[i + 1] + in[i + 2]) / 3u};
            }
            if (format & PNG_FORMAT_FLAG_ALPHA) channels.push_back(in[i + 3]);
            for (unsigned v : channels) {
                // Multiplying by 257 stretches 0..255 onto the full 16-bit range, since 255 * 257
                // = 65535.
                if (linear) wide.push_back(static_cast<std::uint16_t>(v * 257));
                else narrow.push_back(static_cast<std::uint8_t>(v));
            }
        }
        // The simplified writer reads whichever buffer matches the format's sample width.
        const void* buffer = linear ? static_cast<const void*>(wide.data()) : narrow.data();
        png_image out{};
        out.version = PNG_IMAGE_VERSION;
        out.width = w;
        out.height = h;
        out.format = format;
        png_alloc_size_t size = 0;
        // This call only works out the size the encoded file needs; a row stride of 0 means rows
        // follow each other with no padding.
        EXPECT_TRUE(png_image_write_get_memory_size(out, size, 0, buffer, 0, nullptr));
        bytes.resize(size);
        // The write puts the number of bytes it actually used back into size, and the next line
        // trims the vector to it.
        EXPECT_TRUE(png_image_write_to_memory(&out, bytes.data(), &size, 0, buffer, 0, nullptr));
        bytes.resize(size);
        return bytes;
    }
    // Adam7 needs the low-level writer; its write callback appends each block of output to bytes
    // through the io pointer.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, [](png_structp writer, png_bytep data, png_size_t count) {
        auto* to = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(writer));
        to->insert(to->end(), data, data + count);
    }, nullptr);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = const_cast<png_bytep>(picture.pixels().data()) + static_cast<size_t>(y) * w * 4;
    png_set_rows(png, info, rows.data());
    // The rows are written as they are, interlaced as the header asks.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    // Both structs are freed here, and by now bytes holds the whole file.
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace

TEST(PictureScalerTest, TheSizeKeptCoversTheViewInBothDirectionsAndNeverGrows) {
    struct Case {
        PixelSize whole, wanted, kept;
    };
    // The cases show each side scaled by the larger of the wanted/whole ratios, capped at 1. For
    // 4096x2048 and 640x300 the ratios are 0.156 and 0.146, so 0.156 gives 640x320. For 1000x500
    // and 100x100 the height's 0.2 wins, giving 200x100. A zero wanted size, or a side whose ratio
    // exceeds 1, keeps the whole picture.
    const Case cases[] = {
        {{4096, 4096}, {640, 300}, {640, 640}},
        {{4096, 2048}, {640, 300}, {640, 320}},
        {{1000, 500}, {100, 100}, {200, 100}},
        {{1000, 3}, {10, 10}, {1000, 3}},  // the short side needs every row
        {{300, 200}, {640, 960}, {300, 200}},
        {{300, 200}, {0, 0}, {300, 200}},
        {{999, 1}, {1, 1}, {999, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.whole.width) + "x" + std::to_string(c.whole.height) + " for " +
                     std::to_string(c.wanted.width) + "x" + std::to_string(c.wanted.height));
        EXPECT_EQ(PictureScaler::coverSize(c.whole, c.wanted), c.kept);
    }
    // covers holds when the kept size reaches the cover size for the wanted view. 200x100 covers
    // 40x20, but not 640x960, whose cover is the full 1000x500.
    EXPECT_TRUE(PictureScaler::covers({200, 100}, {1000, 500}, {40, 20}));
    EXPECT_FALSE(PictureScaler::covers({200, 100}, {1000, 500}, {640, 960}));
    // An empty wanted size asks for the whole picture, so only the full size covers it.
    EXPECT_FALSE(PictureScaler::covers({200, 100}, {1000, 500}, {})) << "the whole picture was asked for";
    EXPECT_TRUE(PictureScaler::covers({1000, 500}, {1000, 500}, {}));
}

TEST(PictureScalerTest, PixelsAverageByAreaAndTransparentOnesLendNoColour) {
    // 4 x 2: a red and a blue half; the top right pixel is transparent green.
    std::vector<std::uint8_t> rgba;
    auto put = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        rgba.insert(rgba.end(), {r, g, b, a});
    };
    for (int y = 0; y < 2; ++y) {
        put(255, 0, 0, 255), put(255, 0, 0, 255), put(0, 0, 255, 255);
        if (y == 0) put(0, 255, 0, 0); else put(0, 0, 255, 255);
    }
    auto picture = Image::fromPixels(4, 2, rgba);
    picture->setSource("http://img.test/halves.png");
    auto small = PictureScaler::downsampled(picture, {2, 1});
    ASSERT_TRUE(small);
    EXPECT_EQ(small->pixelWidth(), 2);
    EXPECT_EQ(small->pixelHeight(), 1);
    // Each output pixel averages a 2x2 box. The left box is four opaque reds. The right box holds
    // three opaque blues and one transparent green, so alpha is (3*255 + 0) / 4 = 191.25, kept as
    // 191. Colour is weighted by alpha, so the green adds nothing and the result is pure blue.
    EXPECT_EQ(small->pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 191}));
    // Only the pixel count shrinks; the size in points and the source stay those of the input.
    EXPECT_EQ(small->size().width, 4) << "the size in points stays";
    EXPECT_EQ(small->size().height, 2);
    EXPECT_EQ(small->source(), "http://img.test/halves.png");

    // A wanted size that is larger or empty returns the same pointer.
    EXPECT_EQ(PictureScaler::downsampled(picture, {8, 8}), picture) << "never made larger";
    EXPECT_EQ(PictureScaler::downsampled(picture, {}), picture);
}

TEST(PictureScalerTest, PicturesDecodeStraightToThePixelsTheViewNeeds) {
    const std::vector<std::uint8_t> jpeg = jpegData(*Image::filled({1600, 1200}, Color::rgb255(40, 120, 200)), 0.9);
    const std::vector<std::uint8_t> png = pngData(*Image::filled({1600, 1200}, Color::rgb255(40, 120, 200)));
    struct Case {
        const char* name;
        const std::vector<std::uint8_t>& data;
        PixelSize wanted, kept;
    };
    // For a 1600x1200 JPEG, 200x150 is exactly an eighth. 300x300 needs a factor of 0.25, so a
    // quarter-scale decode gives 400x300. 700x100 needs 0.4375, so a half-scale decode (800x600)
    // is averaged down to 700x525. The PNG reaches 400x300 by averaging.
    const Case cases[] = {
        {"a JPEG at an eighth", jpeg, {200, 150}, {200, 150}},
        {"a JPEG at a quarter", jpeg, {300, 300}, {400, 300}},
        {"a JPEG at a half, then averaged", jpeg, {700, 100}, {700, 525}},
        {"a JPEG whole", jpeg, {}, {1600, 1200}},
        {"a PNG averaged", png, {300, 300}, {400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelSize whole;
        // whole receives the full size of the encoded picture, whatever size is kept.
        auto picture = PictureScaler::decode(c.data, c.wanted, &whole);
        ASSERT_TRUE(picture);
        EXPECT_EQ(whole, (PixelSize{1600, 1200}));
        EXPECT_EQ((PixelSize{picture->pixelWidth(), picture->pixelHeight()}), c.kept);
        // The size in points stays close to that of the whole picture.
        EXPECT_NEAR(picture->size().width, 1600, 0.01);
        EXPECT_NEAR(picture->size().height, 1200, 2);
        const Color middle = *picture->pixelColor(c.kept.width / 2, c.kept.height / 2);
        // JPEG is lossy, so the blue channel is checked only to within 3 of 200.
        EXPECT_NEAR(middle.b * 255, 200, 3);
        EXPECT_TRUE(PictureScaler::covers(c.kept, whole, c.wanted));
    }
    PixelSize whole;
    // A few bytes that make no complete picture must give null.
    const std::vector<std::uint8_t> notAPicture = {0xFF, 0xD8, 0xFF, 0x00, 0x01};
    EXPECT_FALSE(PictureScaler::decode(notAPicture, {10, 10}, &whole));
}

TEST(PictureScalerTest, APngReadRowByRowKeepsThePixelsOfItsWholeDecode) {
    // Stripes of colour and see-through, so every box mixes rows, columns and alpha.
    std::vector<std::uint8_t> rgba;
    // Red steps by 7 per column and green by 3 per row, each wrapping as it is cast to a byte.
    // Blue alternates 200 and 30 like a chessboard. Every fifth row has alpha 0, 60 or 120 by
    // column, and the other rows are opaque.
    for (int y = 0; y < 301; ++y)
        for (int x = 0; x < 403; ++x)
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 3),
                                     static_cast<std::uint8_t>((x + y) % 2 ? 200 : 30),
                                     static_cast<std::uint8_t>(y % 5 ? 255 : (x % 3) * 60)});
    const auto picture = Image::fromPixels(403, 301, rgba);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> data;
        int tolerance;
    };
    // Each layout must match a downsample of the whole decode exactly, except the 16-bit linear
    // file, which may be off by up to 2 per channel.
    const Case cases[] = {
        {"RGBA", scalerTestPng(*picture, PNG_FORMAT_RGBA), 0},
        {"RGB", scalerTestPng(*picture, PNG_FORMAT_RGB), 0},
        {"grey with alpha", scalerTestPng(*picture, PNG_FORMAT_GA), 0},
        {"grey", scalerTestPng(*picture, PNG_FORMAT_GRAY), 0},
        {"16-bit linear", scalerTestPng(*picture, PNG_FORMAT_LINEAR_RGB), 2},
        {"interlaced", scalerTestPng(*picture, PNG_FORMAT_RGBA, true), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole decode of the same bytes is the reference.
        const auto whole = Image::fromData(c.data);
        ASSERT_TRUE(whole);
        // 403x10 needs every column, so nothing shrinks; 1x1 asks for the smallest box, and 100x60
        // sets the factor by width.
        for (const PixelSize wanted : {PixelSize{100, 60}, PixelSize{403, 10}, PixelSize{1, 1}}) {
            PixelSize full;
            const auto kept = PictureScaler::decode(c.data, wanted, &full);
            const auto expected = PictureScaler::downsampled(whole, wanted);
            ASSERT_TRUE(kept);
            EXPECT_EQ(full, (PixelSize{403, 301}));
            ASSERT_EQ(kept->pixelWidth(), expected->pixelWidth());
            ASSERT_EQ(kept->pixelHeight(), expected->pixelHeight());
            // Pixel counts and scale must agree before the pixels are compared one by one.
            EXPECT_DOUBLE_EQ(kept->scale(), expected->scale());
            int worst = 0;
            for (size_t i = 0; i < kept->pixels().size(); ++i)
                worst = std::max(worst, std::abs(kept->pixels()[i] - expected->pixels()[i]));
            EXPECT_LE(worst, c.tolerance);
        }
    }
    // Cut short after its header, or with a row's data broken: refused, as the whole decode refuses it.
    std::vector<std::uint8_t> cut = cases[0].data;
    // Keeping half the bytes ends the file partway, and XORing bytes 100..139 with 0x5A garbles
    // data early in it.
    cut.resize(cut.size() / 2);
    std::vector<std::uint8_t> broken = cases[0].data;
    for (size_t i = 100; i < 140; ++i) broken[i] ^= 0x5A;
    // The scaled decode and the whole decode must both refuse each damaged file.
    for (const auto& bad : {cut, broken}) {
        PixelSize full;
        EXPECT_FALSE(PictureScaler::decode(bad, {50, 50}, &full));
        EXPECT_FALSE(Image::fromData(bad));
    }
}

TEST(PictureScalerTest, AJpegWithMoreScansThanAnyEncoderWritesIsRefusedWhateverSizeIsAsked) {
    // libjpeg's own ten scans, then the last one written again up to the limit and past it.
    const struct {
        int extraScans;
        bool decodes;
    } cases[] = {{0, true}, {JpegScanLimit::kMaxScans - 10, true}, {JpegScanLimit::kMaxScans - 9, false}, {1000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extraScans);
        const std::vector<std::uint8_t> jpeg = progressiveJpeg(64, 48, c.extraScans);
        EXPECT_EQ(Image::fromData(jpeg) != nullptr, c.decodes);
        // The limit holds for small scaled decodes and full size alike, so asking for fewer pixels
        // never gets round it.
        for (const PixelSize wanted : {PixelSize{8, 6}, PixelSize{32, 24}, PixelSize{}}) {
            PixelSize full;
            EXPECT_EQ(PictureScaler::decode(jpeg, wanted, &full) != nullptr, c.decodes);
        }
    }
}
