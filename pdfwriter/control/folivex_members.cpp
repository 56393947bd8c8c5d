// The rows of the member table: each property with its field, declared type, help string and
// effect on an open document, each method with its parameters and body.
#include "pdfwriter/control/folivex_members.h"

#include "pdfwriter/control/folivex_ctrl.h"
#include "pdfwriter/control/folivex_ids.h"
#include "pdfwriter/writer/document_writer.h"

#include <algorithm>

namespace pdfwriter::inline control {

namespace {

using pdfwriter::DocumentWriter;
using pdfwriter::InfoEntry;
using platform::com::MemberKind;
using platform::com::VarType;
using P = ControlProperties;

// Maps a field's storage type to the type the property is declared with, at compile time. The
// static_assert in the last branch turns any type outside the five alternatives of PropertyField
// into a build error instead of a property silently declared as UI4.
template <class T>
constexpr VarType DeclaredType() {
    if constexpr (std::is_same_v<T, std::string>) {
        return VarType::Bstr;
    } else if constexpr (std::is_same_v<T, float>) {
        return VarType::R4;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return VarType::I4;
    } else if constexpr (std::is_same_v<T, bool>) {
        return VarType::Bool;
    } else {
        static_assert(std::is_same_v<T, std::uint32_t>);
        return VarType::UI4;
    }
}

// Builds a property row: kind Property, declared type from T, no parameters, and the field pointer
// stored as the matching PropertyField alternative. With the default null effect, assigning the
// property only stores the value. The body stays null, so a property row is never called as a
// method.
template <class T>
ControlMember Property(DispId id, const char* name, T P::*field, const char* help,
                       PropertyEffect effect = nullptr) {
    return {{id, name, MemberKind::Property, DeclaredType<T>(), "", {}, help}, field, effect};
}

// Takes only string fields and passes no effect; the row is then marked read-only. LastError is
// the one row built this way, so clients can read it but cannot assign it.
ControlMember ReadOnlyProperty(DispId id, const char* name, std::string P::*field,
                               const char* help) {
    ControlMember member = Property(id, name, field, help);
    member.info.readOnly = true;
    return member;
}

// OLE_COLOR 0x00BBGGRR, declared as an alias of an unsigned long.
ControlMember Color(DispId id, const char* name, std::uint32_t P::*field, const char* help,
                    PropertyEffect effect) {
    // The declared type is still UI4 from DeclaredType<std::uint32_t>. Setting typeName afterwards
    // lets clients see the OLE_COLOR alias, while storage and dispatching stay an unsigned 32-bit
    // value.
    ControlMember member = Property(id, name, field, help, effect);
    member.info.typeName = "OLE_COLOR";
    return member;
}

// Builds a method row. The field is value-initialised (the first alternative, a null string member
// pointer), the effect is null, and `body` is a member pointer to the control's method. `result`
// is the declared return type, with NONE for methods that return nothing.
ControlMember Method(DispId id, const char* name, std::vector<platform::com::ParamInfo> params,
                     VarType result, const char* help, MethodBody body) {
    return {{id, name, MemberKind::Method, result, "", std::move(params), help}, {}, nullptr, body};
}

// A method whose result is 0 on success and -1 on failure.
ControlMember StatusMethod(DispId id, const char* name,
                           std::vector<platform::com::ParamInfo> params, const char* help,
                           MethodBody body) {
    // Always declared I4, with resultIsStatus set so the type information marks the 0/-1 result as
    // a status. Open, Close and Encrypt are built this way.
    ControlMember member = Method(id, name, std::move(params), VarType::I4, help, body);
    member.info.resultIsStatus = true;
    return member;
}

// Colour components scaled to the range 0 to 1, as the writer's colour setters take them.
struct Rgb {
    float r, g, b;
};

// Red in the low byte.
Rgb ToRgb(std::uint32_t color) {
    // Because >> binds tighter than &, each term is (color >> n) & 0xFF, and the top byte is
    // ignored. Example: 0x00FF8000 gives r = 0x00/255 = 0, g = 0x80/255 ≈ 0.502, b = 0xFF/255 = 1.
    return {static_cast<float>(color & 0xFF) / 255.0f,
            static_cast<float>(color >> 8 & 0xFF) / 255.0f,
            static_cast<float>(color >> 16 & 0xFF) / 255.0f};
}

// Shared by TextColor and FillColor, which both set the writer's single fill colour. Whichever of
// the two was assigned last while a document is open colours both text and filled paths.
void SetFill(DocumentWriter& w, std::uint32_t color) {
    Rgb rgb = ToRgb(color);
    w.SetFillColor(rgb.r, rgb.g, rgb.b);
}

// Short names for the parameter and result types in the table below. NONE, the empty type, is the
// declared result of methods that return nothing.
constexpr VarType BSTR = VarType::Bstr;
constexpr VarType R4 = VarType::R4;
constexpr VarType I4 = VarType::I4;
constexpr VarType BOOL = VarType::Bool;
constexpr VarType NONE = VarType::Empty;

} // namespace

// The table is a function-local static, built once on the first call; C++ makes that
// initialisation thread-safe. The row order matters because FindMember looks up DISPID n at index
// n-1 first.
const std::vector<ControlMember>& FolivexMembers() {
    using C = CFolivexCtrl;
    using W = DocumentWriter;
    // The effect lambdas capture nothing, so they convert to the PropertyEffect function pointer.
    // FontID and FontSize both call SelectFont with both stored values, so changing one reselects
    // the font with the other's current value; FontBold and FontItalicAngle pair the same way
    // through SelectStyle. PaperWidth, PaperHeight, FontEmbed, ImageScaleX and ImageScaleY have no
    // effect and are only read when NewPage, InitFont or the image methods use them. The &C::
    // method pointers reach private members because this function is a friend of CFolivexCtrl.
    static const std::vector<ControlMember> members = {
        Property(DISPID_Title, "Title", &P::title, "Document title (information entry /Title)",
                 [](const P& p, W& w) { w.SetInfo(InfoEntry::Title, p.title); }),
        Property(DISPID_Keywords, "Keywords", &P::keywords, "Document keywords (/Keywords)",
                 [](const P& p, W& w) { w.SetInfo(InfoEntry::Keywords, p.keywords); }),
        Property(DISPID_Author, "Author", &P::author, "Document author (/Author)",
                 [](const P& p, W& w) { w.SetInfo(InfoEntry::Author, p.author); }),
        Property(DISPID_Subject, "Subject", &P::subject, "Document subject (/Subject)",
                 [](const P& p, W& w) { w.SetInfo(InfoEntry::Subject, p.subject); }),
        Property(DISPID_Creator, "Creator", &P::creator, "Creating application (/Creator)",
                 [](const P& p, W& w) { w.SetInfo(InfoEntry::Creator, p.creator); }),
        Property(DISPID_CharSpace, "CharSpace", &P::charSpace, "Character spacing in points (Tc)",
                 [](const P& p, W& w) { w.SetCharSpacing(p.charSpace); }),
        Property(DISPID_WordSpace, "WordSpace", &P::wordSpace, "Word spacing in points (Tw)",
                 [](const P& p, W& w) { w.SetWordSpacing(p.wordSpace); }),
        Property(DISPID_LineWidth, "LineWidth", &P::lineWidth,
                 "Line width for following strokes (w)",
                 [](const P& p, W& w) { w.SetLineWidth(p.lineWidth); }),
        Property(DISPID_PaperWidth, "PaperWidth", &P::paperWidth,
                 "Width of pages begun by NewPage"),
        Property(DISPID_PaperHeight, "PaperHeight", &P::paperHeight,
                 "Height of pages begun by NewPage"),
        Property(DISPID_TextRise, "TextRise", &P::textRise, "Text rise in points (Ts)",
                 [](const P& p, W& w) { w.SetRise(p.textRise); }),
        Property(DISPID_TextLeading, "TextLeading", &P::textLeading,
                 "Line-to-line distance of TextOut (TL)",
                 [](const P& p, W& w) { w.SetLeading(p.textLeading); }),
        Property(DISPID_FontID, "FontID", &P::fontId, "Current font: an id returned by InitFont",
                 [](const P& p, W& w) { w.SelectFont(p.fontId, p.fontSize); }),
        Property(DISPID_FontSize, "FontSize", &P::fontSize, "Current font size in points",
                 [](const P& p, W& w) { w.SelectFont(p.fontId, p.fontSize); }),
        Property(DISPID_FontBold, "FontBold", &P::fontBold, "Bold variant of the current font",
                 [](const P& p, W& w) { w.SelectStyle(p.fontBold, p.fontItalicAngle); }),
        Property(DISPID_FontItalicAngle, "FontItalicAngle", &P::fontItalicAngle,
                 "Italic variant of the current font at this angle (0: upright)",
                 [](const P& p, W& w) { w.SelectStyle(p.fontBold, p.fontItalicAngle); }),
        Property(DISPID_FontEmbed, "FontEmbed", &P::fontEmbed,
                 "Whether InitFont embeds the font program"),
        Color(DISPID_TextColor, "TextColor", &P::textColor, "Text (fill) colour",
              [](const P& p, W& w) { SetFill(w, p.textColor); }),
        Color(DISPID_StrokeColor, "StrokeColor", &P::strokeColor, "Stroke colour",
              [](const P& p, W& w) {
                  // Same conversion as SetFill, but to the writer's stroke colour, which is kept
                  // separate from the fill colour.
                  Rgb rgb = ToRgb(p.strokeColor);
                  w.SetStrokeColor(rgb.r, rgb.g, rgb.b);
              }),
        Color(DISPID_FillColor, "FillColor", &P::fillColor, "Fill colour",
              [](const P& p, W& w) { SetFill(w, p.fillColor); }),
        Property(DISPID_LineCap, "LineCap", &P::lineCap, "Line cap style 0, 1 or 2 (J)",
                 [](const P& p, W& w) { w.SetLineCap(p.lineCap); }),
        Property(DISPID_LineJoin, "LineJoin", &P::lineJoin, "Line join style 0, 1 or 2 (j)",
                 [](const P& p, W& w) { w.SetLineJoin(p.lineJoin); }),
        Property(DISPID_TextRotation, "TextRotation", &P::textRotation,
                 "Text rotation in degrees, counter-clockwise",
                 [](const P& p, W& w) { w.SetRotation(p.textRotation); }),
        Property(DISPID_LineMiterLength, "LineMiterLength", &P::lineMiterLength, "Miter limit (M)",
                 [](const P& p, W& w) { w.SetMiterLimit(p.lineMiterLength); }),
        Property(DISPID_TextUnderLine, "TextUnderLine", &P::textUnderLine,
                 "Underline following text",
                 [](const P& p, W& w) { w.SetUnderline(p.textUnderLine); }),
        Property(DISPID_ImageScaleX, "ImageScaleX", &P::imageScaleX,
                 "Horizontal scale of placed images"),
        Property(DISPID_ImageScaleY, "ImageScaleY", &P::imageScaleY,
                 "Vertical scale of placed images"),
        Method(DISPID_NewPage, "NewPage", {}, NONE,
               "Begins a page of PaperWidth x PaperHeight points", &C::NewPage),
        Method(DISPID_EndPage, "EndPage", {}, NONE, "Ends the current page", &C::EndPage),
        StatusMethod(DISPID_Open, "Open", {{"filename", BSTR}},
                     "Creates a PDF file and starts a document: 0, or -1 on failure", &C::Open),
        StatusMethod(
            DISPID_Close, "Close", {},
            "Finishes the document and closes its file: 0, or -1 when the file could not be "
            "completely written",
            &C::Close),
        Method(DISPID_TextOut, "TextOut", {{"text", BSTR}}, BOOL,
               "Shows text at the start of the next line", &C::TextOut),
        Method(DISPID_MoveTo, "MoveTo", {{"x", R4}, {"y", R4}}, BOOL, "Begins a new subpath",
               &C::MoveTo),
        Method(DISPID_LineTo, "LineTo", {{"x", R4}, {"y", R4}}, BOOL, "Appends a straight line",
               &C::LineTo),
        Method(DISPID_CurveTo, "CurveTo",
               {{"x1", R4}, {"y1", R4}, {"x2", R4}, {"y2", R4}, {"x3", R4}, {"y3", R4}}, BOOL,
               "Appends a cubic Bezier curve", &C::CurveTo),
        Method(DISPID_Stroke, "Stroke", {}, BOOL, "Strokes the current path", &C::Stroke),
        Method(DISPID_Fill, "Fill", {}, BOOL, "Fills the current path (even-odd rule)", &C::Fill),
        Method(DISPID_StrokeAndFill, "StrokeAndFill", {}, BOOL,
               "Fills (even-odd rule) and strokes the current path", &C::StrokeAndFill),
        Method(DISPID_InitFont, "InitFont", {{"fontName", BSTR}}, I4,
               "Makes a system font available: its font id, or -1", &C::InitFont),
        Method(DISPID_SetRect, "SetRect", {{"x", R4}, {"y", R4}, {"width", R4}, {"height", R4}}, I4,
               "Appends a closed rectangle", &C::SetRect),
        Method(DISPID_TextOutXY, "TextOutXY", {{"x", R4}, {"y", R4}, {"text", BSTR}}, R4,
               "Shows text with its baseline starting at (x, y)", &C::TextOutXY),
        Method(DISPID_ImageOut, "ImageOut", {{"x", R4}, {"y", R4}, {"filename", BSTR}}, R4,
               "Draws a BMP, TGA, JPEG or PNG file with its lower-left corner at (x, y)",
               &C::ImageOut),
        Method(DISPID_ImageOutMem, "ImageOutMem",
               {{"x", R4}, {"y", R4}, {"image", I4}, {"width", R4}, {"height", R4}}, I4,
               "Draws RGB pixels handed to the control with its lower-left corner at (x, y)",
               &C::ImageOutMem),
        Method(DISPID_StringWidth, "StringWidth", {{"text", BSTR}}, R4,
               "Advance width of text in the current font and size", &C::StringWidth),
        StatusMethod(
            DISPID_Encrypt, "Encrypt",
            {{"permission", I4}, {"ownerPassword", BSTR}, {"userPassword", BSTR}},
            "Encrypts the document (128-bit key): 0, or -1 when refused (no document open, "
            "or a page already begun)",
            &C::Encrypt),
        Property(DISPID_ShareImages, "ShareImages", &P::shareImages,
                 "Whether an image drawn again uses the copy already in the document instead of "
                 "adding another (False: every image drawn is added)",
                 [](const P& p, W& w) { w.SetShareImages(p.shareImages); }),
        Property(DISPID_SubsetFonts, "SubsetFonts", &P::subsetFonts,
                 "Whether an embedded simple font carries only the glyphs the document shows, its "
                 "name tagged as a subset (False: the whole font program)",
                 [](const P& p, W& w) { w.SetSubsetFonts(p.subsetFonts); }),
        ReadOnlyProperty(DISPID_LastError, "LastError", &P::lastError,
                         "Why the last ImageOut, ImageOutMem, InitFont or Encrypt failed (\"not "
                         "recognised\", ...); empty after one succeeded"),
        Property(DISPID_JpegPassThrough, "JpegPassThrough", &P::jpegPassThrough,
                 "Whether a baseline JPEG file is stored as it is instead of decoded and "
                 "compressed anew (False: every image is decoded)",
                 [](const P& p, W& w) { w.SetJpegPassThrough(p.jpegPassThrough); }),
        Property(DISPID_CompactOutput, "CompactOutput", &P::compactOutput,
                 "Whether the document is written in a smaller form readers render the same "
                 "(False: as it always was); read when the first page begins",
                 [](const P& p, W& w) { w.SetCompactOutput(p.compactOutput); }),
        Method(DISPID_AboutBox, "AboutBox", {}, NONE, "Shows the About box", &C::AboutBox),
    };
    // A reference to the static vector, which is never changed after it is built. Pointers to its
    // rows, as FindMember returns them, therefore stay valid for the life of the program.
    return members;
}

// Tries the direct index first and falls back to a linear search. The result is null only when no
// row carries the id.
const ControlMember* FindMember(platform::com::DispId id) {
    const auto& members = FolivexMembers();
    // In DISPID order from 1: the member is at its number's place, but for AboutBox.
    if (id >= 1 && static_cast<size_t>(id) <= members.size() && members[id - 1].info.id == id) {
        return &members[id - 1];
    }
    // Covers AboutBox and every row that does not sit at its number's place; duplicate ids are not
    // expected, and the first match wins.
    auto found = std::find_if(members.begin(), members.end(),
                              [id](const ControlMember& member) { return member.info.id == id; });
    return found == members.end() ? nullptr : &*found;
}

} // namespace pdfwriter::inline control
