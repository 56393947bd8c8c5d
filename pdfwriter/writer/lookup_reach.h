// Which glyphs a font's OpenType lookups can reach, so that words may be shaped apart from their
// neighbours, or not shaped at all.
#pragma once

#include <hb.h>

namespace pdfwriter::inline writer {

// Sets of glyphs of one font, owned here. Both are null when there is no telling (a legacy kern
// table that HarfBuzz applies, AAT tables, a font without a space glyph, or sets that could not be
// made): then every word must be shaped in its context.
class LookupReach {
  public:
    LookupReach(hb_face_t* face, hb_font_t* font);
    ~LookupReach();
    LookupReach(const LookupReach&) = delete;
    LookupReach& operator=(const LookupReach&) = delete;

    bool Known() const { return nextToSpaces_ != nullptr; }
    // The glyphs the font may join or set against a space, by the lookups that take the space
    // glyph in (but for the placing of marks, which fonts set on a space to show them alone), and
    // the glyphs other lookups turn into those.
    const hb_set_t* NextToSpaces() const { return nextToSpaces_; }
    // Every glyph a lookup takes in, looks at around it or gives out, but for the lookups that
    // place marks: the glyphs outside it that are no marks are drawn as the character map gives
    // them, at their own advance, whatever stands beside them but marks.
    const hb_set_t* InLookups() const { return inLookups_; }

  private:
    hb_set_t* nextToSpaces_ = nullptr;
    hb_set_t* inLookups_ = nullptr;
};

} // namespace pdfwriter::inline writer
