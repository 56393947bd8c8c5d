// The PDF writer's interface, on which the control and the C library are both built.
#pragma once

#include "pdfwriter/writer/shaped_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform::inline system {
class FileReplacement;
class FontService;
} // namespace platform::inline system

namespace pdfwriter::inline writer {

struct DocumentState;

// Header version of the file; the control always writes 1.3.
enum class PdfVersion { V12 = 12, V13 = 13, V14 = 14 };

// Which points a fill or clip takes as inside: those a ray from them crosses the path an odd number
// of times, or those the path winds round a number of times other than zero.
enum class FillRule { EvenOdd, NonZero };

// A font's vertical measures and the box round all its glyphs (x min, y min, x max, y max), in
// 1/1000 em as its descriptor gives them; the descent is below the baseline, so negative.
struct FontMetrics {
    int ascent = 0, descent = 0, capHeight = 0, xHeight = 0;
    std::array<int, 4> bbox{};
};

// How a JPEG file that may go into the document as it is (SetJpegPassThrough) is checked first.
enum class JpegScrutiny {
    // Decoded all through at a small scale: a damaged file is refused; one the decoder must guess
    // at, or one not ending in its end marker, is stored as decoded.
    Decoding,
    // Its structure alone, at the speed of reading it, no pixel decoded: a damaged or truncated
    // file is refused with the reason.
    Structure,
    // Both: a file whose coded data does not decode cleanly is refused as well.
    StructureAndDecoding,
};

// The standard entries of the document information dictionary; the producer is the writer's own
// name until one is set.
enum class InfoEntry { Keywords, Subject, Title, Creator, Author, Producer };

// Where a link or outline entry takes the reader: page `page` (0 the first), shown as `fit` says.
struct PageView {
    enum class Fit {
        Position,  // the point (left, top) at the window's top left, at `zoom`
        Page,      // the whole page in the window
        Width,     // the page's width across the window, `top` at its top
        Rectangle, // the rectangle from (left, bottom) to (right, top) filling the window
    };
    int page = 0;
    Fit fit = Fit::Position;
    // Position: a coordinate or zoom left out keeps the reader's (left and zoom unless given).
    std::optional<float> left;
    float bottom = 0, right = 0, top = 0;
    std::optional<float> zoom; // 1 is 100 %
};

// How the pages of a range are numbered in their labels.
enum class PageLabelStyle {
    None, // the prefix alone
    Decimal,
    UpperRoman,
    LowerRoman,
    UpperLetters, // A to Z, then AA to ZZ, ...
    LowerLetters,
};

// Writes one PDF document, page by page, straight to its file: each page is handed to the file
// when it ends, so memory follows the largest page. One object per document; failures are
// reported by return values (-1, false) or by doing nothing, never by exceptions. Images, fonts
// and encryption also say why they failed (LastError).
//
// Coordinates are PDF points in default user space (origin bottom-left). Text arrives as bytes
// in the system code page (Windows-1252 for simple fonts; the font's own multi-byte character set
// for East Asian fonts), or as UTF-8 in fonts added for Unicode text, shaped first.
class DocumentWriter {
  public:
    // Starts a document for `path`, written beside it under a temporary name and put in its
    // place only by a Close that succeeds: an earlier file there stays as it was until then, and
    // for good when the document fails or is dropped. Nothing, with the reason in `why` when
    // given, when the file cannot be written (a folder, FIFO or device at the name, a read-only
    // file or folder). `fonts` must outlive the writer.
    static std::unique_ptr<DocumentWriter> Open(const std::filesystem::path& path,
                                                platform::FontService& fonts,
                                                PdfVersion version = PdfVersion::V13,
                                                std::string* why = nullptr);
    // The same for a file's replacement made already (refused when it did not open), the file
    // named in `why` as `shownName` or, without one, by the replacement's target.
    static std::unique_ptr<DocumentWriter> Open(std::unique_ptr<platform::FileReplacement> file,
                                                platform::FontService& fonts,
                                                PdfVersion version = PdfVersion::V13,
                                                std::string* why = nullptr,
                                                const std::filesystem::path& shownName = {});
    // The same on a stream opened for writing, which the writer owns from then on and closes when
    // it closes the document (a stream into memory, say). Nothing when `file` is null.
    static std::unique_ptr<DocumentWriter> Open(std::FILE* file, platform::FontService& fonts,
                                                PdfVersion version = PdfVersion::V13);
    // A writer dropped without Close leaves its stream unfinished (and a file it was given by
    // name as it was).
    ~DocumentWriter();
    DocumentWriter(const DocumentWriter&) = delete;
    DocumentWriter& operator=(const DocumentWriter&) = delete;

    // Writes fonts, page tree, catalog, information, cross-reference table and trailer and closes
    // the file. A document without pages leaves the file empty. False, with the reason for
    // LastError, when the file could not be completely written or put in place (a full device, a
    // write error); later calls do nothing and return true.
    bool Close();

    // Pages. NewPage refuses sizes outside 3..14400 points (72..3240 for 1.2) and returns false.
    bool NewPage(float width, float height);
    // Does nothing while no page is open or a graphics state is saved.
    void EndPage();

    // Document information; an empty text keeps the earlier value.
    void SetInfo(InfoEntry entry, std::string_view text);

    // Paths and painting. Fill and StrokeAndFill use the even-odd rule. A path is begun by MoveTo
    // or Rectangle and ended by painting it; LineTo and CurveTo do nothing without one, and text
    // and images are not shown while one is being built (inside a path they would end it unpainted
    // in every reader).
    void MoveTo(float x, float y);
    void LineTo(float x, float y);
    void CurveTo(float x1, float y1, float x2, float y2, float x3, float y3);
    void Rectangle(float x, float y, float width, float height);
    // Closes the current subpath with a line back to its start; nothing without a path.
    void ClosePath();
    // An arc of the ellipse centred on (cx, cy) with radii rx and ry, from the angle `startDegrees`
    // to `endDegrees` (counter-clockwise from the x axis while end > start), as Bezier curves of at
    // most 90 degrees each. It goes on from the current point with a line to its start, or begins
    // the path there. Nothing when a value is not finite.
    void Arc(float cx, float cy, float rx, float ry, float startDegrees, float endDegrees);
    // A closed subpath round the whole ellipse, begun at (cx + rx, cy).
    void Ellipse(float cx, float cy, float rx, float ry);
    void Stroke();
    void Fill(FillRule rule = FillRule::EvenOdd);
    void StrokeAndFill(FillRule rule = FillRule::EvenOdd);
    // Intersects the clipping path with the path being built and ends it unpainted; it holds until
    // the graphics state saved before is restored.
    void Clip(FillRule rule);
    // Whether a path is being built on the open page: it has a current point and is not painted.
    bool BuildingPath() const;

    // Colours, components 0..1 (clamped). The fill colour is also the text colour.
    void SetFillColor(float r, float g, float b);
    void SetStrokeColor(float r, float g, float b);
    void SetFillGrey(float grey);
    void SetStrokeGrey(float grey);
    void SetFillCmyk(float c, float m, float y, float k);
    void SetStrokeCmyk(float c, float m, float y, float k);

    // Line settings; out-of-range or unchanged values are ignored.
    void SetLineWidth(float width);
    void SetLineCap(int cap);
    void SetLineJoin(int join);
    void SetMiterLimit(float limit);
    // Dashes and gaps of the given lengths, repeated, starting `phase` into the pattern; no lengths
    // for a solid line. False (nothing changes) for a length or phase negative or not finite, or
    // lengths that are all 0.
    bool SetDash(std::span<const float> lengths, float phase);

    // The opacity of what is filled (text too) and of what is stroked, 0 (transparent) to 1, for
    // what follows until the state is restored. Transparency came with PDF 1.4: false, with the
    // reason for LastError, in an older document, without an open page or for a value out of
    // range.
    bool SetAlpha(float fill, float stroke);

    // Graphics state. SaveState is refused (false) beyond the saved levels allowed: nine unless
    // SetSavedLevels allows more.
    bool SaveState();
    // How many graphics states may be saved at once, 1 to 28 (the nesting PDF readers are made to
    // take; more are held to 28).
    void SetSavedLevels(int levels);
    // The number of graphics states saved and not yet restored on the open page.
    int SavedStates() const;
    void RestoreState();
    void ConcatMatrix(float a, float b, float c, float d, float e, float f);

    // Fonts. AddFont returns the id of the face (the same id for a name already added) or -1.
    // With `unicodeText`, an embedded face with TrueType outlines takes UTF-8 text instead of
    // code page bytes (IsUnicodeFont): it is written as a composite font whose codes are CIDs of
    // its own glyphs (Identity-H), with a ToUnicode map, and reduced to the glyphs shown unless
    // SetFontSubset says otherwise.
    int AddFont(std::string_view faceName, bool embed, bool unicodeText = false);
    bool IsUnicodeFont(int fontId) const;
    // 0, or -1 when the id is unknown, the size is 0 or nothing changes.
    int SelectFont(int fontId, float size);
    // Face names for AddFont: false (the default) refuses those longer than 31 bytes; true takes
    // them up to 63 bytes ("Noto Sans Inscriptional Parthian").
    void SetLongFaceNames(bool longNames);
    // What text shown now is set with: the font selected on the open page (-1 for none), its
    // size, the leading and the rotation in degrees (-180 to 180).
    struct TextSettings {
        int fontId = -1;
        float fontSize = 0, leading = 0, rotation = 0;
    };
    TextSettings CurrentText() const;
    // The measures of font `fontId`; false for an unknown id.
    bool Metrics(int fontId, FontMetrics& metrics) const;
    // The advance width of `text` in font `fontId` at `size` points, without spacing or scaling;
    // 0 for an unknown id.
    float FontAdvance(int fontId, float size, std::string_view text) const;
    // Selects (creating when needed) the bold and/or italic variant of the current font.
    void SelectStyle(bool bold, int italicAngle);
    // Embedded simple fonts: false (the default) embeds the whole font program; true embeds it
    // with only the glyphs of the codes shown, its name tagged as a subset. Read at Close.
    void SetSubsetFonts(bool subset);
    // The same for font `fontId` alone, whatever the document's choice; ignored for an unknown id.
    void SetFontSubset(int fontId, bool subset);

    // Text state.
    void SetCharSpacing(float spacing);
    void SetWordSpacing(float spacing);
    void SetLeading(float leading);
    void SetRise(float rise);
    void SetRotation(float degrees);
    void SetUnderline(bool on);
    // The width of the glyphs in percent of their normal width (100).
    void SetHorizontalScaling(float percent);
    // How glyphs are painted: 0 fill, 1 stroke, 2 both, 3 neither, 4 to 7 the same and added to the
    // clipping path; other values are ignored.
    void SetRenderMode(int mode);

    // Text output in the current font; nothing while no font is selected.
    void TextOutXY(float x, float y, std::string_view text);
    void TextOut(std::string_view text);
    // Advance width in points including spacing and the text matrix scale; 0 without a font.
    float StringWidth(std::string_view text) const;
    // The same along the baseline, not turned by the text's rotation.
    float AdvanceWidth(std::string_view text) const;

    // Unicode text, in fonts that take it. Shape gives `text` shaped in font `fontId`: kerned,
    // ligated and its marks placed as the font's default features do it, right-to-left runs laid
    // out for display (shaped_text.h); nothing, with `fault` telling where, for text that is not
    // UTF-8 or holds a character the font has no glyph for (or a font that takes no Unicode text,
    // fault None).
    std::optional<ShapedText> Shape(int fontId, std::string_view text, TextFault& fault) const;
    // The advance of the characters in bytes [begin, end) of `shaped` along the baseline, with
    // the text state's spacing and scaling, in its font at the current size: what ShowShaped
    // moves by. Word spacing widens each space.
    float ShapedAdvanceWidth(const ShapedText& shaped, size_t begin, size_t end) const;
    // The same for the whole of `shaped` along x, not along a turned baseline (StringWidth).
    float ShapedStringWidth(const ShapedText& shaped) const;
    // The advance of the whole of `shaped` at `size` points, without spacing or scaling.
    float ShapedFontAdvance(const ShapedText& shaped, float size) const;
    // Shows the characters in bytes [begin, end) of `shaped` with the baseline starting at (x, y),
    // in its font, which must be the one selected. False, with the reason for LastError, when
    // the font has no room for more CIDs; nothing is shown either when TextOutXY would not.
    bool ShowShaped(float x, float y, const ShapedText& shaped, size_t begin, size_t end);
    // Unicode text shown whole the shorter way: a word at a time, each word's codes and moves kept
    // from when the font first showed it, which gives exactly what Shape and ShowShaped give.
    // PrepareLine gives nothing where the text must take the longer way: text that is not UTF-8
    // or holds a character the font lacks, a right-to-left run, a word the font may join to a
    // space, a glyph set above or below the baseline. It fills `line`, whose storage a caller
    // keeps from one line to the next. ShowLine refuses a line whose words the font let go (its
    // table full) since it was prepared.
    bool PrepareLine(int fontId, std::string_view text, WordLine& line) const;
    bool ShowLine(float x, float y, const WordLine& line);
    // The widths of glyphs measured: as ShapedAdvanceWidth, ShapedStringWidth and
    // ShapedFontAdvance give them.
    float MeasuredAdvanceWidth(const GlyphMeasure& measure) const;
    float MeasuredStringWidth(const GlyphMeasure& measure) const;
    float MeasuredFontAdvance(const GlyphMeasure& measure, float size) const;

    // Images, lower-left corner at (x, y), one point per pixel times the scales. ImageOut reads a
    // BMP, TGA, JPEG or PNG file; false (nothing drawn) when it cannot be read. ImageOutMem takes
    // width x height RGB pixels, 3 bytes each, rows from the top.
    bool ImageOut(float x, float y, const std::filesystem::path& file, float scaleX = 1.0f,
                  float scaleY = 1.0f);
    bool ImageOutMem(float x, float y, const uint8_t* rgb, int width, int height,
                     float scaleX = 1.0f, float scaleY = 1.0f);

    // Drawing again an image already in the document: false (the default) writes a new XObject
    // each time; true draws the XObject written before.
    void SetShareImages(bool share);

    // JPEG files: false (the default) decodes them and stores their pixels compressed with Flate;
    // true stores an 8-bit grey or RGB file as it is (DCTDecode) when its coding is baseline or
    // extended sequential, or progressive in a PDF 1.4 document, and it decodes cleanly to its end
    // (a damaged one is refused, one libjpeg has to guess at is stored as decoded), and decodes
    // the others as before. Read when a file is drawn for the first time or loaded.
    void SetJpegPassThrough(bool passThrough);
    // How such a file is checked before it goes in as it is; Decoding by default. Read when a file
    // is drawn for the first time or loaded.
    void SetJpegScrutiny(JpegScrutiny scrutiny);

    // Images loaded once and drawn by id any number of times, always from the one XObject: it is
    // written into the file the first time the image is drawn, after which only its size stays in
    // memory. LoadImage reads a BMP, TGA, JPEG or PNG file, or the same bytes in memory; lossless
    // kinds are stored in their smallest exact form. LoadPixels takes width x height pixels of
    // `channels` bytes (1 grey, 3 RGB, 4 RGBA), rows from the top. Opacity (RGBA pixels, PNG alpha
    // or a transparent colour, 32-bit BMP and TGA) is drawn as it is in PDF 1.4 on, through a soft
    // mask; in older versions pixels less than half opaque are left unpainted, the others painted
    // whole. Each gives the image's id, or -1 with the reason for LastError.
    int LoadImage(const std::filesystem::path& file);
    int LoadImage(std::span<const uint8_t> encoded);
    int LoadPixels(std::span<const uint8_t> pixels, int width, int height, int channels);
    // The pixel size of a loaded image; false for an unknown id.
    bool ImageSize(int image, int& width, int& height) const;
    // Draws a loaded image width x height points (negative values mirror it) with its lower-left
    // corner at (x, y); false, with the reason for LastError, for an unknown id, no open page or a
    // number that is not finite.
    bool DrawImage(int image, float x, float y, float width, float height);

    // Navigation. The open page shown turned clockwise by 0, 90, 180 or 270 degrees (any multiple
    // of 90); false for other angles or without an open page.
    bool SetPageRotation(int degrees);
    // A link over the rectangle of the open page (default user space, not moved by ConcatMatrix):
    // to the 7-bit `uri` when it is not empty, else to the page of index `page` (0 the first),
    // shown from `top` down; a page the document does not have when it closes leaves the link
    // going nowhere. False without an open page or for a number that is not finite.
    bool AddLink(float x, float y, float width, float height, std::string_view uri, int page,
                 float top);
    // A link over the rectangle of the open page, as above, to `view`; false without an open page
    // or for a number that is not finite.
    bool AddLink(float x, float y, float width, float height, const PageView& view);
    // An outline entry ("bookmark") under entry `parent` (-1 at the top), after those added
    // before it there, titled in UTF-16BE, going to page `page` at `top` as links do. Its index,
    // or -1 for an unknown parent.
    int AddOutlineEntry(int parent, std::string_view titleUtf16, int page, float top);
    // The same going to `view`, its entries below shown (`open`) or folded away until the reader
    // opens it; -1 for an unknown parent or a number that is not finite.
    int AddOutlineEntry(int parent, std::string_view titleUtf16, const PageView& view, bool open);
    // The labels readers show for the pages from `firstPage` (0 the first) to the next range's
    // first: `prefix` (UTF-16BE, may be empty) followed by the page's number in `style`, counting
    // from `firstNumber` (1 or more). Pages before the first range are numbered 1, 2, 3; a range
    // set again for the same page replaces it. False for a negative page or number below 1.
    bool SetPageLabels(int firstPage, PageLabelStyle style, std::string_view prefixUtf16,
                       int firstNumber);
    // The creation and modification dates of the document information, each as written after
    // "D:" ("20261214093000+01'00'"); an empty one keeps the earlier value (for the creation
    // date, the time the document was opened).
    void SetDates(std::string_view creation, std::string_view modification);

    // Smaller files that readers render the same: false (the default) writes the document as it
    // always has; true writes every stream's lengths as numbers in its dictionary instead of
    // objects of their own, each page's content as one stream, text positions as Td moves where
    // the text matrix is a plain translation, no font selection the stream has in effect already
    // and no leading (no operator written moves by it), and lets a page share the resource
    // dictionary of the page before when they are alike. Read when the first page begins; later
    // calls change nothing.
    void SetCompactOutput(bool compact);

    // Standard security handler, revision 3, 128-bit key. Call before the first page; false
    // (encryption stays off) once a page has been begun. The passwords are UTF-8 text, converted
    // to PDFDocEncoding as the handler takes them and then cut to 32 bytes; false for text that
    // is not UTF-8 or holds a character PDFDocEncoding lacks.
    bool Encrypt(int32_t permission, std::string_view ownerPassword, std::string_view userPassword);

    // The error number (errno) of the first write of the document's bytes to its file or stream
    // that failed; 0 while none has. Pages go to the file as they end, so a failure shows after
    // EndPage or Close.
    int OutputError() const;

    // Why the last ImageOut, ImageOutMem, LoadImage, LoadPixels, DrawImage, AddFont, SetAlpha or
    // Encrypt failed, a short English text ("not recognised"); empty when it succeeded.
    const std::string& LastError() const;

  private:
    explicit DocumentWriter(std::unique_ptr<DocumentState> state);
    void ShowText(float x, float y, std::string_view text);
    // What every text shown at (x, y) `width` long needs first: its underline, the text object,
    // colours, font, position and line settings.
    void BeginShowing(float x, float y, float width);
    // Whether Unicode text in font `fontId` is shown at (x, y) now: in the selected font, while a
    // page is drawn and no path is being built.
    bool ShowsUnicode(int fontId, float x, float y) const;
    // Shaped glyphs `width` wide begun at (x, y) (BeginShowing): the move that widens a space by
    // the word spacing, in thousandths. EndShaped writes their operators and moves past them.
    double BeginShaped(float x, float y, float width);
    void EndShaped(std::string_view operators, float width);
    std::unique_ptr<DocumentState> state_;
};

} // namespace pdfwriter::inline writer
