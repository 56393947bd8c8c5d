/*
 * Checks two font helpers: a name lookup that returns a face only when the name matches an
 * installed family, ignoring case, along with that face's charset and its sfnt program; and the
 * extraction of one member of a font collection as a standalone font program.
 */
#include "platform/system/fontconfig_fonts.h"
#include "platform/system/sfnt_program.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(FontconfigFonts, FindsFacesByNameAndRefusesSubstitutes) {
    platform::FontconfigFonts fonts;
    struct Case {
        const char* name;
        bool found;
        int charset;
    } cases[] = {
        {"DejaVu Sans", true, platform::ANSI_CHARSET},
        {"dejavu sans", true, platform::ANSI_CHARSET},
        {"Arial", true, platform::ANSI_CHARSET}, // metric-compatible: Liberation Sans
        {"Times New Roman", true, platform::ANSI_CHARSET},
        {"WenQuanYi Micro Hei", true, platform::GB2312_CHARSET},
        {"Comic Sans Nowhere", false, 0},
        {"sans-serif", false, 0}, // a generic name is a substitution, not a face
    };
    for (const auto& c : cases) {
        auto face = fonts.FindFace(c.name);
        ASSERT_EQ(face.has_value(), c.found) << c.name;
        if (face) {
            EXPECT_EQ(face->charset, c.charset) << c.name;
            // Twelve bytes is the size of an sfnt header, so the four version bytes read below are
            // in range.
            ASSERT_GE(face->program.size(), 12u);
            // The version is read big-endian, and the program must start with one of the two
            // accepted sfnt version values.
            uint32_t version = face->program[0] << 24 | face->program[1] << 16 |
                               face->program[2] << 8 | face->program[3];
            EXPECT_TRUE(version == 0x00010000 || version == 0x4F54544F) << c.name;
        }
    }
}

TEST(SfntProgram, CollectionMemberBecomesAStandaloneFont) {
    // A collection of one font with one table "abcd" holding four bytes.
    std::vector<uint8_t> ttc = {'t', 't', 'c', 'f', 0, 1, 0, 0,  0, 0, 0, 1, 0,   0,   0,   16,
                                0,   1,   0,   0,   0, 1, 0, 0,  0, 0, 0, 0, 'a', 'b', 'c', 'd',
                                0,   0,   0,   0,   0, 0, 0, 44, 0, 0, 0, 4, 1,   2,   3,   4};
    // The member's header at offset 16 and its one table record are copied to the front. The
    // table's offset is rebased from 44 in the collection to 28 in the standalone program, which
    // is the 12-byte header plus one 16-byte record.
    auto program = platform::StandaloneFontProgram(ttc, 0);
    ASSERT_TRUE(program);
    std::vector<uint8_t> expected = {0, 1, 0, 0, 0, 1, 0, 0,  0, 0, 0, 0, 'a', 'b', 'c', 'd',
                                     0, 0, 0, 0, 0, 0, 0, 28, 0, 0, 0, 4, 1,   2,   3,   4};
    EXPECT_EQ(*program, expected);
    // The collection holds only one font, so index 1 is out of range.
    EXPECT_FALSE(platform::StandaloneFontProgram(ttc, 1));
    // Byte 43 is the low byte of the table's length, so the table now claims 5 bytes from offset
    // 44, ending at 49 in a 48-byte file.
    ttc[43] = 5; // the table runs past the end of the file
    EXPECT_FALSE(platform::StandaloneFontProgram(ttc, 0));
}

} // namespace
