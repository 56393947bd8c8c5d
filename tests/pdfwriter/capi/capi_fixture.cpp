/*
 * Reads back what the fixture's document wrote: the bytes saved to memory and copied out, a file
 * saved in the test's temporary folder, or the page text pdftotext extracts, with a user password
 * passed as -upw when one is given.
 */
#include "tests/pdfwriter/capi/capi_fixture.h"

#include "tests/pdfwriter/writer/pdf_probe.h"

std::string CapiTest::SavedBytes() {
    unsigned char* bytes = nullptr;
    size_t size = 0;
    EXPECT_EQ(folivex_document_save_memory(doc, &bytes, &size), FOLIVEX_OK) << folivex_last_error();
    std::string copy(reinterpret_cast<const char*>(bytes), size);
    folivex_memory_free(bytes);
    return copy;
}

std::string CapiTest::SavedFile(const std::string& name) {
    const std::string path = (dir / name).string();
    EXPECT_EQ(folivex_document_save_file(doc, path.c_str()), FOLIVEX_OK) << folivex_last_error();
    return path;
}

std::string CapiTest::TextOf(const std::string& file, const std::string& password) {
    std::vector<std::string> args;
    if (!password.empty()) {
        args = {"-upw", password};
    }
    args.insert(args.end(), {"-layout", file, "-"});
    return pdfwriter::writer::test::Run("pdftotext", args);
}
