/*
 * These tests check the text buffer that reads tagged text files. They cover loading from bytes or
 * files up to 64000 bytes, searching for a key, reading the quoted value or number after the read
 * position, and writing bytes in place. Searches and reads share one read position: FindKey moves
 * it, and ReadQuoted and ReadNumber start from it and move past what they consume. A buffer that
 * is loaded again keeps the old bytes behind its new end, and these tests show that no read or
 * search reaches them.
 */
#include "game/content/text_buffer.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::TextBuffer;

// `found` is what FindKey returns, and `value` is what ReadQuoted then gives from wherever the
// search left the read position.
struct KeyCase {
    const char* what;
    std::string text;
    std::string key;
    bool found;
    std::string value; // ReadQuoted after the search
};

// The last four cases show that ReadQuoted looks for the next quote from the read position, even
// across other keys. It stops at the closing quote or at the end, and line ends inside the value
// are kept.
TEST(TextBuffer, FindKeyFollowsTheSearchRules) {
    const std::vector<KeyCase> cases = {
        {"plain key", "#PRODUCTNAME=\r\n\"Quorrin\"\r\n", "#PRODUCTNAME=", true, "Quorrin"},
        {"first occurrence wins", "#K=\"one\"\r\n#K=\"two\"\r\n", "#K=", true, "one"},
        {"order of keys does not matter", "#B=\"b\"#A=\"a\"", "#A=", true, "a"},
        {"final character is never compared", "#PLAYER:MESX\"Player: \"", "#PLAYER:MESS", true,
         "Player: "},
        {"final character missing at the end", "\"x\"#CHOOSEPROFILEMES", "#CHOOSEPROFILEMESS", true,
         ""},
        {"keys are case-sensitive", "#key=\"lower\"", "#KEY=", false, ""},
        {"absent key", "#A=\"a\"", "#B=", false, ""},
        {"a byte that breaks a match is not retried as the first character", "##AB=\"x\"",
         "#AB=", false, ""},
        {"unquoted value: the next quote anywhere later", "#A=12\r\n#B=\"later\"", "#A=", true,
         "later"},
        {"value left open at the end", "#A=\"runs to the end", "#A=", true, "runs to the end"},
        {"empty value", "#A=\"\"\"next\"", "#A=", true, ""},
        {"value across line ends", "#A=\"two\r\nlines\"", "#A=", true, "two\r\nlines"},
    };
    for (const auto& c : cases) {
        TextBuffer buffer;
        ASSERT_EQ(buffer.LoadBytes(c.text), TextBuffer::LoadResult::Loaded) << c.what;
        EXPECT_EQ(buffer.FindKey(c.key), c.found) << c.what;
        // A failed search leaves the read position at the end, so a ReadQuoted after it gives
        // empty text.
        if (!c.found) {
            EXPECT_EQ(buffer.readPosition(), buffer.end()) << c.what;
        }
        EXPECT_EQ(buffer.ReadQuoted(), c.value) << c.what;
        EXPECT_LE(buffer.readPosition(), buffer.end()) << c.what;
    }
}

// "abc" fills positions 0 to 2, and "#VIEWED=" runs from 3 to 10, so the search stops on the '='
// at 10 rather than after it.
TEST(TextBuffer, FindKeyStopsOnTheKeysFinalCharacter) {
    TextBuffer buffer;
    buffer.LoadBytes("abc#VIEWED=\r\n00042\r\n");
    ASSERT_TRUE(buffer.FindKey("#VIEWED="));
    EXPECT_EQ(buffer.readPosition(), 10u);
    EXPECT_EQ(buffer.At(buffer.readPosition()), '=');
}

// Each entry is the result of one successive ReadNumber call; nullopt means no number was read.
struct NumberCase {
    const char* what;
    std::string text;
    std::vector<std::optional<std::int32_t>> numbers;
};

// In the overflow case, the ten digits give nullopt but are consumed, so the next call reads the
// 9.
TEST(TextBuffer, ReadNumberSkipsToTheNextDigits) {
    const std::vector<NumberCase> cases = {
        {"quoted pair", "#BOXCOORDS=\"812,150\"", {812, 150}},
        {"bare pair on lines", "#BOXCOORDS=\r\n812\r\n150\r\n", {812, 150}},
        {"minus sign is skipped", "#N=-5", {5}},
        {"letters and quotes are skipped", "#N=\"abc\"x7y", {7}},
        {"no digit before the end", "#N=\"none\"", {std::nullopt}},
        {"largest 32-bit value", "#N=2147483647", {2147483647}},
        {"overflow", "#N=2147483648 9", {std::nullopt, 9}},
        {"leading zeros", "#N=00000042", {42}},
    };
    for (const auto& c : cases) {
        TextBuffer buffer;
        buffer.LoadBytes(c.text);
        // The key searched for is the text up to and including its first '='.
        buffer.FindKey(c.text.substr(0, c.text.find('=') + 1));
        for (const auto& expected : c.numbers) {
            EXPECT_EQ(buffer.ReadNumber(), expected) << c.what;
        }
    }
}

// The position stays on the byte after the digits, so a caller can go on to read the quoted serial
// after the comma.
TEST(TextBuffer, ReadNumberLeavesTheReadPositionOnTheByteAfterTheDigits) {
    TextBuffer buffer;
    buffer.LoadBytes("1,\"sk9E000001\"");
    EXPECT_EQ(buffer.ReadNumber(), 1);
    EXPECT_EQ(buffer.At(buffer.readPosition()), ',');
}

// The second load leaves the buffer 8 bytes long, with "#OLD=" and "77" still stored behind that
// end. Neither the search nor ReadNumber reaches them.
TEST(TextBuffer, StaleBytesOfALongerFileAreNeverRead) {
    TextBuffer buffer;
    buffer.LoadBytes(std::string(100, ' ') + "#OLD=\"stale\" 77");
    buffer.LoadBytes("#NEW=\"x\"");
    EXPECT_FALSE(buffer.FindKey("#OLD="));
    EXPECT_EQ(buffer.ReadQuoted(), "");
    buffer.FindKey("#NEW=");
    EXPECT_EQ(buffer.ReadQuoted(), "x");
    EXPECT_EQ(buffer.ReadNumber(), std::nullopt);
    // A value left open stops at the end, not at the old bytes behind it.
    buffer.LoadBytes(std::string(50, '#') + "\"" + std::string(50, 'a') + "\"");
    buffer.LoadBytes("\"open");
    EXPECT_EQ(buffer.ReadQuoted(), "open");
}

// A size of 0 or 64000 loads, while 64001 or more is TooLong.
TEST(TextBuffer, SizeLimitIs64000Bytes) {
    tests::support::TempDir temp;
    struct Case {
        std::size_t size;
        TextBuffer::LoadResult result;
    };
    for (const Case c :
         {Case{0, TextBuffer::LoadResult::Loaded}, Case{64000, TextBuffer::LoadResult::Loaded},
          Case{64001, TextBuffer::LoadResult::TooLong},
          Case{200000, TextBuffer::LoadResult::TooLong}}) {
        const auto path = temp / ("file" + std::to_string(c.size));
        std::string bytes(c.size, 'x');
        // "#END=\"yes\"" is exactly 10 bytes, so it becomes the file's last bytes.
        if (c.size >= 10) {
            bytes.replace(c.size - 10, 10, "#END=\"yes\"");
        }
        tests::support::WriteFile(path, bytes);
        TextBuffer buffer;
        EXPECT_EQ(buffer.LoadTextFile(path), c.result) << c.size;
        if (c.result == TextBuffer::LoadResult::Loaded) {
            EXPECT_EQ(buffer.end(), c.size);
        }
    }
    TextBuffer buffer;
    // 63990 spaces plus the 10-byte key fill the limit exactly, so a key in the very last bytes
    // can still be read.
    tests::support::WriteFile(temp / "full", std::string(63990, ' ') + "#END=\"yes\"");
    ASSERT_EQ(buffer.LoadTextFile(temp / "full"), TextBuffer::LoadResult::Loaded);
    buffer.FindKey("#END=");
    EXPECT_EQ(buffer.ReadQuoted(), "yes");
    EXPECT_EQ(buffer.LoadTextFile(temp / "missing"), TextBuffer::LoadResult::Missing);
    // A failed load leaves the buffer as it was.
    buffer.FindKey("#END=");
    EXPECT_EQ(buffer.ReadQuoted(), "yes");
}

// 63990 + 10 reaches exactly 64000, so the first Put fits. 63995 + 10 would reach 64005, so the
// second Put is refused whole, and byte 63995 keeps the '5' written by the first.
TEST(TextBuffer, PutNeverWritesPastTheBuffer) {
    TextBuffer buffer;
    buffer.LoadBytes(std::string(63990, ' '));
    EXPECT_TRUE(buffer.Put(63990, "0123456789"));
    EXPECT_EQ(buffer.end(), 64000u);
    EXPECT_FALSE(buffer.Put(63995, "0123456789"));
    EXPECT_EQ(buffer.At(63995), '5');
    buffer.LoadBytes("abc");
    EXPECT_FALSE(buffer.Put(4, "x")); // would leave a gap of unread bytes
    EXPECT_TRUE(buffer.Put(3, "d"));
    EXPECT_EQ(buffer.Text(), "abcd");
}

// The '@' inside the quoted value does not end the text. With no "@" line at all, the written
// length is the whole buffer.
TEST(TextBuffer, WrittenLengthEndsTwoBytesAfterTheAtLine) {
    TextBuffer buffer;
    buffer.LoadBytes("*NAME=\r\n\"a@b\"\r\n@\r\nstale tail");
    EXPECT_EQ(buffer.Text().substr(0, buffer.WrittenLength()), "*NAME=\r\n\"a@b\"\r\n@\r\n");
    buffer.LoadBytes("no end line");
    EXPECT_EQ(buffer.WrittenLength(), buffer.end());
}

// A key that is present gives its quoted text, and an absent key gives empty text.
TEST(MessageBuffer, GetMessageYieldsEmptyTextForAnAbsentKey) {
    game::MessageBuffer messages;
    messages.LoadBytes("#HIGHSCORESTABLEMESS\r\n\"High Scores\"\r\n#PLAYER:MESS\r\n\"Player: \"");
    EXPECT_EQ(messages.GetMessage("#HIGHSCORESTABLEMESS"), "High Scores");
    EXPECT_EQ(messages.GetMessage("#PLAYER:MESS"), "Player: ");
    EXPECT_EQ(messages.GetMessage("#COPYRIGHTMESS"), "");
}

} // namespace
