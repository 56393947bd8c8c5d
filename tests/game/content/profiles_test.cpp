/*
 * Builds the exact text of highscores.txt from records and checks how the profile functions read
 * and write it. ProfileFile loads the five records and then offers Choose, StoreName and
 * ClearProfile, while WriteProfileScore and HighScoreRows work on the tree's file directly. Every
 * test opens an InstalledContent tree before touching profiles. Damaged or missing files end the
 * tree with a message, and a failed write leaves the file unchanged.
 */
#include "game/content/profiles.h"
#include "tests/game/content/content_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace game;
using game::content::test::InstalledContent;

// One record is a #RECORDn= key line, the name in quotes, and the score, each line ended by CRLF.
std::string Record(int n, const std::string& name, const std::string& score) {
    return "#RECORD" + std::to_string(n) + "=\r\n\"" + name + "\"\r\n" + score + "\r\n";
}

// Records are numbered from 1 in vector order, and the text ends with an "@" line.
std::string HighScores(const std::vector<std::pair<std::string, std::string>>& records) {
    std::string text;
    for (std::size_t i = 0; i < records.size(); ++i) {
        text += Record(static_cast<int>(i + 1), records[i].first, records[i].second);
    }
    return text + "@\r\n";
}

const std::string EMPTY = EMPTY_PROFILE_NAME;

TEST(Profiles, ShippedFileHoldsFiveEmptyRecordsInTheExactLayout) {
    for (const char* edition : {"Quorrin", "Tallomar"}) {
        InstalledContent content(edition);
        EXPECT_EQ(tests::support::ReadFile(content.File("highscores.txt")),
                  HighScores({{EMPTY, "00000000"},
                              {EMPTY, "00000000"},
                              {EMPTY, "00000000"},
                              {EMPTY, "00000000"},
                              {EMPTY, "00000000"}}));
        ASSERT_TRUE(content.Open());
        ProfileFile file(content.tree);
        ASSERT_TRUE(file.Load());
        for (const auto& record : file.Records()) {
            EXPECT_TRUE(record.IsEmpty());
            EXPECT_EQ(record.score, 0);
        }
        // Choose returns nothing for an empty record, even in slot 0.
        EXPECT_FALSE(file.Choose(0));
    }
}

TEST(Profiles, HighScoreRowsLineUpToTheRight) {
    struct Case {
        std::int32_t score;
        std::size_t leadingSpaces;
    };
    const std::vector<Case> cases = {
        {0, 14},    {9, 14},     {10, 12},     {99, 12},      {100, 10},     {1234, 8},
        {10000, 6}, {999999, 4}, {1000000, 2}, {10000000, 0}, {99999999, 0},
    };
    // The name is three letters padded with spaces to twenty characters, the stored width.
    const std::string name = "Ada                 ";
    for (const auto& c : cases) {
        // Leading spaces are two per digit short of eight: 1234 has four digits, so 2 * (8 - 4) =
        // 8 spaces. Seven spaces separate the score from the name.
        const std::string row = HighScoreRowText(c.score, name);
        EXPECT_EQ(row,
                  std::string(c.leadingSpaces, ' ') + std::to_string(c.score) + "       " + name)
            << c.score;
    }
}

TEST(Profiles, ChooseStoreNameClearAndScoreRoundTripThroughTheFile) {
    InstalledContent content;
    tests::support::WriteFile(content.File("highscores.txt"),
                              HighScores({{"Ada                 ", "00001234"},
                                          {EMPTY, "00000000"},
                                          {EMPTY, "00000000"},
                                          {"Grace               ", "00000007"},
                                          {EMPTY, "00000000"}}));
    ASSERT_TRUE(content.Open());
    ProfileFile file(content.tree);
    ASSERT_TRUE(file.Load());
    auto ada = file.Choose(0);
    ASSERT_TRUE(ada);
    EXPECT_EQ(ada->name, "Ada                 ");
    EXPECT_EQ(ada->score, 1234);
    EXPECT_EQ(DisplayProfileName(ada->name), "Ada");
    EXPECT_FALSE(file.Choose(1));
    // Five records occupy slots 0 to 4, so slot 5 is out of range.
    EXPECT_FALSE(file.Choose(5));

    // The caption's dashes become spaces in the stored name.
    ASSERT_TRUE(file.StoreName(2, StoredProfileName("Linus---------------", 2)));
    // ClearProfile asks for confirmation; the queued Yes answers it.
    content.dialogs.QueueAnswer(platform::MessageAnswer::Yes);
    ASSERT_TRUE(file.ClearProfile(0));
    EXPECT_EQ(content.dialogs.messages().back().title, "Clear Profile");
    EXPECT_EQ(content.dialogs.messages().back().text,
              "Are you sure you want to clear this profile?");
    // The confirmation defaults to No, so a plain dismissal keeps the profile.
    EXPECT_EQ(content.dialogs.messages().back().defaultAnswer, platform::MessageAnswer::No);

    // Completion loads the file afresh and changes only the score of its slot.
    ASSERT_TRUE(WriteProfileScore(content.tree, 3, 4321));
    // The expected file also shows the earlier StoreName and ClearProfile, so both had already
    // been written to the file.
    EXPECT_EQ(tests::support::ReadFile(content.File("highscores.txt")),
              HighScores({{EMPTY, "00000000"},
                          {EMPTY, "00000000"},
                          {"Linus               ", "00000000"},
                          {"Grace               ", "00004321"},
                          {EMPTY, "00000000"}}));
    auto rows = HighScoreRows(content.tree);
    ASSERT_TRUE(rows);
    // An empty slot's row shows score 0 with fourteen spaces before it.
    EXPECT_EQ((*rows)[0], std::string(14, ' ') + "0       " + EMPTY);
    EXPECT_EQ((*rows)[3], std::string(8, ' ') + "4321       Grace               ");

    // No keeps the profile.
    content.dialogs.QueueAnswer(platform::MessageAnswer::No);
    // Answering No makes ClearProfile return false, and slot 2 can still be chosen.
    EXPECT_FALSE(file.ClearProfile(2));
    EXPECT_TRUE(file.Choose(2));
}

TEST(Profiles, StoredNamesFromTheTypedCaption) {
    struct Case {
        std::string caption;
        int slot;
        std::string stored;
    };
    // An all-dash or blank caption becomes "Player " plus slot + 1. Dashes pad with spaces to
    // twenty characters, a longer caption is cut to twenty, and a quote becomes a space.
    const std::vector<Case> cases = {
        {"--------------------", 2, "Player 3            "},
        {"   -----------------", 0, "Player 1            "},
        {"Ann Lee-------------", 4, "Ann Lee             "},
        {"ABCDEFGHIJKLMNOPQRST", 1, "ABCDEFGHIJKLMNOPQRST"},
        {"ABCDEFGHIJKLMNOPQRSTU", 1, "ABCDEFGHIJKLMNOPQRST"},
        {"Quote\"d-------------", 1, "Quote d             "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredProfileName(c.caption, c.slot), c.stored) << c.caption;
    }
}

TEST(Profiles, ScoresPastEightDigitsAreCappedAndThePlayerIsTold) {
    struct Case {
        std::int64_t total;
        const char* stored;
        std::size_t messages;
    };
    // Totals above 99999999 are stored as 99999999 with one message, while a negative total is
    // stored as zero with none.
    for (const Case c :
         {Case{0, "00000000", 0}, Case{99999999, "99999999", 0}, Case{100000000, "99999999", 1},
          Case{5000000000LL, "99999999", 1}, Case{-3, "00000000", 0}}) {
        InstalledContent content;
        ASSERT_TRUE(content.Open());
        ASSERT_TRUE(WriteProfileScore(content.tree, 4, c.total)) << c.total;
        const std::string file = tests::support::ReadFile(content.File("highscores.txt"));
        EXPECT_NE(file.find(Record(5, EMPTY, c.stored)), std::string::npos) << c.total;
        EXPECT_EQ(content.dialogs.messages().size(), c.messages) << c.total;
        ProfileFile reread(content.tree);
        // The capped or zeroed file still loads.
        EXPECT_TRUE(reread.Load());
    }
}

TEST(Profiles, DamagedRecordsAreReportedByFileName) {
    struct Case {
        const char* what;
        std::string text;
        const char* detail;
    };
    const std::string good = Record(1, EMPTY, "00000000") + Record(2, EMPTY, "00000000") +
                             Record(3, EMPTY, "00000000") + Record(4, EMPTY, "00000000");
    // Each damaged text is written after Open, so only the later read or write meets it.
    const std::vector<Case> cases = {
        {"fifth record missing", good + "@\r\n", "no #RECORD5="},
        {"name too short", good + Record(5, "Empty", "00000000") + "@\r\n", "name after #RECORD5="},
        {"score not eight digits", good + Record(5, EMPTY, "0000") + "@\r\n",
         "score after #RECORD5="},
        {"score missing", good + "#RECORD5=\r\n\"" + EMPTY + "\"\r\n@\r\n",
         "score after #RECORD5="},
    };
    for (const auto& c : cases) {
        InstalledContent content;
        ASSERT_TRUE(content.Open());
        tests::support::WriteFile(content.File("highscores.txt"), c.text);
        EXPECT_FALSE(HighScoreRows(content.tree)) << c.what;
        EXPECT_TRUE(content.Ended()) << c.what;
        EXPECT_NE(content.LastMessage().find("highscores.txt"), std::string::npos) << c.what;
        EXPECT_NE(content.LastMessage().find(c.detail), std::string::npos)
            << c.what << ": " << content.LastMessage();
        // A failed score write never touches the file.
        EXPECT_FALSE(WriteProfileScore(content.tree, 0, 10)) << c.what;
        EXPECT_EQ(tests::support::ReadFile(content.File("highscores.txt")), c.text) << c.what;
    }
}

TEST(Profiles, MissingFileGivesTheFileAccessProblem) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    // The file is removed after Open, so only the later Load meets its absence.
    std::filesystem::remove(content.File("highscores.txt"));
    ProfileFile file(content.tree);
    EXPECT_FALSE(file.Load());
    EXPECT_TRUE(content.Ended());
    EXPECT_EQ(content.dialogs.messages().back().title, "File Access Problem");
}

} // namespace
