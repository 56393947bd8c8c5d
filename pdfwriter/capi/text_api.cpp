// Fonts selected, their metrics, and text shown and measured in them.
#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/document_handle.h"
#include "pdfwriter/capi/folivex.h"

using namespace pdfwriter::capi;

// Checks run in order: open page, then font id and size, then path state. A call with no page
// therefore returns NeedPage's status even when the id is also unknown.
folivex_status folivex_font_select(folivex_document* document, int font_id, double size) {
    return Guarded([&] {
        if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
            return status;
        }
        // An empty result from Real and a size of 0 or less fail the same check, so sizes 0 and -3
        // are both refused.
        auto points = Real(size);
        // WriterFont turns the caller's id into the writer's own font number; a negative answer
        // means no font has that id.
        const int font = WriterFont(*document, font_id);
        if (font < 0 || !points || *points <= 0) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "no font has that id, or the size is not positive");
        }
        // The font goes into the page's text state, which a path's operators may not be split by.
        if (document->writer->BuildingPath()) {
            return Fail(FOLIVEX_ERROR_STATE, "a path is being built: paint it first");
        }
        // The writer answers -1 also when the font and size are the ones already selected.
        document->writer->SelectFont(font, *points);
        // The selected font is kept on the handle beside the writer's text state;
        // folivex_state_restore sets it again from the writer after a restore.
        document->selectedFont = font;
        return Succeed();
    });
}

// SelectedFontText runs first, so its failures are returned before the coordinates are checked or
// converted.
folivex_status folivex_text_show(folivex_document* document, double x, double y, const char* text) {
    return Guarded([&] {
        FontText prepared;
        if (folivex_status status = SelectedFontText(document, text, prepared);
            status != FOLIVEX_OK) {
            return status;
        }
        // Placeable gets the coordinates as given, before Real converts them, and its status is
        // returned unchanged.
        if (folivex_status status = Placeable({x, y}); status != FOLIVEX_OK) {
            return status;
        }
        auto px = Real(x);
        auto py = Real(y);
        if (!px || !py) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "a coordinate is not a finite number");
        }
        if (document->writer->BuildingPath()) {
            return Fail(FOLIVEX_ERROR_STATE, "a path is being built: paint it first");
        }
        // The span from 0 to the prepared UTF-8 size shows the whole text in one piece;
        // WriterRefused turns a refusal into the returned status.
        if (!prepared.Show(*document->writer, *px, *py, {0, prepared.utf8().size()})) {
            return WriterRefused(*document, "text not shown");
        }
        return Succeed();
    });
}

// The output pointer is checked before any text is prepared, so a NULL width fails even when no
// font is selected.
folivex_status folivex_text_measure(folivex_document* document, const char* text, double* width) {
    return Guarded([&] {
        if (width == nullptr) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the place for the width is NULL");
        }
        FontText prepared;
        if (folivex_status status = SelectedFontText(document, text, prepared);
            status != FOLIVEX_OK) {
            return status;
        }
        *width = prepared.StringWidth(*document->writer);
        return Succeed();
    });
}

// Metrics need only an open document, not a page, and are copied field by field into the C struct.
folivex_status folivex_font_get_metrics(folivex_document* document, int font_id,
                                        folivex_font_metrics* metrics) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        pdfwriter::FontMetrics found;
        // A missing writer, NULL metrics and an unknown id all give the same error; WriterFont's
        // answer goes to Metrics unchecked, so an unknown id is caught when Metrics returns false.
        if (metrics == nullptr || !document->writer ||
            !document->writer->Metrics(WriterFont(*document, font_id), found)) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "no font has that id, or metrics is NULL");
        }
        metrics->ascent = found.ascent;
        metrics->descent = found.descent;
        metrics->cap_height = found.capHeight;
        metrics->x_height = found.xHeight;
        for (int i = 0; i < 4; ++i) {
            metrics->bbox[i] = found.bbox[i];
        }
        return Succeed();
    });
}

// Measures text in any loaded font at a given size, without a page and without changing the
// selected font.
folivex_status folivex_font_measure(folivex_document* document, int font_id, double size,
                                    const char* text, double* width) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        auto points = Real(size);
        const int font = WriterFont(*document, font_id);
        // The text is checked here because Prepare receives it directly; the show and measure
        // calls leave that check to SelectedFontText.
        if (font < 0 || !points || *points <= 0 || text == nullptr || width == nullptr) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "no font has that id, the size is not positive, "
                                                "or the text or the place for the width is NULL");
        }
        FontText prepared;
        if (folivex_status status = prepared.Prepare(*document, font, text); status != FOLIVEX_OK) {
            return status;
        }
        *width = prepared.FontWidth(*document->writer, *points);
        return Succeed();
    });
}
