/* certificate: a landscape certificate in CMYK inks: a dashed frame inside a solid one, a seal of
 * rays turned about its centre, and the wording centred in bold and italic faces found by their
 * family's name.
 *
 *     cc certificate.c $(pkg-config --cflags --libs folivex) -o certificate
 *     ./certificate certificate.pdf "Ada Lovelace"
 */
#include <folivex.h>
#include <stdio.h>

#define WIDTH 842.0
#define HEIGHT 595.0

static int failed(folivex_status status) {
    if (status != FOLIVEX_OK) {
        fprintf(stderr, "certificate: %s\n", folivex_last_error());
    }
    return status != FOLIVEX_OK;
}

/* A face of DejaVu Serif, or of Liberation Serif where DejaVu is missing. */
static int add_face(folivex_document* doc, const char* style, int* font) {
    return folivex_font_add_styled(doc, "DejaVu Serif", style, FOLIVEX_EMBED_SUBSET, font) ==
               FOLIVEX_OK ||
           !failed(
               folivex_font_add_styled(doc, "Liberation Serif", style, FOLIVEX_EMBED_SUBSET, font));
}

/* text centred on the page's middle with its baseline at y. */
static int centred(folivex_document* doc, int font, double size, double y, const char* text) {
    double width = 0;
    return !failed(folivex_font_measure(doc, font, size, text, &width)) &&
           !failed(folivex_font_select(doc, font, size)) &&
           !failed(folivex_text_show(doc, (WIDTH - width) / 2, y, text));
}

/* The frames: a solid one in deep blue and a dashed one inside it in gold. */
static int draw_frames(folivex_document* doc) {
    static const double dashes[] = {12, 4, 2, 4};
    return !failed(folivex_color_set_stroke_cmyk(doc, 1, 0.7, 0, 0.3)) &&
           !failed(folivex_line_set_width(doc, 6)) &&
           !failed(folivex_path_rectangle(doc, 24, 24, WIDTH - 48, HEIGHT - 48)) &&
           !failed(folivex_path_stroke(doc)) &&
           !failed(folivex_color_set_stroke_cmyk(doc, 0, 0.25, 0.9, 0.1)) &&
           !failed(folivex_line_set_width(doc, 1.5)) &&
           !failed(folivex_line_set_dash(doc, dashes, 4, 0)) &&
           !failed(folivex_path_rectangle(doc, 40, 40, WIDTH - 80, HEIGHT - 80)) &&
           !failed(folivex_path_stroke(doc)) && !failed(folivex_line_set_dash(doc, NULL, 0, 0));
}

/* The seal: 24 rays, each the same triangle drawn in a space turned 15 degrees further, under a
 * disc. */
static int draw_seal(folivex_document* doc, double x, double y) {
    int ray;
    if (failed(folivex_state_save(doc)) || failed(folivex_transform_translate(doc, x, y)) ||
        failed(folivex_color_set_fill_cmyk(doc, 0, 0.25, 0.9, 0.1))) {
        return 0;
    }
    for (ray = 0; ray < 24; ++ray) {
        if (failed(folivex_transform_rotate(doc, 15)) || failed(folivex_path_move(doc, 0, 30)) ||
            failed(folivex_path_line(doc, 8, 58)) || failed(folivex_path_line(doc, -8, 58)) ||
            failed(folivex_path_close(doc)) || failed(folivex_path_fill(doc))) {
            return 0;
        }
    }
    return !failed(folivex_color_set_fill_cmyk(doc, 1, 0.7, 0, 0.3)) &&
           !failed(folivex_path_circle(doc, 0, 0, 40)) && !failed(folivex_path_fill(doc)) &&
           !failed(folivex_color_set_stroke_grey(doc, 1)) &&
           !failed(folivex_line_set_width(doc, 2)) && !failed(folivex_path_circle(doc, 0, 0, 34)) &&
           !failed(folivex_path_stroke(doc)) && !failed(folivex_state_restore(doc));
}

int main(int argc, char** argv) {
    const char* output = argc > 1 ? argv[1] : "certificate.pdf";
    const char* name = argc > 2 ? argv[2] : "Ada Lovelace";
    folivex_document* doc = NULL;
    int bold = -1, italic = -1, regular = -1;
    int ok;

    if (failed(folivex_document_create(&doc))) {
        return 1;
    }
    ok = !failed(folivex_document_set_info(doc, FOLIVEX_INFO_TITLE, "Certificate")) &&
         add_face(doc, "Bold", &bold) && add_face(doc, "Italic", &italic) &&
         add_face(doc, "Normal", &regular) && !failed(folivex_page_begin(doc, WIDTH, HEIGHT)) &&
         draw_frames(doc) && draw_seal(doc, WIDTH - 150, 150) &&
         !failed(folivex_color_set_fill_cmyk(doc, 1, 0.7, 0, 0.3)) &&
         centred(doc, bold, 40, 430, "Certificate of Completion") &&
         !failed(folivex_color_set_fill_grey(doc, 0.2)) &&
         centred(doc, italic, 18, 370, "This certifies that") &&
         centred(doc, bold, 32, 315, name) &&
         centred(doc, italic, 18, 265, "has solved one hundred puzzles without a single hint") &&
         centred(doc, regular, 12, 120, "Gridlark, December 2026") &&
         !failed(folivex_document_save_file(doc, output));
    folivex_document_free(doc);
    return ok ? 0 : 1;
}
