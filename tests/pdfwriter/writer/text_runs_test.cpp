// How text is cut into runs of one script and direction, and how runs are put in display order,
// worked out by hand from the rules text_runs.h states.
#include "pdfwriter/writer/text_runs.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A script as HarfBuzz tags it ('Latn').
constexpr uint32_t Tag(const char (&name)[5]) {
    return static_cast<uint32_t>(name[0]) << 24 | static_cast<uint32_t>(name[1]) << 16 |
           static_cast<uint32_t>(name[2]) << 8 | static_cast<uint32_t>(name[3]);
}

struct Expected {
    size_t begin, end;
    uint32_t script;
    int level;
};

struct Split {
    const char* what;
    std::string text;
    bool rightToLeft;
    std::vector<Expected> runs;
};

void PrintTo(const Split& value, std::ostream* out) {
    *out << value.what;
}

class TextRunsTest : public ::testing::TestWithParam<Split> {};

TEST_P(TextRunsTest, CutsWhereScriptOrDirectionChanges) {
    const Split& split = GetParam();
    const pdfwriter::TextRuns runs = pdfwriter::SplitIntoRuns(split.text);
    EXPECT_EQ(runs.rightToLeft, split.rightToLeft);
    ASSERT_EQ(runs.runs.size(), split.runs.size());
    for (size_t i = 0; i < runs.runs.size(); ++i) {
        EXPECT_EQ(runs.runs[i].begin, split.runs[i].begin) << i;
        EXPECT_EQ(runs.runs[i].end, split.runs[i].end) << i;
        EXPECT_EQ(runs.runs[i].script, split.runs[i].script) << i;
        EXPECT_EQ(runs.runs[i].level, split.runs[i].level) << i;
    }
}

// Hebrew letters are two bytes each: shalom (4 letters) is 8 bytes.
const std::string SHALOM = "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d";

const Split SPLITS[] = {
    {"7-bit text is one Latin run", "Page 1, line 2.", false, {{0, 15, Tag("Latn"), 0}}},
    {"digits and marks alone have no script", "12 + 3", false, {{0, 6, Tag("Zyyy"), 0}}},
    // The space between Greek and Latin letters, both read left to right, goes with the Greek.
    {"scripts apart, one direction",
     "\xce\x91\xce\xb2 ab",
     false,
     {{0, 5, Tag("Grek"), 0}, {5, 7, Tag("Latn"), 0}}},
    // A space between letters of two directions takes the text's, left to right.
    {"Hebrew inside Latin",
     "ab " + SHALOM + " cd",
     false,
     {{0, 3, Tag("Latn"), 0}, {3, 11, Tag("Hebr"), 1}, {11, 14, Tag("Latn"), 0}}},
    // Digits read left to right inside right-to-left text, a level above it; the space between
    // takes the text's direction.
    {"digits inside Hebrew",
     SHALOM + " 12",
     true,
     {{0, 9, Tag("Hebr"), 1}, {9, 11, Tag("Zyyy"), 2}}},
    {"a combining mark goes with its letter",
     "e\xcc\x81\xce\xb1",
     false,
     {{0, 3, Tag("Latn"), 0}, {3, 5, Tag("Grek"), 0}}},
    // A byte of more than 7 bits among the first eight makes the text more than one run.
    {"Greek before Latin past the eighth byte",
     "\xce\x91 abcdefghij",
     false,
     {{0, 3, Tag("Grek"), 0}, {3, 13, Tag("Latn"), 0}}},
    {"no text, no runs", "", false, {}},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextRunsTest, ::testing::ValuesIn(SPLITS));

TEST(DisplayOrderTest, ReversesEachStretchFromTheHighestLevelDown) {
    const struct {
        std::vector<int> levels;
        std::vector<size_t> order;
    } cases[] = {
        {{0, 1, 0}, {0, 1, 2}},
        {{0, 1, 1, 0}, {0, 2, 1, 3}},
        {{1, 1}, {1, 0}},
        // Left-to-right runs inside right-to-left text keep their own order between them.
        {{1, 2, 2, 1}, {3, 1, 2, 0}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pdfwriter::DisplayOrder(c.levels), c.order);
    }
}

} // namespace
