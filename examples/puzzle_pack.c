/* puzzle_pack: a pack of puzzles, one a page, after a contents page whose lines link to them;
 * the reader's outline lists them under the pack. Each puzzle's solution is a shifted Latin
 * pattern and its givens the cells a simple rule keeps.
 *
 *     cc puzzle_pack.c $(pkg-config --cflags --libs folivex) -o puzzle_pack
 *     ./puzzle_pack pack.pdf
 */
#include <folivex.h>
#include <stdio.h>

#define PUZZLES 4
#define CELL 40.0
#define LEFT 117.5
#define BOTTOM 300.0

static int failed(folivex_status status) {
    if (status != FOLIVEX_OK) {
        fprintf(stderr, "puzzle_pack: %s\n", folivex_last_error());
    }
    return status != FOLIVEX_OK;
}

/* The solution's digit in a cell: rows of a Latin square shifted by three within a band and by
 * one from band to band, and the digits renamed for each puzzle by a multiplier prime to 9. */
static int digit(int puzzle, int row, int column) {
    static const int MULTIPLIERS[PUZZLES] = {1, 2, 4, 5};
    int base = (row * 3 + row / 3 + column) % 9;
    return (base * MULTIPLIERS[puzzle] + puzzle) % 9 + 1;
}

/* Whether a cell's digit is given: about a third of the cells, different for each puzzle. */
static int given(int puzzle, int row, int column) {
    return (row * 7 + column * 5 + puzzle * 3) % 9 < 3;
}

static int draw_grid(folivex_document* doc) {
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

static int draw_puzzle(folivex_document* doc, int font, int puzzle) {
    char title[32];
    int row, column;
    snprintf(title, sizeof title, "Puzzle %d", puzzle + 1);
    if (failed(folivex_page_begin(doc, 595, 842)) || !draw_grid(doc) ||
        failed(folivex_font_select(doc, font, 18)) ||
        failed(folivex_text_show(doc, LEFT, BOTTOM + 9 * CELL + 20, title)) ||
        failed(folivex_font_select(doc, font, 24))) {
        return 0;
    }
    for (row = 0; row < 9; ++row) {
        for (column = 0; column < 9; ++column) {
            char text[2] = {(char)('0' + digit(puzzle, row, column)), '\0'};
            double width = 0;
            if (!given(puzzle, row, column)) {
                continue;
            }
            if (failed(folivex_text_measure(doc, text, &width)) ||
                failed(folivex_text_show(doc, LEFT + column * CELL + (CELL - width) / 2,
                                         BOTTOM + (8 - row) * CELL + CELL / 3, text))) {
                return 0;
            }
        }
    }
    return !failed(folivex_page_end(doc));
}

/* The contents page: a line for each puzzle, the whole line a link to its page. */
static int draw_contents(folivex_document* doc, int font) {
    int puzzle;
    if (failed(folivex_page_begin(doc, 595, 842)) || failed(folivex_font_select(doc, font, 28)) ||
        failed(folivex_text_show(doc, 72, 740, "Puzzle pack")) ||
        failed(folivex_font_select(doc, font, 16))) {
        return 0;
    }
    for (puzzle = 0; puzzle < PUZZLES; ++puzzle) {
        char line[48];
        const double y = 680 - puzzle * 28;
        snprintf(line, sizeof line, "Puzzle %d . . . . . . page %d", puzzle + 1, puzzle + 2);
        if (failed(folivex_text_show(doc, 72, y, line)) ||
            failed(folivex_link_add_page(doc, 68, y - 6, 300, 24, puzzle + 2, 842))) {
            return 0;
        }
    }
    return !failed(folivex_page_end(doc));
}

int main(int argc, char** argv) {
    const char* output = argc > 1 ? argv[1] : "pack.pdf";
    folivex_document* doc = NULL;
    int font = -1;
    int pack = 0;
    int puzzle;
    int ok;

    if (failed(folivex_document_create(&doc))) {
        return 1;
    }
    ok = !failed(folivex_document_set_info(doc, FOLIVEX_INFO_TITLE, "Puzzle pack")) &&
         (folivex_font_add(doc, "DejaVu Sans", 1, &font) == FOLIVEX_OK ||
          !failed(folivex_font_add(doc, "Liberation Sans", 1, &font))) &&
         draw_contents(doc, font) &&
         !failed(folivex_outline_add(doc, 0, "Puzzle pack", 1, 842, &pack));
    for (puzzle = 0; ok && puzzle < PUZZLES; ++puzzle) {
        char title[32];
        int entry = 0;
        snprintf(title, sizeof title, "Puzzle %d", puzzle + 1);
        ok = draw_puzzle(doc, font, puzzle) &&
             !failed(folivex_outline_add(doc, pack, title, puzzle + 2, 842, &entry));
    }
    ok = ok && !failed(folivex_document_save_file(doc, output));
    folivex_document_free(doc);
    return ok ? 0 : 1;
}
