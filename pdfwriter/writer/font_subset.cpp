// The calls into HarfBuzz's subsetter, glyph numbers kept.
#include "pdfwriter/writer/font_subset.h"

#include <hb-subset.h>
#include <hb.h>
#include <initializer_list>

namespace pdfwriter::inline writer {

namespace {

// `program` reduced to `glyphs` with `flags` (glyph numbers always kept), `dropped` tables left
// out besides those HarfBuzz leaves out by default; empty when the subsetter fails.
template <typename Glyphs>
std::vector<uint8_t> Subset(const std::vector<uint8_t>& program, const Glyphs& glyphs,
                            unsigned flags, std::initializer_list<hb_tag_t> dropped) {
    // Stays empty on every failure path: no subset input, or no subset from the subsetter. Callers
    // read empty as "embed the program whole".
    std::vector<uint8_t> result;
    // Read-only mode with no destroy callback makes the blob borrow the vector's bytes rather than
    // copy them. So `program` must outlive the blob and face, which are both destroyed before the
    // function returns.
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(program.data()),
                                     static_cast<unsigned>(program.size()), HB_MEMORY_MODE_READONLY,
                                     nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    // Returns null when HarfBuzz cannot allocate the input, and the subsetting step is then
    // skipped entirely.
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (input != nullptr) {
        hb_set_t* glyphSet = hb_subset_input_glyph_set(input);
        for (uint16_t glyph : glyphs) {
            hb_set_add(glyphSet, glyph);
        }
        // This set already holds the tables HarfBuzz drops by default, so the tags added here
        // extend that list rather than replace it.
        hb_set_t* tables = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
        for (hb_tag_t table : dropped) {
            hb_set_add(tables, table);
        }
        // Glyph retention is OR-ed into every call's flags, so a caller's `flags` can never
        // renumber glyphs and the codes already written stay valid.
        hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | flags);
        if (hb_face_t* subset = hb_subset_or_fail(face, input)) {
            // Referencing the subset face's blob serializes the new font. Its bytes are copied
            // into `result` before the blob and face are released.
            hb_blob_t* out = hb_face_reference_blob(subset);
            unsigned length = 0;
            const char* data = hb_blob_get_data(out, &length);
            result.assign(data, data + length);
            hb_blob_destroy(out);
            hb_face_destroy(subset);
        }
        hb_subset_input_destroy(input);
    }
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return result;
}

} // namespace

std::vector<uint8_t> SubsetFontProgram(const std::vector<uint8_t>& program,
                                       const std::map<uint16_t, uint32_t>& glyphs) {
    // Only the glyph numbers reach the subsetter; the Unicode values in the map play no part in
    // reduction.
    std::set<uint16_t> numbers;
    for (const auto& [glyph, unicode] : glyphs) {
        numbers.insert(glyph);
    }
    return Subset(program, numbers, HB_SUBSET_FLAGS_DEFAULT, {});
}

std::vector<uint8_t> SubsetShapedFontProgram(const std::vector<uint8_t>& program,
                                             const std::set<uint16_t>& glyphs) {
    // Hinting is stripped and GSUB, GPOS and GDEF are added to the drop list, on top of the
    // retained glyph numbers.
    return Subset(
        program, glyphs, HB_SUBSET_FLAGS_NO_HINTING,
        {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F')});
}

} // namespace pdfwriter::inline writer
