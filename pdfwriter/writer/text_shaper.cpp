// Each run shaped with the whole text as its context (so Arabic letters join across runs), its
// positions turned into thousandths of the font size, and the text each glyph stands for worked
// out from HarfBuzz's clusters, which are byte offsets into the text.
#include "pdfwriter/writer/text_shaper.h"

#include "pdfwriter/writer/text_runs.h"
#include "pdfwriter/writer/utf8_text.h"

#include <algorithm>
#include <cmath>
#include <hb-ot.h>
#include <hb.h>
#include <new>

namespace pdfwriter {

struct TextShaper::Handles {
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;
    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
};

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
    return std::unique_ptr<TextShaper>(new TextShaper(std::move(font), std::move(handles)));
}

TextShaper::TextShaper(std::shared_ptr<const TrueTypeFont> font, std::unique_ptr<Handles> handles)
    : font_(std::move(font)), handles_(std::move(handles)) {}

TextShaper::~TextShaper() = default;

namespace {

// Thousandths of the size, rounded to the nearest: what the shaper moved, in the numbers a TJ
// array takes.
int Thousandths(hb_position_t units, int unitsPerEm) {
    return static_cast<int>(std::lround(static_cast<double>(units) * 1000.0 / unitsPerEm));
}

// The text each glyph stands for: a cluster's bytes, up to the next cluster of its run, go to its
// first glyph in the order of the text; its further glyphs stand for nothing more.
void AssignText(std::vector<ShapedGlyph>& glyphs, const TextRun& run, std::string_view text) {
    std::vector<uint32_t> starts;
    for (const ShapedGlyph& g : glyphs) {
        starts.push_back(g.cluster);
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    const bool backwards = run.level % 2 == 1;
    uint32_t lastGiven = UINT32_MAX;
    for (size_t k = 0; k < glyphs.size(); ++k) {
        ShapedGlyph& g = glyphs[backwards ? glyphs.size() - 1 - k : k];
        const auto next = std::upper_bound(starts.begin(), starts.end(), g.cluster);
        const uint32_t end = next == starts.end() ? static_cast<uint32_t>(run.end) : *next;
        if (g.cluster != lastGiven) {
            g.begin = g.cluster;
            g.end = end;
            lastGiven = g.cluster;
        } else {
            g.begin = g.end = end;
        }
        g.space = text.substr(g.begin, g.end - g.begin) == " ";
    }
}

} // namespace

bool TextShaper::Shape(std::string_view text, ShapedText& shaped, TextFault& fault) const {
    if (auto invalid = FirstInvalidByte(text)) {
        fault = {TextFault::Kind::NotUtf8, *invalid, 0};
        return false;
    }
    const TextRuns split = SplitIntoRuns(text);
    hb_buffer_t* buffer = handles_->buffer;
    std::vector<ShapedRun> runs;
    for (const TextRun& run : split.runs) {
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()),
                           static_cast<unsigned>(run.begin), static_cast<int>(run.end - run.begin));
        hb_buffer_set_direction(buffer, run.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, static_cast<hb_script_t>(run.script));
        // Marks keep clusters of their own, so copying text out finds each character.
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(
                                        (run.begin == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                        (run.end == text.size() ? HB_BUFFER_FLAG_EOT : 0) |
                                        HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES));
        hb_shape(handles_->font, buffer, nullptr, 0);
        if (!hb_buffer_allocation_successful(buffer)) {
            throw std::bad_alloc();
        }
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        ShapedRun shapedRun{run.level, {}};
        shapedRun.glyphs.reserve(count);
        const int em = font_->unitsPerEm;
        for (unsigned i = 0; i < count; ++i) {
            const auto glyph = static_cast<uint16_t>(infos[i].codepoint);
            if (glyph == 0 || infos[i].codepoint > 0xFFFF) {
                size_t at = infos[i].cluster;
                fault = {TextFault::Kind::MissingGlyph, at, NextCharacter(text, at).value_or(0)};
                return false;
            }
            ShapedGlyph g;
            g.glyph = glyph;
            const int nominal = font_->Advance(glyph);
            g.advance = font_->Scale(nominal);
            g.adjust = Thousandths(positions[i].x_advance - nominal, em);
            g.xOffset = Thousandths(positions[i].x_offset, em);
            g.yOffset = Thousandths(positions[i].y_offset, em);
            g.cluster = infos[i].cluster;
            shapedRun.glyphs.push_back(g);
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
