// The document around the pages through the C library: page sizes and rotation, links, the
// outline and the dates, each read back by poppler and mupdf.
#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/writer/pdf_probe.h"
#include "tests/support/temp_dir.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace {

// A page of 100 x 200 points with a black square of 20 in its lower-left corner, shown turned:
// the size of the rendered page at 72 dpi and a pixel the square lands on.
struct Rotation {
    // These are passed to set_rotation exactly as written, including negative values and values
    // past 360.
    int degrees;
    // This is the rendered page size in pixels at 72 dpi, with width and height swapped for
    // quarter turns.
    int width, height;
    // This pixel, counted from the rendered page's top-left, must come out black.
    int squareX, squareY;
};

// Parameters print as their case, not as their bytes.
void PrintTo(const Rotation& value, std::ostream* out) {
    *out << value.degrees;
}

// The fixture supplies doc and dir, and the parameter supplies one row of ROTATIONS.
class CapiRotationTest : public CapiTest, public ::testing::WithParamInterface<Rotation> {};

// Turns the first page by the row's angle, then checks its rendered size, where the square lands,
// and that the second page stays unturned.
TEST_P(CapiRotationTest, TurnsThePageClockwise) {
    const Rotation& rotation = GetParam();
    ASSERT_EQ(folivex_page_begin(doc, 100, 200), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_set_rotation(doc, rotation.degrees), FOLIVEX_OK);
    ASSERT_EQ(folivex_path_rectangle(doc, 0, 0, 20, 20), FOLIVEX_OK);
    ASSERT_EQ(folivex_path_fill(doc), FOLIVEX_OK);
    // A second page of its own size, not turned.
    ASSERT_EQ(folivex_page_begin(doc, 300, 50), FOLIVEX_ERROR_STATE);
    ASSERT_EQ(folivex_page_end(doc), FOLIVEX_OK);
    // The second page gets no rotation, which shows that rotation belongs to one page only.
    ASSERT_EQ(folivex_page_begin(doc, 300, 50), FOLIVEX_OK);
    const std::string file = SavedFile();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    for (auto renderer :
         {pdfwriter::writer::test::Renderer::Poppler, pdfwriter::writer::test::Renderer::Mupdf}) {
        const pdfwriter::writer::test::Raster first =
            pdfwriter::writer::test::RenderPage(file, 72, renderer);
        EXPECT_EQ(first.width, rotation.width) << rotation.degrees;
        EXPECT_EQ(first.height, rotation.height) << rotation.degrees;
        const auto pixel = first.At(rotation.squareX, rotation.squareY);
        // A sum of components below 30 counts as black and leaves room for anti-aliased edges.
        EXPECT_LT(pixel[0] + pixel[1] + pixel[2], 30) << rotation.degrees;
        const pdfwriter::writer::test::Raster second =
            pdfwriter::writer::test::RenderPage(file, 72, renderer, 2);
        EXPECT_EQ(second.width, 300);
        EXPECT_EQ(second.height, 50);
    }
}

// The rows for -90 and 450 expect the same results as 270 and 90, so angles are taken modulo 360.
const Rotation ROTATIONS[] = {
    {0, 100, 200, 5, 195},    {90, 200, 100, 5, 5}, // the lower-left corner goes to the top left
    {180, 100, 200, 95, 5},                         // to the top right
    {270, 200, 100, 195, 95},                       // to the bottom right
    {-90, 200, 100, 195, 95}, {450, 200, 100, 5, 5},
};

// Each row becomes one instance of TurnsThePageClockwise.
INSTANTIATE_TEST_SUITE_P(Angles, CapiRotationTest, ::testing::ValuesIn(ROTATIONS));

// Each link of a document as mupdf finds it: page, bounds and target, one a line.
const char* const LIST_LINKS = R"(var doc = new Document(scriptArgs[0]);
for (var p = 0; p < doc.countPages(); ++p) {
  var links = doc.loadPage(p).getLinks();
  for (var i = 0; i < links.length; ++i) print(p + 1, links[i].bounds, links[i].uri);
}
)";

// Adds an address link and a link to a page that does not exist yet, then reads both back through
// mupdf's script and poppler's XML.
TEST_F(CapiTest, LinksGoToTheirAddressAndToPagesBeginLater) {
    int font = -1;
    ASSERT_EQ(folivex_font_add(doc, "DejaVu Sans", 1, &font), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_begin(doc, 200, 200), FOLIVEX_OK);
    ASSERT_EQ(folivex_font_select(doc, font, 12), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 20, 100, "Site"), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 120, 100, "Next"), FOLIVEX_OK);
    // Transforms move what is drawn, not links.
    ASSERT_EQ(folivex_transform_translate(doc, 30, 30), FOLIVEX_OK);
    // The link spans x 15 to 55 and page y 95 to 115, which becomes 85 to 105 measured from the
    // 200-point top.
    ASSERT_EQ(folivex_link_add_uri(doc, 15, 95, 40, 20, "https://example.org/a?b=1"), FOLIVEX_OK);
    // The link targets page 2, which is begun only after this page ends.
    ASSERT_EQ(folivex_link_add_page(doc, 115, 95, 40, 20, 2, 150), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_end(doc), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_begin(doc, 300, 300), FOLIVEX_OK);
    const std::string file = SavedFile();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    // mupdf: the rectangles measured from the page's top (200 - 115 = 85), and the page link's
    // top as the distance from the target page's top (300 - 150).
    const std::string script = (dir / "links.js").string();
    // The temporary stream writes and closes at the end of this statement, before mutool reads the
    // script.
    std::ofstream(script) << LIST_LINKS;
    // Only the top is given, so the left position and the zoom print as nan.
    EXPECT_EQ(pdfwriter::writer::test::Run("mutool", {"run", script, file}),
              "1 15,85,55,105 https://example.org/a?b=1\n"
              "1 115,85,155,105 #page=2&zoom=nan,nan,150\n");
    // poppler: each link over the word beneath it, at 1.5 times the size.
    const std::string xml =
        pdfwriter::writer::test::Run("pdftohtml", {"-xml", "-i", "-stdout", "-q", file});
    EXPECT_NE(xml.find("<a href=\"https://example.org/a?b=1\">Site</a>"), std::string::npos) << xml;
    // Poppler writes the page link as an href ending in the page number.
    EXPECT_NE(xml.find("#2\">Next</a>"), std::string::npos) << xml;
}

// A link to page 5 in a one-page document still passes qpdf, but mupdf lists no link, so the
// output is empty.
TEST_F(CapiTest, ALinkToAPageTheDocumentNeverGetsGoesNowhere) {
    ASSERT_EQ(folivex_page_begin(doc, 200, 200), FOLIVEX_OK);
    ASSERT_EQ(folivex_link_add_page(doc, 10, 10, 40, 20, 5, 100), FOLIVEX_OK);
    const std::string file = SavedFile();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    const std::string script = (dir / "links.js").string();
    std::ofstream(script) << LIST_LINKS;
    EXPECT_EQ(pdfwriter::writer::test::Run("mutool", {"run", script, file}), "");
}

// Builds a three-level outline out of order and checks that each entry lands under its parent in
// the order it was added.
TEST_F(CapiTest, TheOutlineNestsItsEntriesInTheOrderAdded) {
    for (int page = 0; page < 3; ++page) {
        ASSERT_EQ(folivex_page_begin(doc, 200, 300), FOLIVEX_OK);
        ASSERT_EQ(folivex_page_end(doc), FOLIVEX_OK);
    }
    int chapter = 0, section = 0, deeper = 0, second = 0, later = 0;
    // Parent 0 adds the entry at the top level. The last two arguments are the page, counted from
    // 1, and the top in points from the bottom. On 300-point pages, a top of 300 shows as 0 from
    // the top.
    ASSERT_EQ(folivex_outline_add(doc, 0, "Chapter \xc3\xa9", 1, 300, &chapter), FOLIVEX_OK);
    ASSERT_EQ(folivex_outline_add(doc, chapter, "Section", 2, 100, &section), FOLIVEX_OK);
    // The second top-level entry is added before Deeper and Later. It still appears after all of
    // Chapter's descendants, because order is kept per parent.
    ASSERT_EQ(folivex_outline_add(doc, 0, "Two \xe4\xb8\xad", 3, 300, &second), FOLIVEX_OK);
    ASSERT_EQ(folivex_outline_add(doc, section, "Deeper", 2, 50, &deeper), FOLIVEX_OK);
    ASSERT_EQ(folivex_outline_add(doc, chapter, "Later", 3, 300, &later), FOLIVEX_OK);
    // Ids count from 1 in the order entries are added, so the fifth entry, Later, is 5.
    EXPECT_EQ(chapter, 1);
    EXPECT_EQ(later, 5);
    const std::string file = SavedFile();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    // mupdf: a tab for each level, the title, the page and the top from the page's top.
    EXPECT_EQ(pdfwriter::writer::test::Run("mutool", {"show", file, "outline"}),
              "-\t\"Chapter \xc3\xa9\"\t#page=1&zoom=nan,nan,0\n"
              "-\t\t\"Section\"\t#page=2&zoom=nan,nan,200\n"
              "|\t\t\t\"Deeper\"\t#page=2&zoom=nan,nan,250\n"
              "|\t\t\"Later\"\t#page=3&zoom=nan,nan,0\n"
              "|\t\"Two \xe4\xb8\xad\"\t#page=3&zoom=nan,nan,0\n");
    const std::string xml =
        pdfwriter::writer::test::Run("pdftohtml", {"-xml", "-i", "-stdout", "-q", file});
    // The comparison keeps everything from the first outline tag up to the end of the XML.
    const size_t outline = xml.find("<outline>");
    ASSERT_NE(outline, std::string::npos) << xml;
    EXPECT_EQ(xml.substr(outline, xml.find("</pdf2xml>") - outline),
              "<outline>\n<item page=\"1\">Chapter \xc3\xa9</item>\n<outline>\n"
              "<item page=\"2\">Section</item>\n<outline>\n<item page=\"2\">Deeper</item>\n"
              "</outline>\n<item page=\"3\">Later</item>\n</outline>\n"
              "<item page=\"3\">Two \xe4\xb8\xad</item>\n</outline>\n");
}

// The outline title and the link address must not appear in plain text in the encrypted file, but
// both must be readable with the user password.
TEST_F(CapiTest, TheOutlineOfAnEncryptedDocumentIsReadWithThePassword) {
    ASSERT_EQ(folivex_document_encrypt(doc, 0, "owner", "user"), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_begin(doc, 200, 300), FOLIVEX_OK);
    int entry = 0;
    ASSERT_EQ(folivex_outline_add(doc, 0, "Hidden title", 1, 300, &entry), FOLIVEX_OK);
    ASSERT_EQ(folivex_link_add_uri(doc, 1, 1, 10, 10, "https://example.org/secret"), FOLIVEX_OK);
    const std::string file = SavedFile();
    // The file is checked with the user password, because without it the content cannot be read.
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file, "user"));
    EXPECT_EQ(tests::support::ReadFile(file).find("Hidden"), std::string::npos);
    EXPECT_EQ(tests::support::ReadFile(file).find("secret"), std::string::npos);
    EXPECT_EQ(pdfwriter::writer::test::Run("mutool", {"show", "-p", "user", file, "outline"}),
              "|\t\"Hidden title\"\t#page=1&zoom=nan,nan,0\n");
    // pdfinfo decrypts with the user password and lists the link's address.
    EXPECT_NE(pdfwriter::writer::test::Run("pdfinfo", {"-upw", "user", "-url", file})
                  .find("https://example.org/secret"),
              std::string::npos);
}

// 1797240600 seconds after 1970 is 2026-12-14 09:30 UTC.
TEST_F(CapiTest, DatesAreWrittenAtTheirOffsetFromUtc) {
    // The offset is in minutes east of UTC. Adding 60 to 09:30 gives 10:30 at +01'00'.
    ASSERT_EQ(folivex_document_set_date(doc, FOLIVEX_DATE_CREATED, 1797240600LL, 60), FOLIVEX_OK);
    // An offset of -330 minutes is -5 hours 30, so the modification date shows 04:00 at -05'30'.
    ASSERT_EQ(folivex_document_set_date(doc, FOLIVEX_DATE_MODIFIED, 1797240600LL, -330),
              FOLIVEX_OK);
    BeginPage();
    const std::string file = SavedFile();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    const std::string info = pdfwriter::writer::test::Run("mutool", {"show", file, "trailer/Info"});
    EXPECT_NE(info.find("/CreationDate (D:20261214103000+01'00')"), std::string::npos) << info;
    EXPECT_NE(info.find("/ModDate (D:20261214040000-05'30')"), std::string::npos) << info;
    const std::string poppler = pdfwriter::writer::test::Run("pdfinfo", {"-isodates", file});
    EXPECT_NE(poppler.find("2026-12-14T10:30:00+01"), std::string::npos) << poppler;
    EXPECT_NE(poppler.find("2026-12-14T04:00:00-05:30"), std::string::npos) << poppler;
}

// The epoch at offset 0 is written with a Z suffix and no numeric offset.
TEST_F(CapiTest, AtUtcTheDateEndsInZ) {
    ASSERT_EQ(folivex_document_set_date(doc, FOLIVEX_DATE_MODIFIED, 0, 0), FOLIVEX_OK);
    BeginPage();
    const std::string info =
        pdfwriter::writer::test::Run("mutool", {"show", SavedFile(), "trailer/Info"});
    EXPECT_NE(info.find("/ModDate (D:19700101000000Z)"), std::string::npos) << info;
}

// Opens a 200 x 200 page for the refusal rows. The rows ignore its status and return only the call
// under test.
folivex_status OnPage(folivex_document* d) {
    return folivex_page_begin(d, 200, 200);
}

// Each row gives a label, an action on a document, the status expected, and the exact text of the
// last error.
const Refusal NAVIGATION_REFUSALS[] = {
    {"a rotation of 45",
     [](folivex_document* d) {
         OnPage(d);
         // A value of 45 is refused because it is not a multiple of 90.
         return folivex_page_set_rotation(d, 45);
     },
     FOLIVEX_ERROR_ARGUMENT, "the rotation is not a multiple of 90 degrees"},
    {"a rotation with no page",
     [](folivex_document* d) { return folivex_page_set_rotation(d, 90); }, FOLIVEX_ERROR_STATE,
     "no page is open"},
    {"an address with a space",
     [](folivex_document* d) {
         OnPage(d);
         // The space inside the address is what gets this link refused.
         return folivex_link_add_uri(d, 1, 1, 10, 10, "https://example.org/a b");
     },
     FOLIVEX_ERROR_ARGUMENT,
     "the address is NULL, empty, longer than 4096 bytes, not UTF-8 or has a space or control "
     "character"},
    // An address beyond 7 bits is an IRI now (its bytes percent-encoded); bytes that are not
    // UTF-8 are what is refused.
    {"an address that is not UTF-8",
     [](folivex_document* d) {
         OnPage(d);
         // The trailing byte makes the address invalid UTF-8, which is refused with the same
         // message as the space.
         return folivex_link_add_uri(d, 1, 1, 10, 10, "https://example.org/caf\xe9");
     },
     FOLIVEX_ERROR_ARGUMENT,
     "the address is NULL, empty, longer than 4096 bytes, not UTF-8 or has a space or control "
     "character"},
    {"a link of no height",
     [](folivex_document* d) {
         OnPage(d);
         // A height of 0 fails the rule that a link's size must be positive.
         return folivex_link_add_uri(d, 1, 1, 10, 0, "https://example.org/");
     },
     FOLIVEX_ERROR_ARGUMENT,
     "the link's place or size is not a finite number, or its size not positive"},
    {"a link to page 0",
     [](folivex_document* d) {
         OnPage(d);
         // Pages are counted from 1, so 0 is refused before any check that the page exists.
         return folivex_link_add_page(d, 1, 1, 10, 10, 0, 0);
     },
     FOLIVEX_ERROR_ARGUMENT, "the page number is below 1"},
    {"a link whose top is not a number",
     [](folivex_document* d) {
         OnPage(d);
         // NAN comes from <cmath>, and the top must be finite.
         return folivex_link_add_page(d, 1, 1, 10, 10, 1, NAN);
     },
     FOLIVEX_ERROR_ARGUMENT, "the link's top is not a finite number"},
    {"an outline entry under one that does not exist",
     [](folivex_document* d) {
         int id = 0;
         // A fresh document has no outline entries, so parent 3 cannot be found.
         return folivex_outline_add(d, 3, "Orphan", 1, 0, &id);
     },
     FOLIVEX_ERROR_ARGUMENT, "no outline entry has the parent's id"},
    {"an outline title that is not UTF-8",
     [](folivex_document* d) {
         int id = 0;
         return folivex_outline_add(d, 0, "bad \xff", 1, 0, &id);
     },
     FOLIVEX_ERROR_ARGUMENT,
     "the title is not UTF-8 or longer than 4096 bytes, or the top is not a finite number"},
    {"an unknown date", [](folivex_document* d) { return folivex_document_set_date(d, 2, 0, 0); },
     FOLIVEX_ERROR_ARGUMENT, "the date is not a FOLIVEX_DATE_ value"},
    {"an offset of 15 hours",
     [](folivex_document* d) {
         // 15 x 60 = 900 minutes, which is beyond the 840 minutes that 14 hours allows.
         return folivex_document_set_date(d, FOLIVEX_DATE_CREATED, 0, 15 * 60);
     },
     FOLIVEX_ERROR_ARGUMENT,
     "the time is outside the years 1 to 9999 or the offset beyond 14 hours from UTC"},
    {"a time in the year 10000",
     [](folivex_document* d) {
         return folivex_document_set_date(d, FOLIVEX_DATE_CREATED, 253402300800LL, 0);
     },
     FOLIVEX_ERROR_ARGUMENT,
     "the time is outside the years 1 to 9999 or the offset beyond 14 hours from UTC"},
};

// These rows run as instances of the shared refusal test.
INSTANTIATE_TEST_SUITE_P(Navigation, CapiRefusalTest, ::testing::ValuesIn(NAVIGATION_REFUSALS));

} // namespace
