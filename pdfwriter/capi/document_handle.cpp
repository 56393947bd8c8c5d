// The writer opened on first use with the C library's defaults, the document finished once,
// and the argument and state checks every call makes first.
#include "pdfwriter/capi/document_handle.h"

#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/write_function_stream.h"
#include "pdfwriter/writer/real_limits.h"
#include "platform/system/regular_file.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace pdfwriter::inline capi {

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
    } else if (document.write != nullptr) {
        document.writer =
            pdfwriter::DocumentWriter::Open(OpenWriteFunction(document.write, document.writeData),
                                            document.fonts, document.version);
    } else {
        document.writer = pdfwriter::DocumentWriter::Open(
            open_memstream(&document.bytes, &document.byteCount), document.fonts, document.version);
    }
    if (!document.writer) {
        return why.empty() ? Fail(FOLIVEX_ERROR_MEMORY, "no memory for the document")
                           : Fail(FOLIVEX_ERROR_FILE, why);
    }
    // What a C programmer wants by default: fonts as subsets, an image drawn again shared, JPEG
    // files as they are after a check of their structure, the smaller form of the file, and
    // graphics states nested as deep as readers take them.
    document.writer->SetSubsetFonts(true);
    document.writer->SetShareImages(true);
    document.writer->SetJpegPassThrough(true);
    document.writer->SetJpegScrutiny(pdfwriter::JpegScrutiny::Structure);
    document.writer->SetCompactOutput(true);
    document.writer->SetLongFaceNames(true);
    document.writer->SetSavedLevels(28);
    return FOLIVEX_OK;
}

namespace {

// Why the document's bytes did not reach their destination, `error` the failed write's errno.
std::string OutputFailure(const folivex_document& document, int error) {
    const std::string why = platform::ErrorText(error);
    if (document.toFile) {
        return "cannot write " + document.path + ": " + why;
    }
    if (document.write != nullptr) {
        return "the write function failed: " + why;
    }
    return "the document could not be written to memory: " + why;
}

} // namespace

folivex_status CheckOutput(folivex_document& document) {
    if (const int error = document.writer->OutputError(); error != 0) {
        document.failure = OutputFailure(document, error);
        return Fail(FOLIVEX_ERROR_FILE, document.failure);
    }
    return FOLIVEX_OK;
}

folivex_status Finish(folivex_document& document) {
    if (!document.hasPage) {
        return Fail(FOLIVEX_ERROR_STATE, "the document has no page");
    }
    // The open page is ended with the document, which it cannot be with a saved state left open:
    // the document would pass for whole with a page its caller never finished.
    if (!document.saved && document.pageOpen && document.writer->SavedStates() > 0) {
        return Fail(FOLIVEX_ERROR_STATE, "the open page cannot end: " + std::string(STATE_OPEN));
    }
    if (!document.saved) {
        document.saved = true;
        document.pageOpen = false;
        // A memory stream that could not grow its buffer when it closed leaves no bytes at all.
        document.complete =
            document.writer->Close() &&
            (document.toFile || document.write != nullptr || document.bytes != nullptr);
    }
    if (!document.complete) {
        if (folivex_status status = CheckOutput(document); status != FOLIVEX_OK) {
            return status;
        }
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
    if (document.write != nullptr) {
        return Fail(FOLIVEX_ERROR_STATE, "the document is streamed to its write function: finish "
                                         "it with folivex_document_finish");
    }
    if (folivex_status status = Finish(document); status != FOLIVEX_OK) {
        return status;
    }
    bytes.assign(document.bytes, document.byteCount);
    return FOLIVEX_OK;
}

folivex_status NeedDocument(const folivex_document* document) {
    if (document == nullptr) {
        return Fail(FOLIVEX_ERROR_ARGUMENT, "the document is NULL");
    }
    return document->failure.empty() ? FOLIVEX_OK : Fail(FOLIVEX_ERROR_FILE, document->failure);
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

int WriterFont(const folivex_document& document, int fontId) {
    const auto found = document.writerFontOfId.find(fontId);
    return found == document.writerFontOfId.end() ? -1 : found->second;
}

folivex_status Placeable(std::initializer_list<double> values) {
    for (double value : values) {
        if (std::isfinite(value) && std::fabs(value) > pdfwriter::LARGEST_REAL) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "a coordinate or size is outside -32767 to 32767, "
                                                "where readers cannot place it");
        }
    }
    return FOLIVEX_OK;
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

} // namespace pdfwriter::inline capi
