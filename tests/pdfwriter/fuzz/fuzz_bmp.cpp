// Decodes arbitrary bytes as a BMP file; the reader must refuse or decode, never read outside.
#include "pdfwriter/writer/image_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto image = pdfwriter::ReadBmp({data, size});
    if (image) {
        // Touch every pixel so a short buffer shows up under the sanitizers.
        volatile uint8_t sum = 0;
        for (uint8_t b : image->pixels) {
            sum = sum + b;
        }
        if (image->pixels.size() !=
            static_cast<size_t>(image->width) * image->height * image->bitsPerPixel / 8) {
            __builtin_trap();
        }
    }
    return 0;
}
