// Each run shaped with the whole text as its context (so Arabic letters join across runs), or a
// word at a time from a cache where the font lets nothing reach across a space, a word no lookup
// touches set from the character map without shaping; positions turned
// into thousandths of the font size, and the text each glyph stands for worked out from
// HarfBuzz's clusters, which are byte offsets into the text.
#include "pdfwriter/writer/text_shaper.h"

#include "pdfwriter/writer/lookup_reach.h"
#include "pdfwriter/writer/text_runs.h"
#include "pdfwriter/writer/utf8_text.h"

#include <algorithm>
#include <hb-ot.h>
#include <hb.h>
#include <new>
#include <string>
#include <unordered_map>

namespace pdfwriter::inline writer {

// A word's glyphs as shaped alone.
struct TextShaper::Word {
    bool meetsSpaces = false; // shaped in its context instead, never from here
    std::vector<ShapedGlyph> glyphs;
};

struct TextShaper::Handles {
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;
    // Words shape alike wherever they stand when no kerning, ligature or context reaches across
    // a space: the glyphs that could keep the word next to them in its context. Others are shaped
    // once and their glyphs kept, by script, direction and bytes, until the cache is full. No
    // reach when shortcuts are never taken.
    std::unique_ptr<LookupReach> reach;
    // FNV-1a: keys are a few bytes long, where it is quicker than the standard library's hash.
    struct KeyHash {
        size_t operator()(const std::string& key) const {
            uint64_t hash = 0xcbf29ce484222325;
            for (char c : key) {
                hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3;
            }
            return static_cast<size_t>(hash);
        }
    };
    std::unordered_map<std::string, Word, KeyHash> words;
    std::string key; // a word's key while it is looked up, its buffer kept
    ~Handles() {
        reach.reset();
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
};

namespace {

// The most words kept shaped per font; then the cache starts again, so memory stays bounded.
constexpr size_t MOST_WORDS = 4096;

constexpr hb_buffer_flags_t SHAPING_FLAGS = static_cast<hb_buffer_flags_t>(
    HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES | HB_BUFFER_FLAG_DO_NOT_INSERT_DOTTED_CIRCLE);

bool IsMark(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        return false;
    }
}

// Letters, digits, punctuation and symbols: characters HarfBuzz neither composes, decomposes,
// removes nor widens, as it may marks, spaces and control and format characters.
bool Plain(hb_unicode_general_category_t category) {
    switch (category) {
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED:
    case HB_UNICODE_GENERAL_CATEGORY_PRIVATE_USE:
    case HB_UNICODE_GENERAL_CATEGORY_SURROGATE:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
        return false;
    default:
        return true;
    }
}

// Whether a character may meet a space in the font's lookups: a mark (which a font may place on
// the space before it), or a character whose glyph is among `near`.
bool MeetsSpaces(char32_t c, hb_font_t* font, const hb_set_t* near) {
    hb_codepoint_t glyph = 0;
    return IsMark(c) || (hb_font_get_nominal_glyph(font, c, &glyph) && hb_set_has(near, glyph));
}

} // namespace

std::unique_ptr<TextShaper> TextShaper::Open(std::shared_ptr<const TrueTypeFont> font,
                                             Shortcuts shortcuts) {
    auto handles = std::make_unique<Handles>();
    const std::vector<uint8_t>& program = font->program();
    handles->blob = hb_blob_create(reinterpret_cast<const char*>(program.data()),
                                   static_cast<unsigned>(program.size()), HB_MEMORY_MODE_READONLY,
                                   nullptr, nullptr);
    handles->face = hb_face_create(handles->blob, 0);
    if (hb_face_get_glyph_count(handles->face) == 0) {
        return nullptr;
    }
    handles->font = hb_font_create(handles->face);
    // Positions in font units, turned into thousandths of the size here.
    hb_font_set_scale(handles->font, font->unitsPerEm, font->unitsPerEm);
    handles->buffer = hb_buffer_create();
    if (!hb_buffer_allocation_successful(handles->buffer)) {
        return nullptr;
    }
    if (shortcuts == Shortcuts::Taken) {
        handles->reach = std::make_unique<LookupReach>(handles->face, handles->font);
    }
    return std::unique_ptr<TextShaper>(new TextShaper(std::move(font), std::move(handles)));
}

TextShaper::TextShaper(std::shared_ptr<const TrueTypeFont> font, std::unique_ptr<Handles> handles)
    : font_(std::move(font)), handles_(std::move(handles)) {}

TextShaper::~TextShaper() = default;

namespace {

// Thousandths of the size, rounded to the nearest: what the shaper moved, in the numbers a TJ
// array takes.
int Thousandths(hb_position_t units, int unitsPerEm) {
    const int64_t scaled = static_cast<int64_t>(units) * 1000;
    const int64_t half = unitsPerEm / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / unitsPerEm
                                        : -((-scaled + half) / unitsPerEm));
}

} // namespace

void AssignText(std::vector<ShapedGlyph>& glyphs, const TextRun& run, std::string_view text) {
    const bool backwards = run.level % 2 == 1;
    const size_t count = glyphs.size();
    const auto inTextOrder = [&](size_t k) -> ShapedGlyph& {
        return glyphs[backwards ? count - 1 - k : k];
    };
    auto following = static_cast<uint32_t>(run.end); // where the cluster after this one starts
    for (size_t k = count; k-- > 0;) {
        ShapedGlyph& g = inTextOrder(k);
        const bool first = k == 0 || inTextOrder(k - 1).cluster != g.cluster;
        g.begin = first ? g.cluster : following;
        g.end = following;
        g.space = g.end - g.begin == 1 && text[g.begin] == ' ';
        if (first) {
            following = g.cluster;
        }
    }
}

void TextShaper::ShapeBytes(std::string_view text, size_t begin, size_t end, const TextRun& run,
                            unsigned flags, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = handles_->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()),
                       static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, run.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, static_cast<hb_script_t>(run.script));
    // Marks keep clusters of their own, so copying text out finds each character.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(SHAPING_FLAGS | flags));
    hb_shape(handles_->font, buffer, nullptr, 0);
    if (!hb_buffer_allocation_successful(buffer)) {
        throw std::bad_alloc();
    }
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const int em = font_->unitsPerEm;
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph g;
        // A glyph number past two bytes is none a font can have: shown as missing.
        g.glyph = infos[i].codepoint > 0xFFFF ? 0 : static_cast<uint16_t>(infos[i].codepoint);
        const int nominal = font_->Advance(g.glyph);
        g.advance = font_->Scale(nominal);
        g.adjust = Thousandths(positions[i].x_advance - nominal, em);
        g.xOffset = Thousandths(positions[i].x_offset, em);
        g.yOffset = Thousandths(positions[i].y_offset, em);
        g.cluster = infos[i].cluster;
        glyphs.push_back(g);
    }
}

bool TextShaper::WordMeetsSpaces(std::string_view word) const {
    size_t at = 0;
    const auto first = NextCharacter(word, at);
    size_t last = word.size() - 1;
    while (last > 0 && (static_cast<uint8_t>(word[last]) & 0xC0) == 0x80) {
        --last;
    }
    const auto final = NextCharacter(word, last);
    const hb_set_t* near = handles_->reach->NextToSpaces();
    return !first || !final || MeetsSpaces(*first, handles_->font, near) ||
           MeetsSpaces(*final, handles_->font, near);
}

bool TextShaper::NominalGlyphs(std::string_view word, const TextRun& run,
                               std::vector<ShapedGlyph>& glyphs) const {
    // Only scripts HarfBuzz shapes by lookups alone, read left to right (no mirrored glyphs).
    if (run.level % 2 == 1 ||
        (run.script != HB_SCRIPT_LATIN && run.script != HB_SCRIPT_GREEK &&
         run.script != HB_SCRIPT_CYRILLIC && run.script != HB_SCRIPT_COMMON)) {
        return false;
    }
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const hb_set_t* inLookups = handles_->reach->InLookups();
    const size_t first = glyphs.size();
    for (size_t at = 0; at < word.size();) {
        const auto cluster = static_cast<uint32_t>(at);
        const auto c = NextCharacter(word, at);
        hb_codepoint_t glyph = 0;
        // The fraction slash has HarfBuzz set the digits around it as a fraction.
        if (!c || *c == 0x2044 || !Plain(hb_unicode_general_category(unicode, *c)) ||
            !hb_font_get_nominal_glyph(handles_->font, *c, &glyph) || glyph > 0xFFFF ||
            hb_set_has(inLookups, glyph) ||
            hb_ot_layout_get_glyph_class(handles_->face, glyph) == HB_OT_LAYOUT_GLYPH_CLASS_MARK) {
            glyphs.resize(first);
            return false;
        }
        ShapedGlyph g;
        g.glyph = static_cast<uint16_t>(glyph);
        g.advance = font_->Scale(font_->Advance(g.glyph));
        g.cluster = cluster;
        glyphs.push_back(g);
    }
    return true;
}

const TextShaper::Word& TextShaper::CachedWord(std::string_view word, bool space,
                                               const TextRun& run, size_t prefix) const {
    std::string& key = handles_->key;
    key.resize(prefix);
    key.append(word);
    auto found = handles_->words.find(key);
    if (found == handles_->words.end()) {
        if (handles_->words.size() >= MOST_WORDS) {
            handles_->words.clear();
        }
        Word shaped;
        shaped.meetsSpaces = !space && WordMeetsSpaces(word);
        if (!shaped.meetsSpaces && !NominalGlyphs(word, run, shaped.glyphs)) {
            ShapeBytes(word, 0, word.size(), run, 0, shaped.glyphs);
        }
        found = handles_->words.emplace(key, std::move(shaped)).first;
    }
    return found->second;
}

size_t TextShaper::StartKeys(const TextRun& run) const {
    std::string& key = handles_->key;
    key.assign(reinterpret_cast<const char*>(&run.script), sizeof run.script);
    key += static_cast<char>(run.level % 2);
    return key.size();
}

void TextShaper::ShapeWords(std::string_view text, const TextRun& run,
                            std::vector<ShapedGlyph>& glyphs) const {
    // Words and the spaces between them, each shaped on its own (or found shaped), taken in the
    // order the run is drawn: from its end when it reads from right to left.
    const bool backwards = run.level % 2 == 1;
    glyphs.reserve(run.end - run.begin);
    // Every key of the run starts with its script and direction.
    const size_t prefix = StartKeys(run);
    size_t begin = backwards ? run.end : run.begin;
    size_t end = begin;
    while (backwards ? begin > run.begin : end < run.end) {
        const bool space = text[backwards ? begin - 1 : end] == ' ';
        if (backwards) {
            while (begin > run.begin && (text[begin - 1] == ' ') == space) {
                --begin;
            }
        } else {
            while (end < run.end && (text[end] == ' ') == space) {
                ++end;
            }
        }
        const Word& found = CachedWord(text.substr(begin, end - begin), space, run, prefix);
        if (found.meetsSpaces) {
            glyphs.clear();
            return ShapeBytes(text, run.begin, run.end, run, 0, glyphs);
        }
        for (ShapedGlyph g : found.glyphs) {
            g.cluster += static_cast<uint32_t>(begin);
            glyphs.push_back(g);
        }
        if (backwards) {
            end = begin;
        } else {
            begin = end;
        }
    }
}

const std::vector<ShapedGlyph>* TextShaper::WordGlyphs(std::string_view word,
                                                       const TextRun& run) const {
    if (!handles_->reach || !handles_->reach->Known() || word.empty()) {
        return nullptr;
    }
    const Word& found = CachedWord(word, word[0] == ' ', run, StartKeys(run));
    return found.meetsSpaces ? nullptr : &found.glyphs;
}

bool TextShaper::Shape(std::string_view text, ShapedText& shaped, TextFault& fault) const {
    if (auto invalid = FirstInvalidByte(text)) {
        fault = {TextFault::Kind::NotUtf8, *invalid, 0};
        return false;
    }
    const TextRuns split = SplitIntoRuns(text);
    std::vector<ShapedRun> runs;
    for (const TextRun& run : split.runs) {
        ShapedRun shapedRun{run.level, {}};
        if (handles_->reach && handles_->reach->Known()) {
            ShapeWords(text, run, shapedRun.glyphs);
        } else {
            ShapeBytes(text, run.begin, run.end, run,
                       (run.begin == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                           (run.end == text.size() ? HB_BUFFER_FLAG_EOT : 0),
                       shapedRun.glyphs);
        }
        for (const ShapedGlyph& g : shapedRun.glyphs) {
            if (g.glyph == 0) {
                size_t at = g.cluster;
                fault = {TextFault::Kind::MissingGlyph, at, NextCharacter(text, at).value_or(0)};
                return false;
            }
        }
        AssignText(shapedRun.glyphs, run, text);
        runs.push_back(std::move(shapedRun));
    }
    shaped.text = std::string(text);
    shaped.runs = std::move(runs);
    shaped.rightToLeft = split.rightToLeft;
    return true;
}

std::vector<const ShapedGlyph*> GlyphsInOrder(const ShapedText& shaped, size_t begin, size_t end) {
    const auto inside = [&](const ShapedGlyph& g) { return g.cluster >= begin && g.cluster < end; };
    std::vector<const ShapedGlyph*> glyphs;
    const auto take = [&](const ShapedRun& run) {
        for (const ShapedGlyph& g : run.glyphs) {
            if (inside(g)) {
                glyphs.push_back(&g);
            }
        }
    };
    if (shaped.runs.size() == 1) {
        // Text of one run, the most common, is drawn as shaped.
        glyphs.reserve(shaped.runs.front().glyphs.size());
        take(shaped.runs.front());
        return glyphs;
    }
    std::vector<const ShapedRun*> taking;
    std::vector<int> levels;
    for (const ShapedRun& run : shaped.runs) {
        if (std::any_of(run.glyphs.begin(), run.glyphs.end(), inside)) {
            taking.push_back(&run);
            levels.push_back(run.level);
        }
    }
    for (size_t index : DisplayOrder(levels)) {
        take(*taking[index]);
    }
    return glyphs;
}

} // namespace pdfwriter::inline writer
