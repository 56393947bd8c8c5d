/* photo_album: the image files named on the command line, each loaded once, drawn on a page of
 * its own with a caption set in a box under it, and drawn again small on a closing index page;
 * the reader's outline lists the photos, and each one on the index links to its page.
 *
 *     cc photo_album.c $(pkg-config --cflags --libs folivex) -o photo_album
 *     ./photo_album album.pdf photo1.jpg photo2.png ...
 */
#include <folivex.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define PAGE_WIDTH 595.0
#define PAGE_HEIGHT 842.0
#define MARGIN 60.0

static int failed(folivex_status status) {
    if (status != FOLIVEX_OK) {
        fprintf(stderr, "photo_album: %s\n", folivex_last_error());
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

static const char* file_name(const char* path) {
    const char* slash = strrchr(path, '/');
    return slash != NULL ? slash + 1 : path;
}

/* A photo's page: the image as large as the page allows, a caption box of three lines just
 * under it. */
static int photo_page(folivex_document* doc, int font, int number, int image, const char* path) {
    char caption[512];
    int width = 0, height = 0;
    double w, h;
    size_t next = 0;
    if (failed(folivex_image_get_size(doc, image, &width, &height))) {
        return 0;
    }
    fit(width, height, PAGE_WIDTH - 2 * MARGIN, PAGE_HEIGHT - 2 * MARGIN - 80, &w, &h);
    snprintf(caption, sizeof caption,
             "Photo %d: %s, %d x %d pixels, shown %.0f x %.0f points. Each photo is stored once "
             "in the document and drawn here and again on the index at the end.",
             number, file_name(path), width, height, w, h);
    if (failed(folivex_page_begin(doc, PAGE_WIDTH, PAGE_HEIGHT)) ||
        failed(
            folivex_image_draw(doc, image, (PAGE_WIDTH - w) / 2, PAGE_HEIGHT - MARGIN - h, w, h)) ||
        failed(folivex_font_select(doc, font, 11)) || failed(folivex_text_set_leading(doc, 14)) ||
        failed(folivex_text_show_box(doc, MARGIN, PAGE_HEIGHT - MARGIN - h - 60,
                                     PAGE_WIDTH - 2 * MARGIN, 50, FOLIVEX_ALIGN_JUSTIFY, caption,
                                     &next))) {
        return 0;
    }
    if (caption[next] != '\0') {
        fprintf(stderr, "photo_album: the caption of photo %d was cut short\n", number);
    }
    return !failed(folivex_page_end(doc));
}

/* The index: every photo small, in rows of three, each a link to its own page. */
static int index_page(folivex_document* doc, int font, const int* images, int count) {
    const double cell = (PAGE_WIDTH - 2 * MARGIN) / 3;
    int i;
    if (failed(folivex_page_begin(doc, PAGE_WIDTH, PAGE_HEIGHT)) ||
        failed(folivex_font_select(doc, font, 20)) ||
        failed(folivex_text_show(doc, MARGIN, PAGE_HEIGHT - MARGIN, "Index"))) {
        return 0;
    }
    for (i = 0; i < count; ++i) {
        const double x = MARGIN + (i % 3) * cell;
        const double y = PAGE_HEIGHT - MARGIN - 30 - (i / 3 + 1) * cell;
        int width = 0, height = 0;
        double w, h;
        if (failed(folivex_image_get_size(doc, images[i], &width, &height))) {
            return 0;
        }
        fit(width, height, cell - 10, cell - 10, &w, &h);
        if (failed(
                folivex_image_draw(doc, images[i], x + (cell - w) / 2, y + (cell - h) / 2, w, h)) ||
            failed(folivex_link_add_page(doc, x, y, cell, cell, i + 1, PAGE_HEIGHT))) {
            return 0;
        }
    }
    return !failed(folivex_page_end(doc));
}

int main(int argc, char** argv) {
    const int count = argc - 2;
    folivex_document* doc = NULL;
    int* images;
    int font = -1;
    int album = 0;
    int i;
    int ok;

    if (count < 1) {
        fprintf(stderr, "usage: photo_album OUTPUT.pdf IMAGE...\n");
        return 2;
    }
    images = calloc((size_t)count, sizeof *images);
    if (images == NULL || failed(folivex_document_create(&doc))) {
        free(images);
        return 1;
    }
    ok = !failed(folivex_document_set_info(doc, FOLIVEX_INFO_TITLE, "Photo album")) &&
         (folivex_font_add_styled(doc, "DejaVu Serif", "Italic", FOLIVEX_EMBED_SUBSET, &font) ==
              FOLIVEX_OK ||
          !failed(folivex_font_add_styled(doc, "Liberation Serif", "Italic", FOLIVEX_EMBED_SUBSET,
                                          &font))) &&
         !failed(folivex_outline_add(doc, 0, "Photos", 1, PAGE_HEIGHT, &album));
    for (i = 0; ok && i < count; ++i) {
        char title[64];
        int entry = 0;
        snprintf(title, sizeof title, "Photo %d: %s", i + 1, file_name(argv[i + 2]));
        ok = !failed(folivex_image_load_file(doc, argv[i + 2], &images[i])) &&
             photo_page(doc, font, i + 1, images[i], argv[i + 2]) &&
             !failed(folivex_outline_add(doc, album, title, i + 1, PAGE_HEIGHT, &entry));
    }
    ok = ok && index_page(doc, font, images, count) &&
         !failed(folivex_outline_add(doc, 0, "Index", count + 1, PAGE_HEIGHT, &album)) &&
         !failed(folivex_document_save_file(doc, argv[1]));
    folivex_document_free(doc);
    free(images);
    return ok ? 0 : 1;
}
