// Images from files and from pixels made ready for the document once, whatever they are drawn for.
#include "pdfwriter/writer/prepared_image.h"

#include "pdfwriter/writer/image_readers.h"
#include "pdfwriter/writer/pdf_output.h"

#include <algorithm>

namespace pdfwriter::inline writer {

namespace {

// Compresses `stored` samples, their palette and `alpha` (empty when opaque) as a soft mask or,
// without `softMask`, as the stencil of its pixels less than half opaque.
std::optional<PreparedImage> Compressed(int width, int height, const StoredSamples& stored,
                                        const std::vector<uint8_t>& alpha, bool softMask,
                                        std::string& refusal) {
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
    bool masked = false;
    if (softMask && !alpha.empty()) {
        image.softMask = Compress(alpha.data(), alpha.size());
        masked = true;
    } else if (std::vector<uint8_t> stencil = StencilOf(alpha, width); !stencil.empty()) {
        image.mask = Compress(stencil.data(), stencil.size());
        masked = true;
    }
    if (image.compressed.empty() || (masked && image.mask.empty() && image.softMask.empty()) ||
        (!stored.palette.empty() && image.palette.empty())) {
        return Refuse(&refusal, "out of memory");
    }
    return image;
}

// Whether a JPEG file may go into the document as it is, its data decoded by the reader: 8-bit
// grey or RGB samples (CMYK files disagree on whether their inks are stored inverted), coded
// baseline or extended sequential, or progressive where allowed (1.3 readers need sequential
// coding).
bool Passable(const ImagePreparation& how, const JpegFrame& frame) {
    constexpr uint8_t BASELINE = 0xC0, EXTENDED = 0xC1, PROGRESSIVE = 0xC2;
    bool coding = frame.marker == BASELINE || frame.marker == EXTENDED ||
                  (frame.marker == PROGRESSIVE && how.progressiveJpeg);
    return how.jpegPassThrough && coding && frame.precision == 8 &&
           (frame.components == 1 || frame.components == 3);
}

// Whether the file ends with its end-of-image marker, perhaps followed by a few bytes of padding
// some writers leave.
bool EndsWithEndMarker(std::span<const uint8_t> jpeg) {
    auto tail = jpeg.last(std::min<size_t>(jpeg.size(), 16));
    for (size_t i = 0; i + 1 < tail.size(); ++i) {
        if (tail[i] == 0xFF && tail[i + 1] == 0xD9) {
            return true;
        }
    }
    return false;
}

enum class Verdict { AsItIs, Decoded, Refused };

// What decoding a JPEG file all through says of it: one the decoder must guess at is stored as
// the guess, so every reader shows the same, and so is one cut short that the guess may hide.
Verdict VetByDecoding(std::span<const uint8_t> jpeg, std::string& refusal) {
    if (!EndsWithEndMarker(jpeg)) {
        return Verdict::Decoded;
    }
    switch (CheckJpeg(jpeg)) {
    case JpegCheck::Clean:
        return Verdict::AsItIs;
    case JpegCheck::Doubtful:
        return Verdict::Decoded;
    case JpegCheck::Damaged:
        break;
    }
    refusal = DAMAGED_JPEG;
    return Verdict::Refused;
}

// What the check `scrutiny` says of a JPEG file that may go in as it is; why in `refusal` when it
// is refused.
Verdict VetJpeg(std::span<const uint8_t> jpeg, JpegScrutiny scrutiny, std::string& refusal) {
    if (scrutiny == JpegScrutiny::Decoding) {
        return VetByDecoding(jpeg, refusal);
    }
    if (auto fault = JpegStructureFault(jpeg)) {
        refusal = std::move(*fault);
        return Verdict::Refused;
    }
    if (scrutiny == JpegScrutiny::Structure || CheckJpeg(jpeg) == JpegCheck::Clean) {
        return Verdict::AsItIs;
    }
    refusal = "damaged JPEG file: its coded data does not decode cleanly";
    return Verdict::Refused;
}

} // namespace

std::optional<PreparedImage> PrepareEncodedImage(std::span<const uint8_t> file,
                                                 const ImagePreparation& how,
                                                 std::string& refusal) {
    ImageKind kind = RecognizeImage(file);
    auto frame = kind == ImageKind::Jpeg ? ReadJpegFrame(file) : std::nullopt;
    if (frame && Passable(how, *frame)) {
        switch (VetJpeg(file, how.jpegScrutiny, refusal)) {
        case Verdict::AsItIs: {
            PreparedImage jpeg;
            jpeg.width = frame->width;
            jpeg.height = frame->height;
            jpeg.components = frame->components;
            jpeg.compressed.assign(file.begin(), file.end());
            jpeg.jpeg = true;
            return jpeg;
        }
        case Verdict::Refused:
            return std::nullopt;
        case Verdict::Decoded:
            break;
        }
    }
    if (frame && !DecodableSize(frame->width, frame->height, &refusal)) {
        return std::nullopt;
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
    return Compressed(image->width, image->height, stored, image->alpha, how.softMasks, refusal);
}

std::optional<PreparedImage> PreparePixels(std::span<const uint8_t> pixels, int width, int height,
                                           int channels, const ImagePreparation& how,
                                           std::string& refusal) {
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
    StoredSamples stored = how.compactSamples
                               ? CompactSamples(image.pixels, width, height, components)
                               : StoredSamples{components, 8, {}, std::move(image.pixels)};
    return Compressed(width, height, stored, image.alpha, how.softMasks, refusal);
}

} // namespace pdfwriter::inline writer
