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

// Writes the samples as an image XObject; its entry index, or -1 when the byte count does not
// match the size.
int AddRawImage(DocumentState& doc, const uint8_t* samples, size_t byteCount, int width, int height,
                int components) {
    constexpr int kBitsPerComponent = 8;
    if ((components != 1 && components != 3 && components != 4) || width <= 0 || height <= 0 ||
        byteCount != static_cast<size_t>(height) *
                         ((static_cast<size_t>(width) * components * kBitsPerComponent + 7) / 8)) {
        return -1;
    }
    doc.EndContentStream();
    int64_t number = doc.BeginObject();
    doc.xobjects.push_back({number, false});
    doc.out.Format("<<\n/Type /XObject\n/Subtype /Image\n/Width %d\n/Height %d\n"
                   "/BitsPerComponent %d\n/ColorSpace/%s\n/Filter[/%s]\n",
                   {width, height, kBitsPerComponent, ColorSpace(components), "FlateDecode"});
    doc.BeginStream(number, "");
    doc.out.Write(samples, byteCount);
    doc.EndStream();
    doc.BeginContentStream();
    return static_cast<int>(doc.xobjects.size()) - 1;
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

} // namespace pdfwriter
