// The table of words a font has shown finds each word by its bytes, script and direction alone:
// words that differ in any byte (before, at and past their eighth), in length, in script or in
// direction are kept apart, and levels of one direction are one.
#include "pdfwriter/writer/shown_words.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using pdfwriter::ShownWords;

constexpr uint32_t LATIN = 0x4C61746E, GREEK = 0x4772656B; // 'Latn', 'Grek'

struct Word {
    std::string bytes;
    uint32_t script = LATIN;
    int level = 0;
};

// The word's index, looked up with bytes of its own, as a line's text holds them.
int32_t Found(const ShownWords& table, const Word& word) {
    const std::string copy = word.bytes;
    return table.Find(ShownWords::Key(word.script, word.level, copy));
}

int32_t Added(ShownWords& table, const Word& word) {
    return table.Add(ShownWords::Key(word.script, word.level, word.bytes), {}, {});
}

TEST(ShownWordsTest, KeepsApartWordsThatDifferInOneThing) {
    const struct {
        const char* what;
        Word first, second;
    } cases[] = {
        {"one byte", {"a"}, {"b"}},
        {"the second of two bytes", {"ab"}, {"ac"}},
        {"the middle of three bytes", {"abc"}, {"axc"}},
        {"the first of four bytes", {"abcd"}, {"xbcd"}},
        {"the middle of five bytes", {"abcde"}, {"abxde"}},
        {"the fourth of seven bytes", {"abcdefg"}, {"abcxefg"}},
        {"the eighth byte", {"abcdefgh"}, {"abcdefgx"}},
        {"the ninth byte", {"abcdefghi"}, {"abcdefghx"}},
        {"the twentieth byte", {"abcdefghijklmnopqrst"}, {"abcdefghijklmnopqrsx"}},
        {"a zero byte after it", {"ab"}, {std::string("ab\0", 3)}},
        {"a space after it", {"ab"}, {"ab "}},
        {"its script", {"ab", LATIN}, {"ab", GREEK}},
        {"its direction", {"ab", LATIN, 0}, {"ab", LATIN, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShownWords table;
        EXPECT_EQ(Found(table, c.first), -1);
        EXPECT_EQ(Added(table, c.first), 0);
        EXPECT_EQ(Found(table, c.second), -1);
        EXPECT_EQ(Added(table, c.second), 1);
        EXPECT_EQ(Found(table, c.first), 0);
        EXPECT_EQ(Found(table, c.second), 1);
        EXPECT_EQ(table.Bytes(0), c.first.bytes);
        EXPECT_EQ(table.Bytes(1), c.second.bytes);
    }
}

// Text read left to right inside right-to-left text is at level 2: it shapes as at level 0.
TEST(ShownWordsTest, FindsAWordAtAnotherLevelOfItsDirection) {
    ShownWords table;
    EXPECT_EQ(Added(table, {"ab", LATIN, 0}), 0);
    EXPECT_EQ(Found(table, {"ab", LATIN, 2}), 0);
}

// Enough words for the slots to double three times (64 slots, at most half full, to 512): every
// word is still found at the index it was given, in the order added.
TEST(ShownWordsTest, FindsEveryWordAfterItsSlotsGrow) {
    ShownWords table;
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(Added(table, {"w" + std::to_string(i)}), i);
    }
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Found(table, {"w" + std::to_string(i)}), i);
    }
    EXPECT_EQ(Found(table, {"w200"}), -1);
}

// Clearing lets every word go and starts a new generation, by which a line prepared before it is
// known.
TEST(ShownWordsTest, ClearingStartsANewGeneration) {
    ShownWords table;
    Added(table, {"ab"});
    const uint32_t before = table.Generation();
    table.Clear();
    EXPECT_NE(table.Generation(), before);
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(Found(table, {"ab"}), -1);
    EXPECT_EQ(Added(table, {"cd"}), 0);
    EXPECT_EQ(table.Codes(0), "");
}

} // namespace
