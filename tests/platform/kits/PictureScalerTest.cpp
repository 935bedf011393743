#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/kits/PictureScaler.h"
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
