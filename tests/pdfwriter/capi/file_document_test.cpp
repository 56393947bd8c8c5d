// Documents written to their file as they are made: each page in the file when it ends, the file
// in place only once finished, and an earlier file kept whole otherwise.
#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/writer/pdf_probe.h"

#include <sys/stat.h>

namespace {

// The bytes of the temporary files beside `target` while it is written.
uintmax_t BytesBeside(const std::filesystem::path& target) {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
        // rfind with position 0 can only match at the start, so this is a prefix test:
        // "streamed.pdf.saving-x" counts for target "streamed.pdf", but
        // "old.streamed.pdf.saving-x" does not.
        if (entry.path().filename().string().rfind(target.filename().string() + ".saving-", 0) ==
            0) {
            bytes += entry.file_size();
        }
    }
    return bytes;
}

TEST_F(CapiTest, PagesReachTheFileAsTheyEndAndTheFileTakesItsPlaceWhenFinished) {
    const std::filesystem::path target = dir / "streamed.pdf";
    tests::support::WriteFile(target, "earlier");
    folivex_document* streamed = nullptr;
    ASSERT_EQ(folivex_document_create_file(target.c_str(), &streamed), FOLIVEX_OK)
        << folivex_last_error();
    int font = -1;
    ASSERT_EQ(folivex_font_add(streamed, "DejaVu Sans", 1, &font), FOLIVEX_OK);
    uintmax_t before = 0;
    for (int page = 1; page <= 5; ++page) {
        ASSERT_EQ(folivex_page_begin(streamed, 300, 300), FOLIVEX_OK);
        ASSERT_EQ(folivex_font_select(streamed, font, 20), FOLIVEX_OK);
        ASSERT_EQ(folivex_text_show(streamed, 20, 200, ("Page " + std::to_string(page)).c_str()),
                  FOLIVEX_OK);
        ASSERT_EQ(folivex_page_end(streamed), FOLIVEX_OK);
        // Each ended page must grow the bytes beside the target, so a page is on disk once
        // folivex_page_end returns rather than held until the finish.
        const uintmax_t now = BytesBeside(target);
        EXPECT_GT(now, before) << "page " << page << " is not in the file yet";
        before = now;
        // Until the finish the target keeps the content written before the document was created.
        EXPECT_EQ(tests::support::ReadFile(target), "earlier");
    }
    unsigned char* bytes = nullptr;
    size_t size = 0;
    // A document created for a file refuses an in-memory save; only finishing it writes it out.
    EXPECT_EQ(folivex_document_save_memory(streamed, &bytes, &size), FOLIVEX_ERROR_STATE);
    EXPECT_STREQ(folivex_last_error(),
                 "the document is written to its own file: finish it with folivex_document_finish");
    ASSERT_EQ(folivex_document_finish(streamed), FOLIVEX_OK) << folivex_last_error();
    // Once finished, the document takes no more pages.
    EXPECT_EQ(folivex_page_begin(streamed, 300, 300), FOLIVEX_ERROR_STATE);
    EXPECT_EQ(folivex_document_free(streamed), FOLIVEX_OK);
    // After the finish and free, no ".saving-" file is left: the written file has replaced the
    // target.
    EXPECT_EQ(BytesBeside(target), 0u);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(target));
    EXPECT_EQ(pdfwriter::writer::test::PdfInfoPages(target), 5);
    EXPECT_NE(TextOf(target.string()).find("Page 5"), std::string::npos);
}

TEST_F(CapiTest, ADocumentFreedUnfinishedLeavesTheEarlierFileAndNothingBeside) {
    const std::filesystem::path target = dir / "kept.pdf";
    tests::support::WriteFile(target, "earlier");
    folivex_document* streamed = nullptr;
    ASSERT_EQ(folivex_document_create_file(target.c_str(), &streamed), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_begin(streamed, 300, 300), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_end(streamed), FOLIVEX_OK);
    // One ended page already puts bytes beside the target.
    EXPECT_GT(BytesBeside(target), 0u);
    folivex_document_free(streamed);
    EXPECT_EQ(tests::support::ReadFile(target), "earlier");
    EXPECT_EQ(BytesBeside(target), 0u);
    // The directory holds only the target, so nothing else was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// A directory, a named pipe and a path under a missing directory each fail at
// folivex_document_create_file, before any page is begun.
TEST_F(CapiTest, AFileThatCannotBeWrittenIsRefusedAtOnce) {
    std::filesystem::create_directory(dir / "folder.pdf");
    ASSERT_EQ(mkfifo((dir / "pipe.pdf").c_str(), 0600), 0);
    for (const char* name : {"folder.pdf", "pipe.pdf", "missing/out.pdf"}) {
        const std::string path = (dir / name).string();
        folivex_document* streamed = nullptr;
        EXPECT_EQ(folivex_document_create_file(path.c_str(), &streamed), FOLIVEX_ERROR_FILE)
            << name;
        // On failure the output pointer stays null, so there is no document to free.
        EXPECT_EQ(streamed, nullptr);
        // Only the prefix is checked; the text after "cannot write <path>: " comes from the system
        // and differs per case.
        EXPECT_EQ(std::string(folivex_last_error()).rfind("cannot write " + path + ": ", 0), 0u)
            << folivex_last_error();
    }
}

} // namespace
