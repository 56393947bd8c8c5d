// Image files recognised, bounded and decoded to pixels: the interface shared by the JPEG, PNG,
// TGA and BMP readers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pdfwriter::inline writer {

// Pixels decoded from an image file: rows top first, no padding; 24 bits per pixel (red, green,
// blue) or 8 (gray).
struct DecodedImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
    std::vector<uint8_t> pixels;
    // The opacity of each pixel (0 transparent, 255 opaque) in the same order; empty when every
    // pixel is opaque, so the image draws as it would without it.
    std::vector<uint8_t> alpha;
};

// Splits pixels of `channels` interleaved samples, the last of them opacity, into the colour
// samples (`image.pixels`, channels - 1 per pixel) and `image.alpha`, which stays empty when every
// pixel is opaque.
void SplitAlpha(DecodedImage& image, int channels);

// Empties `alpha` when every value is fully opaque (255).
void DropOpaqueAlpha(std::vector<uint8_t>& alpha);

// The 1-bit stencil of `alpha` (`width` values a row): 1 where a pixel is less than half opaque,
// so that it is left unpainted, 0 elsewhere; each row starts on a byte. Empty when no pixel is
// less than half opaque: the image then draws as it would without a stencil.
std::vector<uint8_t> StencilOf(const std::vector<uint8_t>& alpha, int width);

enum class ImageKind { Unknown, Jpeg, Png, Tga, Bmp };

// Images larger than this many pixels are not decoded, so a hostile header cannot ask for
// gigabytes; a JPEG file that goes in as it is has no limit but its format's.
inline constexpr int64_t MAX_IMAGE_PIXELS = int64_t{1} << 26;

// Whether an image of width x height pixels may be decoded; when not, why in `refusal`.
bool DecodableSize(int64_t width, int64_t height, std::string* refusal);

// The frame header (SOFn) of a JPEG file: its coding process (the marker: 0xC0 baseline, 0xC1
// extended, 0xC2 progressive, ...), sample precision, size and component count.
struct JpegFrame {
    uint8_t marker = 0;
    int precision = 0;
    int width = 0, height = 0;
    int components = 0;
};

// The frame header, found by walking the segments before it, whatever they are (JFIF, Exif, XMP,
// Adobe or none at all); nothing unless the header is a sound one: 8- or 12-bit samples, a
// non-zero width, one to four components and the length that many need.
std::optional<JpegFrame> ReadJpegFrame(std::span<const uint8_t> file);

// The kind of an image file from its first bytes: 64 for most kinds, a JPEG's segments up to its
// frame header (a shorter file is not recognised).
ImageKind RecognizeImage(std::span<const uint8_t> file);

// How much of a file is read before its size is judged: enough for headers, palettes and the
// metadata a camera or an editor puts before a JPEG's frame header.
inline constexpr size_t IMAGE_HEAD_BYTES = size_t{1} << 20;

// The most bytes a file starting with `head` (its first IMAGE_HEAD_BYTES, or all of a shorter
// file) can need for the image its header describes; nothing when it is not recognised, its size
// cannot be read or it describes more than MAX_IMAGE_PIXELS pixels (a JPEG file more than its
// format allows, as it may go in undecoded), and why in `refusal`.
std::optional<size_t> ImageFileLimit(std::span<const uint8_t> head, std::string* refusal = nullptr);

// Why a file of none of the kinds read was refused.
inline constexpr std::string_view NOT_RECOGNISED = "not recognised";

// Each reader refuses (nothing) a file that is truncated, damaged or of a variant it does not
// take, and says why in `refusal` when it is given; none reads outside `file`.
std::optional<DecodedImage> ReadBmp(std::span<const uint8_t> file, std::string* refusal = nullptr);
std::optional<DecodedImage> ReadTga(std::span<const uint8_t> file, std::string* refusal = nullptr);
std::optional<DecodedImage> ReadJpeg(std::span<const uint8_t> file, std::string* refusal = nullptr);
std::optional<DecodedImage> ReadPng(std::span<const uint8_t> file, std::string* refusal = nullptr);

// What decoding a JPEG file all through says of it: every sample decoded from the data as coded
// (Clean), decoded with libjpeg making up for data it found damaged or missing (Doubtful: readers
// may make up something else), or not decodable at all (Damaged).
enum class JpegCheck { Clean, Doubtful, Damaged };
JpegCheck CheckJpeg(std::span<const uint8_t> file);

// Why a JPEG file that does not decode was refused.
inline constexpr std::string_view DAMAGED_JPEG = "damaged, truncated or unsupported JPEG file";

// The structure of a JPEG file checked without decoding its pixels: the start and end markers,
// every segment inside the file and the size its contents need, the tables a scan uses defined
// before it, the frame and scan headers agreeing, every component scanned, and each scan's coded
// data running to the marker that ends it, its restart markers in order. Why the file is damaged
// or truncated ("truncated JPEG file: no end-of-image marker at byte 5120"), or nothing for a
// sound one.
std::optional<std::string> JpegStructureFault(std::span<const uint8_t> file);

// Recognises and decodes.
std::optional<DecodedImage> ReadImage(std::span<const uint8_t> file,
                                      std::string* refusal = nullptr);

// What a reader returns to refuse a file: nothing, with `why` in `refusal` when it is given.
inline std::nullopt_t Refuse(std::string* refusal, std::string_view why) {
    if (refusal != nullptr) {
        *refusal = why;
    }
    return std::nullopt;
}

} // namespace pdfwriter::inline writer
