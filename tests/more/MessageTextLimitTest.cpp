/*
 * Tests MessageTextLimit, the cap on message text counted in UTF-16 units. One test types up to
 * the cap in every text box that writes a message. The other calls allows() directly with
 * hand-picked edits. The box test shows each screen in turn and reads the box back as a text field
 * or a text view, since boxes of both kinds share the limit.
 */
#include <functional>
#include <memory>
#include <string>

#include "more/BreakViewController.h"
#include "more/FeedBackViewController.h"
#include "more/MessageTextLimit.h"
#include "more/MoreTest.h"
#include "more/ReplyViewController.h"
#include "platform/foundation/Utf16.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

using namespace platform;
using namespace quorvi;

namespace {

using MessageTextLimitTest = MoreTest;

// Concatenates unit the given number of times; zero times gives an empty string.
std::string messageTextRepeated(const std::string& unit, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += unit;
    return text;
}

TEST_F(MessageTextLimitTest, EveryBoxThatWritesAMessageStopsAtItsLimitInUtf16Units) {
    const size_t most = MessageTextLimit::kMaxLength;
    const struct {
        const char* outlet;
        std::function<std::shared_ptr<ViewController>()> screen;
    } boxes[] = {
        {"textView", [] { return std::make_shared<FeedBackViewController>(); }},
        {"contentTextView", [] { return std::make_shared<ReplyViewController>(); }},
        {"partnerNameField", [] { return std::make_shared<BreakViewController>(); }},
        {"partnerInfoTextView", [] { return std::make_shared<BreakViewController>(); }},
        {"breakReasonTextView", [] { return std::make_shared<BreakViewController>(); }},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.outlet);
        show(box.screen());
        auto text = [&] {
            auto view = driver->find(By::outlet(box.outlet));
            // A box that casts to TextField is read as a field; any other is read as a TextView.
            if (auto field = std::dynamic_pointer_cast<TextField>(view)) return field->text();
            return std::static_pointer_cast<TextView>(view)->text();
        };
        // One unit short of the limit, an emoji (two units) does not fit, a letter does; then nothing more.
        EXPECT_TRUE(driver->type(By::outlet(box.outlet), messageTextRepeated("字", most - 1)));
        EXPECT_FALSE(driver->type(By::outlet(box.outlet), "😀"));
        EXPECT_TRUE(driver->type(By::outlet(box.outlet), "a"));
        EXPECT_FALSE(driver->type(By::outlet(box.outlet), "b"));
        // "字" and "a" each take one unit, so limit minus one plus one leaves the box exactly full.
        EXPECT_EQ(Utf16::length(text()), most);
        // Shortening a full box always works.
        driver->clear(By::outlet(box.outlet));
        EXPECT_EQ(text(), "");
    }
}

TEST(MessageTextLimitRuleTest, AChangeIsTakenWhenItFitsOrDoesNotLengthenTheText) {
    // Five one-unit characters fill the limit of 5 that every case uses.
    const std::string full = messageTextRepeated("字", 5);
    const struct {
        const char* what;
        std::string current;
        TextRange range;
        std::string replacement;
        bool allowed;
    } cases[] = {
        {"a paste that fits", "ab", {2, 0}, "cde", true},
        {"a paste one unit too long", "ab", {2, 0}, "cdef", false},
        {"a replacement of the same length in a full text", full, {0, 1}, "好", true},
        {"a deletion from a text still over the limit", full + "多多", {0, 1}, "", true},
        {"an emoji that needs two units where one is left", "abcd", {4, 0}, "😀", false},
        {"a range past the end", "ab", {3, 0}, "c", false},
    };
    // A range is a start and a length: inserting "cde" at 2 in "ab" gives 5 units and fits, while
    // "cdef" gives 6. Swapping one character for one keeps a full text at 5. A deletion is taken
    // even from a text already over the limit. An emoji needs 2 units where only 1 is left.
    // Starting at 3 in the 2-unit "ab" is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The limit is passed as 5 here rather than kMaxLength, so the cases stay short.
        EXPECT_EQ(MessageTextLimit::allows(c.current, c.range, c.replacement, 5), c.allowed);
    }
}

}  // namespace
