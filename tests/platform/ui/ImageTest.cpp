/*
 * Covers Image: named pictures resolved through a size registry, with a fallback size for unknown
 * names, and stretch or cap insets recorded on copies. It also covers PNG and JPEG encoding and
 * decoding, and the rejection of data or pixel buffers that cannot make a picture. The registry
 * and the fallback size stay set across tests, so TearDown restores them after each one.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/Image.h"
#include "support/QuorviTest.h"

using namespace platform;

class ImageTest : public QuorviTest {
  protected:
    // Clears every registered name and puts the fallback size back to 20x20, so no test sees what
    // another registered.
    void TearDown() override {
        Image::clearRegistry();
        Image::setFallbackSize({20, 20});
        QuorviTest::TearDown();
    }
    // A 3x2 picture with distinct, partly transparent pixels.
    static std::shared_ptr<Image> sample() {
        // Six pixels of four bytes each, 24 bytes, matching 3x2.
        std::vector<std::uint8_t> px = {255, 0,  0,  255, 0,   255, 0,   255, 0, 0, 255, 255,
                                        10,  20, 30, 128, 255, 255, 255, 0,   0, 0, 0,   255};
        return Image::fromPixels(3, 2, px);
    }
};

TEST_F(ImageTest, NamedPicturesComeFromTheRegistry) {
    // Looking up the name with or without ".png", or with an "@2x" suffix, finds the same entry,
    // while name() keeps the exact string asked for.
    Image::registerNamed("Comment_score_litstar.png", {22, 21});
    for (const char* name :
         {"Comment_score_litstar.png", "Comment_score_litstar", "Comment_score_litstar@2x.png"}) {
        auto img = Image::named(name);
        ASSERT_TRUE(img);
        EXPECT_TRUE(img->isKnown()) << name;
        EXPECT_EQ(img->size(), (Size{22, 21})) << name;
        EXPECT_EQ(img->name(), name);
    }
    Image::setFallbackSize({8, 9});
    // An unknown name still gives an image, marked unknown and sized by the current fallback.
    auto unknown = Image::named("missing.png");
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->isKnown());
    EXPECT_EQ(unknown->size(), (Size{8, 9}));
    EXPECT_EQ(Image::named(""), nullptr);
}

TEST_F(ImageTest, StretchCapsAreRecordedOnACopy) {
    Image::registerNamed("comment_textViewBackground.png", {60, 40});
    auto plain = Image::named("comment_textViewBackground.png");
    // The stretched image is a new, resizable copy; the original stays non-resizable and both keep
    // the same size.
    auto stretched = plain->stretchableImage(10, 10);
    EXPECT_FALSE(plain->isResizable());
    EXPECT_TRUE(stretched->isResizable());
    EXPECT_EQ(stretched->leftCapWidth(), 10);
    // For 60x40 with caps of 10, right = 60-10-1 = 49 and bottom = 40-10-1 = 29, leaving a 1-point
    // middle.
    EXPECT_EQ(stretched->capInsets(), (EdgeInsets{10, 10, 29, 49}));
    EXPECT_EQ(stretched->size(), plain->size());
    // resizableImage keeps the insets exactly as given.
    auto resizable = plain->resizableImage({1, 2, 3, 4});
    EXPECT_EQ(resizable->capInsets(), (EdgeInsets{1, 2, 3, 4}));
}

TEST_F(ImageTest, PngRoundTripKeepsEveryPixel) {
    auto img = sample();
    auto png = pngData(*img);
    ASSERT_FALSE(png.empty());
    auto back = Image::fromData(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixelWidth(), 3);
    EXPECT_EQ(back->pixelHeight(), 2);
    // The pixel bytes must match exactly, the partly transparent ones included.
    EXPECT_EQ(back->pixels(), img->pixels());
}

TEST_F(ImageTest, JpegRoundTripIsCloseAndQualityMatters) {
    auto img = Image::filled({16, 16}, Color::rgb255(200, 80, 40));
    auto best = jpegData(*img, 1.0);
    ASSERT_FALSE(best.empty());
    auto back = Image::fromData(best);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), (Size{16, 16}));
    auto c = back->pixelColor(8, 8);
    ASSERT_TRUE(c);
    // JPEG is lossy, so each channel may drift up to 3 on the 0..255 scale, while alpha always
    // comes back fully opaque.
    EXPECT_NEAR(c->r * 255, 200, 3);
    EXPECT_NEAR(c->g * 255, 80, 3);
    EXPECT_NEAR(c->b * 255, 40, 3);
    EXPECT_EQ(c->a, 1);

    // A photo with detail shrinks at a lower quality.
    std::vector<std::uint8_t> noise(64 * 64 * 4);
    // A fixed seed keeps the noise the same from run to run with the same C library; every fourth
    // byte, the alpha, is held at 255.
    std::srand(7);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(std::rand());
    auto photo = Image::fromPixels(64, 64, noise);
    EXPECT_LT(jpegData(*photo, 0.3).size(), jpegData(*photo, 0.9).size());

    // Transparent pixels turn white rather than black.
    auto clear = Image::filled({4, 4}, Color::clear());
    // The result is used without a null check, so this relies on the decode succeeding.
    auto white = Image::fromData(jpegData(*clear, 0.8))->pixelColor(1, 1);
    EXPECT_GT(white->r, 0.95);
}

TEST_F(ImageTest, BrokenDataGivesNoPicture) {
    auto png = pngData(*sample());
    // Empty data, three stray bytes, a PNG cut to 20 bytes and a lone JPEG marker must all give
    // nullptr.
    std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {1, 2, 3},
        std::vector<std::uint8_t>(png.begin(), png.begin() + 20),  // cut short
        {0xFF, 0xD8, 0xFF, 0xE0, 0, 0},                            // a JPEG header and nothing else
    };
    for (const auto& data : cases) EXPECT_EQ(Image::fromData(data), nullptr) << data.size();
    // A 2x2 picture needs 16 bytes, so 15 is refused.
    EXPECT_EQ(Image::fromPixels(2, 2, std::vector<std::uint8_t>(15)), nullptr);
}

TEST_F(ImageTest, NamedPicturesWithoutPixelsStillEncode) {
    // The last argument is a scale of 2: 10x5 points are 20x10 pixels, and PNG encoding works from
    // the size even though no pixels were given.
    Image::registerNamed("avatar.png", {10, 5}, 2);
    auto png = pngData(*Image::named("avatar.png"));
    // Decoding at scale 2 reads the 20-pixel width back as 10 points.
    auto back = Image::fromData(png, 2);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixelWidth(), 20);
    EXPECT_EQ(back->size(), (Size{10, 5}));
}
