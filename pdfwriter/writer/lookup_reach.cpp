// The glyphs each GSUB and GPOS lookup takes in and gives out, from HarfBuzz, grown from the
// space glyph outwards for the glyphs that may meet a space, and gathered whole for the glyphs no
// lookup touches. The lookups that place marks move only marks (on the glyphs before them, which
// they take in as bases): they count for neither.
#include "pdfwriter/writer/lookup_reach.h"

#include <hb-ot.h>
#include <utility>
#include <vector>

namespace pdfwriter::inline writer {

namespace {

// Whether HarfBuzz may place glyphs by more than the GSUB and GPOS lookups: kerning by a legacy
// kern table (which it applies only when the font's GPOS has no kerning) or Apple's layout tables.
bool ShapedBeyondLookups(hb_face_t* face) {
    const hb_tag_t kernFeature[] = {HB_TAG('k', 'e', 'r', 'n'), HB_TAG_NONE};
    hb_set_t* gposKerning = hb_set_create();
    hb_ot_layout_collect_lookups(face, HB_OT_TAG_GPOS, nullptr, nullptr, kernFeature, gposKerning);
    const bool gposKerns = !hb_set_is_empty(gposKerning);
    hb_set_destroy(gposKerning);
    const auto has = [face](hb_tag_t tag) {
        hb_blob_t* table = hb_face_reference_table(face, tag);
        const bool present = hb_blob_get_length(table) > 0;
        hb_blob_destroy(table);
        return present;
    };
    return (has(HB_TAG('k', 'e', 'r', 'n')) && !gposKerns) || has(HB_TAG('m', 'o', 'r', 'x')) ||
           has(HB_TAG('m', 'o', 'r', 't')) || has(HB_TAG('k', 'e', 'r', 'x')) ||
           has(HB_TAG('t', 'r', 'a', 'k'));
}

// One lookup's glyphs, in (with those it looks at before and after) and out.
struct LookupGlyphs {
    hb_set_t* in = hb_set_create();
    hb_set_t* out = hb_set_create();
    bool placesMarks = false;
};

} // namespace

LookupReach::LookupReach(hb_face_t* face, hb_font_t* font) {
    hb_codepoint_t space = 0;
    if (ShapedBeyondLookups(face) || !hb_font_get_nominal_glyph(font, ' ', &space)) {
        return;
    }
    hb_set_t* marking = hb_set_create();
    const hb_tag_t markFeatures[] = {HB_TAG('m', 'a', 'r', 'k'), HB_TAG('m', 'k', 'm', 'k'),
                                     HB_TAG_NONE};
    hb_ot_layout_collect_lookups(face, HB_OT_TAG_GPOS, nullptr, nullptr, markFeatures, marking);
    std::vector<LookupGlyphs> lookups;
    hb_set_t* all = hb_set_create();
    for (hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        const unsigned count = hb_ot_layout_table_get_lookup_count(face, table);
        for (unsigned i = 0; i < count; ++i) {
            LookupGlyphs& lookup = lookups.emplace_back();
            lookup.placesMarks = table == HB_OT_TAG_GPOS && hb_set_has(marking, i);
            hb_ot_layout_lookup_collect_glyphs(face, table, i, lookup.in, lookup.in, lookup.in,
                                               lookup.out);
            if (!lookup.placesMarks) {
                hb_set_union(all, lookup.in);
                hb_set_union(all, lookup.out);
            }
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
        for (const LookupGlyphs& lookup : lookups) {
            if (!lookup.placesMarks && (hb_set_has(lookup.in, space) || meets(lookup.out)) &&
                !hb_set_is_subset(lookup.in, near)) {
                hb_set_union(near, lookup.in);
                grown = true;
            }
        }
    }
    bool complete = hb_set_allocation_successful(near) && hb_set_allocation_successful(all) &&
                    hb_set_allocation_successful(marking);
    for (const LookupGlyphs& lookup : lookups) {
        complete = complete && hb_set_allocation_successful(lookup.in) &&
                   hb_set_allocation_successful(lookup.out);
        hb_set_destroy(lookup.in);
        hb_set_destroy(lookup.out);
    }
    hb_set_destroy(marking);
    hb_set_destroy(common);
    if (!complete) {
        hb_set_destroy(near);
        hb_set_destroy(all);
        return;
    }
    nextToSpaces_ = near;
    inLookups_ = all;
}

LookupReach::~LookupReach() {
    hb_set_destroy(nextToSpaces_);
    hb_set_destroy(inLookups_);
}

} // namespace pdfwriter::inline writer
