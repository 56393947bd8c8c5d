// The text settings of the graphics state: spacing, leading, rise, scaling, render mode, rotation.
#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/document_handle.h"
#include "pdfwriter/capi/folivex.h"

using namespace pdfwriter::capi;

namespace {

// Runs `set` with the value as the writer's float on the open page, between paths.
template <typename Set>
folivex_status SetText(folivex_document* document, double value, Set&& set) {
    // Checks run in order: open page, then no path being built, then a number Real can convert;
    // only then is the setter called.
    return Guarded([&] {
        if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
            return status;
        }
        if (document->writer->BuildingPath()) {
            return Fail(FOLIVEX_ERROR_STATE, "a path is being built: paint it first");
        }
        auto real = Real(value);
        if (!real) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the value is not a finite number");
        }
        set(*document->writer, *real);
        return Succeed();
    });
}

} // namespace

folivex_status folivex_text_set_char_spacing(folivex_document* document, double spacing) {
    return SetText(document, spacing,
                   [](pdfwriter::DocumentWriter& writer, float v) { writer.SetCharSpacing(v); });
}

folivex_status folivex_text_set_word_spacing(folivex_document* document, double spacing) {
    return SetText(document, spacing,
                   [](pdfwriter::DocumentWriter& writer, float v) { writer.SetWordSpacing(v); });
}

folivex_status folivex_text_set_leading(folivex_document* document, double leading) {
    return SetText(document, leading,
                   [](pdfwriter::DocumentWriter& writer, float v) { writer.SetLeading(v); });
}

folivex_status folivex_text_set_rise(folivex_document* document, double rise) {
    return SetText(document, rise,
                   [](pdfwriter::DocumentWriter& writer, float v) { writer.SetRise(v); });
}

// The angle is stored as given; folivex_text_show_box refuses to set a box while it is not 0.
folivex_status folivex_text_set_rotation(folivex_document* document, double degrees) {
    return SetText(document, degrees,
                   [](pdfwriter::DocumentWriter& writer, float v) { writer.SetRotation(v); });
}

folivex_status folivex_text_set_horizontal_scaling(folivex_document* document, double percent) {
    return Guarded([&] {
        // Checked before SetText, so 0, negative values and NaN are refused even when no page is
        // open.
        if (!(percent > 0)) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the scaling is not a positive number");
        }
        return SetText(document, percent, [](pdfwriter::DocumentWriter& writer, float v) {
            writer.SetHorizontalScaling(v);
        });
    });
}

folivex_status folivex_text_set_render_mode(folivex_document* document, int mode) {
    return Guarded([&] {
        // The mode range is checked before the page, so a bad mode fails even without a document.
        if (mode < FOLIVEX_TEXT_FILL || mode > FOLIVEX_TEXT_CLIP) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the render mode is not a FOLIVEX_TEXT_ value");
        }
        // The mode goes through SetText only for its page and path checks; the lambda ignores the
        // float and sets the captured int.
        return SetText(document, mode, [mode](pdfwriter::DocumentWriter& writer, float) {
            writer.SetRenderMode(mode);
        });
    });
}
