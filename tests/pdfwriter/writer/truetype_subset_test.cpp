// Reducing a TrueType program to the glyphs shown: what is kept, what is emptied, the checksums,
// and damaged programs, which are refused (the caller embeds them whole) and never crash or hang.
#include "pdfwriter/writer/freetype_face.h"
#include "pdfwriter/writer/truetype_subset.h"
#include "platform/system/fontconfig_fonts.h"
#include "tests/pdfwriter/writer/sfnt_probe.h"
#include "tests/support/source_paths.h"
#include "tests/support/temp_dir.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using pdfwriter::ReduceToGlyphs;
using pdfwriter::writer::test::Sfnt;

// DejaVu Sans (long loca offsets): glyph 36 is "A", 72 "e", 118 "acute" and 170 and 171 are the
// composite glyphs "egrave" and "eacute", both built from "e" and an accent; numbers read from the
// font's cmap and glyf with a script of its own.
constexpr uint16_t A = 36, E = 72, ACUTE = 118, EGRAVE = 170, EACUTE = 171;

std::string DejaVuSans() {
    static const std::string program = [] {
        platform::FontconfigFonts fonts;
        auto face = fonts.FindFace("DejaVu Sans");
        return face ? std::string(face->program.begin(), face->program.end()) : std::string();
    }();
    return program;
}

// A DejaVu Sans reduced to 69 glyphs, with short loca offsets; glyph 36 is "A".
std::string ShortLocaFont() {
    return tests::support::ReadFile(
        tests::support::SourceDir() /
        "tests/pdfwriter/writer/fuzz/corpus/truetype/dejavu-subset.ttf");
}

std::optional<pdfwriter::ReducedProgram> Reduce(const std::string& program,
                                                const std::set<uint16_t>& glyphs) {
    return ReduceToGlyphs({reinterpret_cast<const uint8_t*>(program.data()), program.size()},
                          glyphs);
}

std::string Text(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class TrueTypeSubset : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(DejaVuSans().empty()) << "DejaVu Sans is not installed"; }
};

TEST_F(TrueTypeSubset, KeptGlyphsKeepTheirOutlinesAndEveryOtherIsEmptied) {
    for (const std::string& whole : {DejaVuSans(), ShortLocaFont()}) {
        Sfnt original(whole);
        auto reduced = Reduce(whole, {A});
        ASSERT_TRUE(reduced.has_value());
        Sfnt font(Text(reduced->program));
        EXPECT_EQ(font.LongLoca(), original.LongLoca());
        ASSERT_EQ(font.NumGlyphs(), original.NumGlyphs());
        EXPECT_EQ(reduced->glyphs, (std::set<uint16_t>{0, A}));
        for (int glyph = 0; glyph < font.NumGlyphs(); ++glyph) {
            if (glyph == 0 || glyph == A) {
                // The outline as it was; a long-offset glyph may gain zeros up to 4 bytes.
                std::string kept = font.Glyph(glyph);
                std::string was = original.Glyph(glyph);
                EXPECT_EQ(kept.substr(0, was.size()), was) << glyph;
                EXPECT_EQ(kept.find_first_not_of('\0', was.size()), std::string::npos) << glyph;
                EXPECT_LT(kept.size(), was.size() + 4) << glyph;
            } else {
                EXPECT_EQ(font.Glyph(glyph), "") << glyph;
            }
        }
        // Tables readers never use to draw a simple font go; cmap and the hinting tables stay as
        // they were, so every code reaches the glyph it reached.
        EXPECT_FALSE(font.Has("GPOS"));
        EXPECT_FALSE(font.Has("GSUB"));
        for (const char* tag : {"cmap", "fpgm", "prep", "cvt "}) {
            auto table = [&](const Sfnt& f) {
                return f.bytes().substr(f.Table(tag), f.tables().at(tag).length);
            };
            EXPECT_EQ(table(font), table(original)) << tag;
        }
        EXPECT_LT(reduced->program.size(), whole.size());
    }
}

// A glyph's horizontal metrics: its advance (the last long metric's for the glyphs past them) and
// its left side bearing.
std::pair<int, int> Metrics(const Sfnt& font, int glyph) {
    const int longMetrics = font.U16(font.Table("hhea") + 34);
    const uint32_t hmtx = font.Table("hmtx");
    const int last = std::min(glyph, longMetrics - 1);
    const size_t bearing = glyph < longMetrics ? hmtx + 4 * glyph + 2
                                               : hmtx + 4 * longMetrics + 2 * (glyph - longMetrics);
    return {font.U16(hmtx + 4 * last), font.U16(bearing)};
}

// The emptied glyphs lose their metrics and names, which no reader looks at for a glyph it never
// draws; the kept ones keep theirs. DejaVu Sans has 6253 glyphs and 6238 long metrics, so glyph
// 6237's advance is also the advance of the 15 glyphs after it, and stays; only their side bearings
// are cleared.
TEST_F(TrueTypeSubset, EmptiedGlyphsLoseTheirMetricsAndNamesAndKeptOnesKeepThem) {
    constexpr int LAST_LONG_METRIC = 6237, PAST_THE_LONG_METRICS = 6240;
    Sfnt original(DejaVuSans());
    ASSERT_EQ(original.U16(original.Table("hhea") + 34), LAST_LONG_METRIC + 1);
    auto reduced = Reduce(DejaVuSans(), {A, EACUTE, PAST_THE_LONG_METRICS});
    ASSERT_TRUE(reduced.has_value());
    Sfnt font(Text(reduced->program));
    const std::string whole = DejaVuSans();
    auto originalNames = pdfwriter::FreeTypeFace::Open(
        std::make_shared<const std::vector<uint8_t>>(whole.begin(), whole.end()));
    auto names = pdfwriter::FreeTypeFace::Open(
        std::make_shared<const std::vector<uint8_t>>(reduced->program));
    ASSERT_TRUE(originalNames && names);
    for (int glyph = 0; glyph < font.NumGlyphs(); ++glyph) {
        if (reduced->glyphs.count(static_cast<uint16_t>(glyph)) != 0) {
            EXPECT_EQ(Metrics(font, glyph), Metrics(original, glyph)) << glyph;
            EXPECT_EQ(names->GlyphName(glyph), originalNames->GlyphName(glyph)) << glyph;
        } else if (glyph >= LAST_LONG_METRIC) { // the advance they share
            EXPECT_EQ(Metrics(font, glyph), std::make_pair(Metrics(original, glyph).first, 0))
                << glyph;
        } else {
            EXPECT_EQ(Metrics(font, glyph), std::make_pair(0, 0)) << glyph;
            EXPECT_EQ(names->GlyphName(glyph), ".notdef") << glyph;
        }
    }
    EXPECT_EQ(names->GlyphName(EACUTE), "eacute");
    EXPECT_EQ(names->GlyphNamed("eacute"), EACUTE);
    // Twelve names and the index of every glyph, from the 62 KB of every glyph's name.
    EXPECT_LT(font.tables().at("post").length, original.tables().at("post").length / 4);
    // A font without glyph names (post format 3) keeps its post as it was.
    Sfnt shortLoca(ShortLocaFont());
    auto noNames = Reduce(ShortLocaFont(), {A});
    ASSERT_TRUE(noNames.has_value());
    Sfnt reducedNoNames(Text(noNames->program));
    EXPECT_EQ(
        reducedNoNames.bytes().substr(reducedNoNames.Table("post"),
                                      reducedNoNames.tables().at("post").length),
        shortLoca.bytes().substr(shortLoca.Table("post"), shortLoca.tables().at("post").length));
}

TEST_F(TrueTypeSubset, ChecksumsFollowTheFormat) {
    auto reduced = Reduce(DejaVuSans(), {A, EACUTE});
    ASSERT_TRUE(reduced.has_value());
    Sfnt font(Text(reduced->program));
    for (const auto& [tag, record] : font.tables()) {
        std::string table = font.bytes().substr(record.offset, record.length);
        if (tag == "head") { // summed with its checksum adjustment taken as 0
            pdfwriter::writer::test::PutU32(table, 8, 0);
        }
        EXPECT_EQ(record.checksum, pdfwriter::writer::test::WordSum(table)) << tag;
        EXPECT_EQ(record.offset % 4, 0u) << tag;
    }
    // With the adjustment in head, the whole program sums to 0xB1B0AFBA.
    EXPECT_EQ(pdfwriter::writer::test::WordSum(font.bytes()), 0xB1B0AFBAu);
    // The directory's search fields for its 14 tables: 8 is the largest power of two.
    EXPECT_EQ(font.tables().size(), 14u);
    EXPECT_EQ(font.U16(6), 128); // searchRange 8 x 16
    EXPECT_EQ(font.U16(8), 3);   // entrySelector log2(8)
    EXPECT_EQ(font.U16(10), 96); // rangeShift 14 x 16 - 128
}

TEST_F(TrueTypeSubset, CompositeGlyphsKeepTheGlyphsTheyAreBuiltFrom) {
    Sfnt original(DejaVuSans());
    std::vector<int> components;
    for (auto [glyph, record] : original.Components(EACUTE)) {
        components.push_back(glyph);
    }
    ASSERT_EQ(components, (std::vector<int>{E, ACUTE}));
    auto reduced = Reduce(DejaVuSans(), {EACUTE});
    ASSERT_TRUE(reduced.has_value());
    EXPECT_EQ(reduced->glyphs, (std::set<uint16_t>{0, E, ACUTE, EACUTE}));
    Sfnt font(Text(reduced->program));
    for (int glyph : {E, ACUTE, EACUTE}) {
        EXPECT_EQ(font.Glyph(glyph), original.Glyph(glyph)) << glyph;
    }
}

TEST_F(TrueTypeSubset, TheTagIsSixCapitalsFromTheGlyphSet) {
    // FNV-1a over the bytes 00 00 00 24 is 0x2795BC69; modulo 26^6 that is 3 23 7 22 18 21 in base
    // 26: "DXHWSV" (worked out with a separate script).
    EXPECT_EQ(pdfwriter::SubsetTag({0, A}), "DXHWSV");
    EXPECT_EQ(pdfwriter::SubsetTag({0, A}), pdfwriter::SubsetTag({A, 0}));
    EXPECT_NE(pdfwriter::SubsetTag({0, A}), pdfwriter::SubsetTag({0, A, E}));
}

struct Damage {
    const char* what;
    std::function<void(std::string& program, const Sfnt& font)> apply;
    bool refused; // false: reduced all the same, the walk ending where it began
};

std::vector<Damage> Damages() {
    using pdfwriter::writer::test::PutU16;
    using pdfwriter::writer::test::PutU32;
    auto tableRecord = [](const std::string& program, const std::string& tag) {
        for (size_t record = 12;; record += 16) {
            if (program.compare(record, 4, tag) == 0) {
                return record;
            }
        }
    };
    return {
        {"program cut inside glyf",
         [](std::string& p, const Sfnt& f) { p.resize(f.Table("glyf") + 1000); }, true},
        {"glyf shorter than loca says",
         [=](std::string& p, const Sfnt&) { PutU32(p, tableRecord(p, "glyf") + 12, 1000); }, true},
        {"loca offset past glyf",
         [](std::string& p, const Sfnt& f) { PutU32(p, f.Table("loca") + 4 * 50, 0x7FFFFFFF); },
         true},
        {"loca offsets going back",
         [](std::string& p, const Sfnt& f) { PutU32(p, f.Table("loca") + 4 * 50, 0); }, true},
        {"loca format neither short nor long",
         [](std::string& p, const Sfnt& f) { PutU16(p, f.Table("head") + 50, 2); }, true},
        {"numGlyphs far beyond loca",
         [](std::string& p, const Sfnt& f) { PutU16(p, f.Table("maxp") + 4, 0xFFFF); }, true},
        {"no glyphs", [](std::string& p, const Sfnt& f) { PutU16(p, f.Table("maxp") + 4, 0); },
         true},
        {"component past the glyph count",
         [](std::string& p, const Sfnt& f) {
             PutU16(p, f.Components(EACUTE)[1].second + 2, f.NumGlyphs());
         },
         true},
        {"components running past their glyph",
         [](std::string& p, const Sfnt& f) {
             size_t flags = f.Components(EACUTE)[1].second;
             PutU16(p, flags, f.U16(flags) | 0x0020); // "more components" on the last one
         },
         true},
        {"CFF outlines", [](std::string& p, const Sfnt&) { p.replace(0, 4, "OTTO"); }, true},
        {"composite built from itself",
         [](std::string& p, const Sfnt& f) {
             PutU16(p, f.Components(EACUTE)[0].second + 2, EACUTE);
         },
         false},
        {"two composites built from each other",
         [](std::string& p, const Sfnt& f) {
             PutU16(p, f.Components(EACUTE)[1].second + 2, EGRAVE);
             PutU16(p, f.Components(EGRAVE)[1].second + 2, EACUTE);
         },
         false},
    };
}

TEST_F(TrueTypeSubset, DamagedProgramsAreRefusedOrReducedWithoutCrashingOrHanging) {
    const Sfnt whole(DejaVuSans());
    for (const Damage& damage : Damages()) {
        std::string program = whole.bytes();
        damage.apply(program, whole);
        auto reduced = Reduce(program, {A, EACUTE});
        EXPECT_EQ(reduced.has_value(), !damage.refused) << damage.what;
        if (reduced) {
            EXPECT_TRUE(reduced->glyphs.count(EACUTE)) << damage.what;
            EXPECT_EQ(pdfwriter::writer::test::WordSum(Text(reduced->program)), 0xB1B0AFBAu)
                << damage.what;
        }
    }
}

TEST_F(TrueTypeSubset, AGlyphPastTheGlyphCountIsRefused) {
    EXPECT_FALSE(Reduce(DejaVuSans(), {static_cast<uint16_t>(Sfnt(DejaVuSans()).NumGlyphs())}));
    EXPECT_FALSE(Reduce("", {A}));
}

} // namespace
