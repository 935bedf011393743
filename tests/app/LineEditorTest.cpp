/*
 * Checks a line editor fed raw terminal bytes. Each test feeds keys into a fresh editor, then
 * reads the lines finished so far, the text still being typed with its cursor as a byte offset,
 * and whether the input has ended. Cases are run from tables under SCOPED_TRACE so that a failure
 * names its case.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "app/LineEditor.h"

using quorvi::LineEditor;

namespace {

// Each case feeds all of its keys in one call. The cursor is expected at the end of what was
// typed, in bytes: in "tab 我 的\x7f\x08的", DEL takes 的 and BS takes the space, which leaves "tab
// 我的", 10 bytes long.
TEST(LineEditorTest, KeysMakeTheLineAsATerminalWouldEditIt) {
    const struct {
        const char* name;
        std::string keys;
        // These are finished lines in order. A return followed by a new line gives one line, not
        // two, so "a\rb\r\nc\n" gives a, b, c.
        std::deque<std::string> lines;
        std::string typing;
    } cases[] = {
        {"plain", "tab 2\n", {"tab 2"}, ""},
        {"half typed", "tab", {}, "tab"},
        {"return, or return and new line", "a\rb\r\nc\n", {"a", "b", "c"}, ""},
        {"backspace takes a whole character", "tab 我 的\x7f\x08的", {}, "tab 我的"},
        {"Ctrl-U takes the line", "type 手机\x15tab 2", {}, "tab 2"},
        {"Ctrl-W takes the last word", "type 请输入 123  \x17xyz", {}, "type 请输入 xyz"},
        {"up and down are passed over", "ta\x1b[Ab\x1b[Bc\x1bOAd", {}, "tabcd"},
        {"other control keys type nothing; a tab is a space", "a\x02\x07\tb", {}, "a b"},
        {"an empty line is a line", "\n", {""}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineEditor editor;
        editor.feed(c.keys);
        EXPECT_EQ(editor.lines(), c.lines);
        EXPECT_EQ(editor.typed().text, c.typing);
        // The cursor is a byte offset, so it equals the size of the typed text and not its count
        // of characters.
        EXPECT_EQ(editor.typed().cursor, c.typing.size());
        // No case sends Ctrl-D, so the input never ends here.
        EXPECT_FALSE(editor.ended());
    }
}

// Cursors here are byte offsets. In "aXb我" the cursor after X stands at 2, and moving right once
// from the start of "我们" lands at 3, past all three bytes of 我.
TEST(LineEditorTest, CursorKeysMoveWhereKeysTypeAndErase) {
    // Terminals send Home and End in several ways; the cursor moves a whole character at a time.
    const struct {
        const char* name;
        std::string keys;
        std::string typing;
        size_t cursor;
    } cases[] = {
        {"left over a wide character, then typed there", "ab我\x1b[D\x1b[DX", "aXb我", 2},
        {"left at the start, right at the end stay", "\x1b[Da\x1b[C\x1b[Cb", "ab", 2},
        {"right over a character of three bytes", "我们\x1b[H\x1b[C", "我们", 3},
        {"application mode arrows and a modified one", "abc\x1bOD\x1b[1;5DX\x1bOCY", "aXbYc", 4},
        {"Home as ESC [ H", "bc\x1b[Ha", "abc", 1},
        {"Home as ESC O H", "bc\x1bOHa", "abc", 1},
        {"Home as ESC [ 1 ~", "bc\x1b[1~a", "abc", 1},
        {"Home as ESC [ 7 ~", "bc\x1b[7~a", "abc", 1},
        {"Home as Ctrl-A",
         "bc\x01"
         "a",
         "abc", 1},
        {"End as ESC [ F", "ab\x1b[H\x1b[Fc", "abc", 3},
        {"End as ESC O F", "ab\x1b[H\x1bOFc", "abc", 3},
        {"End as ESC [ 4 ~", "ab\x1b[H\x1b[4~c", "abc", 3},
        {"End as ESC [ 8 ~", "ab\x1b[H\x1b[8~c", "abc", 3},
        {"End as Ctrl-E",
         "ab\x1b[H\x05"
         "c",
         "abc", 3},
        {"backspace takes the character before the cursor", "a我c\x1b[D\x7f", "ac", 1},
        {"backspace at the start takes nothing", "ab\x1b[H\x7f", "ab", 0},
        {"Delete takes the character under it", "a我c\x1b[D\x1b[D\x1b[3~", "ac", 1},
        {"Delete at the end takes nothing", "ab\x1b[3~", "ab", 2},
        {"Ctrl-U takes what is before the cursor", "type 手机\x1b[D\x1b[D\x15", "手机", 0},
        {"Ctrl-W takes the word before the cursor", "type 请输入 123\x1b[D\x1b[D\x1b[D\x17", "type 123", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineEditor editor;
        editor.feed(c.keys);
        EXPECT_EQ(editor.typed().text, c.typing);
        EXPECT_EQ(editor.typed().cursor, c.cursor);
        // No case sends a return or a new line, so no line is ever finished.
        EXPECT_TRUE(editor.lines().empty());
    }
    // A line ends whole wherever the cursor stands, and the next starts empty.
    LineEditor editor;
    // Home puts the cursor at 0, yet the return still takes all of "tab 2" and resets the typed
    // text and the cursor to their defaults.
    editor.feed("tab 2\x1b[H\r");
    EXPECT_EQ(editor.lines(), (std::deque<std::string>{"tab 2"}));
    EXPECT_EQ(editor.typed(), LineEditor::Typed{});
}

TEST(LineEditorTest, ACharacterShowsOnlyOnceAllOfItsBytesCameAndCtrlDEndsAnEmptyLine) {
    LineEditor editor;
    const std::string wo = "我";
    // Only the first two of the three UTF-8 bytes of 我 are fed, so nothing shows until the third
    // byte arrives.
    editor.feed(wo.substr(0, 2));
    EXPECT_EQ(editor.typed().text, "");
    editor.feed(wo.substr(2));
    EXPECT_EQ(editor.typed().text, "我");
    // Ctrl-D with something typed does nothing; on an empty line it ends the input.
    editor.feed("\x04");
    EXPECT_FALSE(editor.ended());
    // The new line finishes "我". Ctrl-D on the now empty line then ends the input, so "tab 2"
    // after it never becomes a line.
    editor.feed("\n\x04tab 2\n");
    EXPECT_TRUE(editor.ended());
    EXPECT_EQ(editor.lines(), (std::deque<std::string>{"我"}));
}

}  // namespace
