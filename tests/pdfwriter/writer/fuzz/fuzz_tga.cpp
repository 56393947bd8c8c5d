// Decodes arbitrary bytes as a TGA file; the reader must refuse or decode, never read outside.
#include "tests/pdfwriter/writer/fuzz/decoded_image_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckDecodedImage(pdfwriter::ReadTga({data, size}));
    return 0;
}
