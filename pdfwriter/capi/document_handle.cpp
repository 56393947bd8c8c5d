// The writer opened on first use with the C library's defaults, the document finished once,
// and the argument and state checks every call makes first.
#include "pdfwriter/capi/document_handle.h"

#include "pdfwriter/capi/call_status.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace folivex_capi {

folivex_status NeedWriter(folivex_document& document) {
    if (document.saved) {
        return Fail(FOLIVEX_ERROR_STATE, "the document has been saved and cannot change");
    }
    if (document.writer) {
        return FOLIVEX_OK;
    }
    if (document.toFile && !document.file) {
        return Fail(FOLIVEX_ERROR_FILE, "the document's file could not be opened");
    }
    std::string why;
    if (document.toFile) {
        document.writer = pdfwriter::DocumentWriter::Open(std::move(document.file), document.fonts,
                                                          document.version, &why);
    } else {
        document.writer = pdfwriter::DocumentWriter::Open(
            open_memstream(&document.bytes, &document.byteCount), document.fonts, document.version);
    }
    if (!document.writer) {
        return why.empty() ? Fail(FOLIVEX_ERROR_MEMORY, "no memory for the document")
                           : Fail(FOLIVEX_ERROR_FILE, why);
    }
    // What a C programmer wants by default: fonts as subsets, an image drawn again shared, JPEG
    // files as they are, and the smaller form of the file.
    document.writer->SetSubsetFonts(true);
    document.writer->SetShareImages(true);
    document.writer->SetJpegPassThrough(true);
    document.writer->SetCompactOutput(true);
    document.writer->SetLongFaceNames(true);
    return FOLIVEX_OK;
}

folivex_status Finish(folivex_document& document) {
    if (!document.hasPage) {
        return Fail(FOLIVEX_ERROR_STATE, "the document has no page");
    }
    if (!document.saved) {
        document.saved = true;
        document.pageOpen = false;
        // A memory stream that could not grow its buffer when it closed leaves no bytes at all.
        document.complete =
            document.writer->Close() && (document.toFile || document.bytes != nullptr);
    }
    if (!document.complete) {
        const std::string& reason = document.writer->LastError();
        return Fail(FOLIVEX_ERROR_FILE,
                    reason.empty() ? "the document could not be written completely" : reason);
    }
    return FOLIVEX_OK;
}

folivex_status FinishedBytes(folivex_document& document, std::string& bytes) {
    if (document.toFile) {
        return Fail(FOLIVEX_ERROR_STATE, "the document is written to its own file: finish it with "
                                         "folivex_document_finish");
    }
    if (folivex_status status = Finish(document); status != FOLIVEX_OK) {
        return status;
    }
    bytes.assign(document.bytes, document.byteCount);
    return FOLIVEX_OK;
}

folivex_status NeedDocument(const folivex_document* document) {
    return document == nullptr ? Fail(FOLIVEX_ERROR_ARGUMENT, "the document is NULL") : FOLIVEX_OK;
}

folivex_status NeedPage(const folivex_document* document) {
    if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
        return status;
    }
    if (document->saved) {
        return Fail(FOLIVEX_ERROR_STATE, "the document has been saved and cannot change");
    }
    return document->pageOpen ? FOLIVEX_OK : Fail(FOLIVEX_ERROR_STATE, "no page is open");
}

folivex_status SelectedFontText(folivex_document* document, const char* text, FontText& prepared,
                                bool paragraphs) {
    if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
        return status;
    }
    if (document->selectedFont < 0) {
        return Fail(FOLIVEX_ERROR_STATE, "no font is selected on this page");
    }
    return prepared.Prepare(*document, document->selectedFont, text, paragraphs);
}

std::optional<float> Real(double value) {
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

folivex_status WriterRefused(const folivex_document& document, const std::string& what) {
    const std::string& reason = document.writer->LastError();
    return Fail(FOLIVEX_ERROR_WRITER, reason.empty() ? what : what + ": " + reason);
}

} // namespace folivex_capi
