#pragma once

#include "pdfwriter/writer/document_writer.h"
#include "platform/system/fontconfig_fonts.h"
#include "tests/pdfwriter/writer/pdf_probe.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// A writer on a fresh file in a temporary folder, with the system's fonts.
class WriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writer = pdfwriter::DocumentWriter::Open(path(), fonts);
        ASSERT_NE(writer, nullptr);
    }
    std::filesystem::path path() const { return dir / "out.pdf"; }
    // Closes the document and returns the file's bytes.
    std::string Finish() {
        writer->Close();
        return tests::support::ReadFile(path());
    }
    std::string FinishedContent() { return pdfwriter::writer::test::PageContent(Finish()); }

    static platform::FontconfigFonts fonts;
    tests::support::TempDir dir;
    std::unique_ptr<pdfwriter::DocumentWriter> writer;
};
