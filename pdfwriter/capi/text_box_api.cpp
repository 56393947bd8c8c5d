// Text set in a box: broken into lines at spaces, aligned, and as many lines as the box holds.
#include "pdfwriter/capi/box_lines.h"
#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/document_handle.h"
#include "pdfwriter/capi/folivex.h"
#include "platform/system/code_page_text.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace folivex_capi;

namespace {

// How many lines fit in `height`: the first takes the font's ascent and descent, each further one
// the leading more.
size_t LinesThatFit(double height, double ascent, double descent, double leading) {
    const double first = ascent - descent;
    if (height + 1e-4 < first) {
        return 0;
    }
    const double more = std::floor((height - first + 1e-4) / leading);
    return more >= static_cast<double>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<size_t>(more) + 1;
}

struct Box {
    float x, y, width, height;
};

// Shows the lines; each word apart on a justified line, each line in one piece otherwise.
void SetLines(folivex_document& document, std::string_view text, const BrokenText& broken,
              const Box& box, int align, double firstBaseline, double leading,
              const MeasureSpan& measure) {
    pdfwriter::DocumentWriter& writer = *document.writer;
    const int charset = document.charsetOfFont.at(document.selectedFont);
    const auto show = [&](double x, double baseline, TextSpan span) {
        writer.TextOutXY(
            static_cast<float>(x), static_cast<float>(baseline),
            platform::ToCodePage(text.substr(span.begin, span.end - span.begin), charset)
                .value_or(std::string()));
    };
    for (size_t i = 0; i < broken.lines.size(); ++i) {
        const BoxLine& line = broken.lines[i];
        if (line.words.empty()) {
            continue;
        }
        const double baseline = firstBaseline - leading * static_cast<double>(i);
        const TextSpan whole{line.words.front().begin, line.words.back().end};
        const double natural = measure(text.substr(whole.begin, whole.end - whole.begin));
        if (align == FOLIVEX_ALIGN_JUSTIFY && !line.paragraphEnd && line.words.size() > 1) {
            const double extra = (box.width - natural) / static_cast<double>(line.words.size() - 1);
            for (size_t w = 0; w < line.words.size(); ++w) {
                const double before =
                    measure(text.substr(whole.begin, line.words[w].begin - whole.begin));
                show(box.x + before + extra * static_cast<double>(w), baseline, line.words[w]);
            }
            continue;
        }
        const double offset = align == FOLIVEX_ALIGN_RIGHT    ? box.width - natural
                              : align == FOLIVEX_ALIGN_CENTER ? (box.width - natural) / 2
                                                              : 0;
        show(box.x + offset, baseline, whole);
    }
}

} // namespace

folivex_status folivex_text_show_box(folivex_document* document, double x, double y, double width,
                                     double height, int align, const char* text, size_t* next) {
    return Guarded([&] {
        if (next == nullptr) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the place for the offset is NULL");
        }
        std::string whole;
        if (folivex_status status = SelectedFontText(document, text, whole); status != FOLIVEX_OK) {
            return status;
        }
        const auto bx = Real(x), by = Real(y), bw = Real(width), bh = Real(height);
        if (!bx || !by || !bw || !bh || *bw <= 0 || *bh < 0) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        "the box's place or size is not a finite number, or its width is not "
                        "positive or its height negative");
        }
        if (align < FOLIVEX_ALIGN_LEFT || align > FOLIVEX_ALIGN_JUSTIFY) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the alignment is not a FOLIVEX_ALIGN_ value");
        }
        pdfwriter::DocumentWriter& writer = *document->writer;
        if (writer.BuildingPath()) {
            return Fail(FOLIVEX_ERROR_STATE, "a path is being built: paint it first");
        }
        const auto settings = writer.CurrentText();
        if (settings.rotation != 0) {
            return Fail(FOLIVEX_ERROR_STATE, "the text is rotated: a box is set with rotation 0 "
                                             "and turned with folivex_transform_rotate");
        }
        if (!(settings.leading > 0)) {
            return Fail(FOLIVEX_ERROR_STATE, "the leading is not positive");
        }
        pdfwriter::FontMetrics metrics;
        writer.Metrics(settings.fontId, metrics);
        const double ascent = metrics.ascent * settings.fontSize / 1000.0;
        const double descent = metrics.descent * settings.fontSize / 1000.0;
        const int charset = document->charsetOfFont.at(document->selectedFont);
        const MeasureSpan measure = [&](std::string_view span) {
            auto bytes = platform::ToCodePage(span, charset);
            return bytes ? static_cast<double>(writer.AdvanceWidth(*bytes))
                         : std::numeric_limits<double>::infinity();
        };
        const std::string_view utf8(text, std::strlen(text));
        const BrokenText broken = BreakIntoLines(
            utf8, *bw, LinesThatFit(*bh, ascent, descent, settings.leading), measure);
        SetLines(*document, utf8, broken, Box{*bx, *by, *bw, *bh}, align, *by + *bh - ascent,
                 settings.leading, measure);
        *next = broken.next;
        return Succeed();
    });
}
