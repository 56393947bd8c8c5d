/* letter: one letter in three scripts, Greek, Russian and Polish, with a document title and an
 * outline in them, its paragraphs set in boxes. Text is UTF-8 in any script the font has; the
 * library shapes it (kerning, ligatures) and readers copy out exactly the text given.
 *
 *     cc letter.c $(pkg-config --cflags --libs folivex) -o letter && ./letter letter.pdf
 */
#include <folivex.h>
#include <stdio.h>

/* Reports a failed call and its reason; nonzero when it failed. */
static int failed(folivex_status status, const char* call) {
    if (status != FOLIVEX_OK) {
        fprintf(stderr, "letter: %s: %s\n", call, folivex_last_error());
    }
    return status != FOLIVEX_OK;
}

struct part {
    const char* heading;
    const char* body;
};

static const struct part PARTS[] = {
    {"Ελληνικά",
     "Αγαπητέ φίλε, σου γράφω από την Αθήνα. Ο καιρός είναι ζεστός και η θάλασσα ήρεμη. "
     "Ελπίζω να σε δω σύντομα."},
    {"Русский", "Дорогой друг, пишу тебе из Москвы. Погода холодная, но солнечная. Надеюсь скоро "
                "увидеться."},
    {"Polski", "Drogi przyjacielu, piszę do Ciebie z Krakowa. Pogoda jest piękna, a źródła "
               "w górach pełne wody. Do zobaczenia wkrótce!"},
};

int main(int argc, char** argv) {
    const char* output = argc > 1 ? argv[1] : "letter.pdf";
    folivex_document* doc = NULL;
    int font = -1, bold = -1, outline = 0;
    double top = 760;
    size_t i;
    int ok;

    if (failed(folivex_document_create(&doc), "create")) {
        return 1;
    }
    ok = !failed(folivex_document_set_info(doc, FOLIVEX_INFO_TITLE, "Γράμμα — Письмо — List"),
                 "title") &&
         !failed(folivex_font_add_styled(doc, "DejaVu Serif", NULL, FOLIVEX_EMBED_SUBSET, &font),
                 "font") &&
         !failed(folivex_font_add_styled(doc, "DejaVu Serif", "Bold", FOLIVEX_EMBED_SUBSET, &bold),
                 "bold font") &&
         !failed(folivex_page_begin(doc, 595, 842), "page");
    for (i = 0; ok && i < sizeof PARTS / sizeof PARTS[0]; ++i) {
        folivex_box_result set;
        ok = !failed(folivex_font_select(doc, bold, 16), "font") &&
             !failed(folivex_text_show(doc, 72, top, PARTS[i].heading), "heading") &&
             !failed(folivex_outline_add(doc, 0, PARTS[i].heading, 1, top + 16, &outline),
                     "outline") &&
             !failed(folivex_font_select(doc, font, 12), "font") &&
             !failed(folivex_text_set_leading(doc, 16), "leading") &&
             /* The paragraph below its heading; the box says how much it took. */
             !failed(folivex_text_show_box_result(doc, 72, top - 200, 451, 190,
                                                  FOLIVEX_ALIGN_JUSTIFY, PARTS[i].body, &set),
                     "paragraph");
        top -= 30 + set.height_used;
    }
    ok = ok && !failed(folivex_page_end(doc), "page end") &&
         !failed(folivex_document_save_file(doc, output), "save");
    folivex_document_free(doc);
    return ok ? 0 : 1;
}
