/* photo_album: the image files named on the command line, each loaded once, drawn on a page of
 * its own over a soft shadow with a caption set in a box under it, and drawn again small on a
 * closing index page. The shadow is pixels of varying opacity, drawn as they are (PNG files with
 * an alpha channel are too). The reader's outline lists the photos under an entry shown closed,
 * each one on the index links to its whole page, and the pages are labelled "Photo 1", "Photo 2",
 * ... and "Index".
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
#define SHADOW_SIZE 64
#define SHADOW_OFFSET 6.0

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

/* A soft shadow: black, half opaque in the middle and fading to nothing over the outer eighth on
 * every side. */
static int make_shadow(folivex_document* doc, int* shadow) {
    static unsigned char pixels[SHADOW_SIZE * SHADOW_SIZE * 4];
    const int fade = SHADOW_SIZE / 8;
    int x, y;
    for (y = 0; y < SHADOW_SIZE; ++y) {
        for (x = 0; x < SHADOW_SIZE; ++x) {
            const int from_x = x < SHADOW_SIZE - 1 - x ? x : SHADOW_SIZE - 1 - x;
            const int from_y = y < SHADOW_SIZE - 1 - y ? y : SHADOW_SIZE - 1 - y;
            const int edge = from_x < from_y ? from_x : from_y;
            unsigned char* pixel = pixels + 4 * (y * SHADOW_SIZE + x);
            pixel[0] = pixel[1] = pixel[2] = 0;
            pixel[3] = (unsigned char)(edge >= fade ? 128 : 128 * edge / fade);
        }
    }
    return !failed(folivex_image_from_pixels(doc, pixels, SHADOW_SIZE, SHADOW_SIZE,
                                             FOLIVEX_PIXELS_RGBA, shadow));
}

static const char* file_name(const char* path) {
    const char* slash = strrchr(path, '/');
    return slash != NULL ? slash + 1 : path;
}

/* A photo's page: the image as large as the page allows over its shadow, a caption box of three
 * lines just under it. */
static int photo_page(folivex_document* doc, int font, int shadow, int number, int image,
                      const char* path) {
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
        /* Larger than the photo by an offset on every side, moved down and right by another. */
        failed(folivex_image_draw(doc, shadow, (PAGE_WIDTH - w) / 2,
                                  PAGE_HEIGHT - MARGIN - h - 2 * SHADOW_OFFSET,
                                  w + 2 * SHADOW_OFFSET, h + 2 * SHADOW_OFFSET)) ||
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
        const folivex_destination photo = {i + 1, FOLIVEX_FIT_PAGE, 0, 0, 0, 0, 0};
        int width = 0, height = 0;
        double w, h;
        if (failed(folivex_image_get_size(doc, images[i], &width, &height))) {
            return 0;
        }
        fit(width, height, cell - 10, cell - 10, &w, &h);
        if (failed(
                folivex_image_draw(doc, images[i], x + (cell - w) / 2, y + (cell - h) / 2, w, h)) ||
            failed(folivex_link_add_destination(doc, x, y, cell, cell, &photo))) {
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
    int shadow = -1;
    int album = 0;
    int i;
    int ok;
    const folivex_destination first = {1, FOLIVEX_FIT_PAGE, 0, 0, 0, 0, 0};
    const folivex_destination index_view = {count + 1, FOLIVEX_FIT_WIDTH, 0, 0, 0, PAGE_HEIGHT, 0};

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
         !failed(folivex_document_set_info(doc, FOLIVEX_INFO_CREATOR, "photo_album")) &&
         (folivex_font_add_styled(doc, "DejaVu Serif", "Italic", FOLIVEX_EMBED_SUBSET, &font) ==
              FOLIVEX_OK ||
          !failed(folivex_font_add_styled(doc, "Liberation Serif", "Italic", FOLIVEX_EMBED_SUBSET,
                                          &font))) &&
         make_shadow(doc, &shadow) &&
         !failed(folivex_page_set_labels(doc, 1, FOLIVEX_LABEL_DECIMAL, "Photo ", 1)) &&
         !failed(folivex_page_set_labels(doc, count + 1, FOLIVEX_LABEL_NONE, "Index", 1)) &&
         /* The photos' entries stay folded under this one until the reader opens it. */
         !failed(folivex_outline_add_destination(doc, 0, "Photos", &first, 0, &album));
    for (i = 0; ok && i < count; ++i) {
        const folivex_destination photo = {i + 1, FOLIVEX_FIT_PAGE, 0, 0, 0, 0, 0};
        char title[64];
        int entry = 0;
        snprintf(title, sizeof title, "Photo %d: %s", i + 1, file_name(argv[i + 2]));
        ok = !failed(folivex_image_load_file(doc, argv[i + 2], &images[i])) &&
             photo_page(doc, font, shadow, i + 1, images[i], argv[i + 2]) &&
             !failed(folivex_outline_add_destination(doc, album, title, &photo, 1, &entry));
    }
    ok = ok && index_page(doc, font, images, count) &&
         !failed(folivex_outline_add_destination(doc, 0, "Index", &index_view, 1, &album)) &&
         !failed(folivex_document_save_file(doc, argv[1]));
    folivex_document_free(doc);
    free(images);
    return ok ? 0 : 1;
}
