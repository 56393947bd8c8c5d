/*
 * Checks the puzzle-type helpers by tables of inputs and expected results: time text from tenths
 * of a second, ten-character puzzle names and the numbers read back from them, target times by
 * level and size, and level letters, level words and folder and number lookups. Each case prints
 * its input on failure.
 */
#include "game/content/puzzle_types.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace gridlark;

TEST(PuzzleTypes, TimeTextFormatsMinutesAndSecondsUpToSixtyMinutes) {
    struct Case {
        std::int32_t tenths;
        const char* text;
    };
    // Times are in tenths of a second: 1850 is 185 seconds, shown as 3:05, and 9 tenths still show
    // 0:00. The cases expect "---" for 36000 to 36009 and from 36600 up, while 36010 to 36599
    // print as 60 minutes.
    const std::vector<Case> cases = {
        {0, "0:00"},      {9, "0:00"},    {1850, "3:05"},  {2520, "4:12"},
        {35990, "59:59"}, {36000, "---"}, {36009, "---"},  {36010, "60:01"},
        {36599, "60:59"}, {36600, "---"}, {999998, "---"}, {999999, "---"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeText(c.tenths), c.text) << c.tenths;
    }
}

TEST(PuzzleTypes, PuzzleNameHasTenCharacters) {
    struct Case {
        char size;
        char level;
        int number;
        std::optional<std::string> name;
    };
    // A name is "sk", the size digit, the level letter and the number padded to six digits; 100000
    // and -1 do not fit and give no name.
    const std::vector<Case> cases = {
        {'9', 'E', 3, "sk9E000003"},     {'8', 'M', 42, "sk8M000042"},
        {'4', 'E', 99999, "sk4E099999"}, {'9', 'N', 100000, std::nullopt},
        {'6', 'M', -1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PuzzleName(c.size, c.level, c.number), c.name) << c.number;
    }
    // A digit missing from the number part or a name too short both read back as 0.
    EXPECT_EQ(PuzzleNumberOfName("sk9E099999"), 99999);
    EXPECT_EQ(PuzzleNumberOfName("sk9E00x001"), 0);
    EXPECT_EQ(PuzzleNumberOfName("short"), 0);
}

TEST(PuzzleTypes, TargetTimeByLevelAndSize) {
    struct Case {
        int level;
        int size;
        std::int16_t tenths;
    };
    // Size 5 at level 0 and size 4 at level 1 both expect 18000. At levels 2 and 3 the cases
    // expect one time for every size listed.
    const std::vector<Case> cases = {
        {0, 9, 5400},  {0, 8, 4200},  {0, 6, 2400},  {0, 4, 1800},  {0, 5, 18000},
        {1, 9, 7200},  {1, 8, 5400},  {1, 6, 4200},  {1, 4, 18000}, {2, 9, 10800},
        {2, 4, 10800}, {3, 9, 15000}, {3, 6, 15000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TargetTime(c.level, c.size), c.tenths) << c.level << " " << c.size;
    }
}

TEST(PuzzleTypes, LevelLettersAndFolders) {
    EXPECT_EQ(LevelOfLetter('E'), 0);
    // Lowercase letters are accepted, 'H' and 'D' both give level 2, and an unknown letter such as
    // 'x' falls back to level 0.
    EXPECT_EQ(LevelOfLetter('m'), 1);
    EXPECT_EQ(LevelOfLetter('H'), 2);
    EXPECT_EQ(LevelOfLetter('D'), 2);
    EXPECT_EQ(LevelOfLetter('n'), 3);
    EXPECT_EQ(LevelOfLetter('x'), 0);
    EXPECT_STREQ(LevelWord(3), "Devilish");
    EXPECT_EQ(PuzzleTypeOfFolder("Book3").number, 3);
    // "Book0" is expected to give type 1 with size digit '9'.
    EXPECT_EQ(PuzzleTypeOfFolder("Book0").sizeDigit, '9');
    EXPECT_EQ(PuzzleTypeOfFolder("Book0").number, 1);
    ASSERT_NE(PuzzleTypeByNumber(4), nullptr);
    EXPECT_EQ(PuzzleTypeByNumber(4)->newRows.size(), 1u);
    EXPECT_EQ(PuzzleTypeByNumber(5), nullptr);
}

} // namespace
