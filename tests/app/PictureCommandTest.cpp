/*
 * Tests the console's listing of the pictures on a screen and its "save picture" command. A test
 * screen holds a QR picture drawn for a voucher code, a bundled picture, and a banner downloaded
 * from the harness server. The fixture pushes that screen, waits until the download shows, then
 * runs "screen". The QR is printed as rows of half-block characters, each standing for two
 * modules; the tests read them back into modules, compare them with the symbol and scan them.
 * Saving is checked through the PNG files written and through the errors printed for a bad number
 * or path.
 */
#include <gtest/gtest.h>

#include "ConsoleTest.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/CommandError.h"
#include "app/CommandParser.h"
#include "app/Console.h"
#include "platform/kits/QRCodeReader.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/testing/QRBlock.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/AppLaunchTest.h"
#include "shell/QRCodePicture.h"

using namespace quorvi;
using platform::Image;
using platform::ImageView;
using platform::Rect;

namespace {

// A voucher's QR picture as the app draws it, a bundle picture and a downloaded one.
class PictureCommandScreen : public platform::ViewController {
    PLATFORM_CLASS(PictureCommandScreen)

  public:
    // There are three image views: a 140-point QR of the code, a 22-point bundle picture, and a
    // 300x100 banner that is loaded by URL and arrives later.
    void viewDidLoad() override {
        setTitle("券码");
        auto code = std::make_shared<ImageView>(Rect{90, 100, 140, 140});
        code->setImage(QRCodePicture::imageOf("7001234567", 140));
        auto badge = std::make_shared<ImageView>(Rect{10, 260, 22, 22});
        badge->setImage(Image::named("list_default_pic.png"));
        auto banner = std::make_shared<ImageView>(Rect{10, 300, 300, 100});
        for (const auto& picture : {code, badge, banner}) view()->addSubview(picture);
        platform::WebImageLoader::shared().setImageWithURL(banner, "http://img.test/ad/banner.png");
    }
};

// The console in-process with a screen of pictures pushed over Home.
class PictureCommandTest : public ConsoleTest {
  protected:
    // Opens the screen and returns what the console printed of it.
    std::string openPictures() {
        // The server answers with a solid 300x100 PNG of a known colour, so the saved banner can
        // be checked by its pixels.
        const auto banner = platform::pngData(*Image::filled({300, 100}, platform::Color::rgb255(200, 60, 40)));
        server.answer("", 200, "image/png", std::string(banner.begin(), banner.end()));
        run("wait 3.5\n");
        AppDelegate::shared()->pushController(std::make_shared<PictureCommandScreen>());
        // Waits until the downloaded picture is in its view, so that "screen" then prints its name
        // and size.
        EXPECT_TRUE(pumpUntil([this] { return bannerShown(); }, 20));
        const std::string output = run("screen\n");
        // Only the output from the last "screen" prompt onward is returned.
        return output.substr(output.rfind("> screen"));
    }
    static std::vector<std::uint8_t> readFile(const std::string& path) {
        // The whole file is read as bytes; a file that cannot be opened yields nothing.
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Whether the downloaded picture has arrived in its view.
    bool bannerShown() const;
};

bool PictureCommandTest::bannerShown() const {
    // Looks only at the direct subviews of the top view controller, and only once its view has
    // loaded. Any image view whose image has a non-empty source counts.
    auto top = AppDelegate::shared()->navigationController()->topViewController();
    if (!top || !top->isViewLoaded()) return false;
    for (const auto& view : top->view()->subviews())
        if (auto picture = std::dynamic_pointer_cast<ImageView>(view); picture && picture->image() &&
                                                                      !picture->image()->source().empty())
            return true;
    return false;
}

// The lines after the one holding `head`, up to the first that does not start with a block character.
std::string pictureCommandBlockAfter(const std::string& printed, const std::string& head) {
    // Reading starts at the line after the one holding `head`; when `head` is not found, the block
    // is empty.
    const size_t at = printed.find(head);
    if (at == std::string::npos) return "";
    std::istringstream lines(printed.substr(printed.find('\n', at) + 1));
    std::string block;
    for (std::string line; std::getline(lines, line);) {
        // Lines are kept while they begin with a space or one of the three block characters. The
        // first other line, or an empty line, ends the block.
        if (line.empty() || !(line[0] == ' ' || line.rfind("█", 0) == 0 || line.rfind("▀", 0) == 0 ||
                              line.rfind("▄", 0) == 0))
            break;
        block += line + "\n";
    }
    return block;
}

// The modules a phone reads off the block: each character is two modules, its ink light.
platform::QRBlock::Modules pictureCommandModules(const std::string& block) {
    // Each text row becomes two module rows. A full block inks both halves, an upper half block
    // inks the top, and a lower half block inks the bottom. Ink is light, so inked halves are
    // light modules and spaces are dark on both rows.
    std::vector<std::vector<bool>> dark;
    std::istringstream lines(block);
    for (std::string line; std::getline(lines, line);) {
        std::vector<bool> upper, lower;
        for (size_t i = 0; i < line.size();) {
            // A block character is three bytes in UTF-8 and a space is one, so each step moves
            // forward by the glyph's byte length.
            const std::string glyph = line[i] == ' ' ? " " : line.substr(i, 3);
            upper.push_back(glyph != "█" && glyph != "▀");
            lower.push_back(glyph != "█" && glyph != "▄");
            i += glyph.size();
        }
        dark.push_back(upper);
        dark.push_back(lower);
    }
    platform::QRBlock::Modules modules;
    // The width is the first row's module count, and rows beyond that width are dropped to keep
    // the grid square. For example, 29 modules printed as 15 text rows give 30 module rows, and
    // the last one is dropped.
    modules.width = dark.empty() ? 0 : static_cast<int>(dark.front().size());
    for (int y = 0; y < modules.width && y < static_cast<int>(dark.size()); ++y)
        for (bool module : dark[static_cast<size_t>(y)]) modules.dark.push_back(module);
    return modules;
}


TEST_F(PictureCommandTest, ImageViewsPrintTheirSizeAndNameAndAVoucherQRPrintsAsABlockThatScans) {
    const std::string printed = openPictures();
    EXPECT_NE(printed.find(": 22x22 \"list_default_pic.png\"\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find(": 300x100 \"banner.png\"\n"), std::string::npos) << printed;

    // The QR picture's line shows its size and decoded text, and its block follows on the next
    // lines.
    const std::string block = pictureCommandBlockAfter(printed, ": 140x140 QR \"7001234567\"");
    ASSERT_FALSE(block.empty()) << printed;
    const platform::QRBlock::Modules seen = pictureCommandModules(block);
    const auto symbol = QRCodePicture::symbolOf("7001234567");
    ASSERT_TRUE(symbol);
    // The block holds the symbol with four modules of quiet zone on every side, so the symbol's
    // module at x,y is read at x+4,y+4.
    ASSERT_EQ(seen.width, symbol->width + 8) << "a quiet zone of four modules round the symbol\n" << block;
    for (int y = 0; y < symbol->width; ++y)
        for (int x = 0; x < symbol->width; ++x)
            ASSERT_EQ(seen.isDark(x + 4, y + 4), symbol->isDark(x, y)) << x << "," << y << "\n" << block;
    // Drawn as the terminal shows it (the quiet zone is part of what was read), it scans.
    EXPECT_EQ(platform::QRCodeReader::read(*platform::QRBlock::picture(seen, 3)),
              std::vector<std::string>{"7001234567"});
}

TEST_F(PictureCommandTest, SavePictureWritesThePictureShownToAPngFileAndSaysWhyWhenItCannot) {
    const std::string printed = openPictures();
    // The numbers as printed: "picture N: ...".
    auto numberOf = [&](const std::string& rest) {
        const size_t at = printed.find(rest);
        const size_t start = printed.rfind("picture ", at) + 8;
        return printed.substr(start, at - start);
    };
    const std::string code = numberOf(": 140x140 QR");
    const std::string banner = numberOf(": 300x100 \"banner.png\"");
    ASSERT_FALSE(code.empty());
    const std::string codeFile = home() + "/code.png";
    const std::string bannerFile = home() + "/banner.png";
    // Four saves run in one script: the QR, the banner to a quoted path, a number with no picture,
    // and a file inside a directory that does not exist.
    const std::string output = run("save picture " + code + " " + codeFile + "\nsave picture " + banner + " \"" +
                                   bannerFile + "\"\nsave picture 99 " + home() + "/none.png\nsave picture " +
                                   code + " " + home() + "/missing/code.png\n");

    // The QR picture, 140 points on screen, is written at twice that in pixels. The file both
    // scans and matches the pixels the app draws for the code.
    EXPECT_NE(output.find("picture " + code + " (280x280 pixels) written to " + codeFile), std::string::npos)
        << output;
    EXPECT_EQ(platform::QRCodeReader::readData(readFile(codeFile)), std::vector<std::string>{"7001234567"});
    auto saved = Image::fromData(readFile(codeFile));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->pixels(), QRCodePicture::imageOf("7001234567", 140)->pixels());
    auto savedBanner = Image::fromData(readFile(bannerFile));
    ASSERT_TRUE(savedBanner);
    // A pixel inside the saved banner has the colour the server sent.
    EXPECT_EQ(savedBanner->pixelColor(5, 5), platform::Color::rgb255(200, 60, 40));

    EXPECT_NE(output.find("! no picture 99 on the screen"), std::string::npos) << output;
    EXPECT_NE(output.find("! cannot write " + home() + "/missing/code.png"), std::string::npos) << output;
}

TEST(PictureCommandParseTest, SavePictureTakesANumberFromOneAndAFile) {
    // A number from one is needed, then a file that may be quoted. A missing part, zero, a
    // non-number, or any word other than "picture" throws CommandError.
    auto command = CommandParser::parse("save picture 3 \"my code.png\"");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->kind, Command::Kind::SavePicture);
    EXPECT_EQ(command->index, 3);
    EXPECT_EQ(command->target, "my code.png");
    for (const char* wrong : {"save", "save picture", "save picture 2", "save picture 0 a.png", "save photo 1 a.png",
                              "save picture x a.png"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(CommandParser::parse(wrong), CommandError);
    }
    EXPECT_NE(CommandParser::help().find("save picture N FILE.png"), std::string::npos);
}

}  // namespace
