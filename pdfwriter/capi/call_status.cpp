// The last-error text, one per thread so that threads working on documents of their own do
// not overwrite each other's reasons.
#include "pdfwriter/capi/call_status.h"

#include <utility>

namespace pdfwriter::inline capi {

namespace {

thread_local std::string lastError;

} // namespace

folivex_status Succeed() {
    lastError.clear();
    return FOLIVEX_OK;
}

folivex_status Fail(folivex_status status, std::string reason) {
    lastError = std::move(reason);
    return status;
}

const char* LastError() {
    return lastError.c_str();
}

} // namespace pdfwriter::inline capi
