/*
 * Checks text measurement with the bundled font: pinned widths and heights, full-width scaling,
 * wrapping by width and line limit, word versus character breaking, label sizing with rounding,
 * and handling of bytes that are not UTF-8. The numbers assume that full-width characters measure
 * one em each, so most expectations follow from the font size times a character count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Label.h"
#include "platform/ui/TextMeasure.h"

using namespace platform;

TEST(TextMeasureTest, UsesTheBundledFace) {
    EXPECT_FALSE(TextMeasure::fontFile().empty());
}

TEST(TextMeasureTest, KnownWidthsDoNotDrift) {
    // Pinned values: a change here means layouts everywhere moved.
    EXPECT_NEAR(TextMeasure::lineWidth("Hello", Font::systemFont(17)), 39.628, 0.01);
    EXPECT_NEAR(TextMeasure::lineWidth("加载中...", Font::systemFont(14)), 53.259, 0.01);
    EXPECT_NEAR(TextMeasure::lineHeight(Font::systemFont(14)), 16.413, 0.01);
}

TEST(TextMeasureTest, WidthsAreStableAndGrowWithTextAndSize) {
    Font f = Font::systemFont(14);
    double a = TextMeasure::lineWidth("网络不给力！", f);
    EXPECT_GT(a, 0);
    // Chinese characters are full width: six of them take six em.
    EXPECT_NEAR(a, 6 * 14, 0.5);
    EXPECT_EQ(TextMeasure::lineWidth("网络不给力！", f), a);
    EXPECT_LT(TextMeasure::lineWidth("网络", f), a);
    // Doubling the font size doubles the width, within half a point.
    EXPECT_NEAR(TextMeasure::lineWidth("网络不给力！", Font::systemFont(28)), 2 * a, 0.5);
    EXPECT_LT(TextMeasure::lineWidth("iiii", f), TextMeasure::lineWidth("MMMM", f));
    EXPECT_EQ(TextMeasure::lineWidth("", f), 0);
    EXPECT_GT(TextMeasure::lineHeight(f), 14);
}

TEST(TextMeasureTest, WrappingGrowsTheHeightLineByLine) {
    Font f = Font::systemFont(14);
    double line = TextMeasure::lineHeight(f);
    std::string text;
    double last = 0;
    for (int n = 1; n <= 4; ++n) {
        // Each copy is 112 points, and one more character would reach 126 > 120, so every copy
        // fills exactly one line.
        text += "商户地址详细描述";  // 8 full-width characters: 112 points
        Size s = TextMeasure::boundingSize(text, f, 120);
        EXPECT_NEAR(s.height, n * line, 0.01) << n;
        EXPECT_LE(s.width, 120);
        EXPECT_GT(s.height, last);
        last = s.height;
    }
    // A line limit stops the growth.
    EXPECT_NEAR(TextMeasure::boundingSize(text, f, 120, LineBreakMode::WordWrap, 2).height, 2 * line, 0.01);
    EXPECT_EQ(TextMeasure::lineCount(text, f, 120), 4);
}

TEST(TextMeasureTest, WordWrapKeepsWordsWhereCharacterWrapSplitsThem) {
    Font f = Font::systemFont(14);
    std::string text = "hello wonderful world";
    // One point over "hello wonder" lets character wrap fit those 12 characters on the first line,
    // while word wrap must move "wonderful" whole.
    double width = TextMeasure::lineWidth("hello wonder", f) + 1;
    Size words = TextMeasure::boundingSize(text, f, width, LineBreakMode::WordWrap);
    Size chars = TextMeasure::boundingSize(text, f, width, LineBreakMode::CharWrap);
    // Words: "hello " / "wonderful " / "world"; characters: "hello wonder" / "ful world".
    EXPECT_EQ(TextMeasure::lineCount(text, f, width, LineBreakMode::WordWrap), 3);
    EXPECT_EQ(TextMeasure::lineCount(text, f, width, LineBreakMode::CharWrap), 2);
    EXPECT_GT(words.height, chars.height);
    // A word longer than the line still breaks.
    EXPECT_EQ(TextMeasure::lineCount("abcdefghijklmnopqrstuvwxyz", f, 40),
              TextMeasure::lineCount("abcdefghijklmnopqrstuvwxyz", f, 40, LineBreakMode::CharWrap));
}

TEST(TextMeasureTest, LabelSizesRoundUpAndRespectLines) {
    Label label;
    label.setFont(Font::systemFont(14));
    // A label with no text fits to a zero size.
    EXPECT_EQ(label.sizeThatFits({100, 100}), (Size{}));
    label.setText("网络不给力！网络不给力！");
    Size one = label.sizeThatFits({50, 0});
    // At the default line count the label reports its full text width, wider than the 50 offered,
    // rounded up to whole points.
    EXPECT_EQ(one.width, std::ceil(TextMeasure::lineWidth(label.text(), label.font())))
        << "one-line labels take their full width";
    EXPECT_EQ(one.height, std::ceil(label.font().lineHeight()));

    label.setNumberOfLines(0);
    // Twelve characters at 14 points: six fit in 90 (84) but seven do not (98), so the text takes
    // two lines.
    label.setFrame({0, 0, 90, 0});
    label.sizeToFit();
    EXPECT_LE(label.frame().size.width, 90);
    EXPECT_EQ(label.frame().size.height, std::ceil(2 * label.font().lineHeight()));
    EXPECT_EQ(label.displayedLineCount(), 2);
}

TEST(TextMeasureTest, BytesThatAreNotUtf8AreMeasuredAsTheReplacementCharacter) {
    const Font f = Font::systemFont(14);
    // The escaped bytes are the UTF-8 encoding of the replacement character U+FFFD.
    const double replaced = TextMeasure::lineWidth("网络\xef\xbf\xbd给力", f);
    EXPECT_GT(replaced, TextMeasure::lineWidth("网络给力", f));
    // A lone 0xFF byte measures exactly like an explicit replacement character.
    EXPECT_EQ(TextMeasure::lineWidth("网络\xff给力", f), replaced);
    // With a width of 0 and word wrap, the text still counts as a single line.
    EXPECT_EQ(TextMeasure::lineCount("网络\xff给力", f, 0, LineBreakMode::WordWrap), 1);
}
