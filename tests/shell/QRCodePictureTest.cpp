#include <gtest/gtest.h>

#include <qrencode.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "shell/QRCodePicture.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

using Matrix = std::vector<std::vector<bool>>;

// Whether the pixel at the centre of grid cell (x, y) is dark, the picture cut into `cells` equal
// cells a side (the symbol's modules plus the quiet margin).
bool darkAt(const Image& image, int cells, int x, int y) {
    const double cell = static_cast<double>(image.pixelWidth()) / cells;
    const auto colour = image.pixelColor(static_cast<int>((x + 0.5) * cell), static_cast<int>((y + 0.5) * cell));
    EXPECT_TRUE(colour);
    if (!colour) return false;
    EXPECT_EQ(colour->a, 1.0) << "opaque at " << x << "," << y;
    EXPECT_TRUE(colour->r == colour->g && colour->g == colour->b && (colour->r == 0.0 || colour->r == 1.0))
        << "black or white at " << x << "," << y;
    return colour->r == 0.0;
}

// The symbol's modules as the picture shows them, for a symbol `modules` wide.
Matrix modulesOf(const Image& image, int modules) {
    const int cells = modules + 2 * QRCodePicture::kQuietModules;
    Matrix read(modules, std::vector<bool>(modules));
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            read[y][x] = darkAt(image, cells, x + QRCodePicture::kQuietModules, y + QRCodePicture::kQuietModules);
    return read;
}

// What the library itself encodes for the code.
Matrix encoded(const std::string& code) {
    QRcode* symbol = QRcode_encodeString(code.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    EXPECT_TRUE(symbol);
    if (!symbol) return {};
    Matrix modules(symbol->width, std::vector<bool>(symbol->width));
    for (int y = 0; y < symbol->width; ++y)
        for (int x = 0; x < symbol->width; ++x) modules[y][x] = symbol->data[y * symbol->width + x] & 1;
    QRcode_free(symbol);
    return modules;
}

// A finder pattern with its top-left module at (left, top): a dark 7 x 7 ring, a light ring, a
// dark 3 x 3 centre.
void expectFinder(const Matrix& m, int left, int top) {
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const bool ring = x == 0 || y == 0 || x == 6 || y == 6;
            const bool centre = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            EXPECT_EQ(m[top + y][left + x], ring || centre) << "finder at " << left << "," << top << " module "
                                                            << x << "," << y;
        }
}

TEST(QRCodePictureTest, ThePictureIsTheCodesSymbolWithFinderPatternsAndAThreeModuleQuietZone) {
    struct Case {
        const char* code;
        double side;
        double scale;
        int modules;  // the smallest symbol at level L: version 1 is 21 modules, version 2 is 25
    };
    const std::vector<Case> cases = {
        {"1234567890", 270, 1, 21},                      // 10-point modules
        {"3001-88812345-6789", 150, 2, 21},              // 11.1-pixel modules
        {"QV-abcdefghijklmnopqrstuvwxyz", 120, 2, 25},   // mixed case in 8 bits needs version 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto image = QRCodePicture::imageOf(c.code, c.side, c.scale);
        ASSERT_TRUE(image);
        ASSERT_TRUE(image->hasPixels());
        EXPECT_EQ(image->size().width, c.side);
        EXPECT_EQ(image->size().height, c.side);
        EXPECT_EQ(image->pixelWidth(), static_cast<int>(c.side * c.scale));
        EXPECT_EQ(image->pixelHeight(), image->pixelWidth());

        const int cells = c.modules + 2 * QRCodePicture::kQuietModules;
        for (int i = 0; i < cells; ++i)
            for (int q = 0; q < QRCodePicture::kQuietModules; ++q) {
                EXPECT_FALSE(darkAt(*image, cells, i, q)) << "top margin " << i;
                EXPECT_FALSE(darkAt(*image, cells, i, cells - 1 - q)) << "bottom margin " << i;
                EXPECT_FALSE(darkAt(*image, cells, q, i)) << "left margin " << i;
                EXPECT_FALSE(darkAt(*image, cells, cells - 1 - q, i)) << "right margin " << i;
            }

        const Matrix read = modulesOf(*image, c.modules);
        expectFinder(read, 0, 0);
        expectFinder(read, c.modules - 7, 0);
        expectFinder(read, 0, c.modules - 7);
        for (int i = 8; i < c.modules - 8; ++i) {
            EXPECT_EQ(read[6][i], i % 2 == 0) << "timing row " << i;
            EXPECT_EQ(read[i][6], i % 2 == 0) << "timing column " << i;
        }
        EXPECT_EQ(read, encoded(c.code)) << "every module where the library puts it";
    }
}

TEST(QRCodePictureTest, AModuleIsTheSideOverTheModulesPlusSix) {
    // 21 + 6 = 27 cells of 10 pixels: the finder's corner module fills pixels 30 to 39 exactly.
    auto image = QRCodePicture::imageOf("1234567890", 270, 1);
    ASSERT_TRUE(image);
    for (int p : {30, 39})
        EXPECT_EQ(image->pixelColor(p, p)->r, 0.0) << p;
    for (int p : {29, 240})
        EXPECT_EQ(image->pixelColor(p, 30)->r, 1.0) << p;
    // The top-right finder ends at cell 23 of 27; cell 24 starts the right margin.
    EXPECT_EQ(image->pixelColor(239, 30)->r, 0.0);
    EXPECT_EQ(image->pixelColor(240, 30)->r, 1.0);
}

TEST(QRCodePictureTest, AnEmptyOrUnencodableCodeGivesNoPicture) {
    EXPECT_FALSE(QRCodePicture::imageOf("", 150));
    EXPECT_FALSE(QRCodePicture::symbolOf(""));
    EXPECT_FALSE(QRCodePicture::imageOf(std::string(3000, 'x'), 150)) << "beyond the largest symbol in 8 bits";
    EXPECT_FALSE(QRCodePicture::imageOf("1234567890", 10, 1)) << "fewer pixels than modules";
    EXPECT_TRUE(QRCodePicture::imageOf("1234567890", 27, 1)) << "one pixel a module";
}

}  // namespace
