// Text in one of a document's fonts as the writer takes it: shaped UTF-8 for a font of Unicode
// text, code page bytes for a font that is not embedded.
#pragma once

#include "pdfwriter/capi/box_lines.h"
#include "pdfwriter/capi/folivex.h"
#include "pdfwriter/writer/document_writer.h"

#include <string_view>
#include <utility>
#include <vector>

struct folivex_document;

namespace pdfwriter::inline capi {

// A caller's text made ready for font `fontId`: checked, and shaped or converted once, then
// measured and shown in parts (a box's lines) with the same glyphs and advances.
class FontText {
  public:
    // FOLIVEX_OK, or FOLIVEX_ERROR_ARGUMENT with the reason naming the byte where the text is not
    // UTF-8 or the character (U+XXXX) at the byte the font cannot show. With `paragraphs`, line
    // breaks ("\n") part paragraphs, each shaped on its own and read in its own direction, and
    // are never shown; a part measured or shown then lies within one paragraph.
    folivex_status Prepare(folivex_document& document, int fontId, const char* text,
                           bool paragraphs = false);

    std::string_view utf8() const { return utf8_; }
    // The width of `span` along the baseline in the selected font, with the text settings.
    double Width(const pdfwriter::DocumentWriter& writer, TextSpan span) const;
    // The width of the whole text (of a text of one paragraph) along x in the selected font, with
    // the text settings: the width along the baseline times the cosine of the rotation.
    double StringWidth(const pdfwriter::DocumentWriter& writer) const;
    // The width of the whole text at `size` points, without the text settings.
    double FontWidth(const pdfwriter::DocumentWriter& writer, float size) const;
    // Shows `span` with its baseline starting at (x, y); false when the writer refused.
    bool Show(pdfwriter::DocumentWriter& writer, float x, float y, TextSpan span) const;

  private:
    std::string_view utf8_;
    int fontId_ = -1;
    int charset_ = 0;
    // The glyphs of a shaped span, and the span within them.
    std::pair<const pdfwriter::ShapedText*, TextSpan> Shaped(TextSpan span) const;

    bool unicode_ = false;
    // Fonts of Unicode text: each paragraph shaped, after the byte where it starts; or, for text
    // without paragraphs, which is measured and shown whole, its words as the font keeps them
    // where it has them all.
    std::vector<std::pair<size_t, pdfwriter::ShapedText>> shaped_;
    const pdfwriter::WordLine* line_ = nullptr; // the document's, until its next text
};

} // namespace pdfwriter::inline capi
