// Image XObjects: written between content streams at once, drawn under a scaling matrix.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/image_file.h"
#include "pdfwriter/writer/image_readers.h"
#include "pdfwriter/writer/image_storage.h"
#include "pdfwriter/writer/number_format.h"
#include "pdfwriter/writer/real_limits.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace pdfwriter {

namespace {

constexpr float SMALLEST_SCALE = 0.000015f;

const char* ColorSpace(int components) {
    return components == 1 ? "DeviceGray" : components == 3 ? "DeviceRGB" : "DeviceCMYK";
}

// Writes a stream object of data compressed already, its dictionary opened by `entries`.
void WriteFlateObject(DocumentState& doc, int64_t number, std::string_view entries,
                      const std::vector<uint8_t>& compressed) {
    doc.BeginObject(number);
    doc.out.Write(entries);
    doc.out.Write("/Filter[/FlateDecode]\n");
    doc.WriteStream(number, "", compressed);
}

// Writes the image XObject of `image` at once, between two content streams, followed by the
// stencil that leaves its transparent pixels unpainted (its /Mask) and the colours of its indexes
// (its palette), when it has them; its entry index.
int WriteImageObject(DocumentState& doc, const ImageCache::Entry& image) {
    doc.EndContentStream();
    int64_t number = doc.BeginObject();
    doc.xobjects.push_back({number, false});
    doc.out.Format("<<\n/Type /XObject\n/Subtype /Image\n/Width %d\n/Height %d\n"
                   "/BitsPerComponent %d\n",
                   {image.width, image.height, image.bitsPerComponent});
    int64_t palette = 0, mask = 0;
    if (image.palette.empty()) {
        doc.out.Format("/ColorSpace/%s\n", {ColorSpace(image.components)});
    } else {
        palette = doc.Reserve();
        doc.out.Format("/ColorSpace[/Indexed/DeviceRGB %d %ld 0 R]\n",
                       {image.paletteColours - 1, palette});
    }
    if (!image.mask.empty()) {
        mask = doc.Reserve();
        doc.out.Format("/Mask %ld 0 R\n", {mask});
    }
    doc.out.Format("/Filter[/%s]\n", {image.jpeg ? "DCTDecode" : "FlateDecode"});
    doc.WriteStream(number, "", image.compressed);
    if (mask != 0) {
        std::string entries;
        AppendFormatted(entries,
                        "<<\n/Type /XObject\n/Subtype /Image\n/Width %d\n/Height %d\n"
                        "/ImageMask true\n/BitsPerComponent 1\n",
                        {image.width, image.height});
        WriteFlateObject(doc, mask, entries, image.mask);
    }
    if (palette != 0) {
        WriteFlateObject(doc, palette, "<<\n", image.palette);
    }
    doc.BeginContentStream();
    return static_cast<int>(doc.xobjects.size()) - 1;
}

// Sets the XObject entry an image compressed already is drawn from: with shared images the one
// written before from the same source, otherwise a new one.
void ChooseXObject(DocumentState& doc, ImageCache::Entry& image) {
    if (!doc.shareImages || image.xobject < 0) {
        image.xobject = WriteImageObject(doc, image);
    }
}

void DrawImage(DocumentState& doc, const ImageCache::Entry& image, float x, float y, float scaleX,
               float scaleY) {
    if (std::fabs(scaleX) < SMALLEST_SCALE || std::fabs(scaleY) < SMALLEST_SCALE) {
        return;
    }
    bool& procSet = !image.palette.empty()  ? doc.procImageI
                    : image.components == 1 ? doc.procImageB
                                            : doc.procImageC;
    procSet = true;
    doc.EndTextObject();
    doc.out.Format("q\n%f %f %f %f %f %f cm\n/I%d Do\nQ\n",
                   {ClampReal(scaleX * static_cast<float>(image.width)), 0.0, 0.0,
                    ClampReal(scaleY * static_cast<float>(image.height)), ClampReal(x),
                    ClampReal(y), image.xobject});
    doc.xobjects[image.xobject].usedOnPage = true;
}

// Whether an image can be drawn there now; false with the reason kept when not.
bool CanPlace(DocumentState& doc, float x, float y, float scaleX, float scaleY) {
    if (!doc.Drawing()) {
        return doc.Refuse("no page open");
    }
    if (!AllFinite({x, y, scaleX, scaleY})) {
        return doc.Refuse("position or scale not a finite number");
    }
    return true;
}

bool PlaceKnownImage(DocumentState& doc, ImageCache::Entry& image, float x, float y, float scaleX,
                     float scaleY) {
    ChooseXObject(doc, image);
    DrawImage(doc, image, x, y, scaleX, scaleY);
    doc.lastError.clear();
    return true;
}

// Keeps `image`, its samples ready for the document, for a repeat when it fits the cache, and
// draws it.
bool PlaceImage(DocumentState& doc, ImageCache::Entry image, float x, float y, float scaleX,
                float scaleY) {
    ImageCache::Entry* kept = nullptr;
    if (ImageCache::Keeps(image.source.size() + image.compressed.size() + image.mask.size() +
                          image.palette.size())) {
        kept = doc.imageCache.Add(std::move(image));
    }
    return PlaceKnownImage(doc, kept ? *kept : image, x, y, scaleX, scaleY);
}

// Adds and draws an image met for the first time: `image` holds its source and size, `stored`
// its samples as the document keeps them and `alpha` their opacity (empty when opaque). Kept for
// a repeat when it fits the cache.
bool PlaceNewImage(DocumentState& doc, ImageCache::Entry image, const StoredSamples& stored,
                   const std::vector<uint8_t>& alpha, float x, float y, float scaleX,
                   float scaleY) {
    size_t rowBytes =
        (static_cast<size_t>(image.width) * stored.components * stored.bitsPerComponent + 7) / 8;
    if ((stored.components != 1 && stored.components != 3 && stored.components != 4) ||
        image.width <= 0 || image.height <= 0 || stored.samples.size() != rowBytes * image.height) {
        return doc.Refuse("damaged image");
    }
    image.components = stored.components;
    image.bitsPerComponent = stored.bitsPerComponent;
    image.compressed = Compress(stored.samples.data(), stored.samples.size());
    if (!stored.palette.empty()) {
        image.paletteColours = static_cast<int>(stored.palette.size() / 3);
        image.palette = Compress(stored.palette.data(), stored.palette.size());
    }
    if (!alpha.empty()) {
        std::vector<uint8_t> stencil = StencilOf(alpha, image.width);
        image.mask = Compress(stencil.data(), stencil.size());
    }
    if (image.compressed.empty() || (!alpha.empty() && image.mask.empty()) ||
        (!stored.palette.empty() && image.palette.empty())) {
        return doc.Refuse("out of memory");
    }
    return PlaceImage(doc, std::move(image), x, y, scaleX, scaleY);
}

// Whether a JPEG file may go into the document as it is, its data decoded by the reader: 8-bit
// grey or RGB samples (CMYK files disagree on whether their inks are stored inverted), coded
// baseline or extended sequential, or progressive from PDF 1.4 on (1.3 readers need sequential
// coding), and ending with its end-of-image marker, so no truncated file slips through undecoded.
bool PassesThrough(const DocumentState& doc, std::span<const uint8_t> jpeg,
                   const JpegFrame& frame) {
    constexpr uint8_t BASELINE = 0xC0, EXTENDED = 0xC1, PROGRESSIVE = 0xC2;
    bool coding = frame.marker == BASELINE || frame.marker == EXTENDED ||
                  (frame.marker == PROGRESSIVE && doc.version >= PdfVersion::V14);
    // The end marker may be followed by a few bytes of padding some writers leave.
    auto tail = jpeg.last(std::min<size_t>(jpeg.size(), 16));
    bool ended = false;
    for (size_t i = 0; i + 1 < tail.size(); ++i) {
        ended = ended || (tail[i] == 0xFF && tail[i + 1] == 0xD9);
    }
    return doc.jpegPassThrough && coding && frame.precision == 8 &&
           (frame.components == 1 || frame.components == 3) && ended;
}

} // namespace

bool DocumentWriter::ImageOut(float x, float y, const std::filesystem::path& file, float scaleX,
                              float scaleY) {
    DocumentState& doc = *state_;
    if (!CanPlace(doc, x, y, scaleX, scaleY)) {
        return false;
    }
    try {
        std::string refusal;
        auto bytes = ReadImageFile(file, refusal);
        if (!bytes) {
            return doc.Refuse(refusal);
        }
        if (ImageCache::Entry* known = doc.imageCache.FindFile(*bytes)) {
            return PlaceKnownImage(doc, *known, x, y, scaleX, scaleY);
        }
        ImageKind kind = RecognizeImage(*bytes);
        if (auto frame = kind == ImageKind::Jpeg ? ReadJpegFrame(*bytes) : std::nullopt;
            frame && PassesThrough(doc, *bytes, *frame)) {
            ImageCache::Entry jpeg{
                true, *bytes, frame->width, frame->height, frame->components, std::move(*bytes),
                -1};
            jpeg.jpeg = true;
            return PlaceImage(doc, std::move(jpeg), x, y, scaleX, scaleY);
        }
        auto image = ReadImage(*bytes, &refusal);
        if (!image) {
            return doc.Refuse(refusal);
        }
        const int components = image->bitsPerPixel / 8;
        // A decoded JPEG's colours are the codec's approximations, rarely few or grey: only the
        // lossless kinds are worth a look for a smaller form.
        StoredSamples stored =
            kind == ImageKind::Jpeg
                ? StoredSamples{components, 8, {}, std::move(image->pixels)}
                : CompactSamples(image->pixels, image->width, image->height, components);
        return PlaceNewImage(doc, {true, std::move(*bytes), image->width, image->height, 0, {}, -1},
                             stored, image->alpha, x, y, scaleX, scaleY);
    } catch (const std::exception&) {
        // Memory for a large image, or a read the stream library reports by throwing: either
        // way the image is not drawn and the document goes on.
        return doc.Refuse("out of memory");
    }
}

bool DocumentWriter::ImageOutMem(float x, float y, const uint8_t* rgb, int width, int height,
                                 float scaleX, float scaleY) {
    DocumentState& doc = *state_;
    if (rgb == nullptr || width <= 0 || height <= 0) {
        return doc.Refuse("no pixels");
    }
    if (int64_t{width} * height > MAX_IMAGE_PIXELS) {
        return doc.Refuse("image larger than the limit");
    }
    if (!CanPlace(doc, x, y, scaleX, scaleY)) {
        return false;
    }
    std::span<const uint8_t> samples(rgb, static_cast<size_t>(width) * height * 3);
    if (ImageCache::Entry* known = doc.imageCache.FindSamples(samples, width, height, 3)) {
        return PlaceKnownImage(doc, *known, x, y, scaleX, scaleY);
    }
    // Samples handed over in memory are stored as they come.
    return PlaceNewImage(doc, {false, {samples.begin(), samples.end()}, width, height, 3, {}, -1},
                         {3, 8, {}, {samples.begin(), samples.end()}}, {}, x, y, scaleX, scaleY);
}

void DocumentWriter::SetShareImages(bool share) {
    state_->shareImages = share;
}

void DocumentWriter::SetJpegPassThrough(bool passThrough) {
    state_->jpegPassThrough = passThrough;
}

} // namespace pdfwriter
