// Images turned into the samples an XObject holds, compressed once so that drawing them again
// costs nothing more.
#pragma once

#include "pdfwriter/writer/document_writer.h"
#include "pdfwriter/writer/image_storage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pdfwriter::inline writer {

// An image ready to become an XObject: its samples in the form the document stores them,
// compressed once, however often it is drawn.
struct PreparedImage {
    int width = 0, height = 0;
    int components = 0; // as stored: 1 (grey or palette indexes), 3 (RGB) or 4 (CMYK)
    int bitsPerComponent = 8;
    std::vector<uint8_t> compressed; // Flate, or a JPEG file as it is; before any cipher
    std::vector<uint8_t> mask;       // the 1-bit stencil of transparent pixels, Flate; empty: none
    std::vector<uint8_t> softMask;   // the 8-bit opacity of each pixel, Flate; empty: none
    std::vector<uint8_t> palette;    // RGB of each index, Flate; empty unless indexed
    int paletteColours = 0;
    bool jpeg = false; // `compressed` is a JPEG file, for the reader to decode (DCTDecode)

    // The bytes it holds, for the bounds of the caches that keep it.
    size_t HeldBytes() const {
        return compressed.size() + mask.size() + softMask.size() + palette.size();
    }
    // Gives back the memory of the samples, masks and palette once they are in the file (clearing
    // alone would keep it).
    void ReleaseData() {
        std::vector<uint8_t>().swap(compressed);
        std::vector<uint8_t>().swap(mask);
        std::vector<uint8_t>().swap(softMask);
        std::vector<uint8_t>().swap(palette);
    }
};

// How encoded images are prepared.
struct ImagePreparation {
    // JPEG files go in as they are where the reader can decode them (PreparedImage::jpeg).
    bool jpegPassThrough = false;
    // How such a file is checked first.
    JpegScrutiny jpegScrutiny = JpegScrutiny::Decoding;
    // Progressively coded JPEG files may go in as they are (PDF 1.4 on).
    bool progressiveJpeg = false;
    // Lossless kinds are stored in their smallest exact form (CompactSamples); otherwise as read.
    bool compactSamples = true;
    // Partial opacity is kept as it is, in a soft mask (PDF 1.4 on); otherwise pixels less than
    // half opaque are left unpainted through a stencil and the others painted whole.
    bool softMasks = false;
};

// An encoded PNG, JPEG, BMP or TGA file prepared for a document. A JPEG passes through as it is
// only when it is 8-bit grey or RGB, coded as `how` allows, and passes the check `how` asks for
// (JpegScrutiny): a damaged one is refused, and where decoding is the check, one libjpeg must
// guess at is decoded and stored as the guess, so every reader shows the same. Only an image that
// is decoded is held to MAX_IMAGE_PIXELS. Nothing, and why in `refusal`, when the file cannot be
// drawn.
std::optional<PreparedImage> PrepareEncodedImage(std::span<const uint8_t> file,
                                                 const ImagePreparation& how, std::string& refusal);

// Pixels of `channels` 8-bit samples each (1 grey, 3 RGB, 4 RGBA, the alpha kept as `how` says),
// rows from the top, prepared for a document; stored in their smallest exact form when `how` asks
// for it, else as they come. Nothing, and why, for a size out of bounds.
std::optional<PreparedImage> PreparePixels(std::span<const uint8_t> pixels, int width, int height,
                                           int channels, const ImagePreparation& how,
                                           std::string& refusal);

} // namespace pdfwriter::inline writer
