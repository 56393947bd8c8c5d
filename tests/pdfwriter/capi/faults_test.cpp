// Faults a caller must hear of from the call during which they happen: a write that fails, and a
// page that cannot end.

#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/writer/pdf_probe.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// A page of 400 short strokes: some kilobytes of content however it is compressed.
folivex_status DrawLines(folivex_document* document) {
    for (int i = 0; i < 400; ++i) {
        folivex_path_move(document, 10 + (i * 7919) % 500, 10 + (i * 104729) % 800);
        folivex_path_line(document, 20 + (i * 6007) % 500, 30 + (i * 3001) % 800);
        if (folivex_status status = folivex_path_stroke(document); status != FOLIVEX_OK) {
            return status;
        }
    }
    return FOLIVEX_OK;
}

// The file may hold 4 KB: the first page that takes it past that fails as it ends, and every call
// after it gives the same reason. The earlier document at the name is kept as it was.
TEST(CapiFaults, AWriteThatFailsIsTheCallsFailureAndEveryLaterOnes) {
    tests::support::TempDir dir;
    const std::string path = (dir / "pages.pdf").string();
    tests::support::WriteFile(path, "an earlier document");
    folivex_document* doc = nullptr;
    ASSERT_EQ(folivex_document_create_file(path.c_str(), &doc), FOLIVEX_OK);
    const std::string reason = "cannot write " + path + ": File too large";
    {
        tests::support::FileSizeLimit limit(4096);
        int ended = 0;
        folivex_status status = FOLIVEX_OK;
        for (; ended < 20; ++ended) {
            ASSERT_EQ(folivex_page_begin(doc, 595, 842), FOLIVEX_OK) << ended;
            ASSERT_EQ(DrawLines(doc), FOLIVEX_OK) << ended;
            status = folivex_page_end(doc);
            if (status != FOLIVEX_OK) {
                break;
            }
        }
        EXPECT_EQ(status, FOLIVEX_ERROR_FILE) << "pages ended: " << ended;
        EXPECT_EQ(std::string(folivex_last_error()), reason);
        EXPECT_EQ(folivex_page_begin(doc, 595, 842), FOLIVEX_ERROR_FILE);
        EXPECT_EQ(std::string(folivex_last_error()), reason);
        EXPECT_EQ(folivex_document_finish(doc), FOLIVEX_ERROR_FILE);
    }
    folivex_document_free(doc);
    EXPECT_EQ(tests::support::ReadFile(path), "an earlier document");
}

// A page left with a saved graphics state open cannot end; finishing or saving the document
// would end it, so they are refused too, and the caller can restore the state and go on.
TEST_F(CapiTest, APageThatCannotEndKeepsTheDocumentFromFinishing) {
    BeginPage();
    ASSERT_EQ(folivex_state_save(doc), FOLIVEX_OK);
    EXPECT_EQ(folivex_page_end(doc), FOLIVEX_ERROR_STATE);
    EXPECT_STREQ(folivex_last_error(), "a graphics state saved on the page is not restored");
    unsigned char* bytes = nullptr;
    size_t size = 0;
    EXPECT_EQ(folivex_document_save_memory(doc, &bytes, &size), FOLIVEX_ERROR_STATE);
    EXPECT_STREQ(folivex_last_error(),
                 "the open page cannot end: a graphics state saved on the page is not restored");
    EXPECT_EQ(bytes, nullptr);
    EXPECT_EQ(folivex_document_save_file(doc, (dir / "unfinished.pdf").c_str()),
              FOLIVEX_ERROR_STATE);
    EXPECT_FALSE(std::filesystem::exists(dir / "unfinished.pdf"));

    ASSERT_EQ(folivex_state_restore(doc), FOLIVEX_OK);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(SavedFile()));
}

// A font is part of the page's text state, which a path being built cannot take: selecting one is
// refused until the path is painted, a lone move included.
TEST_F(CapiTest, AFontIsNotSelectedWhileAPathIsBeingBuilt) {
    int font = -1;
    ASSERT_EQ(folivex_font_add(doc, "DejaVu Sans", 1, &font), FOLIVEX_OK);
    BeginPage();
    ASSERT_EQ(folivex_path_move(doc, 100, 100), FOLIVEX_OK);
    EXPECT_EQ(folivex_font_select(doc, font, 12), FOLIVEX_ERROR_STATE);
    EXPECT_STREQ(folivex_last_error(), "a path is being built: paint it first");
    ASSERT_EQ(folivex_path_line(doc, 200, 100), FOLIVEX_OK);
    ASSERT_EQ(folivex_path_stroke(doc), FOLIVEX_OK);
    EXPECT_EQ(folivex_font_select(doc, font, 12), FOLIVEX_OK) << folivex_last_error();
}

// Font ids are numbered across documents, as image ids are: the same face added to two documents
// gets two ids, and each document refuses the other's.
TEST_F(CapiTest, AnotherDocumentsFontIdIsRefused) {
    folivex_document* other = nullptr;
    ASSERT_EQ(folivex_document_create(&other), FOLIVEX_OK);
    int mine = -1, theirs = -1, again = -1;
    ASSERT_EQ(folivex_font_add(doc, "DejaVu Sans", 1, &mine), FOLIVEX_OK);
    ASSERT_EQ(folivex_font_add(other, "DejaVu Sans", 1, &theirs), FOLIVEX_OK);
    ASSERT_EQ(folivex_font_add(doc, "DejaVu Sans", 1, &again), FOLIVEX_OK);
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(again, mine) << "a face added again keeps its id";
    BeginPage();
    EXPECT_EQ(folivex_font_select(doc, theirs, 12), FOLIVEX_ERROR_ARGUMENT);
    EXPECT_STREQ(folivex_last_error(), "no font has that id, or the size is not positive");
    double width = 0;
    EXPECT_EQ(folivex_font_measure(doc, theirs, 12, "x", &width), FOLIVEX_ERROR_ARGUMENT);
    folivex_font_metrics metrics{};
    EXPECT_EQ(folivex_font_get_metrics(doc, theirs, &metrics), FOLIVEX_ERROR_ARGUMENT);
    EXPECT_EQ(folivex_font_select(doc, mine, 12), FOLIVEX_OK) << folivex_last_error();
    EXPECT_EQ(folivex_text_show(doc, 72, 720, "mine"), FOLIVEX_OK) << folivex_last_error();
    folivex_document_free(other);
}

// Readers place nothing beyond 32767 points from the origin: a coordinate out there is refused
// with that reason, not drawn at the edge; 32767 itself is taken.
TEST_F(CapiTest, CoordinatesNoReaderCanPlaceAreRefused) {
    int font = -1;
    ASSERT_EQ(folivex_font_add(doc, "DejaVu Sans", 1, &font), FOLIVEX_OK);
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 12), FOLIVEX_OK);
    const unsigned char grey[1] = {128};
    int image = -1;
    ASSERT_EQ(folivex_image_from_pixels(doc, grey, 1, 1, FOLIVEX_PIXELS_GREY, &image), FOLIVEX_OK);
    const struct {
        const char* what;
        std::function<folivex_status()> call;
    } cases[] = {
        {"text at x = 1e20", [&] { return folivex_text_show(doc, 1e20, 100, "far"); }},
        {"a move to y = -40000", [&] { return folivex_path_move(doc, 10, -40000); }},
        {"a rectangle 32768 wide", [&] { return folivex_path_rectangle(doc, 0, 0, 32768, 10); }},
        {"an image at x = 1e6", [&] { return folivex_image_draw(doc, image, 1e6, 0, 10, 10); }},
        {"a box at y = 50000",
         [&] {
             size_t next = 0;
             return folivex_text_show_box(doc, 10, 50000, 100, 100, 0, "far", &next);
         }},
        {"a link 1e5 wide",
         [&] { return folivex_link_add_uri(doc, 0, 0, 1e5, 10, "https://example.org/"); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.call(), FOLIVEX_ERROR_ARGUMENT) << c.what;
        EXPECT_STREQ(folivex_last_error(),
                     "a coordinate or size is outside -32767 to 32767, where readers cannot place "
                     "it")
            << c.what;
    }
    EXPECT_EQ(folivex_path_move(doc, 32767, -32767), FOLIVEX_OK) << folivex_last_error();
    EXPECT_EQ(folivex_path_line(doc, 0, 0), FOLIVEX_OK);
    EXPECT_EQ(folivex_path_stroke(doc), FOLIVEX_OK);
    EXPECT_EQ(folivex_text_show(doc, 32767, 0, "edge"), FOLIVEX_OK) << folivex_last_error();
}

} // namespace
