// The call into HarfBuzz's subsetter, glyph numbers kept.
#include "pdfwriter/writer/font_subset.h"

#include <hb-subset.h>
#include <hb.h>

namespace pdfwriter {

std::vector<uint8_t> SubsetFontProgram(const std::vector<uint8_t>& program,
                                       const std::map<uint16_t, uint32_t>& glyphs) {
    std::vector<uint8_t> result;
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(program.data()),
                                     static_cast<unsigned>(program.size()), HB_MEMORY_MODE_READONLY,
                                     nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (input != nullptr) {
        hb_set_t* glyphSet = hb_subset_input_glyph_set(input);
        for (const auto& [glyph, unicode] : glyphs) {
            hb_set_add(glyphSet, glyph);
        }
        hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS);
        if (hb_face_t* subset = hb_subset_or_fail(face, input)) {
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

} // namespace pdfwriter
