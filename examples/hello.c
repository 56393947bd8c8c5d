/* hello: one A4 page saying hello.
 *
 *     cc hello.c $(pkg-config --cflags --libs folivex) -o hello && ./hello hello.pdf
 */
#include <folivex.h>
#include <stdio.h>

/* Reports a failed call and its reason; nonzero when it failed. */
static int failed(folivex_status status, const char* call) {
    if (status != FOLIVEX_OK) {
        fprintf(stderr, "hello: %s: %s\n", call, folivex_last_error());
    }
    return status != FOLIVEX_OK;
}

int main(int argc, char** argv) {
    const char* output = argc > 1 ? argv[1] : "hello.pdf";
    folivex_document* doc = NULL;
    int font = -1;
    int ok;

    if (failed(folivex_document_create(&doc), "create")) {
        return 1;
    }
    /* Take the first family the system has. */
    if (folivex_font_add(doc, "DejaVu Sans", 1, &font) != FOLIVEX_OK &&
        folivex_font_add(doc, "Liberation Sans", 1, &font) != FOLIVEX_OK) {
        fprintf(stderr, "hello: no DejaVu Sans or Liberation Sans font: %s\n",
                folivex_last_error());
        folivex_document_free(doc);
        return 1;
    }
    ok = !failed(folivex_page_begin(doc, 595, 842), "page") &&
         !failed(folivex_font_select(doc, font, 36), "font") &&
         !failed(folivex_text_show(doc, 72, 720, "Hello, world!"), "text") &&
         !failed(folivex_page_end(doc), "page end") &&
         !failed(folivex_document_save_file(doc, output), "save");
    folivex_document_free(doc);
    return ok ? 0 : 1;
}
