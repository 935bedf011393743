#include <gtest/gtest.h>

#include <string>

#include "TerminalScreen.h"
#include "app/LineEditor.h"
#include "app/PromptLine.h"
#include "app/TerminalColumns.h"

using quorvi::LineEditor;
using quorvi::PromptLine;
using quorvi::TerminalColumns;

namespace {

TEST(PromptLineTest, EachChangeRewritesEveryRowTheLineTakesOrAddsWhatWasTypedAtItsEnd) {
    // One line edited key by key on a terminal 20 columns wide, the prompt "> " included; what the
    // terminal is sent at each step. "\x1b[nA" is n rows up, "B" down, "C" right, "\x1b[J"
    // clears to the end of the screen.
    // The cursor stands at "|".
    const struct {
        const char* name;
        std::string typed;
        int columns;
        std::string sent;
    } steps[] = {
        {"typed on the prompt's row", "type 手机 0123|", 20, "type 手机 0123"},
        {"filling the row exactly: past it, on the next", "type 手机 01234567|", 20, "4567 \r"},
        {"typed on the second row", "type 手机 01234567我|", 20, "我"},
        {"backspace: both rows again from the prompt's", "type 手机 01234567|", 20,
         "\x1b[1A\r\x1b[J> type 手机 01234567 \r"},
        {"backspace onto one row", "type 手机 0123456|", 20, "\x1b[1A\r\x1b[J> type 手机 0123456"},
        {"a wide character that does not fit starts the next row", "type 手机 0123456我|", 20, "我"},
        {"left to the start of the second row", "type 手机 0123456|我", 20, "\r"},
        {"left onto the first row", "type 手机 012345|6我", 20, "\r\x1b[1A\x1b[18C"},
        {"typed within: the rest moves on", "type 手机 012345ab|6我", 20,
         "\r\x1b[J> type 手机 012345ab6我\r"},
        {"home", "|type 手机 012345ab6我", 20, "\r\x1b[1A\x1b[2C"},
        {"end", "type 手机 012345ab6我|", 20, "\r\x1b[1B\x1b[3C"},
        // The terminal has wrapped its rows anew at 10 columns: the cursor is two rows down.
        {"backspace once the terminal is narrower", "type 手机 012345ab6|", 10,
         "\x1b[2A\r\x1b[J> type 手机 012345ab6"},
        {"home on the narrower terminal", "|type 手机 012345ab6", 10, "\r\x1b[2A\x1b[2C"},
    };
    PromptLine line("> ");
    EXPECT_EQ(line.start(), "> ");
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const auto typed = TerminalScreen::typed(step.typed);
        EXPECT_EQ(line.show(typed, step.columns), step.sent);
        EXPECT_EQ(line.shown(), typed);
    }
    // Leaving from within the line goes past its last row first.
    EXPECT_EQ(line.leave(10), "\r\x1b[2B\x1b[2C\n");
}

TEST(PromptLineTest, ControlBytesTakeTheColumnsOfTheirEscapesAndAnUnknownWidthIsOneRow) {
    PromptLine line("> ");
    line.start();
    EXPECT_EQ(line.show({"\x1b[2J", 4}, 10), "\\x1b[2J");
    EXPECT_EQ(line.show({"\x1b[2Jx", 5}, 10), "x \r");
    // Past a full row the cursor is on the next row already.
    EXPECT_EQ(line.leave(10), "");

    EXPECT_EQ(line.start(), "> ");
    EXPECT_EQ(line.show({"abc", 3}, 0), "abc");
    EXPECT_EQ(line.show({"abc", 2}, 0), "\r\x1b[4C");
    EXPECT_EQ(line.show({"ac", 1}, 0), "\r\x1b[J> ac\r\x1b[3C");
    EXPECT_EQ(line.show({"ac", 1}, 0), "");
    EXPECT_EQ(line.leave(0), "\r\x1b[4C\n");
}

TEST(PromptLineTest, WideCharactersTakeTwoColumnsAndJoiningMarksNone) {
    const struct {
        char32_t character;
        int columns;
    } cases[] = {
        {U'a', 1},  {U'é', 1}, {U'✓', 1},    {U'…', 1},   {U'我', 2},  {U'，', 2},  {U'【', 2},  {U'ア', 2},
        {U'한', 2}, {U'😀', 2}, {0x20000, 2}, {0x0301, 0}, {0x200d, 0}, {0xfe0f, 0}, {0x303f, 1}, {0xff61, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.character));
        EXPECT_EQ(TerminalColumns::of(c.character), c.columns);
    }
}

}  // namespace
