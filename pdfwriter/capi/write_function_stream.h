// A caller's write function as the C stream the writer writes a document to.
#pragma once

#include "pdfwriter/capi/folivex.h"

#include <cstdio>

namespace pdfwriter::inline capi {

// A stream, unbuffered, that hands every write to `write` with `userData`; a write the function
// refuses fails with the error number it returned (EIO for one that is not an error number). Null
// when no stream could be made.
std::FILE* OpenWriteFunction(folivex_write_function write, void* userData);

} // namespace pdfwriter::inline capi
