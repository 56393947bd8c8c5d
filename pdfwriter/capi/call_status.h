// How every C call ends: a status returned, the reason kept for folivex_last_error, and no
// C++ exception let through.
#pragma once

#include "pdfwriter/capi/folivex.h"

#include <new>
#include <string>

namespace pdfwriter::inline capi {

// The calling thread's last-error text, which every call sets: "" when it succeeded.
folivex_status Succeed();
folivex_status Fail(folivex_status status, std::string reason);
const char* LastError();

// Runs the body of an API call so that no exception crosses into a C caller.
template <typename Body>
folivex_status Guarded(Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return Fail(FOLIVEX_ERROR_MEMORY, "out of memory");
    } catch (...) {
        return Fail(FOLIVEX_ERROR_WRITER, "the writer failed");
    }
}

} // namespace pdfwriter::inline capi
