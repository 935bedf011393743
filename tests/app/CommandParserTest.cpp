/*
 * Checks CommandParser on three fronts: the fields parse() fills for each console command, the
 * CommandError message for each line it refuses, and the help text. The first test reads target,
 * at, text, indexPath, index and the x/y numbers, then a second table for choice, whole and
 * direction. The last test checks that help gives one line per command before its first blank
 * line.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/CommandError.h"
#include "app/CommandParser.h"

using namespace quorvi;
using Kind = Command::Kind;

namespace {

TEST(CommandParserTest, ReadsEachCommandsArguments) {
    // The defaults let most rows give just the line, kind and target; later fields are listed only
    // when a case sets them.
    struct Case {
        std::string line;
        Kind kind;
        std::string target;
        std::optional<size_t> at = std::nullopt;
        std::string text = "";
        std::optional<platform::IndexPath> indexPath = std::nullopt;
        std::optional<int> index = std::nullopt;
        double x = 0, y = 0;
    };
    // A trailing "[N]" fills at, but brackets joined to a word stay part of the target, as in
    // "items[2]". A bare trailing number is left out of at and target; the second table checks
    // where it goes. A lone number such as "tap 2" is itself the target.
    const Case cases[] = {
        {"tap 登录", Kind::Tap, "登录"},
        {"  tap   忘记密码？  ", Kind::Tap, "忘记密码？"},
        {"tap 登录 [1]", Kind::Tap, "登录", 1},
        {"tap \"快速 注册\" [0]", Kind::Tap, "快速 注册", 0},
        {"tap items[2]", Kind::Tap, "items[2]"},
        {"tap 商户 2", Kind::Tap, "商户"},
        {"tap \"快速 注册\" 2", Kind::Tap, "快速 注册"},
        {"tap 2", Kind::Tap, "2"},
        {"pin 韩宫烤肉(碧沙岗店)", Kind::Pin, "韩宫烤肉(碧沙岗店)"},
        {"pin 老店 [1]", Kind::Pin, "老店", 1},
        {"type usernameField 13812345678", Kind::Type, "usernameField", std::nullopt, "13812345678"},
        {"type \"手 机\" \" a b \"", Kind::Type, "手 机", std::nullopt, " a b "},
        {"type passwordField pass word", Kind::Type, "passwordField", std::nullopt, "pass word"},
        {"type 手机号 [1] 138", Kind::Type, "手机号", 1, "138"},
        {"type 手机号 13812345678", Kind::Type, "手机号", std::nullopt, "13812345678"},
        {"type 数量 \"2 3\"", Kind::Type, "数量", std::nullopt, "2 3"},
        {"scroll down", Kind::Scroll, ""},
        {"scroll 第1行 up", Kind::Scroll, "第1行"},
        {"return", Kind::Return, ""},
        {"shake", Kind::Shake, ""},
        {"clear usernameField", Kind::Clear, "usernameField"},
        {"row 商户 2", Kind::Row, "商户 2"},
        {"row [0, 2]", Kind::Row, "", std::nullopt, "", platform::IndexPath{0, 2}},
        {"row 1 3", Kind::Row, "", std::nullopt, "", platform::IndexPath{1, 3}},
        {"row 0 2 3", Kind::Row, "", std::nullopt, "", platform::IndexPath{0, 2}},
        {"row [0, 2] 3", Kind::Row, "", std::nullopt, "", platform::IndexPath{0, 2}},
        {"delete 1 0 2", Kind::Delete, "", std::nullopt, "", platform::IndexPath{1, 0}},
        {"row 客服  400-660-0371", Kind::Row, "客服  400-660-0371"},
        {"row \" 19:30\"", Kind::Row, " 19:30"},
        {"row 1 \"2 3\"", Kind::Row, "1 \"2 3\""},
        {"scroll TableView 0 120.5", Kind::Scroll, "TableView", std::nullopt, "", std::nullopt, std::nullopt,
         0, 120.5},
        {"pinch imgCenter 2.5", Kind::Pinch, "imgCenter", std::nullopt, "", std::nullopt, std::nullopt, 2.5},
        {"pinch \"大 图\" 0.5", Kind::Pinch, "大 图", std::nullopt, "", std::nullopt, std::nullopt, 0.5},
        {"tab 我 的", Kind::Tab, "我 的"},
        {"page", Kind::Page, ""},
        {"page 确认选座 (2)", Kind::Page, "确认选座 (2)"},
        {"tab 2", Kind::Tab, "", std::nullopt, "", std::nullopt, 2},
        {"answer \"1\"", Kind::Answer, "1"},
        {"answer 0", Kind::Answer, "", std::nullopt, "", std::nullopt, 0},
        {"wait 3.5", Kind::Wait, "", std::nullopt, "", std::nullopt, std::nullopt, 3.5},
        {"location 34.7466 113.6254", Kind::Location, "", std::nullopt, "", std::nullopt, std::nullopt,
         34.7466, 113.6254},
        {"push {\"Type\":3,\"Id\":\"456\"}", Kind::Push, "{\"Type\":3,\"Id\":\"456\"}"},
        {"link http://m.quorvi.test/tuan/456.html", Kind::Link, "http://m.quorvi.test/tuan/456.html"},
        {"share cancel", Kind::Share, "cancel"},
        {"photo picture", Kind::Photo, "picture"},
        {"sms sent", Kind::Sms, "sent"},
        {"sheet moments", Kind::ShareSheet, "moments"},
        {"camera \"/tmp/a code.png\"", Kind::Camera, "/tmp/a code.png"},
        {"photo file /tmp/a.jpg \"/tmp/my b.png\"", Kind::Photo, "file", std::nullopt, "/tmp/a.jpg \"/tmp/my b.png\""},
        {"pay success", Kind::Pay, "success"},
        {"back", Kind::Back, ""},
        {"quit", Kind::Quit, ""},
    };
    // Every field is compared on every row, so a row also shows that the fields it leaves out keep
    // their defaults.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto command = CommandParser::parse(c.line);
        ASSERT_TRUE(command);
        EXPECT_EQ(command->kind, c.kind);
        EXPECT_EQ(command->target, c.target);
        EXPECT_EQ(command->at, c.at);
        EXPECT_EQ(command->text, c.text);
        EXPECT_EQ(command->indexPath, c.indexPath);
        EXPECT_EQ(command->index, c.index);
        EXPECT_DOUBLE_EQ(command->x, c.x);
        EXPECT_DOUBLE_EQ(command->y, c.y);
    }
    // A plain trailing number picks the N-th (from 1); the name with it stays for a view showing it.
    const struct {
        const char* line;
        std::optional<size_t> choice;
        std::string whole, text, direction;
    } choices[] = {
        {"tap 商户 2", 2, "商户 2", "", ""},
        {"tap \"快速 注册\" 2", 2, "", "", ""},
        {"tap 2", std::nullopt, "", "", ""},
        {"tap 登录 [1]", std::nullopt, "", "", ""},
        {"type 手机号 2 138", 2, "", "138", ""},
        {"clear 手机号 3", 3, "手机号 3", "", ""},
        {"pin 老店 2", 2, "老店 2", "", ""},
        {"scroll down", std::nullopt, "", "", "down"},
        {"scroll 第1行 2 up", 2, "第1行 2", "", "up"},
        {"scroll TableView 0 120.5", std::nullopt, "", "", ""},
        // The list of several on screen, counted from 1 as their rows print.
        {"row 0 2 3", 3, "", "", ""},
        {"row [0, 2] 3", 3, "", "", ""},
        {"delete 1 0 2", 2, "", "", ""},
        {"row 0 2", std::nullopt, "", "", ""},
    };
    // A quoted name followed by a number gets a choice but no whole, and "row 0 2" yields an index
    // path with no choice.
    for (const auto& c : choices) {
        SCOPED_TRACE(c.line);
        auto command = CommandParser::parse(c.line);
        ASSERT_TRUE(command);
        EXPECT_EQ(command->choice, c.choice);
        EXPECT_EQ(command->whole, c.whole);
        EXPECT_EQ(command->text, c.text);
        EXPECT_EQ(command->direction, c.direction);
    }
    // A blank line and a line starting with "#" parse to no command rather than throwing.
    EXPECT_FALSE(CommandParser::parse("   "));
    EXPECT_FALSE(CommandParser::parse("# past the splash"));
}

// Each line must throw CommandError with exactly its message. Returning normally, even with no
// command, counts as accepted.
TEST(CommandParserTest, RefusesWhatItCannotReadSayingWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"fly away", "unknown command \"fly\"; type help for the list"},
        {"tap", "usage: tap TARGET [N]"},
        {"type usernameField", "usage: type FIELD [N] TEXT"},
        {"return now", "usage: return"},
        {"tap \"登录", "a quote is not closed: \"登录"},
        {"scroll 0 10", "usage: scroll [TARGET] WAY | TARGET X Y"},
        {"pinch imgCenter", "usage: pinch TARGET SCALE"},
        {"pinch imgCenter 0", "usage: pinch TARGET SCALE"},
        {"wait soon", "usage: wait SECONDS"},
        {"wait -1", "usage: wait SECONDS"},
        {"wait 1e300", "wait at most 3600 seconds at a time"},
        {"location 95 113", "the latitude must be a number from -90 to 90: \"95\""},
        {"location 34.7", "usage: location LAT LON"},
        {"push [1, 2]", "the push payload must be a JSON object: [1, 2]"},
        {"push {\"Type\":", "the push payload must be a JSON object: {\"Type\":"},
        {"share maybe", "usage: share success|cancel|fail|CODE"},
        {"photo selfie", "usage: photo picture|cancel|file PATH..."},
        {"photo file", "usage: photo picture|cancel|file PATH..."},
        {"sms later", "usage: sms sent|cancel|fail"},
        {"back now", "usage: back"},
        {"camera", "usage: camera FILE"},
    };
    // Range limits have their own messages: 1e300 seconds exceeds the 3600 cap, and a latitude of
    // 95 falls outside -90 to 90.
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        try {
            CommandParser::parse(line);
            ADD_FAILURE() << "accepted";
        } catch (const CommandError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(CommandParserTest, HelpGivesEveryCommandOneLineAndSaysHowToReachAViewWithoutText) {
    // The leading newline lets the first command also match the "\nNAME " pattern.
    const std::string help = "\n" + CommandParser::help();
    for (const char* name : {"tap", "pin", "type", "clear", "row", "delete", "scroll", "pinch", "back", "tab", "answer", "wait",
                             "location", "push", "link", "pay", "share", "photo", "sms", "sheet", "camera", "page", "save", "return",
                             "shake", "screen", "help", "quit"})
        EXPECT_NE(help.find(std::string("\n") + name + " "), std::string::npos) << name;
    // The command list ends at the first blank line, and the +1 keeps that list's last newline.
    // The 28 command lines plus the added leading newline give 29.
    const std::string commands = help.substr(0, help.find("\n\n") + 1);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), '\n'), 29);
    // The help also names the image "NAME" form.
    EXPECT_NE(help.find("image \"NAME\""), std::string::npos) << help;
}

}  // namespace
