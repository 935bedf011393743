#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/kits/PictureScaler.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

using namespace platform;

TEST(PictureScalerTest, TheSizeKeptCoversTheViewInBothDirectionsAndNeverGrows) {
    struct Case {
        PixelSize whole, wanted, kept;
    };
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
    EXPECT_TRUE(PictureScaler::covers({200, 100}, {1000, 500}, {40, 20}));
    EXPECT_FALSE(PictureScaler::covers({200, 100}, {1000, 500}, {640, 960}));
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
    EXPECT_EQ(small->pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 191}));
    EXPECT_EQ(small->size().width, 4) << "the size in points stays";
    EXPECT_EQ(small->size().height, 2);
    EXPECT_EQ(small->source(), "http://img.test/halves.png");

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
        auto picture = PictureScaler::decode(c.data, c.wanted, &whole);
        ASSERT_TRUE(picture);
        EXPECT_EQ(whole, (PixelSize{1600, 1200}));
        EXPECT_EQ((PixelSize{picture->pixelWidth(), picture->pixelHeight()}), c.kept);
        EXPECT_NEAR(picture->size().width, 1600, 0.01);
        EXPECT_NEAR(picture->size().height, 1200, 2);
        const Color middle = *picture->pixelColor(c.kept.width / 2, c.kept.height / 2);
        EXPECT_NEAR(middle.b * 255, 200, 3);
        EXPECT_TRUE(PictureScaler::covers(c.kept, whole, c.wanted));
    }
    PixelSize whole;
    const std::vector<std::uint8_t> notAPicture = {0xFF, 0xD8, 0xFF, 0x00, 0x01};
    EXPECT_FALSE(PictureScaler::decode(notAPicture, {10, 10}, &whole));
}
