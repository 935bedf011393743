/*
 * Checks Color descriptions and component equality, and Font equality and its bold flag. A colour
 * with zero alpha reads as clear, and otherwise as a name or hex.
 */
#include <gtest/gtest.h>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

using namespace platform;

TEST(ColorTest, Descriptions) {
    struct Case {
        Color color;
        const char* text;
    } cases[] = {
        {Color::white(), "white"},
        {Color::clear(), "clear"},
        {Color::black().withAlpha(0), "clear"},
        {Color::hex(0xFF6600), "#FF6600"},
        {Color::rgb255(255, 102, 0, 0.5), "#FF660080"},
        {Color::white(0.7, 0.5), "#B3B3B380"},
        {Color::lightGray(), "lightGray"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.color.description(), c.text);
}

TEST(ColorTest, EqualityComparesComponents) {
    EXPECT_EQ(Color::rgb255(255, 255, 255), Color::white());
    EXPECT_EQ(Color::hex(0x336699), Color::rgb255(0x33, 0x66, 0x99));
    // Equality compares every component, alpha included, so a tiny alpha difference counts.
    EXPECT_NE(Color::white(), Color::white(1, 0.99));
    EXPECT_EQ(Color{}, Color::clear());
}

TEST(FontTest, EqualityAndNamedBoldness) {
    EXPECT_EQ(Font::systemFont(14), Font::systemFont(14));
    EXPECT_NE(Font::systemFont(14), Font::boldSystemFont(14));
    EXPECT_NE(Font::systemFont(14), Font::systemFont(15));
    // The bold flag follows the font name: the -Bold name is bold and the plain one is not.
    EXPECT_TRUE(Font::named("HouseFace-Bold", 12).bold);
    EXPECT_FALSE(Font::named("HouseFace", 12).bold);
    EXPECT_EQ(Font::boldSystemFont(13).description(), "boldSystem 13");
}
