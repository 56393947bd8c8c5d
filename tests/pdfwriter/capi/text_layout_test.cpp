// Text through the C library: its settings, a font's metrics, and text set in a box, each read
// back where poppler and mupdf place its words. The font is DejaVu Sans Mono at 10 points: every
// glyph advances 1233 of 2048 units, written as 602/1000 em, so 6.02 points; its ascent of 1556 and
// descent of -492 units are 759 and -240 in 1/1000 em (truncated), 7.59 and -2.4 points.
#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/capi/text_positions.h"
#include "tests/pdfwriter/writer/pdf_probe.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

namespace {

constexpr double ADVANCE = 6.02;
constexpr double ASCENT = 7.59;
constexpr double DESCENT = -2.4;
// Both readers give positions to a hundredth of a point or better.
constexpr double NEAR = 0.02;

class CapiTextTest : public CapiTest {
  protected:
    // A page of 200 x 200 points with the monospaced font selected at 10 points.
    void BeginMonospacedPage() {
        ASSERT_EQ(folivex_font_add(doc, "DejaVu Sans Mono", 1, &font), FOLIVEX_OK)
            << folivex_last_error();
        ASSERT_EQ(folivex_page_begin(doc, 200, 200), FOLIVEX_OK);
        ASSERT_EQ(folivex_font_select(doc, font, 10), FOLIVEX_OK);
    }

    // The words both readers find on the saved page equal `expected` (y from the page's top).
    void ExpectWords(const std::vector<pdfwriter::capi::test::PlacedWord>& expected,
                     const std::string& what) {
        const std::string file = SavedFile();
        ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file)) << what;
        // Readers differ in the order they list words apart on a line; lines top down, each left
        // to right, are compared.
        const auto inLines = [](std::vector<pdfwriter::capi::test::PlacedWord> words) {
            std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
                return std::pair{std::round(a.y), a.x} < std::pair{std::round(b.y), b.x};
            });
            return words;
        };
        const auto poppler = inLines(pdfwriter::capi::test::PopplerWords(file, DESCENT));
        const auto mupdf = inLines(pdfwriter::capi::test::MupdfWords(file, ADVANCE));
        for (const auto& [reader, words] : {std::pair{"poppler", poppler}, {"mupdf", mupdf}}) {
            ASSERT_EQ(words.size(), expected.size()) << what << " in " << reader;
            for (size_t i = 0; i < words.size(); ++i) {
                EXPECT_EQ(words[i].text, expected[i].text) << what << " in " << reader;
                EXPECT_NEAR(words[i].x, expected[i].x, NEAR)
                    << what << ", " << expected[i].text << " in " << reader;
                EXPECT_NEAR(words[i].y, expected[i].y, NEAR)
                    << what << ", " << expected[i].text << " in " << reader;
            }
        }
    }

    int font = -1;
};

// The box of most cases: x 10, bottom 100, 61 wide (10 characters: 60.2), 20 high (two lines of
// 9.99 and the leading of 10 between them). Its top is 80 from the page's top, so the baselines
// are at 87.59 and 97.59.
struct BoxCase {
    const char* what;
    double width, height;
    int align;
    const char* text;
    size_t next;
    std::vector<pdfwriter::capi::test::PlacedWord> words;
    std::function<void(folivex_document*)> before = {};
};

// Parameters print as their case, not as their bytes.
void PrintTo(const BoxCase& value, std::ostream* out) {
    *out << value.what;
}

class CapiTextBoxTest : public CapiTextTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(CapiTextBoxTest, LinesBreakAtSpacesAndWhatDidNotFitIsReturned) {
    const BoxCase& box = GetParam();
    BeginMonospacedPage();
    if (box.before) {
        box.before(doc);
    }
    size_t next = 999;
    ASSERT_EQ(
        folivex_text_show_box(doc, 10, 100, box.width, box.height, box.align, box.text, &next),
        FOLIVEX_OK)
        << folivex_last_error();
    EXPECT_EQ(next, box.next) << box.what;
    ExpectWords(box.words, box.what);
}

constexpr const char* FIVE_WORDS = "aaaa bbbb cccc dddd eeee";
// A line of nine characters leaves 61 - 54.18 = 6.82 points.
const BoxCase BOXES[] = {
    {"left: two lines of two words, the fifth word left over",
     61,
     20,
     FOLIVEX_ALIGN_LEFT,
     FIVE_WORDS,
     20,
     {{"aaaa", 10, 87.59}, {"bbbb", 40.1, 87.59}, {"cccc", 10, 97.59}, {"dddd", 40.1, 97.59}}},
    {"right: each line moved by the room left",
     61,
     20,
     FOLIVEX_ALIGN_RIGHT,
     FIVE_WORDS,
     20,
     {{"aaaa", 16.82, 87.59},
      {"bbbb", 46.92, 87.59},
      {"cccc", 16.82, 97.59},
      {"dddd", 46.92, 97.59}}},
    {"centre: each line moved by half the room left",
     61,
     20,
     FOLIVEX_ALIGN_CENTER,
     FIVE_WORDS,
     20,
     {{"aaaa", 13.41, 87.59},
      {"bbbb", 43.51, 87.59},
      {"cccc", 13.41, 97.59},
      {"dddd", 43.51, 97.59}}},
    {"a box high enough for all of it",
     61,
     30,
     FOLIVEX_ALIGN_LEFT,
     FIVE_WORDS,
     24,
     {{"aaaa", 10, 77.59},
      {"bbbb", 40.1, 77.59},
      {"cccc", 10, 87.59},
      {"dddd", 40.1, 87.59},
      {"eeee", 10, 97.59}}},
    // 70 wide: "aa bb cccc" is 60.2 and 9.8 is shared by the two gaps; the last line is the
    // paragraph's last and stays at the left.
    {"justified: the room shared between the gaps, the last line left",
     70,
     30,
     FOLIVEX_ALIGN_JUSTIFY,
     "aa bb cccc dd",
     13,
     {{"aa", 10, 77.59}, {"bb", 32.96, 77.59}, {"cccc", 55.92, 77.59}, {"dd", 10, 87.59}}},
    // 40 wide, five characters (30.1) a line: 9.9 more in the one gap.
    {"justified: a line break ends a paragraph, whose last line stays at the left",
     40,
     40,
     FOLIVEX_ALIGN_JUSTIFY,
     "aa\nbb cc dd ee ff",
     17,
     {{"aa", 10, 67.59},
      {"bb", 10, 77.59},
      {"cc", 37.96, 77.59},
      {"dd", 10, 87.59},
      {"ee", 37.96, 87.59},
      {"ff", 10, 97.59}}},
    {"a word wider than the box is broken between characters",
     40,
     20,
     FOLIVEX_ALIGN_LEFT,
     "abcdefghijkl",
     12,
     {{"abcdef", 10, 87.59}, {"ghijkl", 10, 97.59}}},
    {"line breaks end lines; what is left starts after the last one set",
     61,
     20,
     FOLIVEX_ALIGN_LEFT,
     "aaaa\nbbbb\ncccc",
     10,
     {{"aaaa", 10, 87.59}, {"bbbb", 10, 97.59}}},
    {"an empty paragraph takes a line",
     61,
     30,
     FOLIVEX_ALIGN_LEFT,
     "aa\n\nbb",
     6,
     {{"aa", 10, 77.59}, {"bb", 10, 97.59}}},
    {"spaces between words stay, at a line's ends they go",
     61,
     20,
     FOLIVEX_ALIGN_LEFT,
     "  aa  bb   ",
     11,
     {{"aa", 10, 87.59}, {"bb", 34.08, 87.59}}},
    // Two bytes a character: six characters are 12 bytes. The box is 10 high: one line, its
    // baseline 7.59 below the top at 90.
    {"what did not fit is a byte offset in the UTF-8 text",
     40,
     10,
     FOLIVEX_ALIGN_LEFT,
     "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
     12,
     {{"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 10, 97.59}}},
    // Leading 15: (30 - 9.99) / 15 leaves room for one more line, 15 below the first.
    {"the leading sets the distance of the baselines",
     61,
     30,
     FOLIVEX_ALIGN_LEFT,
     FIVE_WORDS,
     20,
     {{"aaaa", 10, 77.59}, {"bbbb", 40.1, 77.59}, {"cccc", 10, 92.59}, {"dddd", 40.1, 92.59}},
     [](folivex_document* d) { ASSERT_EQ(folivex_text_set_leading(d, 15), FOLIVEX_OK); }},
    // Character spacing 1 makes a character 7.02: eight fit in 61 (56.16), so "aaaa bbbb" (nine)
    // does not.
    {"spacing counts in the measure of a line",
     61,
     20,
     FOLIVEX_ALIGN_LEFT,
     FIVE_WORDS,
     10,
     {{"aaaa", 10, 87.59}, {"bbbb", 10, 97.59}},
     [](folivex_document* d) { ASSERT_EQ(folivex_text_set_char_spacing(d, 1), FOLIVEX_OK); }},
};

INSTANTIATE_TEST_SUITE_P(Alignments, CapiTextBoxTest, ::testing::ValuesIn(BOXES));

// 9.9 high is short of the 9.99 one line takes: nothing is set and the status says so, so a loop
// setting what is left box after box ends.
TEST_F(CapiTextTest, ABoxLowerThanOneLineSetsNothingAndSaysSo) {
    BeginMonospacedPage();
    size_t next = 999;
    EXPECT_EQ(folivex_text_show_box(doc, 10, 100, 61, 9.9, FOLIVEX_ALIGN_LEFT, FIVE_WORDS, &next),
              FOLIVEX_NO_ROOM);
    EXPECT_STREQ(folivex_last_error(), "the box is too low for one line of the text");
    EXPECT_EQ(next, 0u);
    folivex_box_result result{99, 99, 99, 99};
    EXPECT_EQ(folivex_text_show_box_result(doc, 10, 100, 61, 9.9, FOLIVEX_ALIGN_LEFT, FIVE_WORDS,
                                           &result),
              FOLIVEX_NO_ROOM);
    EXPECT_EQ(result.next, 0u);
    EXPECT_EQ(result.lines, 0);
    EXPECT_EQ(result.height_used, 0);
    EXPECT_EQ(result.last_baseline, 0);
    // An empty text fits any box.
    EXPECT_EQ(folivex_text_show_box(doc, 10, 100, 61, 9.9, FOLIVEX_ALIGN_LEFT, "", &next),
              FOLIVEX_OK);
    ExpectWords({}, "a box lower than one line");
}

// The five words in boxes of two lines (20 high) from the top of the page down, as a caller
// paginates: two words a line, so two boxes, the second holding "eeee" alone, then the text is
// done.
TEST_F(CapiTextTest, TheResultTellsWhatEachBoxSet) {
    BeginMonospacedPage();
    const std::string text = FIVE_WORDS;
    struct Set {
        size_t next;
        int lines;
        double lastBaseline, heightUsed;
    };
    // Box tops at 190 and 160: the first baseline 7.59 below, the second 10 further; a box's lines
    // take from its top to 2.4 below their last baseline.
    const Set expected[] = {{20, 2, 172.41, 19.99}, {24, 1, 152.41, 9.99}};
    size_t next = 0;
    for (int box = 0; next < text.size(); ++box) {
        ASSERT_LT(box, 2) << "the loop did not end";
        folivex_box_result result{};
        ASSERT_EQ(folivex_text_show_box_result(doc, 10, 170 - 30 * box, 61, 20, FOLIVEX_ALIGN_LEFT,
                                               text.c_str() + next, &result),
                  FOLIVEX_OK);
        next += result.next;
        EXPECT_EQ(next, expected[box].next) << box;
        EXPECT_EQ(result.lines, expected[box].lines) << box;
        EXPECT_NEAR(result.last_baseline, expected[box].lastBaseline, 1e-3) << box;
        EXPECT_NEAR(result.height_used, expected[box].heightUsed, 1e-3) << box;
    }
    ExpectWords({{"aaaa", 10, 17.59},
                 {"bbbb", 40.1, 17.59},
                 {"cccc", 10, 27.59},
                 {"dddd", 40.1, 27.59},
                 {"eeee", 10, 47.59}},
                "two boxes");
}

// A setting, and where mupdf places the characters a, b and c of "ab c" shown at (10, 100) after
// it.
struct Setting {
    const char* what;
    std::function<folivex_status(folivex_document*)> set;
    std::vector<pdfwriter::capi::test::PlacedWord> characters;
    // poppler's word boxes say where the words "ab" and "c" begin when they stand upright.
    bool upright = true;
};

// Parameters print as their case, not as their bytes.
void PrintTo(const Setting& value, std::ostream* out) {
    *out << value.what;
}

class CapiTextSettingTest : public CapiTextTest, public ::testing::WithParamInterface<Setting> {};

TEST_P(CapiTextSettingTest, MovesTheCharactersAsWorkedOut) {
    const Setting& setting = GetParam();
    BeginMonospacedPage();
    ASSERT_EQ(setting.set(doc), FOLIVEX_OK) << folivex_last_error();
    ASSERT_EQ(folivex_text_show(doc, 10, 100, "ab c"), FOLIVEX_OK) << folivex_last_error();
    const std::string file = SavedFile();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    // mupdf adds spaces of its own where glyphs stand apart; the shown one goes with them.
    auto characters = pdfwriter::capi::test::MupdfCharacters(file);
    std::erase_if(characters, [](const auto& c) { return c.text == " "; });
    ASSERT_EQ(characters.size(), setting.characters.size()) << setting.what;
    for (size_t i = 0; i < characters.size(); ++i) {
        EXPECT_EQ(characters[i].text, setting.characters[i].text) << setting.what;
        EXPECT_NEAR(characters[i].x, setting.characters[i].x, NEAR)
            << setting.what << ", character " << i;
        EXPECT_NEAR(characters[i].y, setting.characters[i].y, NEAR)
            << setting.what << ", character " << i;
    }
    if (setting.upright) {
        const auto words = pdfwriter::capi::test::PopplerWords(file, DESCENT);
        ASSERT_EQ(words.size(), 2u) << setting.what;
        const pdfwriter::capi::test::PlacedWord& a = setting.characters.front();
        const pdfwriter::capi::test::PlacedWord& c = setting.characters.back();
        EXPECT_EQ(words[0].text, "ab");
        EXPECT_NEAR(words[0].x, a.x, NEAR) << setting.what;
        EXPECT_NEAR(words[0].y, a.y, NEAR) << setting.what;
        EXPECT_EQ(words[1].text, "c");
        EXPECT_NEAR(words[1].x, c.x, NEAR) << setting.what;
        EXPECT_NEAR(words[1].y, c.y, NEAR) << setting.what;
    }
}

const Setting SETTINGS[] = {
    {"character spacing 2 after every character",
     [](folivex_document* d) { return folivex_text_set_char_spacing(d, 2); },
     {{"a", 10, 100}, {"b", 18.02, 100}, {"c", 34.06, 100}}},
    {"word spacing 5 after the space only",
     [](folivex_document* d) { return folivex_text_set_word_spacing(d, 5); },
     {{"a", 10, 100}, {"b", 16.02, 100}, {"c", 33.06, 100}}},
    {"a rise of 3 lifts the baseline",
     [](folivex_document* d) { return folivex_text_set_rise(d, 3); },
     {{"a", 10, 97}, {"b", 16.02, 97}, {"c", 28.06, 97}}},
    {"horizontal scaling of 50 halves the advances",
     [](folivex_document* d) { return folivex_text_set_horizontal_scaling(d, 50); },
     {{"a", 10, 100}, {"b", 13.01, 100}, {"c", 19.03, 100}}},
    {"a rotation of 90 runs the text up the page",
     [](folivex_document* d) { return folivex_text_set_rotation(d, 90); },
     {{"a", 10, 100}, {"b", 10, 93.98}, {"c", 10, 81.94}},
     false},
};

INSTANTIATE_TEST_SUITE_P(Settings, CapiTextSettingTest, ::testing::ValuesIn(SETTINGS));

TEST_F(CapiTextTest, SettingsAreRestoredWithTheGraphicsState) {
    BeginMonospacedPage();
    ASSERT_EQ(folivex_text_set_char_spacing(doc, 4), FOLIVEX_OK);
    ASSERT_EQ(folivex_state_save(doc), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_set_char_spacing(doc, 0), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 10, 150, "ab"), FOLIVEX_OK);
    ASSERT_EQ(folivex_state_restore(doc), FOLIVEX_OK);
    // Spacing 4 again: b at 10 + 6.02 + 4.
    ASSERT_EQ(folivex_text_show(doc, 10, 100, "ab"), FOLIVEX_OK);
    double width = 0;
    ASSERT_EQ(folivex_text_measure(doc, "ab", &width), FOLIVEX_OK);
    EXPECT_NEAR(width, 2 * (ADVANCE + 4), 0.001);
    const std::string file = SavedFile();
    // mupdf adds a space of its own between the two lines.
    auto characters = pdfwriter::capi::test::MupdfCharacters(file);
    std::erase_if(characters, [](const auto& c) { return c.text == " "; });
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_NEAR(characters[1].x, 16.02, NEAR);
    EXPECT_NEAR(characters[3].x, 20.02, NEAR);
}

TEST_F(CapiTextTest, AFontSelectedAfterASaveIsGoneAfterTheRestore) {
    ASSERT_EQ(folivex_font_add(doc, "DejaVu Sans Mono", 1, &font), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_begin(doc, 200, 200), FOLIVEX_OK);
    ASSERT_EQ(folivex_state_save(doc), FOLIVEX_OK);
    ASSERT_EQ(folivex_font_select(doc, font, 10), FOLIVEX_OK);
    ASSERT_EQ(folivex_state_restore(doc), FOLIVEX_OK);
    EXPECT_EQ(folivex_text_show(doc, 10, 10, "a"), FOLIVEX_ERROR_STATE);
    EXPECT_STREQ(folivex_last_error(), "no font is selected on this page");
}

// "HH" at 60 points from (20, 80), black fill and red stroke, then a blue rectangle over the
// left 56 points of the page, which hides the left half of the first H. Filled text shows black
// and no red, stroked text red and no black, invisible text neither; clipping text keeps the blue
// inside its glyphs and the rest of the page, the top-left corner too, white.
struct Painting {
    const char* what;
    int mode;
    bool black, red, blue, cornerWhite;
};

// Parameters print as their case, not as their bytes.
void PrintTo(const Painting& value, std::ostream* out) {
    *out << value.what;
}

class CapiTextModeTest : public CapiTextTest, public ::testing::WithParamInterface<Painting> {};

TEST_P(CapiTextModeTest, PaintsTheGlyphsAsAsked) {
    const Painting& painting = GetParam();
    BeginMonospacedPage();
    ASSERT_EQ(folivex_color_set_stroke(doc, 1, 0, 0), FOLIVEX_OK);
    ASSERT_EQ(folivex_line_set_width(doc, 3), FOLIVEX_OK);
    ASSERT_EQ(folivex_font_select(doc, font, 60), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_set_render_mode(doc, painting.mode), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 20, 80, "HH"), FOLIVEX_OK);
    ASSERT_EQ(folivex_color_set_fill(doc, 0, 0, 1), FOLIVEX_OK);
    ASSERT_EQ(folivex_path_rectangle(doc, 0, 0, 56, 200), FOLIVEX_OK);
    ASSERT_EQ(folivex_path_fill(doc), FOLIVEX_OK);
    const std::string file = SavedFile();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    for (auto renderer :
         {pdfwriter::writer::test::Renderer::Poppler, pdfwriter::writer::test::Renderer::Mupdf}) {
        const pdfwriter::writer::test::Raster page =
            pdfwriter::writer::test::RenderPage(file, 72, renderer);
        ASSERT_EQ(page.width, 200);
        bool black = false, red = false, blue = false;
        for (int y = 0; y < page.height; ++y) {
            for (int x = 0; x < page.width; ++x) {
                const auto p = page.At(x, y);
                black = black || (p[0] < 60 && p[1] < 60 && p[2] < 60);
                red = red || (p[0] > 200 && p[1] < 60 && p[2] < 60);
                blue = blue || (p[0] < 60 && p[1] < 60 && p[2] > 200);
            }
        }
        const auto corner = page.At(2, 2);
        const int r = static_cast<int>(renderer);
        EXPECT_EQ(black, painting.black) << painting.what << " " << r;
        EXPECT_EQ(red, painting.red) << painting.what << " " << r;
        EXPECT_EQ(blue, painting.blue) << painting.what << " " << r;
        EXPECT_EQ(corner[0] > 200 && corner[2] > 200, painting.cornerWhite)
            << painting.what << " " << r;
    }
}

const Painting PAINTINGS[] = {
    {"filled", FOLIVEX_TEXT_FILL, true, false, true, false},
    {"stroked", FOLIVEX_TEXT_STROKE, false, true, true, false},
    {"filled and stroked", FOLIVEX_TEXT_FILL_STROKE, true, true, true, false},
    {"invisible", FOLIVEX_TEXT_INVISIBLE, false, false, true, false},
    {"clipping only", FOLIVEX_TEXT_CLIP, false, false, true, true},
};

INSTANTIATE_TEST_SUITE_P(Modes, CapiTextModeTest, ::testing::ValuesIn(PAINTINGS));

TEST_F(CapiTextTest, FontMetricsAreTheFontsOwnIn1000ths) {
    ASSERT_EQ(folivex_font_add(doc, "DejaVu Sans Mono", 1, &font), FOLIVEX_OK);
    folivex_font_metrics metrics{};
    ASSERT_EQ(folivex_font_get_metrics(doc, font, &metrics), FOLIVEX_OK) << folivex_last_error();
    // OS/2 version 1 has no cap height: 666, the common value, stands in; head's box is
    // (-1144, -767, 1470, 2106) units.
    EXPECT_EQ(metrics.ascent, 759);
    EXPECT_EQ(metrics.descent, -240);
    EXPECT_EQ(metrics.cap_height, 666);
    EXPECT_EQ(metrics.bbox[0], -558);
    EXPECT_EQ(metrics.bbox[1], -374);
    EXPECT_EQ(metrics.bbox[2], 717);
    EXPECT_EQ(metrics.bbox[3], 1028);
    double width = 0;
    ASSERT_EQ(folivex_font_measure(doc, font, 20, "abc", &width), FOLIVEX_OK);
    EXPECT_NEAR(width, 3 * 12.04, 1e-4);
}

folivex_status WithMonospacedFont(folivex_document* d) {
    int font = -1;
    folivex_font_add(d, "DejaVu Sans Mono", 1, &font);
    folivex_page_begin(d, 200, 200);
    return folivex_font_select(d, font, 10);
}

const Refusal TEXT_REFUSALS[] = {
    {"a box without a place for what did not fit",
     [](folivex_document* d) {
         WithMonospacedFont(d);
         return folivex_text_show_box(d, 0, 0, 10, 10, FOLIVEX_ALIGN_LEFT, "a", nullptr);
     },
     FOLIVEX_ERROR_ARGUMENT, "the place for the offset is NULL"},
    {"a box of no width",
     [](folivex_document* d) {
         WithMonospacedFont(d);
         size_t next = 0;
         return folivex_text_show_box(d, 0, 0, 0, 10, FOLIVEX_ALIGN_LEFT, "a", &next);
     },
     FOLIVEX_ERROR_ARGUMENT,
     "the box's place or size is not a finite number, or its width is not positive or its "
     "height negative"},
    {"a box of NaN height",
     [](folivex_document* d) {
         WithMonospacedFont(d);
         size_t next = 0;
         return folivex_text_show_box(d, 0, 0, 10, NAN, FOLIVEX_ALIGN_LEFT, "a", &next);
     },
     FOLIVEX_ERROR_ARGUMENT,
     "the box's place or size is not a finite number, or its width is not positive or its "
     "height negative"},
    {"an unknown alignment",
     [](folivex_document* d) {
         WithMonospacedFont(d);
         size_t next = 0;
         return folivex_text_show_box(d, 0, 0, 10, 10, 4, "a", &next);
     },
     FOLIVEX_ERROR_ARGUMENT, "the alignment is not a FOLIVEX_ALIGN_ value"},
    {"a box of rotated text",
     [](folivex_document* d) {
         WithMonospacedFont(d);
         folivex_text_set_rotation(d, 30);
         size_t next = 0;
         return folivex_text_show_box(d, 0, 0, 10, 10, FOLIVEX_ALIGN_LEFT, "a", &next);
     },
     FOLIVEX_ERROR_STATE,
     "the text is rotated: a box is set with rotation 0 and turned with folivex_transform_rotate"},
    {"a box with no leading",
     [](folivex_document* d) {
         WithMonospacedFont(d);
         folivex_text_set_leading(d, 0);
         size_t next = 0;
         return folivex_text_show_box(d, 0, 0, 10, 10, FOLIVEX_ALIGN_LEFT, "a", &next);
     },
     FOLIVEX_ERROR_STATE, "the leading is not positive"},
    {"a box before a font is selected",
     [](folivex_document* d) {
         folivex_page_begin(d, 200, 200);
         size_t next = 0;
         return folivex_text_show_box(d, 0, 0, 10, 10, FOLIVEX_ALIGN_LEFT, "a", &next);
     },
     FOLIVEX_ERROR_STATE, "no font is selected on this page"},
    {"a scaling of 0",
     [](folivex_document* d) {
         WithMonospacedFont(d);
         return folivex_text_set_horizontal_scaling(d, 0);
     },
     FOLIVEX_ERROR_ARGUMENT, "the scaling is not a positive number"},
    {"a render mode beyond 7",
     [](folivex_document* d) {
         WithMonospacedFont(d);
         return folivex_text_set_render_mode(d, 8);
     },
     FOLIVEX_ERROR_ARGUMENT, "the render mode is not a FOLIVEX_TEXT_ value"},
    {"a spacing that is not a number",
     [](folivex_document* d) {
         WithMonospacedFont(d);
         return folivex_text_set_char_spacing(d, NAN);
     },
     FOLIVEX_ERROR_ARGUMENT, "the value is not a finite number"},
    {"a rise with no page", [](folivex_document* d) { return folivex_text_set_rise(d, 1); },
     FOLIVEX_ERROR_STATE, "no page is open"},
    {"a rotation inside a path",
     [](folivex_document* d) {
         WithMonospacedFont(d);
         folivex_path_move(d, 1, 1);
         return folivex_text_set_rotation(d, 1);
     },
     FOLIVEX_ERROR_STATE, "a path is being built: paint it first"},
    {"metrics of an unknown font",
     [](folivex_document* d) {
         folivex_font_metrics metrics;
         return folivex_font_get_metrics(d, 3, &metrics);
     },
     FOLIVEX_ERROR_ARGUMENT, "no font has that id, or metrics is NULL"},
    {"a measure at a negative size",
     [](folivex_document* d) {
         int font = -1;
         folivex_font_add(d, "DejaVu Sans Mono", 1, &font);
         double width = 0;
         return folivex_font_measure(d, font, -1, "a", &width);
     },
     FOLIVEX_ERROR_ARGUMENT,
     "no font has that id, the size is not positive, or the text or the place for the width is "
     "NULL"},
};

INSTANTIATE_TEST_SUITE_P(Text, CapiRefusalTest, ::testing::ValuesIn(TEXT_REFUSALS));

} // namespace
