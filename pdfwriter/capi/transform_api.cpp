// The graphics state saved and restored, and the transforms of user space on the open page.
#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/document_handle.h"
#include "pdfwriter/capi/folivex.h"

#include <cmath>
#include <numbers>

using namespace pdfwriter::capi;

namespace {

// The state changes between paths: inside one they would end it unpainted in every reader.
folivex_status BetweenPaths(folivex_document* document) {
    if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
        return status;
    }
    if (document->writer->BuildingPath()) {
        return Fail(FOLIVEX_ERROR_STATE, "a path is being built: paint it first");
    }
    return FOLIVEX_OK;
}

// Multiplies user space by the matrix [a b c d e f]; one that flattens space onto a line or
// point (determinant 0) would leave nothing to draw and no way back but a restore.
folivex_status Concat(folivex_document* document, double a, double b, double c, double d, double e,
                      double f) {
    if (folivex_status status = BetweenPaths(document); status != FOLIVEX_OK) {
        return status;
    }
    std::array<float, 6> reals{};
    const std::array<double, 6> numbers{a, b, c, d, e, f};
    for (size_t i = 0; i < numbers.size(); ++i) {
        auto real = Real(numbers[i]);
        if (!real) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "a matrix value is not a finite number");
        }
        reals[i] = *real;
    }
    if (static_cast<double>(reals[0]) * reals[3] - static_cast<double>(reals[1]) * reals[2] == 0) {
        return Fail(FOLIVEX_ERROR_ARGUMENT, "the matrix has no inverse (a scale of 0)");
    }
    document->writer->ConcatMatrix(reals[0], reals[1], reals[2], reals[3], reals[4], reals[5]);
    return Succeed();
}

} // namespace

folivex_status folivex_state_save(folivex_document* document) {
    return Guarded([&] {
        if (folivex_status status = BetweenPaths(document); status != FOLIVEX_OK) {
            return status;
        }
        if (!document->writer->SaveState()) {
            return Fail(FOLIVEX_ERROR_STATE, "28 graphics states are saved already");
        }
        return Succeed();
    });
}

folivex_status folivex_state_restore(folivex_document* document) {
    return Guarded([&] {
        if (folivex_status status = BetweenPaths(document); status != FOLIVEX_OK) {
            return status;
        }
        if (document->writer->SavedStates() == 0) {
            return Fail(FOLIVEX_ERROR_STATE, "no graphics state is saved on this page");
        }
        document->writer->RestoreState();
        // The font selected since the save is no longer, and text follows the restored one.
        document->selectedFont = document->writer->CurrentText().fontId;
        return Succeed();
    });
}

folivex_status folivex_transform_concat(folivex_document* document, double a, double b, double c,
                                        double d, double e, double f) {
    return Guarded([&] { return Concat(document, a, b, c, d, e, f); });
}

folivex_status folivex_transform_translate(folivex_document* document, double x, double y) {
    return Guarded([&] { return Concat(document, 1, 0, 0, 1, x, y); });
}

folivex_status folivex_transform_scale(folivex_document* document, double x, double y) {
    return Guarded([&] { return Concat(document, x, 0, 0, y, 0, 0); });
}

folivex_status folivex_transform_rotate(folivex_document* document, double degrees) {
    return Guarded([&] {
        if (!std::isfinite(degrees)) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the angle is not a finite number");
        }
        // Whole quarter turns are exact, so a page turned by 90 degrees has no stray 1e-17.
        const double turns = std::fmod(degrees, 360.0) / 90.0;
        double cosine = 0, sine = 0;
        if (turns == std::floor(turns)) {
            static constexpr int COS[] = {1, 0, -1, 0};
            const int quarter = (static_cast<int>(turns) % 4 + 4) % 4;
            cosine = COS[quarter];
            sine = COS[(quarter + 3) % 4];
        } else {
            const double radians = degrees * std::numbers::pi / 180;
            cosine = std::cos(radians);
            sine = std::sin(radians);
        }
        return Concat(document, cosine, sine, -sine, cosine, 0, 0);
    });
}
