/* Folivex: writes PDF 1.4 documents (1.2 and 1.3 on request) with TrueType fonts found by family
 * and style and embedded whole or as subsets of the glyphs shown, text in any script the font
 * has, shaped and kerned, set in boxes, paths of
 * lines, curves, arcs and ellipses painted and clipped under transforms, grey, RGB and CMYK
 * colours, opacity, images with their transparency, links and outline entries to views of pages,
 * page labels and the standard security handler.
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
 * the page.
 *
 * Text is UTF-8. In an embedded font (the default) it may hold any character the font has, in any
 * script, mixed in one call: "Καλημέρα", "Съешь же ещё", "Zażółć gęślą jaźń", "→ ✓ €". It is
 * shaped with HarfBuzz as the font's default features say (kerning, ligatures, marks placed on
 * their letters), and the font goes into the file as a composite font of the glyphs shown with a
 * map back to the text, so readers copy, search and extract exactly the text given. A width
 * measured (folivex_font_measure, folivex_text_measure, the lines of folivex_text_show_box) is
 * the width drawn. Right-to-left scripts (Hebrew, Arabic) are shaped and laid out for display as
 * far as this goes, short of the full Unicode bidirectional algorithm: each letter's script gives
 * its direction and digits read left to right; a text reads in the direction of its first letter;
 * spaces and punctuation between two letters of one direction take it, others the text's; there
 * are no embeddings, overrides, isolates or mirrored brackets. Text that is not UTF-8 is refused
 * (FOLIVEX_ERROR_ARGUMENT) with the byte where it goes wrong, and so is a character the font has
 * no glyph for, named with its byte ("the font has no glyph for U+0416 at byte 4 of the text"):
 * nothing is drawn as an empty box. A font left out of the file (FOLIVEX_EMBED_NONE) is only
 * named, and readers bring their own: its text is limited to the Windows-1252 characters readers
 * know it by, and so is that of a face with CFF outlines (.otf).
 *
 * A document made by folivex_document_create_file is written to its file as it is made, each
 * page as it ends, so memory stays the same however many pages it has; folivex_document_finish
 * completes it. One made by folivex_document_create is built in memory and written out whole by
 * folivex_document_save_file or folivex_document_save_memory. Finishing or saving ends the
 * changes: a document in memory can then be saved again, but not changed.
 *
 * Fonts and images belong to the document they were added to and are known there by an id: there
 * is nothing to release apart from the document, so no order of release can go wrong, and an id is
 * valid in its document until the document is freed. Ids are numbered across all documents, so an
 * id from another document is refused (FOLIVEX_ERROR_ARGUMENT), never taken for one of this one's.
 *
 * Coordinates and sizes lie within -32767 to 32767 points, as far as readers place anything; one
 * beyond is refused (FOLIVEX_ERROR_ARGUMENT) rather than drawn somewhere else. */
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
    FOLIVEX_ERROR_MEMORY = 5,   /* the system had no memory left */
    FOLIVEX_NO_ROOM = 6         /* a text box too low for one line of what is left: nothing set */
} folivex_status;

/* The reason for the status of the calling thread's last call; never NULL. */
const char* folivex_last_error(void);

/* Documents. */

/* A new, empty document (PDF 1.4, no pages) in *document, built in memory; free it with
 * folivex_document_free. */
folivex_status folivex_document_create(folivex_document** document);
/* A new, empty document (PDF 1.4, no pages) in *document, written to the file at path as it is
 * made; complete it with folivex_document_finish and free it with folivex_document_free. The bytes
 * go to a new file beside path that takes its name only when the document is finished whole, so
 * until then, and for good when it fails or is freed unfinished, an earlier file there stays as it
 * was; a symbolic link at path is followed. A folder, FIFO or device at path, a file that may not
 * be written or a folder that cannot take a new file is refused here, with FOLIVEX_ERROR_FILE. */
folivex_status folivex_document_create_file(const char* path, folivex_document** document);
/* Takes size bytes of a document at bytes, for the user_data the document was created with: writes
 * them to a pipe, a socket, an HTTP body, ... Returns 0 when all of them were taken, or an error
 * number (an errno value, EPIPE say) when they could not be; the document has then failed. */
typedef int (*folivex_write_function)(void* user_data, const unsigned char* bytes, size_t size);

/* A new, empty document (PDF 1.4, no pages) in *document, streamed to write (with user_data) as it
 * is made, as folivex_document_create_file writes its file: each page when it ends, the rest when
 * folivex_document_finish completes it; free it with folivex_document_free. Nothing is written
 * before the first page ends. When write returns an error number, the call that was writing
 * (folivex_page_end or folivex_document_finish) returns FOLIVEX_ERROR_FILE with the reason ("the
 * write function failed: Broken pipe"), and so does every later call on the document but
 * folivex_document_free; write is not called again. The saves to a file or memory are refused
 * (FOLIVEX_ERROR_STATE). */
folivex_status folivex_document_create_stream(folivex_write_function write, void* user_data,
                                              folivex_document** document);
/* Releases the document and everything it holds. NULL is accepted and does nothing. */
folivex_status folivex_document_free(folivex_document* document);
/* The header version: 12, 13 or 14 (PDF 1.2, 1.3, 1.4; 14 by default). Transparency (opacity and
 * images' soft masks) needs 1.4: a document of an older version refuses folivex_color_set_alpha
 * and draws images with a mask that leaves a pixel either unpainted or painted whole. Only before
 * the first page, font, image or encryption. */
folivex_status folivex_document_set_version(folivex_document* document, int version);

typedef enum folivex_info {
    FOLIVEX_INFO_TITLE,
    FOLIVEX_INFO_AUTHOR,
    FOLIVEX_INFO_SUBJECT,
    FOLIVEX_INFO_KEYWORDS,
    FOLIVEX_INFO_CREATOR, /* the program that made the document's content */
    FOLIVEX_INFO_PRODUCER /* the program that wrote the PDF; Folivex's name until set */
} folivex_info;

/* An entry of the document information: UTF-8 in any script. Text that PDFDocEncoding has (Latin-1
 * and a few typographic marks) is written in it, one byte a character; other text as UTF-16. */
folivex_status folivex_document_set_info(folivex_document* document, folivex_info entry,
                                         const char* text);

/* What a reader who opens an encrypted document with the user password may do. Printing is
 * allowed in full (at any resolution). */
#define FOLIVEX_PERMIT_PRINT 4
#define FOLIVEX_PERMIT_MODIFY 8
#define FOLIVEX_PERMIT_COPY 16
#define FOLIVEX_PERMIT_ANNOTATE 32

/* Encrypts the document with 128-bit RC4 (standard security handler, revision 3). permissions
 * is 0 or a sum of FOLIVEX_PERMIT_ values. The owner password gives every right; an empty user
 * password lets anyone open the document with the given permissions. Passwords are UTF-8 text,
 * converted to PDFDocEncoding as the security handler takes them (a password with a character
 * PDFDocEncoding lacks is refused with FOLIVEX_ERROR_WRITER); longer ones count with their first
 * 32 bytes so converted. Only before the first page. */
folivex_status folivex_document_encrypt(folivex_document* document, int permissions,
                                        const char* owner_password, const char* user_password);

/* Finishes the document (ending an open page). A document made by folivex_document_create_file
 * is completed and takes its file's place; FOLIVEX_ERROR_FILE when it could not be written whole
 * (the earlier file then stays). A document in memory can be saved after it. An open page with a
 * saved graphics state not restored cannot end: this and both saves are then refused
 * (FOLIVEX_ERROR_STATE) and the document stays open, so the caller can restore it and go on. */
folivex_status folivex_document_finish(folivex_document* document);
/* Finishes a document in memory (ending an open page) and writes it to the file at path. The bytes
 * go to a new file beside it that then takes its name, so a failed save leaves an earlier file as
 * it was; a symbolic link at path is followed. */
folivex_status folivex_document_save_file(folivex_document* document, const char* path);
/* Finishes a document in memory (ending an open page) and gives its bytes in *bytes and *size;
 * release them with folivex_memory_free. Both saves are refused (FOLIVEX_ERROR_STATE) for a
 * document made by folivex_document_create_file. */
folivex_status folivex_document_save_memory(folivex_document* document, unsigned char** bytes,
                                            size_t* size);
/* Releases bytes given by folivex_document_save_memory. NULL is accepted and does nothing. */
folivex_status folivex_memory_free(void* bytes);

/* The dates of the document information: when it was made (by default the time it was
 * created) and when it was last changed (by default none). */
typedef enum folivex_date { FOLIVEX_DATE_CREATED = 0, FOLIVEX_DATE_MODIFIED = 1 } folivex_date;

/* Sets date which (a FOLIVEX_DATE_ value) to seconds since 1970-01-01 00:00 UTC (a time_t),
 * written as the local time utc_offset_minutes from UTC (-840 to 840: +60 for Central European
 * Time). Years 1 to 9999. */
folivex_status folivex_document_set_date(folivex_document* document, int which, long long seconds,
                                         int utc_offset_minutes);

/* Pages. A document needs at least one page to be saved. */

/* Begins a page of width x height points (3 to 14400; 72 to 3240 for PDF 1.2); each page has its
 * own size. No page may be open. */
folivex_status folivex_page_begin(folivex_document* document, double width, double height);
/* Ends the open page; refused (FOLIVEX_ERROR_STATE) while a graphics state saved on it is not
 * restored. A document made by folivex_document_create_file writes each page to its file as the
 * page ends: a write that fails (a full disk, a file-size limit) is FOLIVEX_ERROR_FILE from this
 * call, with the system's reason, and from every later call on the document; the earlier file at
 * its path stays as it was. */
folivex_status folivex_page_end(folivex_document* document);
/* The open page shown turned clockwise by degrees, a multiple of 90; its content is drawn as ever
 * and turned as a whole by the reader. */
folivex_status folivex_page_set_rotation(folivex_document* document, int degrees);

/* Links on the open page: a click in the rectangle of width x height points (> 0) with its
 * lower-left corner at (x, y) of the page (transforms do not move it) opens an address or goes to
 * a page. The address is UTF-8 without spaces or control characters ("https://example.org/a%20b",
 * "https://el.wikipedia.org/wiki/Αθήνα"); its characters beyond 7-bit are written as the
 * percent-encoded bytes of their UTF-8, as an IRI becomes a URI. page_number
 * counts from 1 and may be a page not yet begun; a link to a page the document never gets goes
 * nowhere. top is the height on that page the reader shows at the top of its window. */
folivex_status folivex_link_add_uri(folivex_document* document, double x, double y, double width,
                                    double height, const char* uri);
folivex_status folivex_link_add_page(folivex_document* document, double x, double y, double width,
                                     double height, int page_number, double top);

/* The outline (bookmarks) readers show beside the pages: an entry titled in UTF-8 in any script (at
 * most 4096 bytes) going to page_number at top as a page link does, under the entry of id parent (0
 * for the top level) after the entries added there before. Its id, from 1, in *outline_id. Readers
 * open the document with the outline shown. */
folivex_status folivex_outline_add(folivex_document* document, int parent, const char* title,
                                   int page_number, double top, int* outline_id);

/* How a destination shows its page. */
typedef enum folivex_fit {
    FOLIVEX_FIT_POSITION = 0, /* the point (left, top) at the window's top left, at zoom (/XYZ) */
    FOLIVEX_FIT_PAGE = 1,     /* the whole page in the window (/Fit) */
    FOLIVEX_FIT_WIDTH = 2,    /* the page's width across the window, top at its top (/FitH) */
    FOLIVEX_FIT_RECTANGLE = 3 /* the rectangle left, bottom, right, top in the window (/FitR) */
} folivex_fit;

/* Where a link or outline entry takes the reader: page page_number (from 1; it may be one not yet
 * begun, and one the document never gets leaves the link or entry going nowhere) shown as fit
 * says, with the numbers that fit uses; the others are not read. zoom is 1 for 100 %; 0 keeps
 * the reader's. */
typedef struct folivex_destination {
    int page_number;
    int fit; /* a FOLIVEX_FIT_ value */
    double left, bottom, right, top;
    double zoom;
} folivex_destination;

/* A link over a rectangle of the open page, as folivex_link_add_page makes, to destination. A
 * rectangle to fit must not be empty (right > left, top > bottom). */
folivex_status folivex_link_add_destination(folivex_document* document, double x, double y,
                                            double width, double height,
                                            const folivex_destination* destination);
/* An outline entry, as folivex_outline_add makes, going to destination, its entries shown below it
 * (open not 0) or folded away under it until the reader opens it (open 0). */
folivex_status folivex_outline_add_destination(folivex_document* document, int parent,
                                               const char* title,
                                               const folivex_destination* destination, int open,
                                               int* outline_id);

/* How page labels number their pages. */
typedef enum folivex_label_style {
    FOLIVEX_LABEL_NONE = 0,          /* no number: the prefix alone */
    FOLIVEX_LABEL_DECIMAL = 1,       /* 1, 2, 3 */
    FOLIVEX_LABEL_ROMAN_UPPER = 2,   /* I, II, III */
    FOLIVEX_LABEL_ROMAN_LOWER = 3,   /* i, ii, iii */
    FOLIVEX_LABEL_LETTERS_UPPER = 4, /* A to Z, then AA to ZZ, AAA ... */
    FOLIVEX_LABEL_LETTERS_LOWER = 5  /* a to z, then aa to zz, aaa ... */
} folivex_label_style;

/* The labels readers show for pages instead of their numbers, from page page_number (from 1) on
 * to the next page given labels: prefix (UTF-8, at most 4096 bytes; NULL or "" for none) followed
 * by the page's number in style (a FOLIVEX_LABEL_ value), counting from first_number (1 or more)
 * at page_number. Pages before the first page given labels are labelled 1, 2, 3; labels set again
 * from the same page replace the earlier ones. Front matter in lower-case roman numerals, then
 * the body from 1: folivex_page_set_labels(doc, 1, FOLIVEX_LABEL_ROMAN_LOWER, NULL, 1) and
 * folivex_page_set_labels(doc, 5, FOLIVEX_LABEL_DECIMAL, NULL, 1). */
folivex_status folivex_page_set_labels(folivex_document* document, int page_number, int style,
                                       const char* prefix, int first_number);

/* Paths, on the open page. A path is begun by a move, a rectangle, an arc or an ellipse, built on
 * with lines, curves and more of those and then painted or clipped to once; filling uses the
 * even-odd rule unless folivex_path_set_fill_rule says otherwise. A line or curve with no path
 * begun has no point to start from and is refused (FOLIVEX_ERROR_STATE), and so are painting and
 * clipping with no path, and text, fonts selected, images, transforms and the graphics state while
 * a path is being built, a lone move included: paint it first. */
folivex_status folivex_path_move(folivex_document* document, double x, double y);
folivex_status folivex_path_line(folivex_document* document, double x, double y);
/* A Bezier curve from the current point to (x3, y3) with control points (x1, y1) and (x2, y2). */
folivex_status folivex_path_curve(folivex_document* document, double x1, double y1, double x2,
                                  double y2, double x3, double y3);
folivex_status folivex_path_rectangle(folivex_document* document, double x, double y, double width,
                                      double height);
/* Closes the current subpath with a straight line back to where it began. */
folivex_status folivex_path_close(folivex_document* document);
/* An arc of the circle centred on (x, y) with radius >= 0, from start_degrees to end_degrees,
 * counter-clockwise from the positive x axis while end_degrees > start_degrees (clockwise when it
 * is less), made of Bezier curves of at most 90 degrees each (off the true circle by less than
 * 0.03 % of the radius); an arc of more than a full turn is drawn as one full turn. It goes on
 * from the current point with a straight line to its start, or begins the path there. */
folivex_status folivex_path_arc(folivex_document* document, double x, double y, double radius,
                                double start_degrees, double end_degrees);
/* A closed subpath round the circle or ellipse centred on (x, y), radii >= 0, begun at its
 * rightmost point and made of four Bezier curves. */
folivex_status folivex_path_circle(folivex_document* document, double x, double y, double radius);
folivex_status folivex_path_ellipse(folivex_document* document, double x, double y, double radius_x,
                                    double radius_y);
folivex_status folivex_path_stroke(folivex_document* document);
folivex_status folivex_path_fill(folivex_document* document);
folivex_status folivex_path_fill_stroke(folivex_document* document);
/* Intersects the clipping area with the inside of the path (by the fill rule) and ends the path
 * unpainted. The clip holds until the graphics state saved before it is restored: save, clip,
 * draw, restore. */
folivex_status folivex_path_clip(folivex_document* document);

typedef enum folivex_fill_rule {
    FOLIVEX_FILL_EVEN_ODD = 0, /* inside: a ray from the point crosses the path an odd number of
                                  times (the default) */
    FOLIVEX_FILL_NONZERO = 1   /* inside: the path winds round the point other than zero times */
} folivex_fill_rule;

/* The rule (a FOLIVEX_FILL_ value) of the fills and clips that follow, on this page and the next
 * ones, until changed. */
folivex_status folivex_path_set_fill_rule(folivex_document* document, int rule);

/* The graphics state on the open page: the transform, clip, colours, line settings and the text
 * settings (spacing, leading, rise, scaling, render mode). A restore brings back the state of the
 * matching save. At most 28 states are saved at once; a page cannot end with a state saved. */
folivex_status folivex_state_save(folivex_document* document);
folivex_status folivex_state_restore(folivex_document* document);

/* Transforms of user space on the open page, for everything drawn after them until the state is
 * restored. concat multiplies the current transform by the matrix [a b c d e f]: a point (x, y)
 * is drawn at (a x + c y + e, b x + d y + f) of the space before. A matrix with a b c d of
 * determinant 0 (a scale of 0) is refused. */
folivex_status folivex_transform_concat(folivex_document* document, double a, double b, double c,
                                        double d, double e, double f);
folivex_status folivex_transform_translate(folivex_document* document, double x, double y);
folivex_status folivex_transform_scale(folivex_document* document, double x, double y);
/* Turns user space counter-clockwise by degrees about its origin. */
folivex_status folivex_transform_rotate(folivex_document* document, double degrees);

/* Line settings for strokes on the open page. Width >= 0; cap and join 0, 1 or 2 (butt, round,
 * square cap; miter, round, bevel join). */
folivex_status folivex_line_set_width(folivex_document* document, double width);
folivex_status folivex_line_set_cap(folivex_document* document, int cap);
folivex_status folivex_line_set_join(folivex_document* document, int join);
/* How far a miter join may reach, as a multiple of the line width (>= 1; 10 by default); a sharper
 * corner is bevelled. */
folivex_status folivex_line_set_miter_limit(folivex_document* document, double limit);
/* Dashes: count lengths (0 to 16, >= 0, not all 0) of dash, gap, dash... repeated, starting
 * phase (>= 0) into the pattern; count 0 draws solid lines again. */
folivex_status folivex_line_set_dash(folivex_document* document, const double* lengths, int count,
                                     double phase);

/* Colours on the open page, components 0 to 1, in RGB, grey (0 black, 1 white) or CMYK (the
 * device's inks: 0 none, 1 full). The fill colour is also the text colour. */
folivex_status folivex_color_set_fill(folivex_document* document, double red, double green,
                                      double blue);
folivex_status folivex_color_set_stroke(folivex_document* document, double red, double green,
                                        double blue);
folivex_status folivex_color_set_fill_grey(folivex_document* document, double grey);
folivex_status folivex_color_set_stroke_grey(folivex_document* document, double grey);
folivex_status folivex_color_set_fill_cmyk(folivex_document* document, double cyan, double magenta,
                                           double yellow, double black);
folivex_status folivex_color_set_stroke_cmyk(folivex_document* document, double cyan,
                                             double magenta, double yellow, double black);
/* The opacity of what is filled (text too) and of what is stroked, 0 (transparent) to 1 (opaque),
 * until the state is restored. Transparency came with PDF 1.4: in a document of an earlier version
 * it is refused (FOLIVEX_ERROR_STATE) rather than left out. */
folivex_status folivex_color_set_alpha(folivex_document* document, double fill, double stroke);

/* Fonts. A font is added once per document and gets an id; adding the same face again gives the
 * same id, with the embedding it was added with first. A font is embedded in one of three ways:
 * not at all (the font is named only and the reader supplies it: Latin fonts and Windows-1252
 * text only, since readers
 * have no standard font of an East Asian code page and would draw other glyphs at other widths,
 * so such a font is refused with FOLIVEX_ERROR_WRITER), as a subset (the font program travels
 * with only the glyphs of the text shown; the default) or whole. */

typedef enum folivex_embedding {
    FOLIVEX_EMBED_NONE = 0,
    FOLIVEX_EMBED_SUBSET = 1,
    FOLIVEX_EMBED_WHOLE = 2
} folivex_embedding;

/* A font found by family name (at most 63 bytes) among the system's fonts (fontconfig), e.g.
 * "DejaVu Sans", its regular face; embed is 0 (FOLIVEX_EMBED_NONE) or 1 (FOLIVEX_EMBED_SUBSET). */
folivex_status folivex_font_add(folivex_document* document, const char* family, int embed,
                                int* font_id);
/* A face of a family in a style: style is words of weight, slant and width as fonts name them
 * ("Bold", "Italic", "Bold Oblique", "Light Condensed"; "Normal" asks for nothing), in any case.
 * With style NULL, family is a fontconfig pattern ("DejaVu Sans:bold:italic",
 * "DejaVu Serif:weight=200"). The face must be the family's own (or one fontconfig declares
 * metric-compatible with it) and have the weight, slant and width asked for: no other face
 * stands in for a missing one (FOLIVEX_ERROR_WRITER); italic and oblique answer each other.
 * embedding is a FOLIVEX_EMBED_ value. The font is known by its full name ("DejaVu Sans Bold"). */
folivex_status folivex_font_add_styled(folivex_document* document, const char* family,
                                       const char* style, int embedding, int* font_id);
/* The first font of a TrueType file (.ttf, or .ttc collection), embedded as a subset. */
folivex_status folivex_font_add_file(folivex_document* document, const char* path, int* font_id);
/* Face index (0 for a single font; 0 up to one less than the faces of a .ttc collection) of a
 * TrueType file, embedded as a subset or whole (FOLIVEX_EMBED_SUBSET or FOLIVEX_EMBED_WHOLE). */
folivex_status folivex_font_add_file_face(folivex_document* document, const char* path, int index,
                                          int embedding, int* font_id);
/* Selects an added font and its size in points for the text that follows on the open page. */
folivex_status folivex_font_select(folivex_document* document, int font_id, double size);

/* A font's measures in 1/1000 of its size (a 12-point font's ascent of 760 is 9.12 points): how
 * far it reaches above the baseline (ascent) and below it (descent, negative), the height of its
 * capital letters and of its small x, and the box round all its glyphs (x min, y min, x max,
 * y max). */
typedef struct folivex_font_metrics {
    double ascent;
    double descent;
    double cap_height;
    double x_height;
    double bbox[4];
} folivex_font_metrics;

folivex_status folivex_font_get_metrics(folivex_document* document, int font_id,
                                        folivex_font_metrics* metrics);
/* The advance width in points of text in the font at size points, shaped (kerned) as it is
 * drawn, without the text settings below; no page is needed, so a layout can be worked out before
 * drawing. */
folivex_status folivex_font_measure(folivex_document* document, int font_id, double size,
                                    const char* text, double* width);

/* Text, in the selected font, on the open page. */

/* Shows text with its baseline starting at (x, y), turned by the text rotation about that point. */
folivex_status folivex_text_show(folivex_document* document, double x, double y, const char* text);
/* The advance width of text in the selected font, in points, shaped as it is drawn, with the text
 * settings below (times the cosine of the rotation: the distance along x). */
folivex_status folivex_text_measure(folivex_document* document, const char* text, double* width);

typedef enum folivex_align {
    FOLIVEX_ALIGN_LEFT = 0,
    FOLIVEX_ALIGN_RIGHT = 1,
    FOLIVEX_ALIGN_CENTER = 2,
    FOLIVEX_ALIGN_JUSTIFY = 3 /* both edges, but a paragraph's last line at the left */
} folivex_align;

/* Sets text in the box of width x height points whose lower-left corner is (x, y), line by line
 * from the top: the first baseline the font's ascent below the top edge, each next one the leading
 * below the one before, as many lines as have the font's descent within the box. Lines break at
 * spaces, which are kept between the words of a line and left out at its ends, and at line breaks
 * ("\n"), which end a paragraph; a word wider than the box is broken between characters. align
 * is a FOLIVEX_ALIGN_ value; a justified line is stretched by the room between its words. The text
 * settings apply; the rotation must be 0 (turn a box with folivex_transform_rotate).
 *
 * Each line is measured with the glyphs and advances it is drawn with.
 *
 * *next is what did not fit: the byte offset in text of the first character not set, after the
 * spaces or the line break that ended the last line set; strlen(text) when all of it was set. A box
 * too low for even one line sets nothing and returns FOLIVEX_NO_ROOM with *next 0 (unless the text
 * is empty), so a loop that sets a long text box after box, while next < strlen(text), ends. */
folivex_status folivex_text_show_box(folivex_document* document, double x, double y, double width,
                                     double height, int align, const char* text, size_t* next);

/* What folivex_text_show_box_result set: next as folivex_text_show_box gives it, the number of
 * lines set (empty lines of blank paragraphs too), the height they took from the box's top down to
 * the font's descent below the last baseline, and that baseline's y (both 0 when no line was set).
 */
typedef struct folivex_box_result {
    size_t next;
    int lines;
    double height_used;
    double last_baseline;
} folivex_box_result;

/* folivex_text_show_box, telling what it set in *result; the same statuses. */
folivex_status folivex_text_show_box_result(folivex_document* document, double x, double y,
                                            double width, double height, int align,
                                            const char* text, folivex_box_result* result);

/* Text settings on the open page, kept with the graphics state (save and restore). Distances are
 * in points of unscaled text. */

/* Space added after every character; may be negative. */
folivex_status folivex_text_set_char_spacing(folivex_document* document, double spacing);
/* Space added after every space character (U+0020). */
folivex_status folivex_text_set_word_spacing(folivex_document* document, double spacing);
/* The distance between the baselines of folivex_text_show_box's lines; selecting a font sets it to
 * the font's size. */
folivex_status folivex_text_set_leading(folivex_document* document, double leading);
/* The baseline raised by rise points (lowered when negative), for superscripts and subscripts. */
folivex_status folivex_text_set_rise(folivex_document* document, double rise);
/* The glyphs' widths in percent of their own (> 0; 100 by default). */
folivex_status folivex_text_set_horizontal_scaling(folivex_document* document, double percent);
/* Text turned counter-clockwise by degrees about the start of each text shown. */
folivex_status folivex_text_set_rotation(folivex_document* document, double degrees);

typedef enum folivex_text_mode {
    FOLIVEX_TEXT_FILL = 0, /* the default */
    FOLIVEX_TEXT_STROKE = 1,
    FOLIVEX_TEXT_FILL_STROKE = 2,
    FOLIVEX_TEXT_INVISIBLE = 3,
    /* The same, and the glyphs' outlines added to the clipping area when the text is shown: until
     * the state is restored, drawing shows only inside them. */
    FOLIVEX_TEXT_FILL_CLIP = 4,
    FOLIVEX_TEXT_STROKE_CLIP = 5,
    FOLIVEX_TEXT_FILL_STROKE_CLIP = 6,
    FOLIVEX_TEXT_CLIP = 7
} folivex_text_mode;

/* How the glyphs are painted: a FOLIVEX_TEXT_ value. Stroked text uses the stroke colour and the
 * line width. */
folivex_status folivex_text_set_render_mode(folivex_document* document, int mode);

/* Images. An image is loaded once and drawn any number of times, on any page, at any place and
 * size: the file holds it once, written there the first time it is drawn. PNG, BMP and TGA pixels
 * are stored compressed in their smallest exact form (grey, few colours).
 *
 * Opacity (a PNG's alpha channel or transparent colours, 8 or 16 bits; 32-bit BMP and TGA; RGBA
 * pixels) is drawn as it is, each pixel over what lies beneath in proportion to its opacity,
 * through a soft mask: transparency needs PDF 1.4, the default. In a document of an earlier
 * version (folivex_document_set_version) a pixel less than half opaque is left unpainted and the
 * others are painted whole.
 *
 * A JPEG file is stored as it is (baseline or extended sequential 8-bit grey or RGB; progressive
 * too in PDF 1.4, whatever its size up to the format's 65535 x 65535 pixels) once its structure is
 * found sound, without decoding its pixels: a damaged or truncated file is refused with the reason
 * ("truncated JPEG file: no end-of-image marker at byte 52113"). Damage inside the coded data
 * itself is found only by decoding it, which folivex_document_set_jpeg_check asks for. Other JPEG
 * files (CMYK, 12-bit, progressive in PDF 1.3) are decoded and stored as their pixels, at most
 * 67108864 of them. An image is written into the file when it is first drawn; after that only its
 * size stays in memory. An image belongs to its document (see the top of this file). */

typedef enum folivex_pixel_format {
    FOLIVEX_PIXELS_GREY = 1, /* one byte a pixel */
    FOLIVEX_PIXELS_RGB = 3,  /* red, green, blue */
    FOLIVEX_PIXELS_RGBA = 4  /* red, green, blue, opacity (0 transparent) */
} folivex_pixel_format;

/* A PNG, JPEG, BMP or TGA file, loaded into the document; its id in *image_id. */
folivex_status folivex_image_load_file(folivex_document* document, const char* path, int* image_id);
/* The same from the size bytes of such a file in memory, which the caller keeps. */
folivex_status folivex_image_load_memory(folivex_document* document, const void* bytes, size_t size,
                                         int* image_id);
/* width x height pixels in the format given, rows from the top, no padding; copied. */
folivex_status folivex_image_from_pixels(folivex_document* document, const unsigned char* pixels,
                                         int width, int height, folivex_pixel_format format,
                                         int* image_id);
/* The image's size in pixels. */
folivex_status folivex_image_get_size(folivex_document* document, int image_id, int* width,
                                      int* height);
/* Draws the image on the open page width x height points with its lower-left corner at (x, y); a
 * negative width or height mirrors it, 0 is refused. */
folivex_status folivex_image_draw(folivex_document* document, int image_id, double x, double y,
                                  double width, double height);

typedef enum folivex_jpeg_check {
    FOLIVEX_JPEG_CHECK_STRUCTURE = 0, /* markers, segments, tables and headers: the default */
    FOLIVEX_JPEG_CHECK_FULL = 1       /* that, and every pixel decoded, which takes far longer */
} folivex_jpeg_check;

/* How a JPEG file to be stored as it is gets checked when it is loaded or drawn from its file from
 * now on: a FOLIVEX_JPEG_CHECK_ value. A full check also refuses a file whose coded data a decoder
 * would have to guess at, which readers may each draw differently. */
folivex_status folivex_document_set_jpeg_check(folivex_document* document, int check);

/* Images drawn at once, lower-left corner at (x, y), one point per pixel times the scales (not 0).
 * The same file or pixels drawn again are stored once. */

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
