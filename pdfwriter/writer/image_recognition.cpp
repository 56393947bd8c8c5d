#include "pdfwriter/writer/image_readers.h"

#include <cstring>

namespace pdfwriter {

ImageKind RecognizeImage(std::span<const uint8_t> file) {
    if (file.size() < 64) {
        return ImageKind::Unknown;
    }
    const uint8_t* b = file.data();
    if (b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF && b[3] == 0xE0 &&
        std::memcmp(b + 6, "JFIF", 4) == 0) {
        return ImageKind::Jpeg;
    }
    if (b[0] == 0x89 && b[1] == 0x50 && b[2] == 0x4E && b[3] == 0x47) {
        return ImageKind::Png;
    }
    const uint8_t tga[8] = {0, 0, 2, 0, 0, 0, 0, 0};
    if (std::memcmp(b, tga, sizeof tga) == 0) {
        return ImageKind::Tga;
    }
    if (b[0] == 'B' && b[1] == 'M') {
        return ImageKind::Bmp;
    }
    return ImageKind::Unknown;
}

std::optional<DecodedImage> ReadImage(std::span<const uint8_t> file) {
    switch (RecognizeImage(file)) {
    case ImageKind::Jpeg:
        return ReadJpeg(file);
    case ImageKind::Png:
        return ReadPng(file);
    case ImageKind::Tga:
        return ReadTga(file);
    case ImageKind::Bmp:
        return ReadBmp(file);
    default:
        return std::nullopt;
    }
}

} // namespace pdfwriter
