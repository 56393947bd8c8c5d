// Images drawn from files and from pixels in memory.
#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/document_handle.h"
#include "pdfwriter/capi/folivex.h"

#include <array>
#include <filesystem>
#include <system_error>

using namespace folivex_capi;

namespace {

constexpr const char* NOT_DRAWN = "image not drawn";

// The placement as the writer's floats, when a page is open and every number is finite.
folivex_status Placement(folivex_document* document, double x, double y, double scaleX,
                         double scaleY, std::array<float, 4>& place) {
    if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
        return status;
    }
    const double given[] = {x, y, scaleX, scaleY};
    for (size_t i = 0; i < place.size(); ++i) {
        auto real = Real(given[i]);
        if (!real) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "a coordinate or scale is not a finite number");
        }
        place[i] = *real;
    }
    return FOLIVEX_OK;
}

} // namespace

folivex_status folivex_image_draw_file(folivex_document* document, const char* path, double x,
                                       double y, double scale_x, double scale_y) {
    return Guarded([&] {
        std::array<float, 4> place{};
        if (folivex_status status = Placement(document, x, y, scale_x, scale_y, place);
            status != FOLIVEX_OK) {
            return status;
        }
        if (path == nullptr || *path == '\0') {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the file name is NULL or empty");
        }
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            return Fail(FOLIVEX_ERROR_FILE, "cannot read the image file " + std::string(path) +
                                                ": it is missing or not a regular file");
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
