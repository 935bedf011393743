/*
 * Tests that Pinyin reads Han characters without tones, writing ü as v, and puts an optional
 * separator only between two Han syllables. Other text is lowercased and kept whole. firstLetters
 * takes one letter per Han syllable but also keeps other text whole.
 */
#include "platform/kits/Pinyin.h"
#include "support/QuorviTest.h"

using namespace platform;

TEST(PinyinTest, ReadsHanWithoutTonesAndKeepsOtherText) {
    struct Case {
        const char* text;
        const char* full;
        const char* spaced;
        const char* initials;
    };
    const Case cases[] = {
        {"郑州市", "zhengzhoushi", "zheng zhou shi", "zzs"},
        {"绿女", "lvnv", "lv nv", "ln"},
        {"KTV包房", "ktvbaofang", "ktvbao fang", "ktvbf"},
        {"3号楼", "3haolou", "3hao lou", "3hl"},
        {"", "", "", ""},
        {"abc", "abc", "abc", "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pinyin::fullPinyin(c.text), c.full) << c.text;
        EXPECT_EQ(Pinyin::fullPinyin(c.text, " "), c.spaced) << c.text;
        EXPECT_EQ(Pinyin::firstLetters(c.text), c.initials) << c.text;
    }
}
