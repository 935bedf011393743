/*
 * Checks that the QR reader returns the text of codes drawn by QRCodePicture, both from an image
 * and from its PNG bytes, and returns an empty list for blank images, empty bytes, a cut-off PNG
 * header or plain text. qrReaderSideBySide joins two rendered codes on one sheet so a single read
 * can be shown to find both.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/kits/QRCodeReader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "shell/QRCodePicture.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

using QRCodeReaderTest = QuorviTest;

// Two pictures side by side on one white sheet.
std::shared_ptr<Image> qrReaderSideBySide(const Image& left, const Image& right) {
    // The sheet is as wide as both pictures together and as tall as the taller one, so both fit at
    // their own size in a single row.
    const int w = left.pixelWidth() + right.pixelWidth(), h = std::max(left.pixelHeight(), right.pixelHeight());
    // Every byte starts at 255, so the area under the shorter picture stays opaque white rather
    // than transparent black.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
    // Both buffers are read as four bytes per pixel in rows; the source index uses the part's own
    // width and the target index uses the sheet width w, moved right by x0.
    auto copy = [&](const Image& part, int x0) {
        for (int y = 0; y < part.pixelHeight(); ++y)
            for (int x = 0; x < part.pixelWidth(); ++x)
                for (int c = 0; c < 4; ++c)
                    rgba[(static_cast<size_t>(y) * w + x0 + x) * 4 + c] =
                        part.pixels()[(static_cast<size_t>(y) * part.pixelWidth() + x) * 4 + c];
    };
    copy(left, 0);
    // The right picture starts at the first column after the left one, so the two never overlap.
    copy(right, left.pixelWidth());
    return Image::fromPixels(w, h, std::move(rgba));
}

TEST_F(QRCodeReaderTest, CodesMadeForVouchersReadBackUnchanged) {
    // The cases cover digits, dashes, a link and non-ASCII text, so multi-byte UTF-8 has to come
    // back byte for byte.
    for (const std::string code : {"8246135790", "QV-2026-0001", "http://m.quorvi.example/coupon/501", "券码 8246"}) {
        SCOPED_TRACE(code);
        auto picture = QRCodePicture::imageOf(code, 150, 2.0);
        ASSERT_TRUE(picture);
        EXPECT_EQ(QRCodeReader::read(*picture), (std::vector<std::string>{code}));
        // readData takes the encoded PNG instead of the decoded image, so the decoding step is
        // tested as well.
        EXPECT_EQ(QRCodeReader::readData(pngData(*picture)), (std::vector<std::string>{code}));
    }
}

TEST_F(QRCodeReaderTest, APictureWithoutACodeOrNoPictureAtAllReadsNothingAndTwoCodesReadBoth) {
    EXPECT_TRUE(QRCodeReader::read(*Image::filled({100, 100}, Color::white(), 2.0)).empty());
    EXPECT_TRUE(QRCodeReader::readData({}).empty());
    // The bytes begin like a PNG signature but stop early, so the read must fail on a truncated
    // header.
    EXPECT_TRUE(QRCodeReader::readData({0x89, 'P', 'N', 'G', 1, 2, 3}).empty());
    const std::string text = "not a picture";
    EXPECT_TRUE(QRCodeReader::readData(std::vector<std::uint8_t>(text.begin(), text.end())).empty());

    auto both = qrReaderSideBySide(*QRCodePicture::imageOf("first 1111", 150, 2.0),
                                   *QRCodePicture::imageOf("second 2222", 150, 2.0));
    ASSERT_TRUE(both);
    auto read = QRCodeReader::read(*both);
    // The order in which read returns codes is not part of the check, so both lists are sorted
    // before they are compared.
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, (std::vector<std::string>{"first 1111", "second 2222"}));
}

}  // namespace
