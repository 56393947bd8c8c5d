/* sealed_image: an image made in memory (a colour gradient), framed by a curve, in a document
 * encrypted so that it opens with the user password "reader" for printing and copying, and with
 * the owner password "keeper" for everything.
 *
 *     cc sealed_image.c $(pkg-config --cflags --libs folivex) -o sealed_image
 *     ./sealed_image sealed.pdf && pdftotext -upw reader sealed.pdf -
 */
#include <folivex.h>
#include <stdio.h>
#include <stdlib.h>

#define SIDE 64

static int failed(folivex_status status) {
    if (status != FOLIVEX_OK) {
        fprintf(stderr, "sealed_image: %s\n", folivex_last_error());
    }
    return status != FOLIVEX_OK;
}

/* Red grows to the right, blue downwards, in SIDE x SIDE pixels of three bytes. */
static unsigned char* gradient(void) {
    unsigned char* pixels = malloc(SIDE * SIDE * 3);
    int x, y;
    if (pixels == NULL) {
        return NULL;
    }
    for (y = 0; y < SIDE; ++y) {
        for (x = 0; x < SIDE; ++x) {
            unsigned char* pixel = pixels + (y * SIDE + x) * 3;
            pixel[0] = (unsigned char)(x * 255 / (SIDE - 1));
            pixel[1] = 96;
            pixel[2] = (unsigned char)(y * 255 / (SIDE - 1));
        }
    }
    return pixels;
}

int main(int argc, char** argv) {
    const char* output = argc > 1 ? argv[1] : "sealed.pdf";
    folivex_document* doc = NULL;
    unsigned char* pixels = gradient();
    int font = -1;
    int ok;

    if (pixels == NULL || failed(folivex_document_create(&doc))) {
        free(pixels);
        return 1;
    }
    ok = !failed(folivex_document_encrypt(doc, FOLIVEX_PERMIT_PRINT | FOLIVEX_PERMIT_COPY, "keeper",
                                          "reader")) &&
         (folivex_font_add(doc, "DejaVu Sans", 1, &font) == FOLIVEX_OK ||
          !failed(folivex_font_add(doc, "Liberation Sans", 1, &font))) &&
         !failed(folivex_page_begin(doc, 400, 400)) &&
         /* The gradient drawn 4 points per pixel: 256 points square. */
         !failed(folivex_image_draw_rgb(doc, pixels, SIDE, SIDE, 72, 72, 4, 4)) &&
         !failed(folivex_color_set_stroke(doc, 0.2, 0.2, 0.2)) &&
         !failed(folivex_line_set_width(doc, 3)) && !failed(folivex_line_set_join(doc, 1)) &&
         !failed(folivex_path_move(doc, 62, 62)) && !failed(folivex_path_line(doc, 338, 62)) &&
         !failed(folivex_path_curve(doc, 360, 200, 360, 200, 338, 338)) &&
         !failed(folivex_path_line(doc, 62, 338)) &&
         !failed(folivex_path_curve(doc, 40, 200, 40, 200, 62, 62)) &&
         !failed(folivex_path_stroke(doc)) && !failed(folivex_font_select(doc, font, 20)) &&
         !failed(folivex_text_show(doc, 72, 355, "Sealed gradient")) &&
         !failed(folivex_document_save_file(doc, output));
    folivex_document_free(doc);
    free(pixels);
    return ok ? 0 : 1;
}
