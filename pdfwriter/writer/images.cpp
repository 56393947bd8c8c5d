// Image XObjects: written between content streams at once, drawn under a scaling matrix.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/image_file.h"
#include "pdfwriter/writer/image_readers.h"
#include "pdfwriter/writer/number_format.h"
#include "pdfwriter/writer/real_limits.h"

#include <cmath>
#include <exception>

namespace pdfwriter::inline writer {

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

// Writes the mask `number` of `image`, an image of the same size whose samples, `data`, are what
// `kind` says: a stencil or each pixel's opacity.
void WriteMaskObject(DocumentState& doc, int64_t number, const PreparedImage& image,
                     std::string_view kind, const std::vector<uint8_t>& data) {
    std::string entries;
    AppendFormatted(entries, "<<\n/Type /XObject\n/Subtype /Image\n/Width %d\n/Height %d\n%s",
                    {image.width, image.height, kind});
    WriteFlateObject(doc, number, entries, data);
}

// Writes the image XObject of `image`, its data `data`, at once, between two content streams,
// followed by the stencil that leaves its transparent pixels unpainted (its /Mask) or the opacity
// of each pixel (its /SMask), and the colours of its indexes (its palette), when it has them; its
// entry index.
int WriteImageObject(DocumentState& doc, const PreparedImage& image,
                     std::span<const uint8_t> data) {
    doc.EndContentStream();
    int64_t number = doc.BeginObject();
    doc.xobjects.push_back({number, false});
    doc.out.Format("<<\n/Type /XObject\n/Subtype /Image\n/Width %d\n/Height %d\n"
                   "/BitsPerComponent %d\n",
                   {image.width, image.height, image.bitsPerComponent});
    int64_t palette = 0, mask = 0, softMask = 0;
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
    if (!image.softMask.empty()) {
        softMask = doc.Reserve();
        doc.out.Format("/SMask %ld 0 R\n", {softMask});
    }
    doc.out.Format("/Filter[/%s]\n", {image.jpeg ? "DCTDecode" : "FlateDecode"});
    doc.WriteStream(number, "", data);
    if (mask != 0) {
        WriteMaskObject(doc, mask, image, "/ImageMask true\n/BitsPerComponent 1\n", image.mask);
    }
    if (softMask != 0) {
        WriteMaskObject(doc, softMask, image, "/ColorSpace/DeviceGray\n/BitsPerComponent 8\n",
                        image.softMask);
    }
    if (palette != 0) {
        WriteFlateObject(doc, palette, "<<\n", image.palette);
    }
    doc.BeginContentStream();
    return static_cast<int>(doc.xobjects.size()) - 1;
}

// Draws XObject entry `xobject`, made from `image`, width x height points with its lower-left
// corner at (x, y).
void DrawXObject(DocumentState& doc, const PreparedImage& image, int xobject, float x, float y,
                 float width, float height) {
    bool& procSet = image.paletteColours > 0 ? doc.procImageI
                    : image.components == 1  ? doc.procImageB
                                             : doc.procImageC;
    procSet = true;
    doc.EndTextObject();
    doc.out.Format(
        "q\n%f %f %f %f %f %f cm\n/I%d Do\nQ\n",
        {ClampReal(width), 0.0, 0.0, ClampReal(height), ClampReal(x), ClampReal(y), xobject});
    doc.xobjects[xobject].usedOnPage = true;
}

// Whether an image can be drawn there now; false with the reason kept when not.
bool CanPlace(DocumentState& doc, std::initializer_list<float> placement) {
    if (!doc.Drawing()) {
        return doc.Refuse("no page open");
    }
    if (doc.mode == Mode::Path) {
        return doc.Refuse("a path is being built");
    }
    if (!AllFinite(placement)) {
        return doc.Refuse("position or scale not a finite number");
    }
    return true;
}

// Draws an image of the cache, `file` the bytes it was read from again if it came from a file:
// with shared images the XObject written before from the same source, otherwise a new one.
bool PlaceKnownImage(DocumentState& doc, ImageCache::Entry& entry, std::span<const uint8_t> file,
                     float x, float y, float scaleX, float scaleY) {
    if (!doc.shareImages || entry.xobject < 0) {
        entry.xobject =
            WriteImageObject(doc, entry.image, entry.heldAsDigest ? file : entry.image.compressed);
    }
    if (std::fabs(scaleX) >= SMALLEST_SCALE && std::fabs(scaleY) >= SMALLEST_SCALE) {
        DrawXObject(doc, entry.image, entry.xobject, x, y,
                    scaleX * static_cast<float>(entry.image.width),
                    scaleY * static_cast<float>(entry.image.height));
    }
    doc.lastError.clear();
    return true;
}

// Draws `entry`, its image prepared, and keeps it for a repeat when it fits the cache.
bool PlaceImage(DocumentState& doc, ImageCache::Entry entry, float x, float y, float scaleX,
                float scaleY) {
    PlaceKnownImage(doc, entry, {}, x, y, scaleX, scaleY);
    ImageCache::HoldAsDigest(entry);
    if (ImageCache::Keeps(entry.source.size() + entry.image.HeldBytes())) {
        doc.imageCache.Add(std::move(entry));
    }
    return true;
}

// What the document's version and settings allow: transparency and progressive JPEG files came
// with PDF 1.4.
ImagePreparation Preparation(const DocumentState& doc) {
    const bool transparency = doc.version >= PdfVersion::V14;
    return {doc.jpegPassThrough, doc.jpegScrutiny, transparency, true, transparency};
}

// Keeps a loaded image; its id.
int KeepLoaded(DocumentState& doc, std::optional<PreparedImage> image, const std::string& refusal) {
    if (!image) {
        doc.Refuse(refusal);
        return -1;
    }
    doc.loadedImages.push_back({std::move(*image), -1});
    doc.lastError.clear();
    return static_cast<int>(doc.loadedImages.size()) - 1;
}

} // namespace

bool DocumentWriter::ImageOut(float x, float y, const std::filesystem::path& file, float scaleX,
                              float scaleY) {
    DocumentState& doc = *state_;
    if (!CanPlace(doc, {x, y, scaleX, scaleY})) {
        return false;
    }
    try {
        std::string refusal;
        auto bytes = ReadImageFile(file, refusal);
        if (!bytes) {
            return doc.Refuse(refusal);
        }
        if (ImageCache::Entry* known = doc.imageCache.FindFile(*bytes)) {
            return PlaceKnownImage(doc, *known, *bytes, x, y, scaleX, scaleY);
        }
        auto image = PrepareEncodedImage(*bytes, Preparation(doc), refusal);
        if (!image) {
            return doc.Refuse(refusal);
        }
        return PlaceImage(doc, {true, std::move(*bytes), 0, 0, 0, std::move(*image), -1}, x, y,
                          scaleX, scaleY);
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
    if (!CanPlace(doc, {x, y, scaleX, scaleY})) {
        return false;
    }
    std::span<const uint8_t> samples(rgb, static_cast<size_t>(width) * height * 3);
    if (ImageCache::Entry* known = doc.imageCache.FindSamples(samples, width, height, 3)) {
        return PlaceKnownImage(doc, *known, {}, x, y, scaleX, scaleY);
    }
    // Samples handed over in memory are stored as they come.
    std::string refusal;
    auto image = PreparePixels(samples, width, height, 3, {.compactSamples = false}, refusal);
    if (!image) {
        return doc.Refuse(refusal);
    }
    return PlaceImage(
        doc, {false, {samples.begin(), samples.end()}, width, height, 3, std::move(*image), -1}, x,
        y, scaleX, scaleY);
}

int DocumentWriter::LoadImage(const std::filesystem::path& file) {
    DocumentState& doc = *state_;
    try {
        std::string refusal;
        auto bytes = ReadImageFile(file, refusal);
        return KeepLoaded(
            doc, bytes ? PrepareEncodedImage(*bytes, Preparation(doc), refusal) : std::nullopt,
            refusal);
    } catch (const std::exception&) {
        doc.Refuse("out of memory");
        return -1;
    }
}

int DocumentWriter::LoadImage(std::span<const uint8_t> encoded) {
    DocumentState& doc = *state_;
    try {
        std::string refusal;
        auto size = ImageFileLimit(encoded, &refusal);
        return KeepLoaded(
            doc, size ? PrepareEncodedImage(encoded, Preparation(doc), refusal) : std::nullopt,
            refusal);
    } catch (const std::exception&) {
        doc.Refuse("out of memory");
        return -1;
    }
}

int DocumentWriter::LoadPixels(std::span<const uint8_t> pixels, int width, int height,
                               int channels) {
    DocumentState& doc = *state_;
    try {
        std::string refusal;
        return KeepLoaded(doc,
                          PreparePixels(pixels, width, height, channels, Preparation(doc), refusal),
                          refusal);
    } catch (const std::exception&) {
        doc.Refuse("out of memory");
        return -1;
    }
}

bool DocumentWriter::ImageSize(int image, int& width, int& height) const {
    const DocumentState& doc = *state_;
    if (image < 0 || static_cast<size_t>(image) >= doc.loadedImages.size()) {
        return false;
    }
    width = doc.loadedImages[image].image.width;
    height = doc.loadedImages[image].image.height;
    return true;
}

bool DocumentWriter::DrawImage(int image, float x, float y, float width, float height) {
    DocumentState& doc = *state_;
    if (image < 0 || static_cast<size_t>(image) >= doc.loadedImages.size()) {
        return doc.Refuse("no such image");
    }
    if (!CanPlace(doc, {x, y, width, height})) {
        return false;
    }
    DocumentState::LoadedImage& loaded = doc.loadedImages[image];
    if (loaded.xobject < 0) {
        loaded.xobject = WriteImageObject(doc, loaded.image, loaded.image.compressed);
        // In the file now: only what drawing it again needs stays in memory.
        loaded.image.ReleaseData();
    }
    DrawXObject(doc, loaded.image, loaded.xobject, x, y, width, height);
    doc.lastError.clear();
    return true;
}

void DocumentWriter::SetShareImages(bool share) {
    state_->shareImages = share;
}

void DocumentWriter::SetJpegPassThrough(bool passThrough) {
    state_->jpegPassThrough = passThrough;
}

void DocumentWriter::SetJpegScrutiny(JpegScrutiny scrutiny) {
    state_->jpegScrutiny = scrutiny;
}

} // namespace pdfwriter::inline writer
