// Images from files and from pixels made ready for the document once, whatever they are drawn for.
#include "pdfwriter/writer/prepared_image.h"

#include "pdfwriter/writer/image_readers.h"
#include "pdfwriter/writer/pdf_output.h"

#include <algorithm>

namespace pdfwriter {

namespace {

// Compresses `stored` samples, their palette and the stencil of `alpha` (empty when opaque).
std::optional<PreparedImage> Compressed(int width, int height, const StoredSamples& stored,
                                        const std::vector<uint8_t>& alpha, std::string& refusal) {
    const size_t rowBytes =
        (static_cast<size_t>(width) * stored.components * stored.bitsPerComponent + 7) / 8;
    if ((stored.components != 1 && stored.components != 3 && stored.components != 4) ||
        width <= 0 || height <= 0 || stored.samples.size() != rowBytes * height) {
        return Refuse(&refusal, "damaged image");
    }
    PreparedImage image;
    image.width = width;
    image.height = height;
    image.components = stored.components;
    image.bitsPerComponent = stored.bitsPerComponent;
    image.compressed = Compress(stored.samples.data(), stored.samples.size());
    if (!stored.palette.empty()) {
        image.paletteColours = static_cast<int>(stored.palette.size() / 3);
        image.palette = Compress(stored.palette.data(), stored.palette.size());
    }
    if (!alpha.empty()) {
        std::vector<uint8_t> stencil = StencilOf(alpha, width);
        image.mask = Compress(stencil.data(), stencil.size());
    }
    if (image.compressed.empty() || (!alpha.empty() && image.mask.empty()) ||
        (!stored.palette.empty() && image.palette.empty())) {
        return Refuse(&refusal, "out of memory");
    }
    return image;
}

// Whether a JPEG file may go into the document as it is, its data decoded by the reader: 8-bit
// grey or RGB samples (CMYK files disagree on whether their inks are stored inverted), coded
// baseline or extended sequential, or progressive where allowed (1.3 readers need sequential
// coding), and ending with its end-of-image marker, so no truncated file slips through undecoded.
bool PassesThrough(const ImagePreparation& how, std::span<const uint8_t> jpeg,
                   const JpegFrame& frame) {
    constexpr uint8_t BASELINE = 0xC0, EXTENDED = 0xC1, PROGRESSIVE = 0xC2;
    bool coding = frame.marker == BASELINE || frame.marker == EXTENDED ||
                  (frame.marker == PROGRESSIVE && how.progressiveJpeg);
    // The end marker may be followed by a few bytes of padding some writers leave.
    auto tail = jpeg.last(std::min<size_t>(jpeg.size(), 16));
    bool ended = false;
    for (size_t i = 0; i + 1 < tail.size(); ++i) {
        ended = ended || (tail[i] == 0xFF && tail[i + 1] == 0xD9);
    }
    return how.jpegPassThrough && coding && frame.precision == 8 &&
           (frame.components == 1 || frame.components == 3) && ended;
}

} // namespace

std::optional<PreparedImage> PrepareEncodedImage(std::span<const uint8_t> file,
                                                 const ImagePreparation& how,
                                                 std::string& refusal) {
    ImageKind kind = RecognizeImage(file);
    if (auto frame = kind == ImageKind::Jpeg ? ReadJpegFrame(file) : std::nullopt;
        frame && PassesThrough(how, file, *frame)) {
        JpegCheck check = CheckJpeg(file);
        if (check == JpegCheck::Damaged) {
            return Refuse(&refusal, DAMAGED_JPEG);
        }
        if (check == JpegCheck::Clean) {
            PreparedImage jpeg;
            jpeg.width = frame->width;
            jpeg.height = frame->height;
            jpeg.components = frame->components;
            jpeg.compressed.assign(file.begin(), file.end());
            jpeg.jpeg = true;
            return jpeg;
        }
    }
    auto image = ReadImage(file, &refusal);
    if (!image) {
        return std::nullopt;
    }
    const int components = image->bitsPerPixel / 8;
    // A decoded JPEG's colours are the codec's approximations, rarely few or grey: only the
    // lossless kinds are worth a look for a smaller form.
    StoredSamples stored =
        kind == ImageKind::Jpeg || !how.compactSamples
            ? StoredSamples{components, 8, {}, std::move(image->pixels)}
            : CompactSamples(image->pixels, image->width, image->height, components);
    return Compressed(image->width, image->height, stored, image->alpha, refusal);
}

std::optional<PreparedImage> PreparePixels(std::span<const uint8_t> pixels, int width, int height,
                                           int channels, bool compact, std::string& refusal) {
    if (width <= 0 || height <= 0 || (channels != 1 && channels != 3 && channels != 4)) {
        return Refuse(&refusal, "no pixels");
    }
    if (int64_t{width} * height > MAX_IMAGE_PIXELS) {
        return Refuse(&refusal, "image larger than the limit");
    }
    if (pixels.size() != static_cast<size_t>(width) * height * channels) {
        return Refuse(&refusal, "no pixels");
    }
    DecodedImage image{width, height, 8 * channels, {pixels.begin(), pixels.end()}, {}};
    if (channels == 4) {
        SplitAlpha(image, channels);
    }
    const int components = image.bitsPerPixel / 8;
    StoredSamples stored = compact ? CompactSamples(image.pixels, width, height, components)
                                   : StoredSamples{components, 8, {}, std::move(image.pixels)};
    return Compressed(width, height, stored, image.alpha, refusal);
}

} // namespace pdfwriter
