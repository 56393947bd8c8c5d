/* Folivex: writes PDF 1.3 documents (1.2 and 1.4 on request) with TrueType fonts embedded as
 * subsets of the glyphs shown, lines, curves, rectangles, colours, images and the standard security
 * handler.
 *
 * Every name starts with folivex_ and reads folivex_<object>_<verb>. Every call returns a
 * folivex_status; FOLIVEX_OK means it did what it says. After any call, folivex_last_error()
 * gives the reason for its status as English text ("" after FOLIVEX_OK).
 *
 * Threads: a document belongs to one thread at a time; documents are independent of each other,
 * so different threads may each work on their own document at once. The last-error text is kept
 * per thread.
 *
 * Coordinates and sizes are PDF points (1/72 inch) with the origin at the bottom-left corner of
 * the page. Text is UTF-8 and is shown in the code page of the selected font (Windows-1252 for
 * Latin fonts); a character the code page lacks is refused.
 *
 * The document is built in memory and written out whole by folivex_document_save_file or
 * folivex_document_save_memory. Saving finishes it: afterwards it can be saved again, but not
 * changed. */
#ifndef FOLIVEX_H
#define FOLIVEX_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct folivex_document folivex_document;

typedef enum folivex_status {
    FOLIVEX_OK = 0,
    FOLIVEX_ERROR_ARGUMENT = 1, /* a null pointer, a value out of range, text that is not UTF-8 */
    FOLIVEX_ERROR_STATE = 2,    /* not now: no page open, no font selected, already saved */
    FOLIVEX_ERROR_FILE = 3,     /* a file could not be read or written */
    FOLIVEX_ERROR_WRITER = 4,   /* the writer refused: a font not found, an image not drawn */
    FOLIVEX_ERROR_MEMORY = 5    /* the system had no memory left */
} folivex_status;

/* The reason for the status of the calling thread's last call; never NULL. */
const char* folivex_last_error(void);

/* Documents. */

/* A new, empty document (PDF 1.3, no pages) in *document; free it with folivex_document_free. */
folivex_status folivex_document_create(folivex_document** document);
/* Releases the document and everything it holds. NULL is accepted and does nothing. */
folivex_status folivex_document_free(folivex_document* document);
/* The header version: 12, 13 or 14 (PDF 1.2, 1.3, 1.4). Only before the first page, font or
 * encryption. */
folivex_status folivex_document_set_version(folivex_document* document, int version);

typedef enum folivex_info {
    FOLIVEX_INFO_TITLE,
    FOLIVEX_INFO_AUTHOR,
    FOLIVEX_INFO_SUBJECT,
    FOLIVEX_INFO_KEYWORDS,
    FOLIVEX_INFO_CREATOR
} folivex_info;

/* An entry of the document information (UTF-8, shown in Windows-1252). */
folivex_status folivex_document_set_info(folivex_document* document, folivex_info entry,
                                         const char* text);

/* What a reader who opens an encrypted document with the user password may do. */
#define FOLIVEX_PERMIT_PRINT 4
#define FOLIVEX_PERMIT_MODIFY 8
#define FOLIVEX_PERMIT_COPY 16
#define FOLIVEX_PERMIT_ANNOTATE 32

/* Encrypts the document with 128-bit RC4 (standard security handler, revision 3). permissions
 * is 0 or a sum of FOLIVEX_PERMIT_ values. The owner password gives every right; an empty user
 * password lets anyone open the document with the given permissions. Passwords are taken as
 * bytes; longer ones count with their first 32. Only before the first page. */
folivex_status folivex_document_encrypt(folivex_document* document, int permissions,
                                        const char* owner_password, const char* user_password);

/* Finishes the document (ending an open page) and writes it to the file at path. The bytes go to
 * a new file beside it that then takes its name, so a failed save leaves an earlier file as it
 * was; a symbolic link at path is followed. */
folivex_status folivex_document_save_file(folivex_document* document, const char* path);
/* Finishes the document (ending an open page) and gives its bytes in *bytes and *size; release
 * them with folivex_memory_free. */
folivex_status folivex_document_save_memory(folivex_document* document, unsigned char** bytes,
                                            size_t* size);
/* Releases bytes given by folivex_document_save_memory. NULL is accepted and does nothing. */
folivex_status folivex_memory_free(void* bytes);

/* Pages. A document needs at least one page to be saved. */

/* Begins a page of width x height points (3 to 14400; 72 to 3240 for PDF 1.2). No page may be
 * open. */
folivex_status folivex_page_begin(folivex_document* document, double width, double height);
/* Ends the open page. */
folivex_status folivex_page_end(folivex_document* document);

/* Paths, on the open page. A path is built from moves, lines, curves and rectangles and then
 * painted once; filling uses the even-odd rule. */
folivex_status folivex_path_move(folivex_document* document, double x, double y);
folivex_status folivex_path_line(folivex_document* document, double x, double y);
/* A Bezier curve from the current point to (x3, y3) with control points (x1, y1) and (x2, y2). */
folivex_status folivex_path_curve(folivex_document* document, double x1, double y1, double x2,
                                  double y2, double x3, double y3);
folivex_status folivex_path_rectangle(folivex_document* document, double x, double y, double width,
                                      double height);
folivex_status folivex_path_stroke(folivex_document* document);
folivex_status folivex_path_fill(folivex_document* document);
folivex_status folivex_path_fill_stroke(folivex_document* document);

/* Line settings for strokes on the open page. Width >= 0; cap and join 0, 1 or 2 (butt, round,
 * square cap; miter, round, bevel join). */
folivex_status folivex_line_set_width(folivex_document* document, double width);
folivex_status folivex_line_set_cap(folivex_document* document, int cap);
folivex_status folivex_line_set_join(folivex_document* document, int join);

/* Colours on the open page, components 0 to 1. The fill colour is also the text colour. */
folivex_status folivex_color_set_fill(folivex_document* document, double red, double green,
                                      double blue);
folivex_status folivex_color_set_stroke(folivex_document* document, double red, double green,
                                        double blue);

/* Fonts. A font is added once per document and gets an id; adding the same one again gives the
 * same id. embed is 0 (the font is named only, the reader supplies it) or 1 (the font program
 * travels in the document, with only the glyphs of the text shown). */

/* A font found by family name among the system's fonts (fontconfig), e.g. "DejaVu Sans". */
folivex_status folivex_font_add(folivex_document* document, const char* family, int embed,
                                int* font_id);
/* The first font of a TrueType file (.ttf, or .ttc collection); it is always embedded. */
folivex_status folivex_font_add_file(folivex_document* document, const char* path, int* font_id);
/* Selects an added font and its size in points for the text that follows on the open page. */
folivex_status folivex_font_select(folivex_document* document, int font_id, double size);

/* Text, in the selected font, on the open page. */

/* Shows text with its baseline starting at (x, y). */
folivex_status folivex_text_show(folivex_document* document, double x, double y, const char* text);
/* The advance width of text in the selected font, in points. */
folivex_status folivex_text_measure(folivex_document* document, const char* text, double* width);

/* Images, on the open page, lower-left corner at (x, y), one point per pixel times the scales. */

/* A PNG, JPEG, BMP or TGA file. */
folivex_status folivex_image_draw_file(folivex_document* document, const char* path, double x,
                                       double y, double scale_x, double scale_y);
/* width x height pixels of 3 bytes (red, green, blue) each, rows from the top. */
folivex_status folivex_image_draw_rgb(folivex_document* document, const unsigned char* pixels,
                                      int width, int height, double x, double y, double scale_x,
                                      double scale_y);

#ifdef __cplusplus
}
#endif

#endif
