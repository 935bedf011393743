/*
 * Tests that PictureDecoder::shared().decode returns before anything is decoded. It later runs
 * each callback on the test's own thread, passing the image, or a null pointer for data that is
 * not a picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/kits/PictureDecoder.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

class PictureDecoderTest : public QuorviTest {};

TEST_F(PictureDecoderTest, PicturesDecodeAwayFromTheCallAndArriveOnTheMainLoop) {
    const auto main = std::this_thread::get_id();
    struct Case {
        std::vector<std::uint8_t> data;
        std::optional<int> width;
    };
    const Case cases[] = {
        {pngData(*Image::filled({12, 5}, Color::red())), 12},
        {jpegData(*Image::filled({7, 9}, Color::blue()), 0.8), 7},
        {{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}, std::nullopt},
    };
    // nullopt means the callback has not run yet, while a held null pointer means it ran and
    // decoding failed, so the two cases stay apart.
    std::vector<std::optional<std::shared_ptr<Image>>> results(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        PictureDecoder::shared().decode(cases[i].data, [&, i](const std::shared_ptr<Image>& image) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            results[i] = image;
        });
    for (const auto& result : results) EXPECT_FALSE(result.has_value()) << "nothing is decoded during the call";
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& result : results)
            if (!result) return false;
        return true;
    }, 20));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        if (cases[i].width) {
            ASSERT_TRUE(*results[i]);
            EXPECT_EQ((*results[i])->pixelWidth(), *cases[i].width);
        } else {
            EXPECT_FALSE(*results[i]);
        }
    }
}

}  // namespace
