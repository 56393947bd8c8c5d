#include "pdfwriter/capi/document_handle.h"

#include "pdfwriter/capi/call_status.h"

#include <cfloat>
#include <cmath>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace folivex_capi {

std::unique_ptr<folivex_document> NewDocument() {
    const int fd = memfd_create("folivex-document", MFD_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    return std::make_unique<folivex_document>(fd);
}

folivex_status NeedWriter(folivex_document& document) {
    if (document.saved) {
        return Fail(FOLIVEX_ERROR_STATE, "the document has been saved and cannot change");
    }
    if (!document.writer) {
        // The writer opens files by name: the anonymous file's name in this process.
        const std::string name = "/proc/self/fd/" + std::to_string(document.memory.get());
        document.writer = pdfwriter::DocumentWriter::Open(name, document.fonts, document.version);
        if (!document.writer) {
            return Fail(FOLIVEX_ERROR_FILE, "cannot open the document's memory file");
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
        if (!document.writer->Close()) {
            return Fail(FOLIVEX_ERROR_FILE, "the document could not be written completely");
        }
    }
    struct stat status {};
    if (fstat(document.memory.get(), &status) != 0) {
        return Fail(FOLIVEX_ERROR_FILE, "cannot read the document's memory file");
    }
    bytes.assign(static_cast<size_t>(status.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = pread(document.memory.get(), bytes.data() + done, bytes.size() - done,
                                  static_cast<off_t>(done));
        if (got <= 0) {
            return Fail(FOLIVEX_ERROR_FILE, "cannot read the document's memory file");
        }
        done += static_cast<size_t>(got);
    }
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
