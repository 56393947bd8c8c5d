// HarfBuzz shaping of UTF-8 text in one font program.
#pragma once

#include "pdfwriter/writer/shaped_text.h"
#include "pdfwriter/writer/text_runs.h"
#include "pdfwriter/writer/truetype_font.h"

#include <memory>
#include <string_view>
#include <vector>

namespace pdfwriter::inline writer {

// Shapes text in one font with the font's default features (kerning, ligatures, mark placement),
// each run of one script and direction apart (text_runs.h). Holds HarfBuzz's face, font and a
// buffer reused from one text to the next; one document's writer uses it from one thread.
class TextShaper {
  public:
    // Whether words may be shaped apart and kept, or set from the character map, where that gives
    // what shaping the whole text gives; or never (each run shaped whole, the longer way, to
    // check the shorter one against).
    enum class Shortcuts { Taken, Never };
    // Nothing when HarfBuzz cannot open the program of `font`, whose tables give the glyphs'
    // widths.
    static std::unique_ptr<TextShaper> Open(std::shared_ptr<const TrueTypeFont> font,
                                            Shortcuts shortcuts = Shortcuts::Taken);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // `text` shaped into `shaped` (its font id left as it is). False, with `fault` telling where,
    // when the text is not UTF-8 or has a character the font has no glyph for; nothing is shaped
    // then.
    bool Shape(std::string_view text, ShapedText& shaped, TextFault& fault) const;
    // The glyphs of `word` (a word of `run`, or the spaces between two), clusters counted from
    // its start, when shaping it alone gives what shaping the whole run gives wherever the word
    // stands; null when it must be shaped in its context, or shortcuts are not taken. Valid until
    // the shaper is used again.
    const std::vector<ShapedGlyph>* WordGlyphs(std::string_view word, const TextRun& run) const;

  private:
    struct Handles;
    // Bytes [begin, end) of `text`, in `run`'s script and direction, shaped with `flags` besides
    // the usual ones; their glyphs appended to `glyphs`, clusters as offsets into `text`.
    void ShapeBytes(std::string_view text, size_t begin, size_t end, const TextRun& run,
                    unsigned flags, std::vector<ShapedGlyph>& glyphs) const;
    // Whether the first or last character of `word` may meet a space in the font's lookups.
    bool WordMeetsSpaces(std::string_view word) const;
    // `word`, in `run`'s script and direction, appended to `glyphs` as the character map gives
    // its glyphs, when no lookup of the font touches them and HarfBuzz would do nothing else to
    // them: exactly what shaping gives. False, nothing appended, otherwise.
    bool NominalGlyphs(std::string_view word, const TextRun& run,
                       std::vector<ShapedGlyph>& glyphs) const;
    // The key of every word of `run` begun: its script and direction. The length of that start.
    size_t StartKeys(const TextRun& run) const;
    struct Word;
    // `word` (`space`: the spaces between two words) from the cache, shaped and kept there when
    // it is not; the key's start made by StartKeys, `prefix` long.
    const Word& CachedWord(std::string_view word, bool space, const TextRun& run,
                           size_t prefix) const;
    // A run shaped a word at a time, with words shaped before taken from the cache.
    void ShapeWords(std::string_view text, const TextRun& run,
                    std::vector<ShapedGlyph>& glyphs) const;
    TextShaper(std::shared_ptr<const TrueTypeFont> font, std::unique_ptr<Handles> handles);
    std::shared_ptr<const TrueTypeFont> font_;
    std::unique_ptr<Handles> handles_;
};

// The text each glyph of `run` (of `text`) stands for: a cluster's bytes, up to the next cluster of
// its run, go to its first glyph in the order of the text; its further glyphs stand for nothing
// more. Clusters rise monotonically in the order of the text (HarfBuzz's monotone cluster
// levels), so the next one is found walking back from the run's end.
void AssignText(std::vector<ShapedGlyph>& glyphs, const TextRun& run, std::string_view text);

} // namespace pdfwriter::inline writer
