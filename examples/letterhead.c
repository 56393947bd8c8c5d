/* letterhead: a logo loaded once from an image file and drawn at the top of every page of a
 * 40-page document, with a page number beneath. The document is written to its file page by page
 * as it is made, so memory stays the same however many pages there are, and the logo is stored in
 * the file once. Named "-", the document streams to the standard output the same way, through a
 * write function: to a pipe, or as the body of a web server's answer.
 *
 *     cc letterhead.c $(pkg-config --cflags --libs folivex) -o letterhead
 *     ./letterhead letterhead.pdf logo.png
 *     ./letterhead - logo.png | lp
 */
#include <errno.h>
#include <folivex.h>
#include <stdio.h>
#include <string.h>

#define PAGES 40

static int failed(folivex_status status) {
    if (status != FOLIVEX_OK) {
        fprintf(stderr, "letterhead: %s\n", folivex_last_error());
    }
    return status != FOLIVEX_OK;
}

/* The write function: the bytes to the stream given as user data, or the error that stopped
 * them. */
static int write_to(void* user_data, const unsigned char* bytes, size_t size) {
    if (fwrite(bytes, 1, size, (FILE*)user_data) == size && fflush((FILE*)user_data) == 0) {
        return 0;
    }
    return errno != 0 ? errno : EIO;
}

/* One A4 page: the logo 120 points wide at the top left, its height kept in proportion, a rule
 * under it and the page's number. */
static int write_page(folivex_document* doc, int logo, double aspect, int font, int number) {
    char footer[32];
    snprintf(footer, sizeof footer, "Letterhead page %d", number);
    return !failed(folivex_page_begin(doc, 595, 842)) &&
           !failed(folivex_image_draw(doc, logo, 56, 770 - 120 * aspect, 120, 120 * aspect)) &&
           !failed(folivex_line_set_width(doc, 0.75)) &&
           !failed(folivex_path_move(doc, 56, 750 - 120 * aspect)) &&
           !failed(folivex_path_line(doc, 539, 750 - 120 * aspect)) &&
           !failed(folivex_path_stroke(doc)) && !failed(folivex_font_select(doc, font, 11)) &&
           !failed(folivex_text_show(doc, 56, 40, footer)) && !failed(folivex_page_end(doc));
}

int main(int argc, char** argv) {
    const char* output = argc > 1 ? argv[1] : "letterhead.pdf";
    const char* image = argc > 2 ? argv[2] : "logo.png";
    folivex_document* doc = NULL;
    int logo = -1;
    int font = -1;
    int width = 0;
    int height = 0;
    int page;
    int ok;

    if (failed(strcmp(output, "-") == 0 ? folivex_document_create_stream(write_to, stdout, &doc)
                                        : folivex_document_create_file(output, &doc))) {
        return 1;
    }
    ok = !failed(folivex_image_load_file(doc, image, &logo)) &&
         !failed(folivex_image_get_size(doc, logo, &width, &height)) &&
         (folivex_font_add(doc, "DejaVu Sans", 1, &font) == FOLIVEX_OK ||
          !failed(folivex_font_add(doc, "Liberation Sans", 1, &font)));
    for (page = 1; ok && page <= PAGES; ++page) {
        ok = write_page(doc, logo, (double)height / width, font, page);
    }
    /* Until it is finished whole, an earlier file of that name stays as it was. */
    ok = ok && !failed(folivex_document_finish(doc));
    folivex_document_free(doc);
    return ok ? 0 : 1;
}
