/* Calls every function of folivex.h once, as a C99 program built against the installed header and
 * library: a prototype that no longer matches, or a function the library no longer exports, stops
 * the build. Writes a one-page document with the font and image given to the file named first,
 * in memory and then, streamed, again into the same file, and once more through a write
 * function. */
#include <folivex.h>
#include <stdio.h>

/* The write function: the bytes to the stream given as user data. */
static int write_to(void* user_data, const unsigned char* bytes, size_t size) {
    /* Gives 0 only when fwrite takes all size bytes; a short write gives a nonzero result instead. */
    return fwrite(bytes, 1, size, (FILE*)user_data) == size ? 0 : 5;
}

/* Gives 1 when the status is anything but FOLIVEX_OK, and prints the call's source text with the
   library's last error; CHECK passes that text through #call, so a message reads like
   "folivex_page_end(doc): no page is open". */
static int failed(folivex_status status, const char* call) {
    if (status != FOLIVEX_OK) {
        fprintf(stderr, "%s: %s\n", call, folivex_last_error());
        return 1;
    }
    return 0;
}

/* On a failed call, frees the current document and ends main with 1, so doc must be NULL or a live
   document whenever CHECK runs; the do-while(0) lets the macro stand as one statement before its
   semicolon. */
#define CHECK(call)                                                                                \
    do {                                                                                           \
        if (failed((call), #call)) {                                                               \
            folivex_document_free(doc);                                                            \
            return 1;                                                                              \
        }                                                                                          \
    } while (0)

int main(int argc, char** argv) {
    /* NULL until created, so a CHECK that fails in folivex_document_create frees NULL, which the
       library accepts. */
    folivex_document* doc = NULL;
    int font = -1;
    int file_font = -1;
    double width = 0;
    unsigned char* bytes = NULL;
    size_t size = 0;
    /* Two pixels of three bytes each, read as a 2 by 1 RGB image at 261 and 263. */
    static const unsigned char pixels[] = {0, 0, 0, 255, 255, 255};
    int image = -1;
    int loaded = -1;
    int image_width = 0;
    int image_height = 0;
    int styled = -1;
    int face = -1;
    int chapter = 0;
    int section = 0;
    size_t next = 0;
    /* The outputs of the calls below are only written and never read: the program looks at
       statuses alone. */
    folivex_box_result set;
    folivex_font_metrics metrics;
    static const double dashes[] = {4, 2};
    FILE* tile = NULL;
    FILE* out = NULL;
    int closed = 0;
    /* Page 1, fitted whole; the fields after the fit are left, bottom, right, top and zoom, which
       FOLIVEX_FIT_PAGE does not use. */
    folivex_destination whole_page = {1, FOLIVEX_FIT_PAGE, 0, 0, 0, 0, 0};
    unsigned char encoded[4096];
    size_t encoded_size = 0;

    /* Exactly three arguments are needed: the output path, a font file and an image file; exit
       code 2 keeps a usage mistake apart from the 1 of a failed call. */
    if (argc != 4) {
        fprintf(stderr, "usage: abi_program OUTPUT.pdf FONT.ttf IMAGE.png\n");
        return 2;
    }
    CHECK(folivex_document_create(&doc));
    /* The version comes before every font and page, since the library refuses it after the first
       page, font, image or encryption. */
    CHECK(folivex_document_set_version(doc, 13));
    CHECK(folivex_document_set_info(doc, FOLIVEX_INFO_TITLE, "ABI check"));
    CHECK(folivex_document_encrypt(doc, FOLIVEX_PERMIT_PRINT | FOLIVEX_PERMIT_COPY, "owner", ""));
    CHECK(folivex_font_add(doc, "DejaVu Sans", 1, &font));
    CHECK(folivex_font_add_file(doc, argv[2], &file_font));
    CHECK(folivex_font_add_styled(doc, "DejaVu Sans", "Bold", FOLIVEX_EMBED_WHOLE, &styled));
    CHECK(folivex_font_add_file_face(doc, argv[2], 0, FOLIVEX_EMBED_SUBSET, &face));
    CHECK(folivex_font_get_metrics(doc, styled, &metrics));
    CHECK(folivex_font_measure(doc, styled, 10, "AB", &width));
    CHECK(folivex_document_set_date(doc, FOLIVEX_DATE_CREATED, 1797240600LL, 60));
    /* Parent 0 makes a top-level entry; the id written to chapter becomes the parent of the
       section that follows. */
    CHECK(folivex_outline_add(doc, 0, "Chapter", 1, 200, &chapter));
    CHECK(folivex_outline_add(doc, chapter, "Section", 1, 100, &section));
    /* Open flag 0 adds this entry folded away under Chapter. */
    CHECK(folivex_outline_add_destination(doc, chapter, "Closed", &whole_page, 0, &closed));
    CHECK(folivex_page_set_labels(doc, 1, FOLIVEX_LABEL_ROMAN_LOWER, "p. ", 1));
    CHECK(folivex_document_set_info(doc, FOLIVEX_INFO_PRODUCER, "ABI check"));
    CHECK(folivex_document_set_jpeg_check(doc, FOLIVEX_JPEG_CHECK_FULL));
    CHECK(folivex_page_begin(doc, 300, 200));
    CHECK(folivex_page_set_rotation(doc, 0));
    CHECK(folivex_link_add_uri(doc, 0, 0, 10, 10, "https://example.org/"));
    CHECK(folivex_link_add_page(doc, 10, 0, 10, 10, 1, 200));
    CHECK(folivex_link_add_destination(doc, 20, 0, 10, 10, &whole_page));
    /* Saved here and restored at 242, so the transforms, dash, colours, clip and text settings
       between them do not reach the drawing after it. */
    CHECK(folivex_state_save(doc));
    CHECK(folivex_transform_concat(doc, 1, 0, 0, 1, 0, 0));
    CHECK(folivex_transform_translate(doc, 1, 1));
    CHECK(folivex_transform_scale(doc, 1, 1));
    CHECK(folivex_transform_rotate(doc, 0));
    CHECK(folivex_line_set_miter_limit(doc, 4));
    CHECK(folivex_line_set_dash(doc, dashes, 2, 0));
    CHECK(folivex_color_set_fill_grey(doc, 0.5));
    CHECK(folivex_color_set_stroke_grey(doc, 0.5));
    CHECK(folivex_color_set_fill_cmyk(doc, 0, 0, 0, 0.5));
    CHECK(folivex_color_set_stroke_cmyk(doc, 1, 0, 0, 0));
    CHECK(folivex_path_set_fill_rule(doc, FOLIVEX_FILL_NONZERO));
    CHECK(folivex_path_arc(doc, 150, 100, 50, 0, 90));
    CHECK(folivex_path_close(doc));
    CHECK(folivex_path_stroke(doc));
    /* The circle and the ellipse build one path, which 231 makes the clip. */
    CHECK(folivex_path_circle(doc, 150, 100, 80));
    CHECK(folivex_path_ellipse(doc, 150, 100, 90, 60));
    CHECK(folivex_path_clip(doc));
    CHECK(folivex_font_select(doc, styled, 10));
    CHECK(folivex_text_set_char_spacing(doc, 0.5));
    CHECK(folivex_text_set_word_spacing(doc, 1));
    CHECK(folivex_text_set_leading(doc, 12));
    CHECK(folivex_text_set_rise(doc, 0));
    CHECK(folivex_text_set_horizontal_scaling(doc, 100));
    CHECK(folivex_text_set_render_mode(doc, FOLIVEX_TEXT_FILL));
    CHECK(folivex_text_set_rotation(doc, 0));
    CHECK(folivex_text_show_box(doc, 100, 60, 100, 30, FOLIVEX_ALIGN_JUSTIFY, "Boxed text", &next));
    CHECK(folivex_text_show_box_result(doc, 100, 20, 100, 30, FOLIVEX_ALIGN_LEFT, "AB", &set));
    CHECK(folivex_state_restore(doc));
    CHECK(folivex_color_set_fill(doc, 0.2, 0.2, 0.2));
    CHECK(folivex_color_set_stroke(doc, 0, 0, 1));
    CHECK(folivex_line_set_width(doc, 1.5));
    CHECK(folivex_line_set_cap(doc, 1));
    CHECK(folivex_line_set_join(doc, 1));
    CHECK(folivex_path_move(doc, 10, 10));
    CHECK(folivex_path_line(doc, 290, 10));
    CHECK(folivex_path_curve(doc, 290, 100, 10, 100, 10, 190));
    CHECK(folivex_path_stroke(doc));
    CHECK(folivex_path_rectangle(doc, 20, 20, 40, 40));
    CHECK(folivex_path_fill(doc));
    CHECK(folivex_path_rectangle(doc, 70, 20, 40, 40));
    CHECK(folivex_path_fill_stroke(doc));
    CHECK(folivex_font_select(doc, font, 14));
    CHECK(folivex_text_measure(doc, "ABI check", &width));
    /* Centres the text on the 300-point page: half its measured width is taken off the middle, x =
       150. */
    CHECK(folivex_text_show(doc, 150 - width / 2, 150, "ABI check"));
    CHECK(folivex_font_select(doc, file_font, 14));
    CHECK(folivex_text_show(doc, 150, 120, "AB"));
    CHECK(folivex_image_draw_rgb(doc, pixels, 2, 1, 200, 20, 20, 20));
    CHECK(folivex_image_draw_file(doc, argv[3], 250, 20, 5, 5));
    CHECK(folivex_image_from_pixels(doc, pixels, 2, 1, FOLIVEX_PIXELS_RGB, &image));
    CHECK(folivex_image_get_size(doc, image, &image_width, &image_height));
    /* Drawn at 10 points per pixel, so the 2 by 1 image from 263 covers 20 by 10 points. */
    CHECK(folivex_image_draw(doc, image, 200, 60, 10.0 * image_width, 10.0 * image_height));
    CHECK(folivex_page_end(doc));
    /* The bytes come from the library and go back through folivex_memory_free; the document can
       still be saved again, to the file at 269. */
    CHECK(folivex_document_save_memory(doc, &bytes, &size));
    CHECK(folivex_memory_free(bytes));
    CHECK(folivex_document_save_file(doc, argv[1]));
    CHECK(folivex_document_free(doc));

    tile = fopen(argv[3], "rb");
    if (tile == NULL) {
        return 1;
    }
    encoded_size = fread(encoded, 1, sizeof encoded, tile);
    fclose(tile);
    /* Reset because 270 freed the document: a CHECK that fails before the next create then frees
       NULL, not the freed document. */
    doc = NULL;
    /* Written into the same file that 269 saved, as the document goes, and completed by
       folivex_document_finish at 291. */
    CHECK(folivex_document_create_file(argv[1], &doc));
    CHECK(folivex_document_set_version(doc, 14));
    CHECK(folivex_font_add(doc, "DejaVu Sans", 1, &font));
    CHECK(folivex_image_load_file(doc, argv[3], &loaded));
    /* The same image again, this time from the bytes read at 276, so that both load paths run. */
    CHECK(folivex_image_load_memory(doc, encoded, encoded_size, &image));
    CHECK(folivex_page_begin(doc, 300, 200));
    CHECK(folivex_font_select(doc, font, 14));
    CHECK(folivex_text_show(doc, 100, 150, "ABI check AB"));
    CHECK(folivex_color_set_alpha(doc, 0.5, 1));
    CHECK(folivex_image_draw(doc, loaded, 20, 20, 40, 40));
    CHECK(folivex_image_draw(doc, image, 80, 20, 40, 40));
    CHECK(folivex_page_end(doc));
    CHECK(folivex_document_finish(doc));
    CHECK(folivex_document_free(doc));

    /* Opening for writing empties the file the streamed document wrote; the third document reaches
       it only through write_to. */
    out = fopen(argv[1], "wb");
    if (out == NULL) {
        return 1;
    }
    doc = NULL;
    CHECK(folivex_document_create_stream(write_to, out, &doc));
    CHECK(folivex_font_add(doc, "DejaVu Sans", 1, &font));
    CHECK(folivex_page_begin(doc, 300, 200));
    CHECK(folivex_font_select(doc, font, 14));
    CHECK(folivex_text_show(doc, 100, 150, "ABI check AB"));
    CHECK(folivex_page_end(doc));
    CHECK(folivex_document_finish(doc));
    CHECK(folivex_document_free(doc));
    /* The result of fclose decides the exit status, since buffered bytes are written at close and
       can fail there. */
    return fclose(out) == 0 ? 0 : 1;
}
