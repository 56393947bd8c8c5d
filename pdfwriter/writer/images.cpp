// Image XObjects: written between content streams at once, drawn under a scaling matrix.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/image_file.h"
#include "pdfwriter/writer/image_readers.h"
#include "pdfwriter/writer/real_limits.h"

#include <cmath>
#include <exception>

namespace pdfwriter {

namespace {

constexpr float kSmallestScale = 0.000015f;

const char* ColorSpace(int components) {
    return components == 1 ? "DeviceGray" : components == 3 ? "DeviceRGB" : "DeviceCMYK";
}

// Writes an image XObject of `compressed` samples at once, between two content streams; its entry
// index.
int WriteImageObject(DocumentState& doc, const std::vector<uint8_t>& compressed, int width,
                     int height, int components) {
    constexpr int kBitsPerComponent = 8;
    doc.EndContentStream();
    int64_t number = doc.BeginObject();
    doc.xobjects.push_back({number, false});
    doc.out.Format("<<\n/Type /XObject\n/Subtype /Image\n/Width %d\n/Height %d\n"
                   "/BitsPerComponent %d\n/ColorSpace/%s\n/Filter[/%s]\n",
                   {width, height, kBitsPerComponent, ColorSpace(components), "FlateDecode"});
    doc.WriteStream(number, "", compressed);
    doc.BeginContentStream();
    return static_cast<int>(doc.xobjects.size()) - 1;
}

// The entry index of an image XObject of the samples, or -1 when the byte count does not match
// the size. Samples met lately are not compressed again; with shared images, samples already
// written draw the XObject made from them.
int AddRawImage(DocumentState& doc, const uint8_t* samples, size_t byteCount, int width, int height,
                int components) {
    if ((components != 1 && components != 3 && components != 4) || width <= 0 || height <= 0 ||
        byteCount != static_cast<size_t>(height) * width * components) {
        return -1;
    }
    ImageCache::Entry* cached = doc.imageCache.Find(samples, byteCount, width, height, components);
    if (cached && doc.shareImages && cached->xobject >= 0) {
        return cached->xobject;
    }
    std::vector<uint8_t> fresh;
    if (!cached) {
        fresh = Compress(samples, byteCount);
        if (fresh.empty()) {
            return -1;
        }
        if (ImageCache::Keeps(byteCount + fresh.size())) {
            cached = doc.imageCache.Add({width, height, components,
                                         std::vector<uint8_t>(samples, samples + byteCount),
                                         std::move(fresh), -1});
        }
    }
    // An image too large to keep is written from the compressed bytes of this call alone.
    const std::vector<uint8_t>& compressed = cached ? cached->compressed : fresh;
    int index = WriteImageObject(doc, compressed, width, height, components);
    if (cached) {
        cached->xobject = index;
    }
    return index;
}

void DrawImage(DocumentState& doc, int index, int components, int width, int height, float x,
               float y, float scaleX, float scaleY) {
    if (std::fabs(scaleX) < kSmallestScale || std::fabs(scaleY) < kSmallestScale) {
        return;
    }
    (components == 1 ? doc.procImageB : doc.procImageC) = true;
    doc.EndTextObject();
    doc.out.Format("q\n%f %f %f %f %f %f cm\n/I%d Do\nQ\n",
                   {ClampReal(scaleX * static_cast<float>(width)), 0.0, 0.0,
                    ClampReal(scaleY * static_cast<float>(height)), ClampReal(x), ClampReal(y),
                    index});
    doc.xobjects[index].usedOnPage = true;
}

bool PlaceImage(DocumentState& doc, const uint8_t* samples, int width, int height, int components,
                float x, float y, float scaleX, float scaleY) {
    if (!doc.Drawing() || !AllFinite({x, y, scaleX, scaleY})) {
        return false;
    }
    size_t byteCount = static_cast<size_t>(width) * height * components;
    int index = AddRawImage(doc, samples, byteCount, width, height, components);
    if (index < 0) {
        return false;
    }
    DrawImage(doc, index, components, width, height, x, y, scaleX, scaleY);
    return true;
}

} // namespace

bool DocumentWriter::ImageOut(float x, float y, const std::filesystem::path& file, float scaleX,
                              float scaleY) {
    if (!state_->Drawing()) {
        return false;
    }
    std::optional<DecodedImage> image;
    try {
        auto bytes = ReadImageFile(file);
        if (bytes) {
            image = ReadImage(*bytes);
        }
    } catch (const std::exception&) {
        // Memory for a large image, or a read the stream library reports by throwing: either
        // way the image is not drawn and the document goes on.
        return false;
    }
    if (!image) {
        return false;
    }
    return PlaceImage(*state_, image->pixels.data(), image->width, image->height,
                      image->bitsPerPixel / 8, x, y, scaleX, scaleY);
}

bool DocumentWriter::ImageOutMem(float x, float y, const uint8_t* rgb, int width, int height,
                                 float scaleX, float scaleY) {
    if (rgb == nullptr || width <= 0 || height <= 0 || int64_t{width} * height > kMaxImagePixels) {
        return false;
    }
    return PlaceImage(*state_, rgb, width, height, 3, x, y, scaleX, scaleY);
}

void DocumentWriter::SetShareImages(bool share) {
    state_->shareImages = share;
}

} // namespace pdfwriter
