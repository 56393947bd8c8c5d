/*
 * Table-driven checks of the puzzle-type helpers: clock text from tenths of a second,
 * ten-character puzzle names and the numbers read back from them, target times by level and grid
 * size, level letters and words, and puzzle types looked up by folder name or number. Each row's
 * input is streamed into the failure message, so a failing row can be told apart.
 */
#include "game/content/puzzle_names.h"
#include "game/engine/puzzle_types.h"
#include "game/engine/time_text.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace game;

TEST(PuzzleTypes, TimeTextFormatsMinutesAndSecondsUpToSixtyMinutes) {
    struct Case {
        std::int32_t tenths;
        const char* text;
    };
    // Tenths are cut to whole seconds: 1850 is 185 s, shown as 3:05, and 9 still shows 0:00. The
    // table expects --- for 36000 to 36009 (60:00) and from 36600 (61:00) up, while 36010 to 36599
    // print 60:01 to 60:59.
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
    // A name is sk, then the size and level characters, then the number padded to six digits.
    // 100000 needs seven digits and -1 is negative, so neither gets a name.
    const std::vector<Case> cases = {
        {'9', 'E', 3, "sk9E000003"},     {'8', 'M', 42, "sk8M000042"},
        {'4', 'E', 99999, "sk4E099999"}, {'9', 'N', 100000, std::nullopt},
        {'6', 'M', -1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PuzzleName(c.size, c.level, c.number), c.name) << c.number;
    }
    EXPECT_EQ(PuzzleNumberOfName("sk9E099999"), 99999);
    // A non-digit in the number part, or a string too short to hold one, reads as 0.
    EXPECT_EQ(PuzzleNumberOfName("sk9E00x001"), 0);
    EXPECT_EQ(PuzzleNumberOfName("short"), 0);
}

TEST(PuzzleTypes, TargetTimeByLevelAndSize) {
    struct Case {
        Level level;
        int size;
        std::int16_t tenths;
    };
    // Times are in tenths of a second, so 5400 for Easy 9x9 is nine minutes.
    const std::vector<Case> cases = {
        {Level::Easy, 9, 5400},      {Level::Easy, 8, 4200},   {Level::Easy, 6, 2400},
        {Level::Easy, 4, 1800},      {Level::Easy, 5, 18000},  {Level::Medium, 9, 7200},
        {Level::Medium, 8, 5400},    {Level::Medium, 6, 4200}, {Level::Medium, 4, 18000},
        {Level::Hard, 9, 10800},     {Level::Hard, 4, 10800},  {Level::Devilish, 9, 15000},
        {Level::Devilish, 6, 15000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TargetTime(c.level, c.size), c.tenths)
            << static_cast<int>(c.level) << " " << c.size;
    }
}

TEST(PuzzleTypes, LevelLettersAndFolders) {
    EXPECT_EQ(LevelOfLetter('E'), Level::Easy);
    EXPECT_EQ(LevelOfLetter('m'), Level::Medium);
    EXPECT_EQ(LevelOfLetter('H'), Level::Hard);
    // A loaded puzzle knows only M, H and N; the list alone reads D as Hard.
    EXPECT_EQ(LevelOfLetter('D'), Level::Easy);
    // Lower-case letters map as upper-case ones do, here and in the listed form below.
    EXPECT_EQ(LevelOfLetter('d'), Level::Easy);
    EXPECT_EQ(LevelOfLetter('n'), Level::Devilish);
    // An unknown letter falls back to Easy in both readings.
    EXPECT_EQ(LevelOfLetter('x'), Level::Easy);
    EXPECT_EQ(ListedLevelOfLetter('D'), Level::Hard);
    EXPECT_EQ(ListedLevelOfLetter('d'), Level::Hard);
    EXPECT_EQ(ListedLevelOfLetter('m'), Level::Medium);
    EXPECT_EQ(ListedLevelOfLetter('x'), Level::Easy);
    EXPECT_STREQ(LevelWord(Level::Devilish), "Devilish");
    // Book0 names no type, so it falls back to type 1 with 9x9 cells.
    EXPECT_EQ(PuzzleTypeOfFolder("Book3").number, 3);
    EXPECT_EQ(PuzzleTypeOfFolder("Book0").sizeDigit, '9');
    EXPECT_EQ(PuzzleTypeOfFolder("Book0").number, 1);
    // This is asserted first so that the next line never dereferences a null type.
    ASSERT_NE(PuzzleTypeByNumber(4), nullptr);
    EXPECT_EQ(PuzzleTypeByNumber(4)->newRows.size(), 1u);
    EXPECT_EQ(PuzzleTypeByNumber(5), nullptr);
}

} // namespace
