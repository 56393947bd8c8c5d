// What stands behind a folivex_document pointer, and the checks and conversions the C calls
// share.
#pragma once

#include "pdfwriter/capi/document_fonts.h"
#include "pdfwriter/capi/folivex.h"
#include "pdfwriter/capi/font_text.h"
#include "pdfwriter/writer/document_writer.h"
#include "platform/system/file_replacement.h"

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

// The document behind the opaque handle. The writer streams each page to its file as the page
// ends: the new version of the file the document was created for, the caller's write function, or
// a stream into memory read when it is saved. The writer is opened when the document first needs
// it, so the version can still be chosen until then.
struct folivex_document {
    folivex_document() = default;
    // The writer closes its stream first, which settles the bytes and their count.
    ~folivex_document() {
        writer.reset();
        std::free(bytes);
    }
    folivex_document(const folivex_document&) = delete;
    folivex_document& operator=(const folivex_document&) = delete;

    // The file's new version for a document written to a file, until the writer takes it.
    std::unique_ptr<platform::FileReplacement> file;
    bool toFile = false;
    std::string path; // the file's name, for the reason a write to it failed
    // The caller's function that takes the bytes of a document streamed to it, and its user data.
    folivex_write_function write = nullptr;
    void* writeData = nullptr;
    // Why the document's bytes stopped reaching their file, function or memory: every call after
    // the one that found it out fails with it.
    std::string failure;
    // What the writer has written to memory, as open_memstream keeps it: valid once the stream is
    // flushed.
    char* bytes = nullptr;
    size_t byteCount = 0;
    pdfwriter::capi::DocumentFonts fonts;
    std::unique_ptr<pdfwriter::DocumentWriter> writer;
    // PDF 1.4 unless the caller asks for another: images keep their opacity only from 1.4 on.
    pdfwriter::PdfVersion version = pdfwriter::PdfVersion::V14;
    // The character set of each font added, by the writer's id: the code page of the text of a
    // font left out of the file (the others take Unicode text).
    std::map<int, int> charsetOfFont;
    // The ids the caller was given for the writer's fonts, and back: ids are numbered across all
    // documents, so one document's font id is never taken for another's.
    std::map<int, int> callerIdOfFont;
    std::map<int, int> writerFontOfId;
    // The writer's image of each image id handed out.
    std::unordered_map<int, int> images;
    int selectedFont = -1;
    // The words of the text last shown whole a word at a time, their storage kept for the next.
    pdfwriter::WordLine line;
    // How the page's fills and clips take a path's inside (folivex_path_set_fill_rule).
    pdfwriter::FillRule fillRule = pdfwriter::FillRule::EvenOdd;
    bool pageOpen = false;
    bool hasPage = false;
    bool saved = false;
    bool complete = false; // saved, and every byte reached the file or memory stream
};

namespace pdfwriter::inline capi {

// Why a page cannot end while a graphics state saved on it is open.
inline constexpr const char* STATE_OPEN = "a graphics state saved on the page is not restored";

// Opens the document's writer on first use; FOLIVEX_OK when document.writer can be used, which it
// cannot once the document is saved.
folivex_status NeedWriter(folivex_document& document);

// Finishes the document once (a document written to a file takes the file's place); refused when it
// has no page, or its open page cannot end.
folivex_status Finish(folivex_document& document);
// FOLIVEX_OK while every byte written so far reached the document's file, function or memory;
// otherwise the failure, kept for every later call.
folivex_status CheckOutput(folivex_document& document);
// Finishes a document written to memory once and gives its bytes.
folivex_status FinishedBytes(folivex_document& document, std::string& bytes);

// A status for a call that needs a document; FOLIVEX_OK when there is one and its output has not
// failed.
folivex_status NeedDocument(const folivex_document* document);
// A status for a call that draws on the open page; FOLIVEX_OK when there is one.
folivex_status NeedPage(const folivex_document* document);

// The text made ready for the selected font in `prepared`, when a page is open and a font is
// selected and the font can show the UTF-8 text; its line breaks part paragraphs when asked.
folivex_status SelectedFontText(folivex_document* document, const char* text, FontText& prepared,
                                bool paragraphs = false);

// The status of a call the writer refused: `what` failed, followed by the writer's own reason when
// it gave one ("image not drawn: not recognised").
folivex_status WriterRefused(const folivex_document& document, const std::string& what);

// The writer's font behind a font id the caller was given for this document; -1 for any other id.
int WriterFont(const folivex_document& document, int fontId);

// FOLIVEX_OK unless one of the coordinates or sizes lies outside -32767 to 32767, where readers
// cannot place anything: refused then, rather than drawn somewhere else. Numbers that are not
// finite are left for Real to refuse.
folivex_status Placeable(std::initializer_list<double> values);

// A caller's number as the writer's float; nothing for NaN, infinities and numbers beyond float.
std::optional<float> Real(double value);

} // namespace pdfwriter::inline capi
