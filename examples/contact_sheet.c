/* contact_sheet: the image files named on the command line, each loaded from a file, drawn once
 * large on a page of its own and again small on a closing page of them all, with its size in
 * pixels as a caption. JPEG files go into the document as they are; the others are compressed.
 *
 *     cc contact_sheet.c $(pkg-config --cflags --libs folivex) -o contact_sheet
 *     ./contact_sheet sheet.pdf photo1.jpg photo2.png ...
 */
#include <folivex.h>
#include <stdio.h>
#include <stdlib.h>

static int failed(folivex_status status) {
    if (status != FOLIVEX_OK) {
        fprintf(stderr, "contact_sheet: %s\n", folivex_last_error());
    }
    return status != FOLIVEX_OK;
}

/* The largest width x height in points that keeps the image's proportions within a box. */
static void fit(int width, int height, double box_width, double box_height, double* w, double* h) {
    double scale = box_width / width;
    if (height * scale > box_height) {
        scale = box_height / height;
    }
    *w = width * scale;
    *h = height * scale;
}

int main(int argc, char** argv) {
    const int count = argc - 2;
    folivex_document* doc = NULL;
    int* images;
    int font = -1;
    int i;
    int ok;

    if (count < 1) {
        fprintf(stderr, "usage: contact_sheet OUTPUT.pdf IMAGE...\n");
        return 2;
    }
    images = malloc(sizeof *images * (size_t)count);
    if (images == NULL || failed(folivex_document_create_file(argv[1], &doc))) {
        free(images);
        return 1;
    }
    ok = folivex_font_add(doc, "DejaVu Sans", 1, &font) == FOLIVEX_OK ||
         !failed(folivex_font_add(doc, "Liberation Sans", 1, &font));
    /* A page for each image: drawn as large as the page allows. */
    for (i = 0; ok && i < count; ++i) {
        int width = 0, height = 0;
        double w, h;
        char caption[256];
        ok = !failed(folivex_image_load_file(doc, argv[i + 2], &images[i])) &&
             !failed(folivex_image_get_size(doc, images[i], &width, &height));
        if (!ok) {
            break;
        }
        fit(width, height, 483, 650, &w, &h);
        snprintf(caption, sizeof caption, "Image %d: %d x %d pixels", i + 1, width, height);
        ok = !failed(folivex_page_begin(doc, 595, 842)) &&
             !failed(folivex_image_draw(doc, images[i], 56, 786 - h, w, h)) &&
             !failed(folivex_font_select(doc, font, 12)) &&
             !failed(folivex_text_show(doc, 56, 100, caption)) && !failed(folivex_page_end(doc));
    }
    /* The closing page: every image again, small, four to a row; each is stored only once. */
    ok = ok && !failed(folivex_page_begin(doc, 595, 842)) &&
         !failed(folivex_font_select(doc, font, 16)) &&
         !failed(folivex_text_show(doc, 56, 786, "Contact sheet"));
    for (i = 0; ok && i < count; ++i) {
        int width = 0, height = 0;
        double w, h;
        ok = !failed(folivex_image_get_size(doc, images[i], &width, &height));
        fit(width, height, 110, 110, &w, &h);
        ok = ok && !failed(folivex_image_draw(doc, images[i], 56 + (i % 4) * 125,
                                              650 - (i / 4) * 125, w, h));
    }
    ok = ok && !failed(folivex_document_finish(doc));
    folivex_document_free(doc);
    free(images);
    return ok ? 0 : 1;
}
