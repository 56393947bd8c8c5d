// The document's life: creation, version, information, encryption, saving and release.
#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/document_handle.h"
#include "pdfwriter/capi/folivex.h"
#include "pdfwriter/writer/pdf_doc_encoding.h"
#include "pdfwriter/writer/utf8_text.h"
#include "platform/system/file_replacement.h"

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace pdfwriter::capi;

// Points into the calling thread's own error text, which the next call on that thread replaces,
// either by clearing it on success or by storing a new reason on failure.
const char* folivex_last_error(void) {
    return LastError();
}

folivex_status folivex_document_create(folivex_document** document) {
    return Guarded([&] {
        if (document == nullptr) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the place for the document is NULL");
        }
        *document = new folivex_document;
        return Succeed();
    });
}

folivex_status folivex_document_create_file(const char* path, folivex_document** document) {
    return Guarded([&] {
        if (path == nullptr || *path == '\0' || document == nullptr) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        "the file name is NULL or empty, or the place for the document is NULL");
        }
        // The file is opened here, so a path that cannot be written fails at creation and not at
        // the first page or font.
        auto file = std::make_unique<platform::FileReplacement>(path);
        if (platform::WriteResult opened = file->opened(); !opened) {
            return Fail(FOLIVEX_ERROR_FILE, "cannot write " + std::string(path) + ": " +
                                                platform::ErrorText(opened.error));
        }
        // Both objects stay owned by unique_ptr until the last step, so an exception thrown before
        // the release frees the file and the document.
        auto created = std::make_unique<folivex_document>();
        created->file = std::move(file);
        created->toFile = true;
        created->path = path;
        *document = created.release();
        return Succeed();
    });
}

folivex_status folivex_document_create_stream(folivex_write_function write, void* user_data,
                                              folivex_document** document) {
    return Guarded([&] {
        if (write == nullptr || document == nullptr) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        "the write function or the place for the document is NULL");
        }
        auto created = std::make_unique<folivex_document>();
        // The function and its user data are only stored here. The writer is built on them the
        // first time a call needs it.
        created->write = write;
        created->writeData = user_data;
        *document = created.release();
        return Succeed();
    });
}

folivex_status folivex_document_free(folivex_document* document) {
    // Deleting NULL does nothing, so freeing a NULL document also succeeds.
    delete document;
    return Succeed();
}

folivex_status folivex_document_set_version(folivex_document* document, int version) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        if (version != 12 && version != 13 && version != 14) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the version is not 12, 13 or 14");
        }
        // The writer exists once any call has opened it, and it takes the version when it opens,
        // so a later version would have no effect.
        if (document->writer) {
            return Fail(
                FOLIVEX_ERROR_STATE,
                "the version can only be set before the first page, font, image or encryption");
        }
        document->version = static_cast<pdfwriter::PdfVersion>(version);
        return Succeed();
    });
}

folivex_status folivex_document_set_info(folivex_document* document, folivex_info entry,
                                         const char* text) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        // Indexed by `entry` itself, so the order must follow folivex_info from FOLIVEX_INFO_TITLE
        // to FOLIVEX_INFO_PRODUCER.
        static constexpr pdfwriter::InfoEntry ENTRIES[] = {
            pdfwriter::InfoEntry::Title,   pdfwriter::InfoEntry::Author,
            pdfwriter::InfoEntry::Subject, pdfwriter::InfoEntry::Keywords,
            pdfwriter::InfoEntry::Creator, pdfwriter::InfoEntry::Producer};
        if (entry < FOLIVEX_INFO_TITLE || entry > FOLIVEX_INFO_PRODUCER || text == nullptr) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the entry is unknown or the text is NULL");
        }
        // The text is checked before the writer is opened, so a bad argument leaves the document
        // without a writer and its version can still be set.
        auto written = pdfwriter::PdfTextString(text);
        if (!written) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        "the text is not UTF-8 at byte " +
                            std::to_string(*pdfwriter::FirstInvalidByte(text)) + " of the text");
        }
        // Opening the writer may fail, for instance because the document was already saved. The
        // info entry is only handed over after that.
        if (folivex_status status = NeedWriter(*document); status != FOLIVEX_OK) {
            return status;
        }
        document->writer->SetInfo(ENTRIES[entry], *written);
        return Succeed();
    });
}

folivex_status folivex_document_encrypt(folivex_document* document, int permissions,
                                        const char* owner_password, const char* user_password) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        // Any other bit in `permissions` is refused. For example, 1 << 11 on its own is an error,
        // even though it is added below.
        constexpr int ALL = FOLIVEX_PERMIT_PRINT | FOLIVEX_PERMIT_MODIFY | FOLIVEX_PERMIT_COPY |
                            FOLIVEX_PERMIT_ANNOTATE;
        // Printing is printing in full: revision 3 allows it at a low resolution only unless bit
        // 12 is set as well.
        constexpr int PRINT_HIGH_RESOLUTION = 1 << 11;
        if ((permissions & ~ALL) != 0 || owner_password == nullptr || user_password == nullptr) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        "the permissions are not FOLIVEX_PERMIT_ values or a password is NULL");
        }
        // This check comes before NeedWriter, and NeedWriter can open the writer. A successful
        // encryption therefore also fixes the version.
        if (document->hasPage) {
            return Fail(FOLIVEX_ERROR_STATE, "encryption must be set before the first page");
        }
        if (folivex_status status = NeedWriter(*document); status != FOLIVEX_OK) {
            return status;
        }
        // For example, FOLIVEX_PERMIT_PRINT on its own becomes FOLIVEX_PERMIT_PRINT | 2048, which
        // grants full-quality printing. Without the print permission, the bits are passed on
        // unchanged.
        const int bits = (permissions & FOLIVEX_PERMIT_PRINT) != 0
                             ? permissions | PRINT_HIGH_RESOLUTION
                             : permissions;
        if (!document->writer->Encrypt(bits, owner_password, user_password)) {
            // The writer's own reason, if it gives one, is appended after "encryption not set".
            return WriterRefused(*document, "encryption not set");
        }
        return Succeed();
    });
}

folivex_status folivex_document_save_file(folivex_document* document, const char* path) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        if (path == nullptr || *path == '\0') {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the file name is NULL or empty");
        }
        std::string bytes;
        // Refused for documents bound to a file or a write function. Otherwise this finishes the
        // memory document, which happens once, and copies its buffer.
        if (folivex_status status = FinishedBytes(*document, bytes); status != FOLIVEX_OK) {
            return status;
        }
        // The whole finished document is written to `path` in one replacement, after it is
        // complete in memory.
        if (platform::WriteResult written = platform::ReplaceFileContents(path, bytes); !written) {
            return Fail(FOLIVEX_ERROR_FILE, "cannot write " + std::string(path) + ": " +
                                                platform::ErrorText(written.error));
        }
        return Succeed();
    });
}

folivex_status folivex_document_finish(folivex_document* document) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        // A second finish does not close the writer again. It reports the same outcome as the
        // first.
        if (folivex_status status = Finish(*document); status != FOLIVEX_OK) {
            return status;
        }
        return Succeed();
    });
}

folivex_status folivex_document_save_memory(folivex_document* document, unsigned char** bytes,
                                            size_t* size) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        if (bytes == nullptr || size == nullptr) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the place for the bytes or their size is NULL");
        }
        std::string finished;
        if (folivex_status status = FinishedBytes(*document, finished); status != FOLIVEX_OK) {
            return status;
        }
        // The caller owns this copy and must release it with folivex_memory_free, which uses
        // std::free. The document keeps its own buffer, so saving again yields the same bytes.
        auto* copy = static_cast<unsigned char*>(std::malloc(finished.size()));
        if (copy == nullptr) {
            return Fail(FOLIVEX_ERROR_MEMORY, "out of memory");
        }
        std::memcpy(copy, finished.data(), finished.size());
        *bytes = copy;
        *size = finished.size();
        return Succeed();
    });
}

folivex_status folivex_memory_free(void* bytes) {
    // Freeing NULL does nothing, so it succeeds as well.
    std::free(bytes);
    return Succeed();
}
