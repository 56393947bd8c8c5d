#include "platform/system/code_page_text.h"
#include "platform/system/font_service.h"

#include <gtest/gtest.h>

namespace {

using platform::ANSI_CHARSET;
using platform::SHIFT_JIS_CHARSET;

struct ToCase {
    const char* name;
    std::string utf8;
    int charset;
    std::optional<std::string> expected;
};

class ToCodePageCases : public testing::TestWithParam<ToCase> {};

// Bytes from the code pages' published tables: é is E9 and € is 80 in Windows-1252; 日 is 93 FA and
// 本 96 7B in CP932, where ASCII stays single bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, ToCodePageCases,
    testing::Values(ToCase{"latin", "caf\xC3\xA9 \xE2\x82\xAC", ANSI_CHARSET, "caf\xE9 \x80"},
                    ToCase{"japanese", "\xE6\x97\xA5\xE6\x9C\xAC 9", SHIFT_JIS_CHARSET,
                           "\x93\xFA\x96\x7B 9"},
                    ToCase{"lacking", "\xE6\x97\xA5", ANSI_CHARSET, std::nullopt},
                    ToCase{"not_utf8", "a\xFF", ANSI_CHARSET, std::nullopt},
                    ToCase{"cut_short", "a\xC3", ANSI_CHARSET, std::nullopt},
                    ToCase{"empty", "", SHIFT_JIS_CHARSET, ""}),
    [](const auto& info) { return info.param.name; });

TEST_P(ToCodePageCases, ConvertsOrRefuses) {
    EXPECT_EQ(platform::ToCodePage(GetParam().utf8, GetParam().charset), GetParam().expected);
}

// Converters are kept between calls, one for each direction of a code page: text going in and out
// of CP932 in turn, after a refusal left one of them mid-character, comes out right each time.
TEST(CodePageText, EachDirectionKeepsItsOwnConverter) {
    EXPECT_EQ(platform::ToCodePage("\xE6\x97", SHIFT_JIS_CHARSET), std::nullopt);
    EXPECT_EQ(platform::ToCodePage("\xE6\x9C\xAC", SHIFT_JIS_CHARSET), "\x96\x7B");
    EXPECT_EQ(platform::FromCodePage("\x93", SHIFT_JIS_CHARSET), U"");
    EXPECT_EQ(platform::FromCodePage("\x96\x7B", SHIFT_JIS_CHARSET), U"\u672C");
    EXPECT_EQ(platform::ToCodePage("\xE6\x97\xA5", SHIFT_JIS_CHARSET), "\x93\xFA");
}

// ASCII is the same bytes in every code page the fonts use, control characters included.
TEST(CodePageText, AsciiIsTheSameInEveryCodePage) {
    std::string ascii;
    std::u32string unicode;
    for (char c = 1; c < 0x7F; ++c) {
        ascii += c;
        unicode += static_cast<char32_t>(c);
    }
    for (int charset : {platform::ANSI_CHARSET, SHIFT_JIS_CHARSET, platform::HANGUL_CHARSET,
                        platform::GB2312_CHARSET, platform::BIG5_CHARSET}) {
        EXPECT_EQ(platform::ToCodePage(ascii, charset), ascii) << charset;
        EXPECT_EQ(platform::FromCodePage(ascii, charset), unicode) << charset;
    }
}

// UTF-16BE as a PDF text string holds it: no byte order mark, a surrogate pair beyond the BMP.
TEST(CodePageText, ToUtf16WritesBigEndianWithoutAMark) {
    EXPECT_EQ(platform::ToUtf16("A\xC3\xA9\xF0\x9F\x98\x80"),
              std::string("\x00\x41\x00\xE9\xD8\x3D\xDE\x00", 8));
    EXPECT_EQ(platform::ToUtf16("a\xFF"), std::nullopt);
}

TEST(CodePageText, FromCodePageSkipsBytesThatStartNoCharacter) {
    // 0x80 and 0xA0 are unassigned lead bytes in CP932; 0xB1 is the half-width katakana A.
    EXPECT_EQ(platform::FromCodePage("A\x80\x93\xFA\xA0\xB1", SHIFT_JIS_CHARSET), U"A\u65E5\uFF71");
    EXPECT_EQ(platform::FromCodePage("caf\xE9", ANSI_CHARSET), U"caf\u00E9");
}

} // namespace
