#pragma once

#include "pdfwriter/capi/folivex.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>

// A fresh document made through the C library, and ways to read back what it wrote.
class CapiTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(folivex_document_create(&doc), FOLIVEX_OK); }
    void TearDown() override { folivex_document_free(doc); }

    // Begins a page of A4.
    void BeginPage() { ASSERT_EQ(folivex_page_begin(doc, 595, 842), FOLIVEX_OK); }
    // Saves the document to memory and gives its bytes.
    std::string SavedBytes();
    // Saves the document to a file in the test's folder and gives its path.
    std::string SavedFile(const std::string& name = "out.pdf");
    // The page text pdftotext reads from a file, with an optional password.
    static std::string TextOf(const std::string& file, const std::string& password = {});

    folivex_document* doc = nullptr;
    tests::support::TempDir dir;
};

// A call refused, with the status and reason the caller gets; each group of calls has its table.
struct Refusal {
    const char* what;
    folivex_status (*call)(folivex_document*);
    folivex_status status;
    const char* reason;
};

class CapiRefusalTest : public CapiTest, public ::testing::WithParamInterface<Refusal> {};
