// Each run shaped with the whole text as its context (so Arabic letters join across runs), or a
// word at a time from a cache where the font lets nothing reach across a space; positions turned
// into thousandths of the font size, and the text each glyph stands for worked out from
// HarfBuzz's clusters, which are byte offsets into the text.
#include "pdfwriter/writer/text_shaper.h"

#include "pdfwriter/writer/text_runs.h"
#include "pdfwriter/writer/utf8_text.h"

#include <algorithm>
#include <hb-ot.h>
#include <hb.h>
#include <new>
#include <string>
#include <unordered_map>

namespace pdfwriter {

struct TextShaper::Handles {
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;
    // Words shape alike wherever they stand when no kerning, ligature or context reaches across
    // a space: the glyphs that could (GlyphsNextToSpaces; none when there is no telling) keep the
    // word next to them in its context. Others are shaped once and their glyphs kept, by script,
    // direction and bytes, until the cache is full.
    hb_set_t* nextToSpaces = nullptr;
    std::unordered_map<std::string, std::vector<ShapedGlyph>> words;
    std::string key; // a word's key while it is looked up, its buffer kept
    ~Handles() {
        hb_set_destroy(nextToSpaces);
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

// The glyphs a font may join or set against a space, by the lookups that take the space glyph in
// (but for the placing of marks, which fonts set on a space to show them alone), and the glyphs
// other lookups turn into those. Nothing when any glyph may be (kerning by a legacy kern table, or
// the sets could not be made): words are then always shaped in their context.
hb_set_t* GlyphsNextToSpaces(hb_face_t* face, hb_font_t* font) {
    hb_codepoint_t space = 0;
    // HarfBuzz kerns by a legacy kern table only when the font's GPOS has no kerning.
    const hb_tag_t kernFeature[] = {HB_TAG('k', 'e', 'r', 'n'), HB_TAG_NONE};
    hb_set_t* gposKerning = hb_set_create();
    hb_ot_layout_collect_lookups(face, HB_OT_TAG_GPOS, nullptr, nullptr, kernFeature, gposKerning);
    hb_blob_t* kern = hb_face_reference_table(face, HB_TAG('k', 'e', 'r', 'n'));
    const bool legacyKerning = hb_blob_get_length(kern) > 0 && hb_set_is_empty(gposKerning);
    hb_blob_destroy(kern);
    hb_set_destroy(gposKerning);
    if (legacyKerning || !hb_font_get_nominal_glyph(font, ' ', &space)) {
        return nullptr;
    }
    hb_set_t* marking = hb_set_create();
    const hb_tag_t markFeatures[] = {HB_TAG('m', 'a', 'r', 'k'), HB_TAG('m', 'k', 'm', 'k'),
                                     HB_TAG_NONE};
    hb_ot_layout_collect_lookups(face, HB_OT_TAG_GPOS, nullptr, nullptr, markFeatures, marking);
    // Each lookup's glyphs, in and out.
    std::vector<std::pair<hb_set_t*, hb_set_t*>> lookups;
    for (hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        const unsigned count = hb_ot_layout_table_get_lookup_count(face, table);
        for (unsigned i = 0; i < count; ++i) {
            if (table == HB_OT_TAG_GPOS && hb_set_has(marking, i)) {
                continue;
            }
            hb_set_t* in = hb_set_create();
            hb_set_t* out = hb_set_create();
            hb_ot_layout_lookup_collect_glyphs(face, table, i, in, in, in, out);
            lookups.emplace_back(in, out);
        }
    }
    hb_set_t* near = hb_set_create();
    hb_set_add(near, space);
    hb_set_t* common = hb_set_create();
    const auto meets = [&](const hb_set_t* out) {
        hb_set_set(common, out);
        hb_set_intersect(common, near);
        return !hb_set_is_empty(common);
    };
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [in, out] : lookups) {
            if ((hb_set_has(in, space) || meets(out)) && !hb_set_is_subset(in, near)) {
                hb_set_union(near, in);
                grown = true;
            }
        }
    }
    bool complete = hb_set_allocation_successful(near) && hb_set_allocation_successful(marking);
    for (const auto& [in, out] : lookups) {
        complete =
            complete && hb_set_allocation_successful(in) && hb_set_allocation_successful(out);
        hb_set_destroy(in);
        hb_set_destroy(out);
    }
    hb_set_destroy(marking);
    hb_set_destroy(common);
    if (!complete) {
        hb_set_destroy(near);
        return nullptr;
    }
    return near;
}

// Whether a character may meet a space in the font's lookups: a mark (which a font may place on
// the space before it), or a character whose glyph is among `near`.
bool MeetsSpaces(char32_t c, hb_font_t* font, const hb_set_t* near) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        break;
    }
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font, c, &glyph) && hb_set_has(near, glyph);
}

} // namespace

std::unique_ptr<TextShaper> TextShaper::Open(std::shared_ptr<const TrueTypeFont> font) {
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
    handles->nextToSpaces = GlyphsNextToSpaces(handles->face, handles->font);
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

// The text each glyph stands for: a cluster's bytes, up to the next cluster of its run, go to its
// first glyph in the order of the text; its further glyphs stand for nothing more. Clusters rise
// monotonically in the order of the text (HarfBuzz's monotone cluster levels), so the next one is
// found walking back from the run's end.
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

} // namespace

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
    return !first || !final || MeetsSpaces(*first, handles_->font, handles_->nextToSpaces) ||
           MeetsSpaces(*final, handles_->font, handles_->nextToSpaces);
}

void TextShaper::ShapeWords(std::string_view text, const TextRun& run,
                            std::vector<ShapedGlyph>& glyphs) const {
    // Words and the spaces between them, each shaped on its own (or found shaped), then put in
    // the order the run is drawn.
    std::vector<std::pair<size_t, const std::vector<ShapedGlyph>*>> pieces;
    for (size_t begin = run.begin; begin < run.end;) {
        const bool space = text[begin] == ' ';
        size_t end = begin;
        while (end < run.end && (text[end] == ' ') == space) {
            ++end;
        }
        if (!space && (WordMeetsSpaces(text.substr(begin, end - begin)))) {
            glyphs.clear();
            return ShapeBytes(text, run.begin, run.end, run, 0, glyphs);
        }
        std::string& key = handles_->key;
        key.assign(reinterpret_cast<const char*>(&run.script), sizeof run.script);
        key += static_cast<char>(run.level % 2);
        key.append(text.substr(begin, end - begin));
        auto found = handles_->words.find(key);
        if (found == handles_->words.end()) {
            if (handles_->words.size() >= MOST_WORDS) {
                handles_->words.clear();
                pieces.clear(); // what they pointed to is gone: start the run again
                glyphs.clear();
                return ShapeBytes(text, run.begin, run.end, run, 0, glyphs);
            }
            std::vector<ShapedGlyph> shaped;
            ShapeBytes(text.substr(begin, end - begin), 0, end - begin, run, 0, shaped);
            found = handles_->words.emplace(key, std::move(shaped)).first;
        }
        pieces.emplace_back(begin, &found->second);
        begin = end;
    }
    if (run.level % 2 == 1) {
        std::reverse(pieces.begin(), pieces.end());
    }
    for (const auto& [at, piece] : pieces) {
        for (ShapedGlyph g : *piece) {
            g.cluster += static_cast<uint32_t>(at);
            glyphs.push_back(g);
        }
    }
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
        if (handles_->nextToSpaces != nullptr) {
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
    std::vector<const ShapedRun*> taking;
    std::vector<int> levels;
    for (const ShapedRun& run : shaped.runs) {
        if (std::any_of(run.glyphs.begin(), run.glyphs.end(), inside)) {
            taking.push_back(&run);
            levels.push_back(run.level);
        }
    }
    std::vector<const ShapedGlyph*> glyphs;
    for (size_t index : DisplayOrder(levels)) {
        for (const ShapedGlyph& g : taking[index]->glyphs) {
            if (inside(g)) {
                glyphs.push_back(&g);
            }
        }
    }
    return glyphs;
}

} // namespace pdfwriter
