// Documents streamed to the caller's write function: the same bytes as the file written alike, each
// page handed over as it ends, and a failure the function reports returned by the call that wrote
// and by every call after it.
#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/writer/pdf_probe.h"

#include <cerrno>
#include <functional>

namespace {

// Collects what the write function is given; from call `refuseFrom` (counting from 1) on it
// refuses with `error`.
struct Sink {
    std::string bytes;
    int calls = 0;
    int refuseFrom = 0;
    int error = 0;
};

int Take(void* user_data, const unsigned char* bytes, size_t size) {
    auto* sink = static_cast<Sink*>(user_data);
    ++sink->calls;
    if (sink->refuseFrom > 0 && sink->calls >= sink->refuseFrom) {
        return sink->error;
    }
    sink->bytes.append(reinterpret_cast<const char*>(bytes), size);
    return 0;
}

// Three pages, each a rectangle and an image, in a document dated alike every time; `pageEnded`
// is called after each page's end with its index.
void Draw(
    folivex_document* doc, const std::function<void(int)>& pageEnded = [](int) {}) {
    ASSERT_EQ(folivex_document_set_date(doc, FOLIVEX_DATE_CREATED, 1797240600LL, 60), FOLIVEX_OK);
    const unsigned char rgba[8] = {255, 0, 0, 128, 0, 0, 255, 255};
    int image = -1;
    ASSERT_EQ(folivex_image_from_pixels(doc, rgba, 2, 1, FOLIVEX_PIXELS_RGBA, &image), FOLIVEX_OK);
    for (int page = 0; page < 3; ++page) {
        ASSERT_EQ(folivex_page_begin(doc, 200, 100), FOLIVEX_OK);
        ASSERT_EQ(folivex_path_rectangle(doc, 10, 10, 20 + page, 20), FOLIVEX_OK);
        ASSERT_EQ(folivex_path_fill(doc), FOLIVEX_OK);
        ASSERT_EQ(folivex_image_draw(doc, image, 50, 10, 100, 50), FOLIVEX_OK);
        ASSERT_EQ(folivex_page_end(doc), FOLIVEX_OK) << folivex_last_error();
        pageEnded(page);
    }
}

// `pdf` with its file identifier, which differs from document to document, made zeros.
std::string WithoutFileId(std::string pdf) {
    const auto [first, second] = pdfwriter::writer::test::FileIdHalves(pdf);
    for (const std::string& half : {first, second}) {
        for (size_t at = pdf.find(half); !half.empty() && at != std::string::npos;
             at = pdf.find(half, at)) {
            pdf.replace(at, half.size(), std::string(half.size(), '0'));
        }
    }
    return pdf;
}

TEST_F(CapiTest, AStreamedDocumentIsTheDocumentWrittenToAFile) {
    const std::string path = (dir / "written.pdf").string();
    folivex_document* written = nullptr;
    ASSERT_EQ(folivex_document_create_file(path.c_str(), &written), FOLIVEX_OK);
    Draw(written);
    ASSERT_EQ(folivex_document_finish(written), FOLIVEX_OK);
    folivex_document_free(written);

    Sink sink;
    folivex_document* streamed = nullptr;
    ASSERT_EQ(folivex_document_create_stream(Take, &sink, &streamed), FOLIVEX_OK);
    // Each page is handed over as it ends, the end of the file only when it is finished.
    size_t handed = 0;
    Draw(streamed, [&](int page) {
        if (page == 0) {
            EXPECT_EQ(sink.bytes.rfind("%PDF-1.4\n", 0), 0u);
        }
        EXPECT_GT(sink.bytes.size(), handed) << "page " << page;
        EXPECT_EQ(sink.bytes.find("%%EOF"), std::string::npos);
        handed = sink.bytes.size();
    });
    ASSERT_EQ(folivex_document_finish(streamed), FOLIVEX_OK) << folivex_last_error();
    unsigned char* bytes = nullptr;
    size_t size = 0;
    EXPECT_EQ(folivex_document_save_memory(streamed, &bytes, &size), FOLIVEX_ERROR_STATE);
    EXPECT_STREQ(folivex_last_error(), "the document is streamed to its write function: finish it "
                                       "with folivex_document_finish");
    folivex_document_free(streamed);

    EXPECT_EQ(WithoutFileId(sink.bytes), WithoutFileId(tests::support::ReadFile(path)));
    tests::support::WriteFile(dir / "streamed.pdf", sink.bytes);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(dir / "streamed.pdf"));
    EXPECT_EQ(pdfwriter::writer::test::PdfInfoPages(dir / "streamed.pdf"), 3);
}

// The function refuses its second call, the second page's: that page's end says why, and so does
// every later call, the function never called again.
TEST_F(CapiTest, AFailedWriteIsReturnedByTheCallThatWroteAndEveryLaterOne) {
    Sink sink;
    sink.refuseFrom = 2;
    sink.error = EPIPE;
    folivex_document* streamed = nullptr;
    ASSERT_EQ(folivex_document_create_stream(Take, &sink, &streamed), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_begin(streamed, 200, 100), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_end(streamed), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_begin(streamed, 200, 100), FOLIVEX_OK);
    const char* reason = "the write function failed: Broken pipe";
    EXPECT_EQ(folivex_page_end(streamed), FOLIVEX_ERROR_FILE);
    EXPECT_STREQ(folivex_last_error(), reason);
    const int calls = sink.calls;
    EXPECT_EQ(folivex_page_begin(streamed, 200, 100), FOLIVEX_ERROR_FILE);
    EXPECT_STREQ(folivex_last_error(), reason);
    int font = -1;
    EXPECT_EQ(folivex_font_add(streamed, "DejaVu Sans", 1, &font), FOLIVEX_ERROR_FILE);
    EXPECT_STREQ(folivex_last_error(), reason);
    EXPECT_EQ(folivex_document_finish(streamed), FOLIVEX_ERROR_FILE);
    EXPECT_STREQ(folivex_last_error(), reason);
    EXPECT_EQ(sink.calls, calls);
    EXPECT_EQ(folivex_document_free(streamed), FOLIVEX_OK);
}

// A failure first met when the document is finished is returned there.
TEST_F(CapiTest, AWriteFailingAtTheFinishIsReturnedThere) {
    Sink sink;
    sink.refuseFrom = 2;
    sink.error = ENOSPC;
    folivex_document* streamed = nullptr;
    ASSERT_EQ(folivex_document_create_stream(Take, &sink, &streamed), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_begin(streamed, 200, 100), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_end(streamed), FOLIVEX_OK);
    EXPECT_EQ(folivex_document_finish(streamed), FOLIVEX_ERROR_FILE);
    EXPECT_STREQ(folivex_last_error(), "the write function failed: the disk is full");
    EXPECT_EQ(folivex_document_finish(streamed), FOLIVEX_ERROR_FILE);
    EXPECT_STREQ(folivex_last_error(), "the write function failed: the disk is full");
    folivex_document_free(streamed);
}

TEST_F(CapiTest, AStreamNeedsAWriteFunction) {
    folivex_document* streamed = nullptr;
    EXPECT_EQ(folivex_document_create_stream(nullptr, nullptr, &streamed), FOLIVEX_ERROR_ARGUMENT);
    EXPECT_STREQ(folivex_last_error(), "the write function or the place for the document is NULL");
    EXPECT_EQ(streamed, nullptr);
}

} // namespace
