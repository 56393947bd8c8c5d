/* grid: a Sudoku-like 9x9 grid with its givens centred in their cells, thin lines between cells
 * and thick ones around the 3x3 boxes.
 *
 *     cc grid.c $(pkg-config --cflags --libs folivex) -o grid && ./grid grid.pdf
 */
#include <folivex.h>
#include <stdio.h>

#define CELL 40.0
#define LEFT 117.5
#define BOTTOM 300.0

/* The givens row by row from the top, 0 for an empty cell. */
static const char GIVENS[9][10] = {"530070000", "600195000", "098000060", "800060003", "400803001",
                                   "700020006", "060000280", "000419005", "000080079"};

static int failed(folivex_status status) {
    if (status != FOLIVEX_OK) {
        fprintf(stderr, "grid: %s\n", folivex_last_error());
    }
    return status != FOLIVEX_OK;
}

/* The grid lines: every fourth one (0, 3, 6, 9) thick. */
static int draw_lines(folivex_document* doc) {
    int i;
    for (i = 0; i <= 9; ++i) {
        double at = i * CELL;
        if (failed(folivex_line_set_width(doc, i % 3 == 0 ? 2.5 : 0.75)) ||
            failed(folivex_path_move(doc, LEFT + at, BOTTOM)) ||
            failed(folivex_path_line(doc, LEFT + at, BOTTOM + 9 * CELL)) ||
            failed(folivex_path_move(doc, LEFT, BOTTOM + at)) ||
            failed(folivex_path_line(doc, LEFT + 9 * CELL, BOTTOM + at)) ||
            failed(folivex_path_stroke(doc))) {
            return 0;
        }
    }
    return 1;
}

/* Each given centred across its cell, its baseline a third of the way up. */
static int draw_givens(folivex_document* doc, int font) {
    int row, column;
    if (failed(folivex_font_select(doc, font, 24))) {
        return 0;
    }
    for (row = 0; row < 9; ++row) {
        for (column = 0; column < 9; ++column) {
            char digit[2] = {GIVENS[row][column], '\0'};
            double width = 0;
            if (digit[0] == '0') {
                continue;
            }
            if (failed(folivex_text_measure(doc, digit, &width)) ||
                failed(folivex_text_show(doc, LEFT + column * CELL + (CELL - width) / 2,
                                         BOTTOM + (8 - row) * CELL + CELL / 3, digit))) {
                return 0;
            }
        }
    }
    return 1;
}

int main(int argc, char** argv) {
    const char* output = argc > 1 ? argv[1] : "grid.pdf";
    folivex_document* doc = NULL;
    int font = -1;
    int ok;

    if (failed(folivex_document_create(&doc))) {
        return 1;
    }
    ok = !failed(folivex_document_set_info(doc, FOLIVEX_INFO_TITLE, "Puzzle 1")) &&
         (folivex_font_add(doc, "DejaVu Sans", 1, &font) == FOLIVEX_OK ||
          !failed(folivex_font_add(doc, "Liberation Sans", 1, &font))) &&
         !failed(folivex_page_begin(doc, 595, 842)) &&
         /* A pale band behind the middle row of boxes. */
         !failed(folivex_color_set_fill(doc, 0.9, 0.93, 1)) &&
         !failed(folivex_path_rectangle(doc, LEFT, BOTTOM + 3 * CELL, 9 * CELL, 3 * CELL)) &&
         !failed(folivex_path_fill(doc)) && !failed(folivex_color_set_fill(doc, 0, 0, 0)) &&
         draw_lines(doc) && draw_givens(doc, font) && !failed(folivex_font_select(doc, font, 18)) &&
         !failed(folivex_text_show(doc, LEFT, BOTTOM + 9 * CELL + 20, "Puzzle 1")) &&
         !failed(folivex_document_save_file(doc, output));
    folivex_document_free(doc);
    return ok ? 0 : 1;
}
