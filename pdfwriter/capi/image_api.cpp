// Images: loaded into a document once and drawn by id, and drawn from files and pixels at once.
#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/document_handle.h"
#include "pdfwriter/capi/folivex.h"

#include <array>
#include <atomic>
#include <filesystem>
#include <span>
#include <system_error>

using namespace pdfwriter::capi;

namespace {

constexpr const char* NOT_DRAWN = "image not drawn";
constexpr const char* NOT_LOADED = "image not loaded";

// Numbers the images of every document in turn, so that an id from another document is refused.
std::atomic<unsigned> nextImageId{1};

// The placement as the writer's floats, when a page is open, no path is being built and every
// number is finite and sizes (scales or width and height) are not 0.
folivex_status Placement(folivex_document* document, double x, double y, double sizeX, double sizeY,
                         std::array<float, 4>& place) {
    // Checks run in this order, so a missing page is reported before an open path or a bad number.
    if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
        return status;
    }
    // An image is not placed while a path is under construction; the caller must paint the path
    // first.
    if (document->writer->BuildingPath()) {
        return Fail(FOLIVEX_ERROR_STATE, "a path is being built: paint it first");
    }
    // Placeable checks only the position here; the sizes are checked after conversion below.
    if (folivex_status status = Placeable({x, y}); status != FOLIVEX_OK) {
        return status;
    }
    // given follows the order of place: x, y, then the two sizes or scales.
    const double given[] = {x, y, sizeX, sizeY};
    for (size_t i = 0; i < place.size(); ++i) {
        // Real gives nothing for a number that is not finite, and the float kept is the value the
        // writer receives.
        auto real = Real(given[i]);
        if (!real) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "a coordinate or size is not a finite number");
        }
        place[i] = *real;
    }
    // The zero test runs on the converted floats, the values the writer would draw with.
    if (place[2] == 0 || place[3] == 0) {
        return Fail(FOLIVEX_ERROR_ARGUMENT, "a size or scale is 0: the image would not show");
    }
    return FOLIVEX_OK;
}

// A status for a call that loads an image into `image_id`; FOLIVEX_OK when it can.
folivex_status CanLoad(folivex_document* document, const int* image_id) {
    // The document is checked first, then the id pointer, then the writer, so a NULL image_id is
    // refused before the writer is needed.
    if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
        return status;
    }
    if (image_id == nullptr) {
        return Fail(FOLIVEX_ERROR_ARGUMENT, "the place for the image id is NULL");
    }
    return NeedWriter(*document);
}

// Hands out an id for the writer's image `loaded` (-1 when it refused).
folivex_status Loaded(folivex_document& document, int loaded, int* image_id) {
    // A negative result means the writer refused, and then no id is handed out.
    if (loaded < 0) {
        return WriterRefused(document, NOT_LOADED);
    }
    // The counter is shared by all documents, so ids of different documents differ. The mask keeps
    // the id a non-negative int.
    int id = static_cast<int>(nextImageId++ & 0x7FFFFFFFu);
    // The map turns the public id back into the writer's image number.
    document.images[id] = loaded;
    *image_id = id;
    return Succeed();
}

// The writer's image of `image_id`; -1, with the status set, for an id the document never gave.
int WriterImage(const folivex_document& document, int image_id) {
    // Only ids recorded by Loaded for this same document are found.
    auto found = document.images.find(image_id);
    if (found == document.images.end()) {
        // The reason is set here, so callers return the bare error code without setting another.
        Fail(FOLIVEX_ERROR_ARGUMENT, "the image id is not one of this document's images");
        return -1;
    }
    return found->second;
}

// An image file's name, when it names a regular file.
folivex_status NeedImageFile(const char* path) {
    if (path == nullptr || *path == '\0') {
        return Fail(FOLIVEX_ERROR_ARGUMENT, "the file name is NULL or empty");
    }
    // The error_code overload reports a failed check as false instead of throwing, so it is
    // reported as a missing file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return Fail(FOLIVEX_ERROR_FILE, "cannot read the image file " + std::string(path) +
                                            ": it is missing or not a regular file");
    }
    return FOLIVEX_OK;
}

} // namespace

folivex_status folivex_image_load_file(folivex_document* document, const char* path,
                                       int* image_id) {
    return Guarded([&] {
        if (folivex_status status = CanLoad(document, image_id); status != FOLIVEX_OK) {
            return status;
        }
        if (folivex_status status = NeedImageFile(path); status != FOLIVEX_OK) {
            return status;
        }
        // Loaded turns the writer's result into a new id or a refusal.
        return Loaded(*document, document->writer->LoadImage(path), image_id);
    });
}

folivex_status folivex_image_load_memory(folivex_document* document, const void* bytes, size_t size,
                                         int* image_id) {
    return Guarded([&] {
        if (folivex_status status = CanLoad(document, image_id); status != FOLIVEX_OK) {
            return status;
        }
        // Zero bytes is refused along with NULL, so the span handed to LoadImage is never empty.
        if (bytes == nullptr || size == 0) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the bytes are NULL or none");
        }
        std::span<const uint8_t> encoded(static_cast<const uint8_t*>(bytes), size);
        return Loaded(*document, document->writer->LoadImage(encoded), image_id);
    });
}

folivex_status folivex_image_from_pixels(folivex_document* document, const unsigned char* pixels,
                                         int width, int height, folivex_pixel_format format,
                                         int* image_id) {
    return Guarded([&] {
        if (folivex_status status = CanLoad(document, image_id); status != FOLIVEX_OK) {
            return status;
        }
        // The format is checked before the pixels, so an unknown format is reported even when the
        // pixels are NULL.
        if (format != FOLIVEX_PIXELS_GREY && format != FOLIVEX_PIXELS_RGB &&
            format != FOLIVEX_PIXELS_RGBA) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the pixel format is not a folivex_pixel_format");
        }
        if (pixels == nullptr || width <= 0 || height <= 0) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the pixels are NULL or the size is not positive");
        }
        // The format's value is taken as bytes per pixel. E.g. a format of value 3 with width 4
        // and height 2 spans 4*2*3 = 24 bytes.
        const int channels = static_cast<int>(format);
        // width is widened to size_t first, so the whole product is computed in size_t.
        std::span<const uint8_t> samples(pixels, static_cast<size_t>(width) * height * channels);
        return Loaded(*document, document->writer->LoadPixels(samples, width, height, channels),
                      image_id);
    });
}

folivex_status folivex_image_get_size(folivex_document* document, int image_id, int* width,
                                      int* height) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        // Both out pointers are checked before the id is looked up.
        if (width == nullptr || height == nullptr) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the place for the width or height is NULL");
        }
        const int image = WriterImage(*document, image_id);
        if (image < 0) {
            return FOLIVEX_ERROR_ARGUMENT;
        }
        // The writer fills width and height directly through the caller's pointers.
        document->writer->ImageSize(image, *width, *height);
        return Succeed();
    });
}

folivex_status folivex_image_draw(folivex_document* document, int image_id, double x, double y,
                                  double width, double height) {
    return Guarded([&] {
        std::array<float, 4> place{};
        if (folivex_status status = Placement(document, x, y, width, height, place);
            status != FOLIVEX_OK) {
            return status;
        }
        // The id is looked up after the placement checks, so an unopened page is reported before
        // an unknown id.
        const int image = WriterImage(*document, image_id);
        if (image < 0) {
            return FOLIVEX_ERROR_ARGUMENT;
        }
        // A writer refusal becomes a status through WriterRefused, with the reason "image not
        // drawn".
        if (!document->writer->DrawImage(image, place[0], place[1], place[2], place[3])) {
            return WriterRefused(*document, NOT_DRAWN);
        }
        return Succeed();
    });
}

folivex_status folivex_image_draw_file(folivex_document* document, const char* path, double x,
                                       double y, double scale_x, double scale_y) {
    return Guarded([&] {
        // Here the last two numbers are scales, and they are checked the same way as sizes.
        std::array<float, 4> place{};
        if (folivex_status status = Placement(document, x, y, scale_x, scale_y, place);
            status != FOLIVEX_OK) {
            return status;
        }
        // The file is checked after placement, so it is only looked at once a page is open.
        if (folivex_status status = NeedImageFile(path); status != FOLIVEX_OK) {
            return status;
        }
        if (!document->writer->ImageOut(place[0], place[1], path, place[2], place[3])) {
            return WriterRefused(*document, NOT_DRAWN);
        }
        return Succeed();
    });
}

folivex_status folivex_image_draw_rgb(folivex_document* document, const unsigned char* pixels,
                                      int width, int height, double x, double y, double scale_x,
                                      double scale_y) {
    return Guarded([&] {
        std::array<float, 4> place{};
        if (folivex_status status = Placement(document, x, y, scale_x, scale_y, place);
            status != FOLIVEX_OK) {
            return status;
        }
        // width and height count pixels, kept apart from the scales in place.
        if (pixels == nullptr || width <= 0 || height <= 0) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the pixels are NULL or the size is not positive");
        }
        if (!document->writer->ImageOutMem(place[0], place[1], pixels, width, height, place[2],
                                           place[3])) {
            return WriterRefused(*document, NOT_DRAWN);
        }
        return Succeed();
    });
}

folivex_status folivex_document_set_jpeg_check(folivex_document* document, int check) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        // The check value is validated before the writer is required.
        if (check != FOLIVEX_JPEG_CHECK_STRUCTURE && check != FOLIVEX_JPEG_CHECK_FULL) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the check is not a FOLIVEX_JPEG_CHECK_ value");
        }
        if (folivex_status status = NeedWriter(*document); status != FOLIVEX_OK) {
            return status;
        }
        // FULL selects structure and decoding checks; STRUCTURE selects structure checks only.
        document->writer->SetJpegScrutiny(check == FOLIVEX_JPEG_CHECK_FULL
                                              ? pdfwriter::JpegScrutiny::StructureAndDecoding
                                              : pdfwriter::JpegScrutiny::Structure);
        return Succeed();
    });
}
