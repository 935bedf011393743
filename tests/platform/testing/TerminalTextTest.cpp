/*
 * Pins how TerminalText::printable makes text safe to print. Well-formed UTF-8 and newlines pass
 * through. Other control bytes, DEL, C1 controls and every byte of a sequence that is not
 * well-formed UTF-8 print as escapes, using \r, \t and \0 where those exist and \xNN otherwise.
 * ScreenScope::quote also wraps the text in double quotes and escapes quote marks and newlines.
 */
#include <gtest/gtest.h>

#include "platform/testing/ScreenScope.h"
#include "platform/testing/TerminalText.h"

using platform::TerminalText;

namespace {

TEST(TerminalTextTest, ControlBytesAndBytesThatAreNotUtf8PrintAsEscapes) {
    struct Case {
        std::string text;
        std::string printed;
    };
    const Case cases[] = {
        {"郑州小吃货", "郑州小吃货"},
        {"line\nnext", "line\nnext"},
        {"\x1b[2J\x1b[31mred", "\\x1b[2J\\x1b[31mred"},
        {"a\rb", "a\\rb"},
        {std::string("a\0b", 3), "a\\0b"},
        {"tab\there", "tab\\there"},
        {"del\x7f", "del\\x7f"},
        {"bad\xff", "bad\\xff"},
        // A lead byte cut short, an overlong form and a surrogate are no UTF-8.
        {"cut\xe4\xb8", "cut\\xe4\\xb8"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        // The C1 controls (CSI among them) as well.
        {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},
        {"\xc2\xa0nbsp", "\xc2\xa0nbsp"},
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
    };
    // "cut\xe4\xb8" prints both bytes escaped, because the sequence they start is incomplete and
    // no byte of it can print raw.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(TerminalText::printable(c.text), c.printed);
    }
}

TEST(TerminalTextTest, AQuotedTextOfTheScreenCarriesNoRawControlByte) {
    // Inside a quote the newline prints as \n, although printable alone keeps it raw.
    EXPECT_EQ(platform::ScreenScope::quote("QR\x1b]0;title\x07\"x\"\n\xff"),
              "\"QR\\x1b]0;title\\x07\\\"x\\\"\\n\\xff\"");
}

}  // namespace
