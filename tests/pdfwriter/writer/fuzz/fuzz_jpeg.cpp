// Decodes arbitrary bytes as a JPEG file; the reader must refuse or decode, never read outside.
// The walk over the segments before the frame header, which sizes a file before it is read, and
// the check of the whole file's structure, which lets a file in undecoded, run over the same bytes.
#include "tests/pdfwriter/writer/fuzz/decoded_image_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pdfwriter::ImageFileLimit({data, size});
    pdfwriter::JpegStructureFault({data, size});
    CheckDecodedImage(pdfwriter::ReadJpeg({data, size}));
    return 0;
}
