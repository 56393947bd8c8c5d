// Image XObjects: written between content streams at once, drawn under a scaling matrix.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/image_file.h"
#include "pdfwriter/writer/image_readers.h"
#include "pdfwriter/writer/real_limits.h"

#include <cmath>
#include <exception>

namespace pdfwriter {

namespace {

constexpr float SMALLEST_SCALE = 0.000015f;

const char* ColorSpace(int components) {
    return components == 1 ? "DeviceGray" : components == 3 ? "DeviceRGB" : "DeviceCMYK";
}

// Writes an image XObject of `compressed` samples at once, between two content streams; its entry
// index.
int WriteImageObject(DocumentState& doc, const std::vector<uint8_t>& compressed, int width,
                     int height, int components) {
    constexpr int BITS_PER_COMPONENT = 8;
    doc.EndContentStream();
    int64_t number = doc.BeginObject();
    doc.xobjects.push_back({number, false});
    doc.out.Format("<<\n/Type /XObject\n/Subtype /Image\n/Width %d\n/Height %d\n"
                   "/BitsPerComponent %d\n/ColorSpace/%s\n/Filter[/%s]\n",
                   {width, height, BITS_PER_COMPONENT, ColorSpace(components), "FlateDecode"});
    doc.WriteStream(number, "", compressed);
    doc.BeginContentStream();
    return static_cast<int>(doc.xobjects.size()) - 1;
}

// Sets the XObject entry an image compressed already is drawn from: with shared images the one
// written before from the same source, otherwise a new one.
void ChooseXObject(DocumentState& doc, ImageCache::Entry& image) {
    if (!doc.shareImages || image.xobject < 0) {
        image.xobject =
            WriteImageObject(doc, image.compressed, image.width, image.height, image.components);
    }
}

void DrawImage(DocumentState& doc, const ImageCache::Entry& image, float x, float y, float scaleX,
               float scaleY) {
    if (std::fabs(scaleX) < SMALLEST_SCALE || std::fabs(scaleY) < SMALLEST_SCALE) {
        return;
    }
    (image.components == 1 ? doc.procImageB : doc.procImageC) = true;
    doc.EndTextObject();
    doc.out.Format("q\n%f %f %f %f %f %f cm\n/I%d Do\nQ\n",
                   {ClampReal(scaleX * static_cast<float>(image.width)), 0.0, 0.0,
                    ClampReal(scaleY * static_cast<float>(image.height)), ClampReal(x),
                    ClampReal(y), image.xobject});
    doc.xobjects[image.xobject].usedOnPage = true;
}

bool CanPlace(const DocumentState& doc, float x, float y, float scaleX, float scaleY) {
    return doc.Drawing() && AllFinite({x, y, scaleX, scaleY});
}

// Adds and draws an image met for the first time: `image` holds its source and size, `samples`
// its pixels. Kept for a repeat when it fits the cache.
bool PlaceNewImage(DocumentState& doc, ImageCache::Entry image, std::span<const uint8_t> samples,
                   float x, float y, float scaleX, float scaleY) {
    if ((image.components != 1 && image.components != 3 && image.components != 4) ||
        image.width <= 0 || image.height <= 0 ||
        samples.size() != static_cast<size_t>(image.height) * image.width * image.components) {
        return false;
    }
    image.compressed = Compress(samples.data(), samples.size());
    if (image.compressed.empty()) {
        return false;
    }
    ImageCache::Entry* kept = nullptr;
    if (ImageCache::Keeps(image.source.size() + image.compressed.size())) {
        kept = doc.imageCache.Add(std::move(image));
    }
    ImageCache::Entry& placed = kept ? *kept : image;
    ChooseXObject(doc, placed);
    DrawImage(doc, placed, x, y, scaleX, scaleY);
    return true;
}

bool PlaceKnownImage(DocumentState& doc, ImageCache::Entry& image, float x, float y, float scaleX,
                     float scaleY) {
    ChooseXObject(doc, image);
    DrawImage(doc, image, x, y, scaleX, scaleY);
    return true;
}

} // namespace

bool DocumentWriter::ImageOut(float x, float y, const std::filesystem::path& file, float scaleX,
                              float scaleY) {
    DocumentState& doc = *state_;
    if (!CanPlace(doc, x, y, scaleX, scaleY)) {
        return false;
    }
    try {
        auto bytes = ReadImageFile(file);
        if (!bytes) {
            return false;
        }
        if (ImageCache::Entry* known = doc.imageCache.FindFile(*bytes)) {
            return PlaceKnownImage(doc, *known, x, y, scaleX, scaleY);
        }
        auto image = ReadImage(*bytes);
        if (!image) {
            return false;
        }
        return PlaceNewImage(
            doc,
            {true, std::move(*bytes), image->width, image->height, image->bitsPerPixel / 8, {}, -1},
            image->pixels, x, y, scaleX, scaleY);
    } catch (const std::exception&) {
        // Memory for a large image, or a read the stream library reports by throwing: either
        // way the image is not drawn and the document goes on.
        return false;
    }
}

bool DocumentWriter::ImageOutMem(float x, float y, const uint8_t* rgb, int width, int height,
                                 float scaleX, float scaleY) {
    DocumentState& doc = *state_;
    if (rgb == nullptr || width <= 0 || height <= 0 || int64_t{width} * height > MAX_IMAGE_PIXELS ||
        !CanPlace(doc, x, y, scaleX, scaleY)) {
        return false;
    }
    std::span<const uint8_t> samples(rgb, static_cast<size_t>(width) * height * 3);
    if (ImageCache::Entry* known = doc.imageCache.FindSamples(samples, width, height, 3)) {
        return PlaceKnownImage(doc, *known, x, y, scaleX, scaleY);
    }
    return PlaceNewImage(doc, {false, {samples.begin(), samples.end()}, width, height, 3, {}, -1},
                         samples, x, y, scaleX, scaleY);
}

void DocumentWriter::SetShareImages(bool share) {
    state_->shareImages = share;
}

} // namespace pdfwriter
