// Text set in a box: broken into lines at spaces, aligned, as many lines as the box holds, and an
// account of what was set.
#include "pdfwriter/capi/box_lines.h"
#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/document_handle.h"
#include "pdfwriter/capi/folivex.h"

#include <cmath>
#include <limits>

using namespace pdfwriter::capi;

namespace {

// How many lines fit in `height`: the first takes the font's ascent and descent, each further one
// the leading more.
size_t LinesThatFit(double height, double ascent, double descent, double leading) {
    // Descent is below the baseline (height_used adds it to a baseline), so ascent minus descent
    // is one line's full height.
    const double first = ascent - descent;
    // The 1e-4 tolerance lets a box exactly one line high still hold that line when the float
    // values do not quite compare equal.
    if (height + 1e-4 < first) {
        return 0;
    }
    // Example: ascent 8, descent -2, leading 12, height 40 gives first 10 and floor(30 / 12) = 2
    // more lines, so 3 lines, the last ending 34 below the top.
    const double more = std::floor((height - first + 1e-4) / leading);
    // ShowBox checks that the leading is positive, so the division is defined; a count at or above
    // INT_MAX is clamped so it later fits result.lines.
    return more >= static_cast<double>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<size_t>(more) + 1;
}

// Holds the box after Real has converted each value to the writer's float.
struct Box {
    float x, y, width, height;
};

// Shows the lines; each word apart on a justified line, each line in one piece otherwise. Every
// part is shown with the glyphs and advances it was measured with. False when the writer refused.
bool SetLines(pdfwriter::DocumentWriter& writer, const FontText& text, const BrokenText& broken,
              const Box& box, int align, double firstBaseline, double leading) {
    // The lambda casts to float because Show takes the writer's float coordinates.
    const auto show = [&](double x, double baseline, TextSpan span) {
        return text.Show(writer, static_cast<float>(x), static_cast<float>(baseline), span);
    };
    for (size_t i = 0; i < broken.lines.size(); ++i) {
        const BoxLine& line = broken.lines[i];
        if (line.words.empty()) {
            continue;
        }
        const double baseline = firstBaseline - leading * static_cast<double>(i);
        // The span runs from the first word's start to the last word's end, so spaces outside the
        // words are neither measured nor shown.
        const TextSpan whole{line.words.front().begin, line.words.back().end};
        const double natural = text.Width(writer, whole);
        // Only a line with at least two words that does not end a paragraph is spread. Other
        // justified lines fall through to an offset of 0, as left-aligned lines do.
        if (align == FOLIVEX_ALIGN_JUSTIFY && !line.paragraphEnd && line.words.size() > 1) {
            // Example: box width 200, natural width 170 and 4 words give 30 / 3 = 10 extra after
            // each word but the last.
            const double extra = (box.width - natural) / static_cast<double>(line.words.size() - 1);
            for (size_t w = 0; w < line.words.size(); ++w) {
                // Each word is measured from the line's start, spaces included, so it keeps its
                // natural place plus w extra gaps.
                const double before = text.Width(writer, {whole.begin, line.words[w].begin});
                if (!show(box.x + before + extra * static_cast<double>(w), baseline,
                          line.words[w])) {
                    return false;
                }
            }
            continue;
        }
        // Example: box width 200 and natural width 150 give an offset of 50 for right alignment
        // and 25 for centring.
        const double offset = align == FOLIVEX_ALIGN_RIGHT    ? box.width - natural
                              : align == FOLIVEX_ALIGN_CENTER ? (box.width - natural) / 2
                                                              : 0;
        if (!show(box.x + offset, baseline, whole)) {
            return false;
        }
    }
    return true;
}

// Both box calls: the text set, and what was set in `result`.
folivex_status ShowBox(folivex_document* document, double x, double y, double width, double height,
                       int align, const char* text, folivex_box_result& result) {
    // The text is prepared before the box is checked, so a missing page, font or text is reported
    // ahead of a bad box.
    FontText prepared;
    if (folivex_status status = SelectedFontText(document, text, prepared, true);
        status != FOLIVEX_OK) {
        return status;
    }
    if (folivex_status status = Placeable({x, y, width, height}); status != FOLIVEX_OK) {
        return status;
    }
    const auto bx = Real(x), by = Real(y), bw = Real(width), bh = Real(height);
    // A height of 0 passes this check; LinesThatFit then allows no line.
    if (!bx || !by || !bw || !bh || *bw <= 0 || *bh < 0) {
        return Fail(FOLIVEX_ERROR_ARGUMENT,
                    "the box's place or size is not a finite number, or its width is not "
                    "positive or its height negative");
    }
    // The range check relies on the FOLIVEX_ALIGN_ values running from LEFT to JUSTIFY without
    // gaps.
    if (align < FOLIVEX_ALIGN_LEFT || align > FOLIVEX_ALIGN_JUSTIFY) {
        return Fail(FOLIVEX_ERROR_ARGUMENT, "the alignment is not a FOLIVEX_ALIGN_ value");
    }
    pdfwriter::DocumentWriter& writer = *document->writer;
    if (writer.BuildingPath()) {
        return Fail(FOLIVEX_ERROR_STATE, "a path is being built: paint it first");
    }
    const auto settings = writer.CurrentText();
    // Lines are broken and offset along x and stepped down in y, which only holds for unrotated
    // text.
    if (settings.rotation != 0) {
        return Fail(FOLIVEX_ERROR_STATE, "the text is rotated: a box is set with rotation 0 "
                                         "and turned with folivex_transform_rotate");
    }
    // Written as a negation so a NaN leading is also refused; it also keeps LinesThatFit from
    // dividing by 0.
    if (!(settings.leading > 0)) {
        return Fail(FOLIVEX_ERROR_STATE, "the leading is not positive");
    }
    pdfwriter::FontMetrics metrics;
    writer.Metrics(settings.fontId, metrics);
    // Metrics are per 1000 units of font size: an ascent of 718 at size 10 gives 7.18.
    const double ascent = metrics.ascent * settings.fontSize / 1000.0;
    const double descent = metrics.descent * settings.fontSize / 1000.0;
    // The fit bounds how many lines BreakIntoLines may return, and it measures with
    // prepared.Width, the same measure SetLines uses to place the parts.
    const size_t fit = LinesThatFit(*bh, ascent, descent, settings.leading);
    const BrokenText broken = BreakIntoLines(
        prepared.utf8(), *bw, fit, [&](TextSpan span) { return prepared.Width(writer, span); });
    // The first baseline sits one ascent below the top edge y + height, so y is the bottom of the
    // box.
    const double firstBaseline = *by + *bh - ascent;
    if (!SetLines(writer, prepared, broken, Box{*bx, *by, *bw, *bh}, align, firstBaseline,
                  settings.leading)) {
        return WriterRefused(*document, "text not shown");
    }
    const size_t lines = broken.lines.size();
    // The offset into the UTF-8 text where setting stopped, from which the rest can be set in
    // another box.
    result.next = broken.next;
    result.lines = static_cast<int>(std::min<size_t>(lines, std::numeric_limits<int>::max()));
    // Example: first baseline 792, leading 12 and 3 lines give a last baseline of 768.
    result.last_baseline =
        lines == 0 ? 0 : firstBaseline - settings.leading * static_cast<double>(lines - 1);
    // Measured from the top down to the last line's descent: top 800, last baseline 768 and
    // descent -2 give 34.
    result.height_used = lines == 0 ? 0 : *by + *bh - (result.last_baseline + descent);
    // No line set with text left over means the box cannot hold one line. The result has already
    // been filled in, so callers still get the offset.
    if (lines == 0 && broken.next < prepared.utf8().size()) {
        return Fail(FOLIVEX_NO_ROOM, "the box is too low for one line of the text");
    }
    return Succeed();
}

} // namespace

// The offset is written only for FOLIVEX_OK and FOLIVEX_NO_ROOM; for any other status it is left
// as it was.
folivex_status folivex_text_show_box(folivex_document* document, double x, double y, double width,
                                     double height, int align, const char* text, size_t* next) {
    return Guarded([&] {
        if (next == nullptr) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the place for the offset is NULL");
        }
        folivex_box_result result{};
        const folivex_status status = ShowBox(document, x, y, width, height, align, text, result);
        if (status == FOLIVEX_OK || status == FOLIVEX_NO_ROOM) {
            *next = result.next;
        }
        return status;
    });
}

// The result goes through a local copy, so the caller's struct is changed only for FOLIVEX_OK or
// FOLIVEX_NO_ROOM.
folivex_status folivex_text_show_box_result(folivex_document* document, double x, double y,
                                            double width, double height, int align,
                                            const char* text, folivex_box_result* result) {
    return Guarded([&] {
        if (result == nullptr) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the place for the result is NULL");
        }
        folivex_box_result set{};
        const folivex_status status = ShowBox(document, x, y, width, height, align, text, set);
        if (status == FOLIVEX_OK || status == FOLIVEX_NO_ROOM) {
            *result = set;
        }
        return status;
    });
}
