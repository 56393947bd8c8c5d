// The document's life through the C library: what a saved document holds, and the calls it
// refuses with their status and reason.
#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/writer/pdf_probe.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <thread>

namespace {

TEST_F(CapiTest, HelloPageIsAValidPdfWithItsText) {
    int font = -1;
    ASSERT_EQ(folivex_font_add(doc, "DejaVu Sans", 1, &font), FOLIVEX_OK) << folivex_last_error();
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 24), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 72, 720, "Hello, Caf\xc3\xa9!"), FOLIVEX_OK);
    // A successful call leaves the last error empty.
    EXPECT_STREQ(folivex_last_error(), "");
    ASSERT_EQ(folivex_page_end(doc), FOLIVEX_OK);
    const std::string file = SavedFile();
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    EXPECT_NE(TextOf(file).find("Hello, Café!"), std::string::npos) << TextOf(file);
    const std::string fonts = pdfwriter::writer::test::Run("pdffonts", {file});
    // An embedded subset is named with a six-letter tag before its family, so a six-character tag
    // shows the font was subset.
    EXPECT_EQ(pdfwriter::writer::test::SubsetTag(fonts, "DejaVu Sans").size(), 6u) << fonts;
    // PDF 1.4 by default: images keep their opacity.
    EXPECT_EQ(tests::support::ReadFile(file).rfind("%PDF-1.4\n", 0), 0u);
}

// There is no folivex_page_end: saving ends the open page, and PdfInfoPages then counts one page.
TEST_F(CapiTest, SavingAgainGivesTheSameBytesAndAPageLeftOpenIsEnded) {
    BeginPage();
    ASSERT_EQ(folivex_path_rectangle(doc, 10, 10, 100, 50), FOLIVEX_OK);
    ASSERT_EQ(folivex_path_fill(doc), FOLIVEX_OK);
    const std::string inMemory = SavedBytes();
    const std::string file = SavedFile();
    // The file saved second must match the memory bytes saved first, byte for byte.
    EXPECT_EQ(tests::support::ReadFile(file), inMemory);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    EXPECT_EQ(pdfwriter::writer::test::PdfInfoPages(file), 1);
}

TEST_F(CapiTest, VersionChosenBeforeThePageIsTheHeaders) {
    ASSERT_EQ(folivex_document_set_version(doc, 13), FOLIVEX_OK);
    BeginPage();
    EXPECT_EQ(SavedBytes().rfind("%PDF-1.3\n", 0), 0u);
}

TEST_F(CapiTest, PathsAndColoursReachThePageContent) {
    BeginPage();
    ASSERT_EQ(folivex_color_set_stroke(doc, 1, 0, 0), FOLIVEX_OK);
    ASSERT_EQ(folivex_line_set_width(doc, 2), FOLIVEX_OK);
    ASSERT_EQ(folivex_path_move(doc, 10, 20), FOLIVEX_OK);
    ASSERT_EQ(folivex_path_line(doc, 30, 40), FOLIVEX_OK);
    ASSERT_EQ(folivex_path_curve(doc, 50, 60, 70, 80, 90, 100), FOLIVEX_OK);
    ASSERT_EQ(folivex_path_stroke(doc), FOLIVEX_OK);
    // PageContent takes the page's content stream out of the saved bytes; the operators are PDF's
    // own: RG is the stroke colour, w the width, m a move, l a line, c a curve and S a stroke.
    const std::string content = pdfwriter::writer::test::PageContent(SavedBytes());
    for (const char* operation :
         {"1 0 0 RG", "2 w", "10 20 m", "30 40 l", "50 60 70 80 90 100 c", "S"}) {
        EXPECT_NE(content.find(operation), std::string::npos) << operation << " in " << content;
    }
}

TEST_F(CapiTest, EncryptedDocumentOpensWithItsPasswords) {
    ASSERT_EQ(folivex_document_encrypt(doc, FOLIVEX_PERMIT_PRINT, "owner", "user"), FOLIVEX_OK);
    int font = -1;
    ASSERT_EQ(folivex_font_add(doc, "DejaVu Sans", 0, &font), FOLIVEX_OK);
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 12), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 72, 720, "Locked away"), FOLIVEX_OK);
    const std::string file = SavedFile();
    // Both passwords open the file, and any other password fails.
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file, "user"));
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file, "owner"));
    EXPECT_FALSE(pdfwriter::writer::test::QpdfChecks(file, "wrong"));
    EXPECT_NE(TextOf(file, "user").find("Locked away"), std::string::npos);
    // The text is absent from the raw bytes because the content is encrypted.
    EXPECT_EQ(tests::support::ReadFile(file).find("Locked away"), std::string::npos);
}

TEST_P(CapiRefusalTest, IsReportedWithItsReason) {
    const Refusal& refusal = GetParam();
    // The status and the message come from the same call, because folivex_last_error reports on
    // the last call made on this thread.
    EXPECT_EQ(refusal.call(doc), refusal.status) << refusal.what;
    EXPECT_STREQ(folivex_last_error(), refusal.reason) << refusal.what;
}

// Begins a 200-point square page and ignores its status, so the refusal under test is the only
// call whose result counts.
folivex_status OnPage(folivex_document* doc) {
    return folivex_page_begin(doc, 200, 200);
}

const Refusal REFUSALS[] = {
    {"drawing without a page", [](folivex_document* d) { return folivex_path_move(d, 1, 2); },
     FOLIVEX_ERROR_STATE, "no page is open"},
    {"ending a page never begun", [](folivex_document* d) { return folivex_page_end(d); },
     FOLIVEX_ERROR_STATE, "no page is open"},
    {"saving a document without a page",
     [](folivex_document* d) {
         // The fixture's new document has no page yet.
         unsigned char* bytes = nullptr;
         size_t size = 0;
         return folivex_document_save_memory(d, &bytes, &size);
     },
     FOLIVEX_ERROR_STATE, "the document has no page"},
    {"a second page while one is open",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_page_begin(d, 200, 200);
     },
     FOLIVEX_ERROR_STATE, "a page is already open"},
    {"text before a font is selected",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_text_show(d, 10, 10, "x");
     },
     FOLIVEX_ERROR_STATE, "no font is selected on this page"},
    {"the version after the first page",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_document_set_version(d, 12);
     },
     FOLIVEX_ERROR_STATE,
     "the version can only be set before the first page, font, image or encryption"},
    {"encryption after the first page",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_document_encrypt(d, 0, "o", "");
     },
     FOLIVEX_ERROR_STATE, "encryption must be set before the first page"},
    {"a page after saving",
     [](folivex_document* d) {
         OnPage(d);
         unsigned char* bytes = nullptr;
         size_t size = 0;
         // A document can be saved more than once, but once saved it refuses every change, here a
         // new page.
         folivex_document_save_memory(d, &bytes, &size);
         folivex_memory_free(bytes);
         return folivex_page_begin(d, 200, 200);
     },
     FOLIVEX_ERROR_STATE, "the document has been saved and cannot change"},
    {"no document", [](folivex_document*) { return folivex_page_begin(nullptr, 200, 200); },
     FOLIVEX_ERROR_ARGUMENT, "the document is NULL"},
    {"a page too small", [](folivex_document* d) { return folivex_page_begin(d, 2, 200); },
     FOLIVEX_ERROR_ARGUMENT, "the page size is outside 3 to 14400 points (72 to 3240 for PDF 1.2)"},
    {"a page too large for PDF 1.2",
     [](folivex_document* d) {
         folivex_document_set_version(d, 12);
         // 3300 is above the 3240 limit that applies once version 12 is set, just as 2 points, in
         // the entry before, is below the lowest size of 3.
         return folivex_page_begin(d, 3300, 200);
     },
     FOLIVEX_ERROR_ARGUMENT, "the page size is outside 3 to 14400 points (72 to 3240 for PDF 1.2)"},
    {"a coordinate that is not a number",
     [](folivex_document* d) {
         OnPage(d);
         // A current point is made first so that only the NaN is at fault; compare the line with
         // no move, further down.
         folivex_path_move(d, 0, 0);
         return folivex_path_line(d, NAN, 0);
     },
     FOLIVEX_ERROR_ARGUMENT, "a coordinate or size is not a finite number"},
    {"a colour component above 1",
     [](folivex_document* d) {
         OnPage(d);
         // The second component, 1.5, lies outside 0 to 1.
         return folivex_color_set_fill(d, 0, 1.5, 0);
     },
     FOLIVEX_ERROR_ARGUMENT, "a colour component is not between 0 and 1"},
    {"a line cap beyond 2",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_line_set_cap(d, 3);
     },
     FOLIVEX_ERROR_ARGUMENT, "the style is not 0, 1 or 2"},
    {"a negative line width",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_line_set_width(d, -1);
     },
     FOLIVEX_ERROR_ARGUMENT, "the line width is negative or not a number"},
    {"an unknown version", [](folivex_document* d) { return folivex_document_set_version(d, 15); },
     FOLIVEX_ERROR_ARGUMENT, "the version is not 12, 13 or 14"},
    {"permissions beyond the four",
     [](folivex_document* d) { return folivex_document_encrypt(d, 64, "o", ""); },
     FOLIVEX_ERROR_ARGUMENT,
     "the permissions are not FOLIVEX_PERMIT_ values or a password is NULL"},
    {"an unknown font id",
     [](folivex_document* d) {
         OnPage(d);
         // No font was added, so id 0 belongs to no font.
         return folivex_font_select(d, 0, 12);
     },
     FOLIVEX_ERROR_ARGUMENT, "no font has that id, or the size is not positive"},
    {"a family the system lacks",
     [](folivex_document* d) {
         int id = -1;
         // The font lookup fails inside the writer, so the status is FOLIVEX_ERROR_WRITER and the
         // message names the family.
         return folivex_font_add(d, "No Such Family Anywhere", 0, &id);
     },
     FOLIVEX_ERROR_WRITER, "font not added: No Such Family Anywhere: font not found"},
    // Information is in any script now; what is refused is text that is not UTF-8 (a lead byte
    // with its continuation missing).
    {"an info text that is not UTF-8",
     [](folivex_document* d) { return folivex_document_set_info(d, FOLIVEX_INFO_TITLE, "A\xce"); },
     FOLIVEX_ERROR_ARGUMENT, "the text is not UTF-8 at byte 1 of the text"},
    {"a line with no path begun",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_path_line(d, 10, 10);
     },
     FOLIVEX_ERROR_STATE,
     "no current point: begin the path with folivex_path_move or folivex_path_rectangle"},
    {"a curve after the path was painted",
     [](folivex_document* d) {
         OnPage(d);
         folivex_path_move(d, 0, 0);
         folivex_path_line(d, 10, 10);
         // Stroking paints and ends the path, which leaves no current point for the curve.
         folivex_path_stroke(d);
         return folivex_path_curve(d, 1, 1, 2, 2, 3, 3);
     },
     FOLIVEX_ERROR_STATE,
     "no current point: begin the path with folivex_path_move or folivex_path_rectangle"},
    {"text while a path is being built",
     [](folivex_document* d) {
         int font = -1;
         folivex_font_add(d, "DejaVu Sans", 0, &font);
         OnPage(d);
         folivex_font_select(d, font, 12);
         folivex_path_move(d, 100, 100);
         // The path begun on the line before is still unpainted, so the text is refused.
         return folivex_text_show(d, 10, 10, "x");
     },
     FOLIVEX_ERROR_STATE, "a path is being built: paint it first"},
    {"an image while a path is being built",
     [](folivex_document* d) {
         const unsigned char grey[1] = {128};
         int image = -1;
         // An image can be made before any page; only drawing it needs one.
         folivex_image_from_pixels(d, grey, 1, 1, FOLIVEX_PIXELS_GREY, &image);
         OnPage(d);
         folivex_path_rectangle(d, 0, 0, 5, 5);
         return folivex_image_draw(d, image, 10, 10, 20, 20);
     },
     FOLIVEX_ERROR_STATE, "a path is being built: paint it first"},
    {"an image file drawn at scale 0",
     [](folivex_document* d) {
         OnPage(d);
         // The file does not exist, yet the reported fault is the scale of 0, because the sizes
         // are checked before the file is read.
         return folivex_image_draw_file(d, "/nonexistent.png", 10, 10, 0, 1);
     },
     FOLIVEX_ERROR_ARGUMENT, "a size or scale is 0: the image would not show"},
    {"an image drawn 0 points high",
     [](folivex_document* d) {
         const unsigned char grey[1] = {128};
         int image = -1;
         folivex_image_from_pixels(d, grey, 1, 1, FOLIVEX_PIXELS_GREY, &image);
         OnPage(d);
         return folivex_image_draw(d, image, 10, 10, 20, 0);
     },
     FOLIVEX_ERROR_ARGUMENT, "a size or scale is 0: the image would not show"},
    {"an image id this document never gave",
     [](folivex_document* d) {
         OnPage(d);
         // No image was made, so id 0 is not one of this document's images.
         return folivex_image_draw(d, 0, 10, 10, 20, 20);
     },
     FOLIVEX_ERROR_ARGUMENT, "the image id is not one of this document's images"},
    {"pixels of an unknown format",
     [](folivex_document* d) {
         const unsigned char pixels[2] = {0, 0};
         int image = -1;
         return folivex_image_from_pixels(d, pixels, 1, 1, static_cast<folivex_pixel_format>(2),
                                          &image);
     },
     FOLIVEX_ERROR_ARGUMENT, "the pixel format is not a folivex_pixel_format"},
    {"bytes that are no image",
     [](folivex_document* d) {
         const std::string text(100, 'x');
         int image = -1;
         // 100 bytes of x match no image format the library recognises.
         return folivex_image_load_memory(d, text.data(), text.size(), &image);
     },
     FOLIVEX_ERROR_WRITER, "image not loaded: not recognised"},
};

INSTANTIATE_TEST_SUITE_P(Calls, CapiRefusalTest, ::testing::ValuesIn(REFUSALS));

TEST_F(CapiTest, SaveIntoAMissingFolderIsAFileError) {
    BeginPage();
    const std::string path = (dir / "missing" / "out.pdf").string();
    // The save cannot create the file; the message starts with the path and ends with the system's
    // reason.
    EXPECT_EQ(folivex_document_save_file(doc, path.c_str()), FOLIVEX_ERROR_FILE);
    EXPECT_EQ(std::string(folivex_last_error()).rfind("cannot write " + path + ": ", 0), 0u)
        << folivex_last_error();
}

// A save that cannot be made leaves an earlier file of the name as it was and says why, at once:
// nothing waits on a FIFO. Names as long as the system allows are saved.
TEST_F(CapiTest, SaveFaultsKeepTheEarlierFileAndNamesUpToTheLimitAreSaved) {
    BeginPage();
    // A FIFO sits where the file should go, and the save must fail at once rather than wait for a
    // reader.
    ASSERT_EQ(mkfifo((dir / "fifo.pdf").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.pdf");
    tests::support::WriteFile(dir / "earlier.pdf", "an earlier document");
    const struct {
        std::string name;
        const char* reason; // null: saved
        std::size_t limit;  // bytes the process may write to a file; 0 for no limit
    } cases[] = {
        {"fifo.pdf", "it is not a regular file", 0},
        {"folder.pdf", "it is a folder", 0},
        {"earlier.pdf", "File too large", 64},
        {std::string(249, 'a') + ".pdf", nullptr, 0},
    };
    for (const auto& c : cases) {
        const std::string path = (dir / c.name).string();
        // Only a regular file is read beforehand, because reading the FIFO would block.
        const std::string before =
            std::filesystem::is_regular_file(path) ? tests::support::ReadFile(path) : std::string();
        // In the 64-byte case the process may write only 64 bytes to a file while the save runs,
        // so the save fails with File too large.
        std::optional<tests::support::FileSizeLimit> full;
        if (c.limit > 0) {
            full.emplace(c.limit);
        }
        folivex_status status = folivex_document_save_file(doc, path.c_str());
        // The limit is lifted straight after the save, so the checks and saves that follow are not
        // limited.
        full.reset();
        // The 253-byte name, 249 letters and ".pdf", is the only case expected to save.
        if (c.reason == nullptr) {
            EXPECT_EQ(status, FOLIVEX_OK) << c.name << ": " << folivex_last_error();
            EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path)) << c.name;
            continue;
        }
        EXPECT_EQ(status, FOLIVEX_ERROR_FILE) << c.name;
        EXPECT_EQ(std::string(folivex_last_error()), "cannot write " + path + ": " + c.reason);
        // Only earlier.pdf held content before, and its bytes must be unchanged after the failed
        // save.
        if (!before.empty()) {
            EXPECT_EQ(tests::support::ReadFile(path), before) << c.name;
        }
    }
    // The four entries are fifo.pdf, folder.pdf, earlier.pdf and the long name; any fifth entry
    // would be a file that a failed save left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              4)
        << "no temporary file is left behind";
}

TEST_F(CapiTest, FreeingNothingSucceeds) {
    EXPECT_EQ(folivex_document_free(nullptr), FOLIVEX_OK);
    EXPECT_EQ(folivex_memory_free(nullptr), FOLIVEX_OK);
}

TEST_F(CapiTest, LastErrorBelongsToTheThreadThatFailed) {
    // This call fails on this thread with no page open, which sets this thread's last error.
    ASSERT_EQ(folivex_path_move(doc, 0, 0), FOLIVEX_ERROR_STATE);
    std::string elsewhere = "unset";
    // Another thread sees an empty last error, not this thread's message.
    std::thread([&] { elsewhere = folivex_last_error(); }).join();
    EXPECT_EQ(elsewhere, "");
    EXPECT_STREQ(folivex_last_error(), "no page is open");
    BeginPage();
    // Beginning the page succeeds, and that clears the message.
    EXPECT_STREQ(folivex_last_error(), "");
}

// Documents are independent: two threads each write their own at the same time.
TEST(CapiThreads, DocumentsOnTwoThreadsAreBothComplete) {
    tests::support::TempDir dir;
    // Each thread creates, fills, saves and frees its own document; the statuses are not checked
    // here, only the saved files are.
    auto write = [&](const std::string& name, const char* text) {
        folivex_document* doc = nullptr;
        int font = -1;
        folivex_document_create(&doc);
        folivex_font_add(doc, "DejaVu Sans", 1, &font);
        // 20 pages of the same text, counted back at 980.
        for (int page = 0; page < 20; ++page) {
            folivex_page_begin(doc, 300, 300);
            folivex_font_select(doc, font, 12);
            folivex_text_show(doc, 20, 200, text);
            folivex_page_end(doc);
        }
        // The temporary path lives until the end of this statement, which is long enough for the
        // call.
        folivex_document_save_file(doc, (dir / name).c_str());
        folivex_document_free(doc);
    };
    std::thread first(write, "first.pdf", "first document");
    std::thread second(write, "second.pdf", "second document");
    first.join();
    second.join();
    // Each file must pass qpdf's checks, have all 20 pages and hold its own text.
    for (const char* name : {"first", "second"}) {
        const std::string file = (dir / (std::string(name) + ".pdf")).string();
        EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file)) << name;
        EXPECT_EQ(pdfwriter::writer::test::PdfInfoPages(file), 20) << name;
        EXPECT_NE(pdfwriter::writer::test::Run("pdftotext", {file, "-"})
                      .find(std::string(name) + " document"),
                  std::string::npos);
    }
}

} // namespace
