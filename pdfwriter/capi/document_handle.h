#pragma once

#include "pdfwriter/capi/document_fonts.h"
#include "pdfwriter/capi/folivex.h"
#include "pdfwriter/writer/document_writer.h"
#include "platform/system/regular_file.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

// The document behind the opaque handle. The writer streams each page to its file as the page
// ends; here that file is an anonymous one in memory, opened when the document first needs the
// writer (so the version can still be chosen until then) and copied out when it is saved.
struct folivex_document {
    explicit folivex_document(int memoryFile) : memory(memoryFile) {}

    platform::FileDescriptor memory;
    folivex_capi::DocumentFonts fonts;
    std::unique_ptr<pdfwriter::DocumentWriter> writer;
    pdfwriter::PdfVersion version = pdfwriter::PdfVersion::V13;
    // The character set of each font added, by the writer's id: the code page of its text.
    std::map<int, int> charsetOfFont;
    int selectedFont = -1;
    bool pageOpen = false;
    bool hasPage = false;
    bool saved = false;
};

namespace folivex_capi {

// A new document, or nothing when the system gives no anonymous file.
std::unique_ptr<folivex_document> NewDocument();

// Opens the document's writer on first use; FOLIVEX_OK when document.writer can be used, which it
// cannot once the document is saved.
folivex_status NeedWriter(folivex_document& document);

// Finishes the document once and gives its bytes; refused when it has no page.
folivex_status FinishedBytes(folivex_document& document, std::string& bytes);

// A status for a call that needs a document; FOLIVEX_OK when there is one.
folivex_status NeedDocument(const folivex_document* document);
// A status for a call that draws on the open page; FOLIVEX_OK when there is one.
folivex_status NeedPage(const folivex_document* document);

// The status of a call the writer refused: `what` failed, followed by the writer's own reason when
// it gave one ("image not drawn: not recognised").
folivex_status WriterRefused(const folivex_document& document, const std::string& what);

// A caller's number as the writer's float; nothing for NaN, infinities and numbers beyond float.
std::optional<float> Real(double value);

} // namespace folivex_capi
