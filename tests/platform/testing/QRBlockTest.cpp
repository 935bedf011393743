/*
 * Tests QRBlock in both directions. modulesOf must recover a symbol's module grid from a picture
 * whose module size is seldom a whole number of pixels, and must refuse pictures that are no clean
 * code. text must print the grid, together with its quiet zone, as lines of half-block characters,
 * each line two module rows high. Symbols come from libqrencode, qrBlockTestPicture draws them and
 * qrBlockTestRead parses a printed block back into a grid. Finally the printed grid is redrawn
 * with QRBlock::picture and must scan through QRCodeReader as the original string.
 */
#include <gtest/gtest.h>

#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kits/QRCodeReader.h"
#include "platform/testing/QRBlock.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

QRBlock::Modules qrBlockTestSymbol(const std::string& code) {
    // Version 0 lets libqrencode pick the smallest symbol that fits. The text is encoded at level
    // L in 8-bit mode, keeping letter case.
    QRcode* encoded = QRcode_encodeString(code.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    QRBlock::Modules modules;
    modules.width = encoded->width;
    // In libqrencode's output, the lowest bit of each byte marks a dark module. The bytes run row
    // by row over width * width entries.
    for (int i = 0; i < encoded->width * encoded->width; ++i) modules.dark.push_back((encoded->data[i] & 1) != 0);
    QRcode_free(encoded);
    return modules;
}

// Drawn as the app draws a voucher: `pixels` a side, a quiet margin of three modules, so a
// module is seldom a whole number of pixels.
std::shared_ptr<Image> qrBlockTestPicture(const QRBlock::Modules& modules, int pixels) {
    // A module is pixels / (width + 6) wide. For a 21-module symbol drawn at 280 pixels that is
    // 280 / 27, about 10.37 pixels.
    const double module = static_cast<double>(pixels) / (modules.width + 6);
    // Starts all white and opaque, and dark modules clear only the colour channels, so alpha stays
    // 0xFF.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(pixels) * pixels * 4, 0xFF);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            // Samples at the pixel's centre and removes the three-module margin. A negative
            // result, or one at or past width, lies in the margin and stays white.
            const int mx = static_cast<int>(std::floor((x + 0.5) / module)) - 3;
            const int my = static_cast<int>(std::floor((y + 0.5) / module)) - 3;
            if (mx < 0 || my < 0 || mx >= modules.width || my >= modules.width || !modules.isDark(mx, my)) continue;
            rgba[(static_cast<size_t>(y) * pixels + x) * 4] = rgba[(static_cast<size_t>(y) * pixels + x) * 4 + 1] =
                rgba[(static_cast<size_t>(y) * pixels + x) * 4 + 2] = 0;
        }
    return Image::fromPixels(pixels, pixels, std::move(rgba));
}

// What a phone sees of the printed block: each character is two modules, its ink light.
std::optional<QRBlock::Modules> qrBlockTestRead(const std::string& block) {
    // A printed character's ink is light, so true here means a white module, and the grid below
    // inverts it.
    std::vector<std::vector<bool>> light;  // rows of modules
    std::istringstream lines(block);
    for (std::string line; std::getline(lines, line);) {
        std::vector<bool> upper, lower;
        // A space is one byte and covers two white modules. Each half-block glyph is three UTF-8
        // bytes, hence substr(i, 3) and i += 3. Any other character makes the block unreadable.
        for (size_t i = 0; i < line.size();) {
            if (line[i] == ' ') {
                upper.push_back(false), lower.push_back(false);
                ++i;
                continue;
            }
            const std::string glyph = line.substr(i, 3);
            if (glyph == "█") upper.push_back(true), lower.push_back(true);
            else if (glyph == "▀") upper.push_back(true), lower.push_back(false);
            else if (glyph == "▄") upper.push_back(false), lower.push_back(true);
            else return std::nullopt;
            i += 3;
        }
        light.push_back(upper);
        light.push_back(lower);
    }
    if (light.empty()) return std::nullopt;
    const size_t side = light.front().size();
    // Lines come in pairs of module rows, so an odd side leaves one extra lower row. A side of 27
    // gives 14 lines and 28 rows, and the extra row is never read.
    if (light.size() != side && light.size() != side + 1) return std::nullopt;
    QRBlock::Modules modules;
    modules.width = static_cast<int>(side);
    for (size_t y = 0; y < side; ++y) {
        if (light[y].size() != side) return std::nullopt;
        for (size_t x = 0; x < side; ++x) modules.dark.push_back(!light[y][x]);
    }
    return modules;
}

}  // namespace

TEST(QRBlockTest, AVoucherPictureReadsBackAsItsModulesAndPrintsAsABlockThatScans) {
    for (const std::string code : {"7001234567", "http://m.example.test/coupon/8246135790?from=app"}) {
        SCOPED_TRACE(code);
        const QRBlock::Modules symbol = qrBlockTestSymbol(code);
        // (width + 6) * 2 makes each module exactly 2 pixels. 280 and 301 give fractional module
        // sizes.
        for (int pixels : {(symbol.width + 6) * 2, 280, 301}) {
            SCOPED_TRACE(pixels);
            const std::optional<QRBlock::Modules> read = QRBlock::modulesOf(*qrBlockTestPicture(symbol, pixels));
            ASSERT_TRUE(read);
            EXPECT_EQ(read->width, symbol.width);
            EXPECT_EQ(read->dark, symbol.dark);
        }

        const std::string block = QRBlock::text(symbol);
        const int side = symbol.width + 2 * QRBlock::kQuietModules;
        std::istringstream lines(block);
        int count = 0;
        for (std::string line; std::getline(lines, line); ++count) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the other bytes
            // counts characters. Each line must be exactly side characters, one per module column.
            const auto cells = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
            EXPECT_EQ(cells, side) << "a character a module wide: " << line;
        }
        // Two module rows a line, rounded up: a side of 29 gives 15 lines.
        EXPECT_EQ(count, (side + 1) / 2) << "two modules a line";

        const std::optional<QRBlock::Modules> seen = qrBlockTestRead(block);
        ASSERT_TRUE(seen);
        ASSERT_EQ(seen->width, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int mx = x - QRBlock::kQuietModules, my = y - QRBlock::kQuietModules;
                const bool inside = mx >= 0 && my >= 0 && mx < symbol.width && my < symbol.width;
                // Every module of the quiet zone must read white, and the symbol must sit exactly
                // kQuietModules in from each edge.
                ASSERT_EQ(seen->isDark(x, y), inside && symbol.isDark(mx, my)) << x << "," << y;
            }
        // The block with its quiet zone, drawn as the terminal shows it, scans as the code.
        QRBlock::Modules inner;
        // The grid read back already contains the quiet zone, so it is passed on whole as the
        // symbol to draw.
        inner.width = side;
        inner.dark = seen->dark;
        auto onScreen = QRBlock::picture(inner, 3);
        // The reader must find exactly one code, the one encoded.
        EXPECT_EQ(QRCodeReader::read(*onScreen), std::vector<std::string>{code});
    }
}

TEST(QRBlockTest, PicturesThatAreNoCleanQRCodeAreNotPrintedAsOne) {
    std::vector<std::uint8_t> gradient;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            gradient.insert(gradient.end(), {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 90, 255});
    QRBlock::Modules damaged = qrBlockTestSymbol("7001234567");
    // Whitens row 3, columns 0 to 6, which runs through the middle of the top-left finder pattern.
    for (int x = 0; x < 7; ++x) damaged.dark[static_cast<size_t>(3 * damaged.width + x)] = false;  // a finder broken

    const struct {
        const char* name;
        std::shared_ptr<Image> picture;
    } cases[] = {
        {"a photo", Image::fromPixels(60, 60, gradient)},
        {"all white", Image::filled({40, 40}, Color::white())},
        {"all black", Image::filled({40, 40}, Color::black())},
        {"all blue", Image::filled({40, 40}, Color::blue())},
        {"a bundle picture", Image::named("list_default_pic.png")},
        {"a broken finder", qrBlockTestPicture(damaged, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.picture);
        // Each picture must be refused, with nullopt and no grid.
        EXPECT_FALSE(QRBlock::modulesOf(*c.picture));
    }
}
