// Faults a caller must hear of from the call during which they happen: a write that fails, and a
// page that cannot end.

#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/writer/pdf_probe.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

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
    testsupport::TempDir dir;
    const std::string path = (dir / "pages.pdf").string();
    testsupport::WriteFile(path, "an earlier document");
    folivex_document* doc = nullptr;
    ASSERT_EQ(folivex_document_create_file(path.c_str(), &doc), FOLIVEX_OK);
    const std::string reason = "cannot write " + path + ": File too large";
    {
        testsupport::FileSizeLimit limit(4096);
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
    EXPECT_EQ(testsupport::ReadFile(path), "an earlier document");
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
    EXPECT_TRUE(pdftest::QpdfChecks(SavedFile()));
}

} // namespace
