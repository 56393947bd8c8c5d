// Destinations with each way of fitting a page, outline entries folded away, page labels and the
// producer, read back through qpdf's JSON view of the file.
#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/writer/pdf_probe.h"

#include <cmath>

namespace {

// qpdf's JSON of `file` without the line breaks and indentation it is laid out with.
std::string Json(const std::string& file) {
    // qpdf prints indented JSON. The loop drops each line break together with the spaces after it,
    // and the space after a key's colon, so "a": 1 on an indented line becomes "a":1 and the tests
    // can search for a key and its value side by side.
    const std::string json = pdfwriter::writer::test::Run("qpdf", {"--json", file});
    std::string compact;
    for (size_t at = 0; at < json.size(); ++at) {
        if (json[at] == '\n') {
            // Moves to the last space before the next non-space, and the loop's increment lands on
            // that character; spaces that run to the end give npos, so at becomes npos - 1 and the
            // loop stops.
            at = json.find_first_not_of(' ', at + 1) - 1;
        } else if (json.compare(at, 3, "\": ") == 0) {
            compact += "\":";
            at += 2;
        } else {
            compact += json[at];
        }
    }
    return compact;
}

// What follows each `open` in `text` up to the first of `ends`, in order.
std::vector<std::string> Between(const std::string& text, const std::string& open,
                                 const std::string& ends) {
    std::vector<std::string> found;
    // Searching again from at + 1 finds every occurrence: Between("[1] [2]", "[", "]") gives {"1",
    // "2"}, and when no character of ends follows an open, the rest of the text is taken.
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const size_t from = at + open.size();
        found.push_back(text.substr(from, text.find_first_of(ends, from) - from));
    }
    return found;
}

// The value pdfinfo gives for `field` ("Producer") in its `listing`.
std::string InfoField(const std::string& listing, const std::string& field) {
    // The added leading line break lets a field on the listing's first line match too; the padding
    // spaces are then taken off, so "Producer:   X" gives "X", and a field that is absent gives an
    // empty string.
    const auto values = Between("\n" + listing, "\n" + field + ":", "\n");
    return values.empty() ? std::string()
                          : values.front().substr(values.front().find_first_not_of(' '));
}

TEST_F(CapiTest, LinksAndOutlineEntriesShowTheirPagesAsTheyFit) {
    // Every fit points to page 2; the last two entries differ only in zoom, 2 against 0, and zoom
    // 0 comes out as null in the file.
    const folivex_destination views[] = {
        {2, FOLIVEX_FIT_PAGE, 0, 0, 0, 0, 0},
        {2, FOLIVEX_FIT_WIDTH, 0, 0, 0, 500, 0},
        {2, FOLIVEX_FIT_RECTANGLE, 10, 20, 300, 400, 0},
        {2, FOLIVEX_FIT_POSITION, 72, 0, 0, 700, 2},
        {2, FOLIVEX_FIT_POSITION, 72, 0, 0, 700, 0},
    };
    BeginPage();
    // The links on page 1 point to page 2 before that page is begun; they are stacked 20 points
    // apart, from y = 10 to y = 90.
    for (size_t i = 0; i < std::size(views); ++i) {
        ASSERT_EQ(folivex_link_add_destination(doc, 10, 10 + 20.0 * i, 100, 15, &views[i]),
                  FOLIVEX_OK)
            << folivex_last_error();
    }
    ASSERT_EQ(folivex_page_end(doc), FOLIVEX_OK);
    BeginPage();
    // Contents (open) > Part (closed) > three chapters: Part counts -3, Contents 1 (Part alone
    // shows under it), the outline 2.
    int contents = 0, part = 0, chapter = 0;
    ASSERT_EQ(folivex_outline_add_destination(doc, 0, "Contents", &views[0], 1, &contents),
              FOLIVEX_OK);
    ASSERT_EQ(folivex_outline_add_destination(doc, contents, "Part", &views[2], 0, &part),
              FOLIVEX_OK);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(folivex_outline_add(doc, part, "Chapter", 1, 842, &chapter), FOLIVEX_OK);
    }
    // Saved with page 2 still open: saving ends the page.
    const std::string file = SavedFile();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    const std::string json = Json(file);

    // The outline's first entry goes to the whole of page 2: its object names the page the links
    // go to.
    const size_t wholePageTwo = json.find("\",\"/Fit\"],\"destpageposfrom1\":2,");
    ASSERT_NE(wholePageTwo, std::string::npos) << json;
    // The quoted object and the comma after it.
    const size_t pageAt = json.rfind("\"dest\":[", wholePageTwo) + 8;
    // Runs from the page object through its closing quote and comma, a quoted reference ready to
    // be put in front of each expected destination.
    const std::string page = json.substr(pageAt, wholePageTwo + 2 - pageAt);
    // Each array is taken up to its first ], and none of these destinations holds a ] inside it.
    const auto dests = Between(json, "\"/Dest\":[", "]");
    const std::vector<std::string> expected = {
        page + "\"/Fit\"",          page + "\"/FitH\",500",        page + "\"/FitR\",10,20,300,400",
        page + "\"/XYZ\",72,700,2", page + "\"/XYZ\",72,700,null",
    };
    for (const std::string& dest : expected) {
        // Each link's, and the outline entries' too.
        EXPECT_NE(std::find(dests.begin(), dests.end(), dest), dests.end()) << dest << "\n" << json;
    }
    EXPECT_NE(json.find("\"open\":false,\"title\":\"Part\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"open\":true,\"title\":\"Contents\""), std::string::npos) << json;
    // Each count ends at a comma or at the closing brace of its dictionary.
    const auto counts = Between(json, "\"/Count\":", ",}");
    for (const char* count : {"-3", "1", "2"}) {
        EXPECT_NE(std::find(counts.begin(), counts.end(), count), counts.end()) << count;
    }
}

TEST_F(CapiTest, PageLabelsNumberTheirRanges) {
    // Front matter i, ii; the body P-4 to P-6 from page 3; an appendix AA from page 6.
    ASSERT_EQ(folivex_page_set_labels(doc, 1, FOLIVEX_LABEL_ROMAN_LOWER, nullptr, 1), FOLIVEX_OK);
    // Page 3 appears as the zero-based index 2 in the JSON below, and the first number 4 becomes
    // /St 4.
    ASSERT_EQ(folivex_page_set_labels(doc, 3, FOLIVEX_LABEL_DECIMAL, "P-", 4), FOLIVEX_OK);
    // Numbering starts at 27, which is stored as /St 27.
    ASSERT_EQ(folivex_page_set_labels(doc, 6, FOLIVEX_LABEL_LETTERS_UPPER, "", 27), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_set_labels(doc, 7, FOLIVEX_LABEL_ROMAN_UPPER, "x", 1), FOLIVEX_OK);
    // Set again from page 7: replaced.
    ASSERT_EQ(folivex_page_set_labels(doc, 7, FOLIVEX_LABEL_LETTERS_LOWER, nullptr, 1), FOLIVEX_OK);
    for (int i = 0; i < 7; ++i) {
        BeginPage();
        ASSERT_EQ(folivex_page_end(doc), FOLIVEX_OK);
    }
    const std::string file = SavedFile();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    const std::string json = Json(file);
    // qpdf lists each range as an index followed by its label dictionary; the part up to the
    // closing brace is compared, and qpdf shows text strings as u: followed by their text.
    const auto labels = Between(json, "{\"index\":", "}");
    const std::vector<std::string> expected = {
        "0,\"label\":{\"/S\":\"/r\",\"/St\":1",
        "2,\"label\":{\"/P\":\"u:P-\",\"/S\":\"/D\",\"/St\":4",
        "5,\"label\":{\"/S\":\"/A\",\"/St\":27",
        "6,\"label\":{\"/S\":\"/a\",\"/St\":1",
    };
    EXPECT_EQ(labels, expected) << json;
}

// Labels from a later page only: readers need the first page's range, which counts 1, 2, 3.
TEST_F(CapiTest, PagesBeforeTheFirstLabelledOneAreNumberedFromOne) {
    // Style none with a prefix: the label is the prefix alone, so the entry has /P and no /S.
    ASSERT_EQ(folivex_page_set_labels(doc, 2, FOLIVEX_LABEL_NONE, "Cover", 1), FOLIVEX_OK);
    for (int i = 0; i < 2; ++i) {
        BeginPage();
        ASSERT_EQ(folivex_page_end(doc), FOLIVEX_OK);
    }
    const std::string file = SavedFile();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    const auto labels = Between(Json(file), "{\"index\":", "}");
    // Index 0 is the decimal range counting from 1 that the writer adds in front.
    const std::vector<std::string> expected = {
        "0,\"label\":{\"/S\":\"/D\",\"/St\":1",
        "1,\"label\":{\"/P\":\"u:Cover\",\"/St\":1",
    };
    EXPECT_EQ(labels, expected);
}

TEST_F(CapiTest, TheProducerAndCreatorAreTheCallersOnceSet) {
    BeginPage();
    // With nothing set, the file carries the library's own producer name.
    std::string file = SavedFile("default.pdf");
    EXPECT_EQ(InfoField(pdfwriter::writer::test::Run("pdfinfo", {file}), "Producer"),
              "Corvantis PDF Generator");
    // A saved document refuses every change, so the second case needs a new one; TearDown frees
    // that one in turn.
    folivex_document_free(doc);
    ASSERT_EQ(folivex_document_create(&doc), FOLIVEX_OK);
    ASSERT_EQ(folivex_document_set_info(doc, FOLIVEX_INFO_PRODUCER, "Gridlark tests 1.0"),
              FOLIVEX_OK);
    ASSERT_EQ(folivex_document_set_info(doc, FOLIVEX_INFO_CREATOR, "Layout 2"), FOLIVEX_OK);
    BeginPage();
    file = SavedFile("own.pdf");
    const std::string info = pdfwriter::writer::test::Run("pdfinfo", {file});
    EXPECT_EQ(InfoField(info, "Producer"), "Gridlark tests 1.0") << info;
    EXPECT_EQ(InfoField(info, "Creator"), "Layout 2") << info;
}

// The whole of page 1; each refusal entry copies it and spoils one field.
const folivex_destination PAGE_ONE = {1, FOLIVEX_FIT_PAGE, 0, 0, 0, 0, 0};

// The lambdas capture nothing, so each converts to the plain function pointer that Refusal holds;
// each one runs on the fixture's fresh document, and the TEST_P body in document_test.cpp compares
// its status and the exact last error.
const Refusal DESTINATION_REFUSALS[] = {
    {"no destination",
     [](folivex_document* d) {
         // A page is begun so that the link's own destination is what fails; the status of this
         // call is not checked.
         folivex_page_begin(d, 100, 100);
         return folivex_link_add_destination(d, 0, 0, 10, 10, nullptr);
     },
     FOLIVEX_ERROR_ARGUMENT, "the destination is NULL"},
    {"a destination's page 0",
     [](folivex_document* d) {
         folivex_page_begin(d, 100, 100);
         folivex_destination view = PAGE_ONE;
         view.page_number = 0;
         return folivex_link_add_destination(d, 0, 0, 10, 10, &view);
     },
     FOLIVEX_ERROR_ARGUMENT,
     "the destination's page number is below 1, its fit not a FOLIVEX_FIT_ value, a coordinate "
     "not a finite number or its zoom negative"},
    {"an unknown fit",
     [](folivex_document* d) {
         int id = 0;
         folivex_destination view = PAGE_ONE;
         view.fit = 4;
         return folivex_outline_add_destination(d, 0, "Entry", &view, 1, &id);
     },
     FOLIVEX_ERROR_ARGUMENT,
     "the destination's page number is below 1, its fit not a FOLIVEX_FIT_ value, a coordinate "
     "not a finite number or its zoom negative"},
    {"a top that is not a number",
     [](folivex_document* d) {
         int id = 0;
         // The sixth field is the top, which FOLIVEX_FIT_WIDTH uses.
         folivex_destination view = {1, FOLIVEX_FIT_WIDTH, 0, 0, 0, NAN, 0};
         return folivex_outline_add_destination(d, 0, "Entry", &view, 1, &id);
     },
     FOLIVEX_ERROR_ARGUMENT,
     "the destination's page number is below 1, its fit not a FOLIVEX_FIT_ value, a coordinate "
     "not a finite number or its zoom negative"},
    {"a negative zoom",
     [](folivex_document* d) {
         int id = 0;
         folivex_destination view = {1, FOLIVEX_FIT_POSITION, 0, 0, 0, 100, -1};
         return folivex_outline_add_destination(d, 0, "Entry", &view, 1, &id);
     },
     FOLIVEX_ERROR_ARGUMENT,
     "the destination's page number is below 1, its fit not a FOLIVEX_FIT_ value, a coordinate "
     "not a finite number or its zoom negative"},
    {"an empty rectangle",
     [](folivex_document* d) {
         folivex_page_begin(d, 100, 100);
         // Left and right are both 50, so the rectangle has no width even though its top and
         // bottom differ.
         folivex_destination view = {1, FOLIVEX_FIT_RECTANGLE, 50, 10, 50, 90, 0};
         return folivex_link_add_destination(d, 0, 0, 10, 10, &view);
     },
     FOLIVEX_ERROR_ARGUMENT, "the destination's rectangle is empty"},
    {"an outline entry's title that is not UTF-8",
     [](folivex_document* d) {
         int id = 0;
         // The byte 0xff never occurs in UTF-8.
         return folivex_outline_add_destination(d, 0, "bad \xff", &PAGE_ONE, 0, &id);
     },
     FOLIVEX_ERROR_ARGUMENT, "the title is not UTF-8 or longer than 4096 bytes"},
    {"labels of an unknown style",
     [](folivex_document* d) { return folivex_page_set_labels(d, 1, 6, nullptr, 1); },
     FOLIVEX_ERROR_ARGUMENT,
     "the page or first number is below 1, or the style not a FOLIVEX_LABEL_ value"},
    {"labels counting from 0",
     [](folivex_document* d) {
         return folivex_page_set_labels(d, 1, FOLIVEX_LABEL_DECIMAL, nullptr, 0);
     },
     FOLIVEX_ERROR_ARGUMENT,
     "the page or first number is below 1, or the style not a FOLIVEX_LABEL_ value"},
    {"labels of a prefix that is not UTF-8",
     [](folivex_document* d) {
         // A lead byte with no continuation byte after it.
         return folivex_page_set_labels(d, 1, FOLIVEX_LABEL_DECIMAL, "\xc3", 1);
     },
     FOLIVEX_ERROR_ARGUMENT, "the prefix is not UTF-8 or longer than 4096 bytes"},
    {"an unknown information entry",
     [](folivex_document* d) {
         // A value that none of the folivex_info constants used in these tests names.
         return folivex_document_set_info(d, static_cast<folivex_info>(6), "x");
     },
     FOLIVEX_ERROR_ARGUMENT, "the entry is unknown or the text is NULL"},
};

// Runs the shared refusal test once for each entry, under the prefix Destinations.
INSTANTIATE_TEST_SUITE_P(Destinations, CapiRefusalTest, ::testing::ValuesIn(DESTINATION_REFUSALS));

} // namespace
