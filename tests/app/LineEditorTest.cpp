#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "app/LineEditor.h"

using quorvi::LineEditor;

namespace {

TEST(LineEditorTest, KeysMakeTheLineAsATerminalWouldEditIt) {
    const struct {
        const char* name;
        std::string keys;
        std::deque<std::string> lines;
        std::string typing;
    } cases[] = {
        {"plain", "tab 2\n", {"tab 2"}, ""},
        {"half typed", "tab", {}, "tab"},
        {"return, or return and new line", "a\rb\r\nc\n", {"a", "b", "c"}, ""},
        {"backspace takes a whole character", "tab 我 的\x7f\x08的", {}, "tab 我的"},
        {"Ctrl-U takes the line", "type 手机\x15tab 2", {}, "tab 2"},
        {"Ctrl-W takes the last word", "type 请输入 123  \x17xyz", {}, "type 请输入 xyz"},
        {"cursor keys are passed over", "ta\x1b[Ab\x1b[1;5Cc\x1bOHd", {}, "tabcd"},
        {"other control keys type nothing; a tab is a space", "a\x01\x02\tb", {}, "a b"},
        {"an empty line is a line", "\n", {""}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineEditor editor;
        editor.feed(c.keys);
        EXPECT_EQ(editor.lines(), c.lines);
        EXPECT_EQ(editor.typing(), c.typing);
        EXPECT_FALSE(editor.ended());
    }
}

TEST(LineEditorTest, ACharacterShowsOnlyOnceAllOfItsBytesCameAndCtrlDEndsAnEmptyLine) {
    LineEditor editor;
    const std::string wo = "我";
    editor.feed(wo.substr(0, 2));
    EXPECT_EQ(editor.typing(), "");
    editor.feed(wo.substr(2));
    EXPECT_EQ(editor.typing(), "我");
    // Ctrl-D with something typed does nothing; on an empty line it ends the input.
    editor.feed("\x04");
    EXPECT_FALSE(editor.ended());
    editor.feed("\n\x04tab 2\n");
    EXPECT_TRUE(editor.ended());
    EXPECT_EQ(editor.lines(), (std::deque<std::string>{"我"}));
}

}  // namespace
