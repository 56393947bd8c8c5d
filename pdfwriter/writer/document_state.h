// The state one document carries from Open to Close, shared by the writer's files: objects and
// offsets, pages, save levels, fonts, images, navigation and encryption.
#pragma once

#include "pdfwriter/writer/document_writer.h"
#include "pdfwriter/writer/font_record.h"
#include "pdfwriter/writer/image_cache.h"
#include "pdfwriter/writer/pdf_output.h"
#include "pdfwriter/writer/security.h"
#include "platform/system/file_replacement.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pdfwriter::inline writer {

// A colour in DeviceGray (1 component), DeviceRGB (3) or DeviceCMYK (4); no components is the page
// default, black, written as RGB.
struct ColorSlot {
    int components = 0;
    std::array<float, 4> value{};
};

// The operator setting `slot` as the fill (g, rg, k) or stroke (G, RG, K) colour.
void WriteColor(PdfOutput& out, const ColorSlot& slot, bool stroke);

// Everything one save level holds: graphics, colour and text state, and the lazily emitted
// settings still owed to the stream (a restore brings back what the stream had at the save).
struct StateLevel {
    std::array<float, 6> ctm{1, 0, 0, 1, 0, 0};
    float x = 0, y = 0, subpathX = 0, subpathY = 0;
    float lineWidth = 1;
    int lineCap = 0, lineJoin = 0;
    float miterLimit = 10;
    // The dash array and phase as written ("[3 2] 0"); empty for a solid line.
    std::string dash;

    ColorSlot fill, stroke;
    bool textColorPending = true, fillColorPending = true, strokeColorPending = true;
    bool lineWidthPending = true;
    // Whether the stream has the leading, word and character spacing of this level: a restore
    // brings back what it had at the save.
    bool lineSettingsWritten = false;

    float charSpacing = 0, wordSpacing = 0, scaling = 1, leading = 0;
    int renderMode = 0;
    int fontId = -1;
    float fontSize = 0;
    // The font and size the content stream has in effect (Tf is saved and restored with the
    // level), so compact output can leave out a selection repeating them.
    int writtenFontId = -1;
    float writtenFontSize = 0;
    std::array<float, 6> tm{1, 0, 0, 1, 0, 0};
    float rise = 0;
    float lineX = 0; // start of the current line
};

enum class Mode { None, Path, Text };
enum class PageState { NoPageYet, PageOpen, AfterPage };

// The page's level and as many saved ones as PDF readers are made to nest: 28.
inline constexpr int MAX_SAVED_LEVELS = 28;
inline constexpr int MAX_LEVELS = MAX_SAVED_LEVELS + 1;

struct DocumentState {
    explicit DocumentState(std::FILE* file) : out(file) {}

    PdfOutput out;
    // The file's new version while it is written, put in its place by Close; none for a stream
    // the caller opened.
    std::unique_ptr<platform::FileReplacement> replacement;
    platform::FontService* fontService = nullptr;
    PdfVersion version = PdfVersion::V13;
    std::string creationTime; // 14 digits
    bool closed = false;
    std::string lastError; // why the last call that reports one failed; empty after a success

    std::vector<int64_t> objects{0}; // offsets by number; -1 reserved, not yet written
    int64_t catalog = 2, info = 3;

    std::vector<int64_t> pages;       // page object numbers
    std::vector<int64_t> bottomNodes; // bottom-level page-tree nodes
    int pagesInNode = 0;

    PageState pageState = PageState::NoPageYet;
    float pageWidth = 0, pageHeight = 0;
    std::vector<int64_t> contents;
    bool procImageB = false, procImageC = false, procImageI = false, procText = false;
    bool streamOpen = false;
    int64_t streamLengthObject = 0, streamStart = 0;
    int64_t streamLength1Object = 0;
    std::optional<int64_t> streamLength1; // a font program's own length, for its /Length1
    // Compact output: the stream whose data is being gathered, written when it ends.
    struct HeldStream {
        int64_t number = 0;
        std::string extra;
        std::optional<int64_t> length1;
    } heldStream;
    Mode mode = Mode::None;
    // Compact output: the start of the current text line as the stream last set it, in the
    // ten-thousandths numbers are written in, while the line matrix is a plain translation.
    std::optional<std::array<int64_t, 2>> writtenLineStart;

    std::array<std::optional<std::string>, 6> infoEntries; // by InfoEntry
    // The modification date as written after "D:", when one was set.
    std::optional<std::string> modificationTime;

    // Navigation (navigation.cpp). The open page's rotation and the objects of its links; every
    // link and outline entry, written when the document closes and every page is known.
    int pageRotation = 0;
    std::vector<int64_t> pageAnnotations;
    struct Link {
        int64_t object = 0;
        std::array<float, 4> rect{}; // x1 y1 x2 y2
        std::string uri;             // or, when empty, the view below
        PageView view;
    };
    std::vector<Link> links;
    struct OutlineEntry {
        std::string title; // UTF-16BE
        int parent = -1;   // index of the parent entry; -1 at the top
        PageView view;
        bool open = true; // its entries below shown
    };
    std::vector<OutlineEntry> outline;
    // The page label ranges by their first page: style, prefix (UTF-16BE) and first number.
    struct PageLabels {
        PageLabelStyle style = PageLabelStyle::Decimal;
        std::string prefix;
        int firstNumber = 1;
    };
    std::map<int, PageLabels> pageLabels;

    std::vector<FontRecord> fonts;
    bool subsetFonts = false;   // embedded simple fonts carry only the glyphs shown
    bool longFaceNames = false; // face names up to 63 bytes (SetLongFaceNames)
    bool underline = false;

    struct XObject {
        int64_t objectNumber = 0;
        bool usedOnPage = false;
    };
    std::vector<XObject> xobjects;
    // Opacities (PDF 1.4) in graphics state parameter dictionaries, each written when the document
    // closes and named in the resources of the pages that use it.
    struct AlphaState {
        int64_t objectNumber = 0;
        float fill = 1, stroke = 1;
        bool usedOnPage = false;
    };
    std::vector<AlphaState> alphaStates;
    ImageCache imageCache;
    // Images loaded to be drawn by id: prepared until first drawn, then only their XObject entry.
    struct LoadedImage {
        PreparedImage image;
        int xobject = -1;
    };
    std::vector<LoadedImage> loadedImages;
    bool shareImages = false;     // a repeated image draws the XObject already written
    bool jpegPassThrough = false; // JPEG files go in as they are where readers can decode them
    JpegScrutiny jpegScrutiny = JpegScrutiny::Decoding; // and are checked so first
    bool compactOutput = false; // fixed when the first page begins (SetCompactOutput)
    // Compact output: the last resource dictionary written, for the next page to share.
    std::string lastResources;
    int64_t lastResourcesObject = 0;
    // A line of Unicode text's operators while they are made, its buffer kept from line to line.
    std::string textOperators;

    std::array<StateLevel, MAX_LEVELS> levels;
    int level = 0;
    int savedLevels = 9; // how many SaveState may save at once (SetSavedLevels)

    std::optional<std::array<uint8_t, 16>> fileId;
    std::unique_ptr<SecurityHandler> security;
    Rc4Cipher streamCipher;

    StateLevel& cur() { return levels[level]; }
    const StateLevel& cur() const { return levels[level]; }
    bool Drawing() const { return pageState == PageState::PageOpen && streamOpen; }

    // Keeps `why` for LastError; false, for the failing call to return.
    bool Refuse(std::string_view why) {
        lastError = why;
        return false;
    }

    // Object numbers and objects (document_state.cpp, with the streams below).
    int64_t Reserve();
    int64_t BeginObject(int64_t number = 0);

    // Streams: "<<" and the entries before /Length are the caller's; this writes /Length, then
    // /Length1 when `length1` (a font program's own length) is given, the `extra` entries, ">>",
    // "stream", and starts the compressor. EndStream finishes the data, "endstream", "endobj" and
    // the length objects. Compact output gathers the data in memory instead and writes all of it
    // at EndStream, the lengths as numbers in the dictionary.
    void BeginStream(int64_t number, std::string_view extra, std::optional<int64_t> length1 = {});
    void EndStream();
    // A whole stream of data compressed already (Compress), from /Length to the length objects.
    void WriteStream(int64_t number, std::string_view extra, std::span<const uint8_t> compressed,
                     std::optional<int64_t> length1 = {});

    // The stream entries and "stream" line; the cipher keyed for the stream's data, if any.
    // `length`, the compressed data's, is known only to compact output, which writes it there.
    Rc4Cipher* BeginStreamData(int64_t number, std::string_view extra,
                               std::optional<int64_t> length1, int64_t length);
    // "endstream", "endobj" and, by default, the length objects.
    void FinishStream();

    // Page content streams. Compact output gives a page one stream, gathered in memory while
    // images drawn meanwhile go to the file, and written by WriteGatheredContent at the page's end.
    void BeginContentStream();
    void EndContentStream();
    void WriteGatheredContent();

    // The stroke colour and line width, when they are owed: before a stroke, of a path or of text
    // (graphics.cpp).
    void WriteStrokeSettings();

    // Text objects and state (text.cpp).
    void BeginTextObject();
    // The fill colour as text colour, when it is owed.
    void WriteTextColor();
    void EndTextObject();
    void WriteTextState();
    void ResetPageState();
};

// Parts of the writer kept in their own files.
void WriteFonts(DocumentState& doc);
void WriteInfoValue(DocumentState& doc, std::string_view value);
// The page object's /Rotate and /Annots entries for the page ending, which then has none.
std::string PageNavigation(DocumentState& doc);
// The graphics state parameter dictionaries of the opacities used (graphics.cpp).
void WriteAlphaStates(DocumentState& doc);
// The link annotations and the outline; the outline's object number, 0 when there is none.
int64_t WriteNavigation(DocumentState& doc);
// The catalog's /PageLabels entry, or nothing when no labels were set.
std::string PageLabelsEntry(DocumentState& doc);
std::array<uint8_t, 16> ComputeFileId(DocumentState& doc);

} // namespace pdfwriter::inline writer
