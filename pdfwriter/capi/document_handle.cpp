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
    if (!document.writer) {
        document.writer = pdfwriter::DocumentWriter::Open(
            open_memstream(&document.bytes, &document.byteCount), document.fonts, document.version);
        if (!document.writer) {
            return Fail(FOLIVEX_ERROR_MEMORY, "no memory for the document");
        }
        document.writer->SetSubsetFonts(true);
    }
    return FOLIVEX_OK;
}

folivex_status FinishedBytes(folivex_document& document, std::string& bytes) {
    if (!document.hasPage) {
        return Fail(FOLIVEX_ERROR_STATE, "the document has no page");
    }
    if (!document.saved) {
        document.saved = true;
        document.pageOpen = false;
        // A memory stream that could not grow its buffer when it closed leaves no bytes at all.
        document.complete = document.writer->Close() && document.bytes != nullptr;
    }
    if (!document.complete) {
        return Fail(FOLIVEX_ERROR_FILE, "the document could not be written completely");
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
