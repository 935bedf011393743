/*
 * Tests the image helper functions and TTPageControl. painted builds pixel images so that a crop
 * or scale can be checked by the colours that remain. The helper tests cover choosing the "_os7"
 * variant of a picture by system version, stretch caps and insets, aspect-fill scaling that crops
 * both sides equally, and scaling to a default size. TTPageControlTest places a three-page control
 * in a window and checks that given pictures replace the platform dots, follow the current page
 * and the page count, react to a tap and size the control.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "shell/ImageExtend.h"
#include "shell/TTPageControl.h"
#include "shell/UIImageExt.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

const Color kRed = Color::red();
const Color kGreen = Color::green();

// A picture whose pixel (x, y) has the colour the function gives.
std::shared_ptr<Image> painted(int w, int h, const std::function<Color(int, int)>& colour) {
    // Pixels are stored row by row with four bytes each in r, g, b, a order. Each channel is
    // truncated after multiplying by 255, so 1.0 becomes 255 and 0.0 becomes 0.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = colour(x, y);
            for (double v : {c.r, c.g, c.b, c.a}) px.push_back(static_cast<std::uint8_t>(v * 255));
        }
    return Image::fromPixels(w, h, std::move(px));
}

// Every pixel of the picture has the colour.
bool allOf(const Image& image, const Color& colour) {
    for (int y = 0; y < image.pixelHeight(); ++y)
        for (int x = 0; x < image.pixelWidth(); ++x)
            if (image.pixelColor(x, y) != colour) return false;
    // An image with no columns returns false, so an empty result cannot pass.
    return image.pixelWidth() > 0;
}

class ImageHelpersTest : public QuorviTest {};

TEST_F(ImageHelpersTest, ImageWithNamePrefersTheSevenAndEightVariantWhenOneExists) {
    // Only these two names have a variant registered; "btn_blue" has none.
    Image::registerNamed("btn_pink_os7", {30, 10});
    Image::registerNamed("icon.png_os7", {8, 8});
    // Versions 7.0 and 8.4 expect the "_os7" variant, while 9.0 and 6.1 expect the plain name. A
    // name without a registered variant stays as it is, and "icon.png" gets the suffix after its
    // extension.
    struct Case {
        std::string version;
        std::string name;
        std::string shown;
    } cases[] = {
        {"8.4", "btn_pink", "btn_pink_os7"}, {"7.0", "btn_pink", "btn_pink_os7"},
        {"9.0", "btn_pink", "btn_pink"},     {"6.1", "btn_pink", "btn_pink"},
        {"8.4", "btn_blue", "btn_blue"},     {"8.4", "icon.png", "icon.png_os7"},
    };
    for (const auto& c : cases) {
        Device::current().setSystemVersion(c.version);
        auto image = imageWithName(c.name);
        ASSERT_TRUE(image) << c.version << " " << c.name;
        EXPECT_EQ(image->name(), c.shown) << c.version << " " << c.name;
    }
    // An empty name is expected to give no image.
    EXPECT_FALSE(imageWithName(""));
}

TEST_F(ImageHelpersTest, StretchableAndResizablePicturesByName) {
    Device::current().setSystemVersion("9.0");
    Image::registerNamed("bubble", {21, 30});
    // The default caps are half the size, truncated: 21 / 2 gives 10 and 30 / 2 gives 15.
    auto middle = resizedImageWithName("bubble");
    EXPECT_EQ(middle->leftCapWidth(), 10);
    EXPECT_EQ(middle->topCapHeight(), 15);
    // The fractions apply to width and height: 0.3 × 21 = 6.3 truncates to 6, and 0.2 × 30 = 6.
    auto corner = resizedImageWithName("bubble", 0.3f, 0.2f);
    EXPECT_EQ(corner->leftCapWidth(), 6);
    EXPECT_EQ(corner->topCapHeight(), 6);
    auto insets = resizeImageWithName("bubble", 1, 2, 3, 4);
    EXPECT_TRUE(insets->isResizable());
    // The four inset arguments are expected back in the same order.
    EXPECT_EQ(insets->capInsets(), (EdgeInsets{1, 2, 3, 4}));
    EXPECT_FALSE(resizedImageWithName(""));
}

TEST_F(ImageHelpersTest, ScalingToFillCutsTheOverflowEquallyOnBothSides) {
    // 200 x 100: red quarters left and right, green middle.
    auto wide = painted(200, 100, [](int x, int) { return x < 50 || x >= 150 ? kRed : kGreen; });
    // The fill factor for 100 × 100 is max(100 / 200, 100 / 100) = 1, so the drawing stays 200
    // wide and 50 columns are cut on each side. That leaves source columns 50 to 149, which are
    // all green.
    auto square = imageByScalingAndCroppingForSize(wide, {100, 100});
    ASSERT_TRUE(square);
    EXPECT_EQ(square->size(), (Size{100, 100}));
    EXPECT_EQ(square->scale(), 1);
    EXPECT_TRUE(allOf(*square, kGreen));

    // 100 x 200 to 100 x 100: the middle band of rows remains.
    auto tall = painted(100, 200, [](int, int y) { return y < 50 || y >= 150 ? kRed : kGreen; });
    EXPECT_TRUE(allOf(*imageByScalingAndCroppingForSize(tall, {100, 100}), kGreen));

    // Growing: 50 x 50 into 100 x 100 doubles every pixel.
    auto quarter = painted(50, 50, [](int x, int) { return x < 25 ? kRed : kGreen; });
    // The factor is 2, so source column 24 covers output columns 48 and 49, and column 25 starts
    // at output column 50.
    auto grown = imageByScalingAndCroppingForSize(quarter, {100, 100});
    EXPECT_EQ(grown->pixelColor(49, 10), kRed);
    EXPECT_EQ(grown->pixelColor(50, 10), kGreen);

    // The same image object is expected back, not a copy.
    EXPECT_EQ(imageByScalingAndCroppingForSize(wide, {200, 100}), wide);  // already that size
    EXPECT_EQ(imageByScalingAndCroppingForSize(wide, {0, 0}), wide);      // nothing to draw into
    EXPECT_FALSE(imageByScalingAndCroppingForSize(nullptr, {10, 10}));
}

TEST_F(ImageHelpersTest, DefaultSizeLimitsHeightThenCutsWidthTo250) {
    struct Case {
        Size picture;
        float limit;
        Size result;
    } cases[] = {
        {{600, 560}, 0, {250, 280}},   {{600, 560}, -3, {250, 280}}, {{100, 400}, 280, {70, 280}},
        {{400, 100}, 280, {250, 100}}, {{140, 100}, 50, {70, 50}},
    };
    for (const auto& c : cases) {
        auto picture = Image::filled(c.picture, kGreen);
        auto result = imageByScalingToDefaultSizeAccordingToHeight(picture, c.limit);
        EXPECT_EQ(result->size(), c.result) << c.picture.description() << " limit " << c.limit;
    }
    auto fits = Image::filled({200, 100}, kGreen);
    // A picture already within the default size comes back as the same object.
    EXPECT_EQ(imageByScalingToDefaultSize(fits), fits);

    // 600 x 560: drawn 300 x 280 at x = -25, so 50 source columns go on each side.
    auto framed = painted(600, 560, [](int x, int) { return x < 50 || x >= 550 ? kRed : kGreen; });
    auto shown = imageByScalingToDefaultSizeAccordingToHeight(framed, 0);
    EXPECT_TRUE(allOf(*shown, kGreen));
}

class TTPageControlTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        // The normal picture is 14 × 12 and the current one is 16 × 16. The tests expect the
        // halves of these sizes.
        Image::registerNamed("guide_dot", {14, 12});
        Image::registerNamed("guide_dot_on", {16, 16});
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        window->makeKeyAndVisible();
        dots = std::make_shared<TTPageControl>(Rect{60, 500, 200, 36});
        window->addSubview(dots);
        dots->setNumberOfPages(3);
    }

    // "on" for the current-page picture, "off" for the other, per dot.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& d : dots->dots()) out.push_back(d->image()->name() == "guide_dot_on" ? "on" : "off");
        return out;
    }

    std::shared_ptr<Window> window;
    std::shared_ptr<TTPageControl> dots;
};

TEST_F(TTPageControlTest, DotsShowTheCurrentPictureOnTheCurrentPageAtHalfSize) {
    EXPECT_TRUE(dots->dots().empty());  // platform dots until a picture is given

    dots->setImageNormal(Image::named("guide_dot"));
    dots->setImageCurrent(Image::named("guide_dot_on"));
    ASSERT_EQ(dots->dots().size(), 3u);
    EXPECT_EQ(shown(), (std::vector<std::string>{"on", "off", "off"}));
    // Every dot, including the current one, is expected at half the normal picture's 14 × 12, even
    // though the current picture is 16 × 16.
    for (const auto& d : dots->dots()) EXPECT_EQ(d->frame().size, (Size{7, 6}));
    // Positions are the platform's dots: left to right, one row.
    EXPECT_LT(dots->dots()[0]->frame().origin.x, dots->dots()[1]->frame().origin.x);
    EXPECT_EQ(dots->dots()[0]->frame().origin.y, dots->dots()[2]->frame().origin.y);

    dots->setCurrentPage(2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"off", "off", "on"}));

    dots->setNumberOfPages(4);
    // Adding a page keeps the current page at 2 and shows the new dot as not current.
    EXPECT_EQ(shown(), (std::vector<std::string>{"off", "off", "on", "off"}));
}

TEST_F(TTPageControlTest, AFingerOnTheRightHalfMovesTheCurrentDot) {
    dots->setImageNormal(Image::named("guide_dot"));
    dots->setImageCurrent(Image::named("guide_dot_on"));
    int changes = 0;
    dots->addAction([&](Control&) { ++changes; }, ControlEvents::ValueChanged);
    // The control spans x 60 to 260, so x = 240 lies right of its middle at 160. The tap is
    // expected to move one page forward and fire ValueChanged exactly once.
    window->tap({60 + 180, 518});
    EXPECT_EQ(dots->currentPage(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"off", "on", "off"}));
}

TEST_F(TTPageControlTest, SizeCountsHalfTheCurrentPictureAndTenPointGaps) {
    dots->setImageCurrent(Image::named("guide_dot_on"));
    // With four pages: 4 × 8 (half of the 16-wide current picture) + 3 × 10 gaps = 62. One page
    // gives 8 and no pages give 0. The height stays the control's 36.
    EXPECT_EQ(dots->sizeForNumberOfPages(4), (Size{62, 36}));
    EXPECT_EQ(dots->sizeForNumberOfPages(1), (Size{8, 36}));
    EXPECT_EQ(dots->sizeForNumberOfPages(0), (Size{0, 36}));
}

}  // namespace
