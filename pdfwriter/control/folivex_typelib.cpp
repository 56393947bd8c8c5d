#include "pdfwriter/control/folivex_typelib.h"

#include "pdfwriter/control/folivex_ids.h"

namespace folivex {

namespace {

using com::MemberInfo;
using com::MemberKind;
using com::VarType;

MemberInfo Property(DispId id, const char* name, VarType type, const char* help,
                    const char* typeName = "") {
    return {id, name, MemberKind::Property, type, typeName, {}, help};
}

MemberInfo Method(DispId id, const char* name, std::vector<com::ParamInfo> params, VarType result,
                  const char* help) {
    return {id, name, MemberKind::Method, result, "", std::move(params), help};
}

constexpr VarType BSTR = VarType::Bstr;
constexpr VarType R4 = VarType::R4;
constexpr VarType I4 = VarType::I4;
constexpr VarType BOOL = VarType::Bool;
constexpr VarType NONE = VarType::Empty;

com::InterfaceInfo BuildDispatchInfo() {
    const char* color = "OLE_COLOR"; // 0x00BBGGRR, declared as an alias of an unsigned long
    return {
        "_DFolivex",
        DIID__DFolivex,
        "Dispatch interface for Folivex Control",
        {
            Property(DISPID_Title, "Title", BSTR, "Document title (information entry /Title)"),
            Property(DISPID_Keywords, "Keywords", BSTR, "Document keywords (/Keywords)"),
            Property(DISPID_Author, "Author", BSTR, "Document author (/Author)"),
            Property(DISPID_Subject, "Subject", BSTR, "Document subject (/Subject)"),
            Property(DISPID_Creator, "Creator", BSTR, "Creating application (/Creator)"),
            Property(DISPID_CharSpace, "CharSpace", R4, "Character spacing in points (Tc)"),
            Property(DISPID_WordSpace, "WordSpace", R4, "Word spacing in points (Tw)"),
            Property(DISPID_LineWidth, "LineWidth", R4, "Line width for following strokes (w)"),
            Property(DISPID_PaperWidth, "PaperWidth", R4, "Width of pages begun by NewPage"),
            Property(DISPID_PaperHeight, "PaperHeight", R4, "Height of pages begun by NewPage"),
            Property(DISPID_TextRise, "TextRise", R4, "Text rise in points (Ts)"),
            Property(DISPID_TextLeading, "TextLeading", R4,
                     "Line-to-line distance of TextOut (TL)"),
            Property(DISPID_FontID, "FontID", I4, "Current font: an id returned by InitFont"),
            Property(DISPID_FontSize, "FontSize", R4, "Current font size in points"),
            Property(DISPID_FontBold, "FontBold", BOOL, "Bold variant of the current font"),
            Property(DISPID_FontItalicAngle, "FontItalicAngle", I4,
                     "Italic variant of the current font at this angle (0: upright)"),
            Property(DISPID_FontEmbed, "FontEmbed", BOOL,
                     "Whether InitFont embeds the font program"),
            Property(DISPID_TextColor, "TextColor", VarType::UI4, "Text (fill) colour", color),
            Property(DISPID_StrokeColor, "StrokeColor", VarType::UI4, "Stroke colour", color),
            Property(DISPID_FillColor, "FillColor", VarType::UI4, "Fill colour", color),
            Property(DISPID_LineCap, "LineCap", I4, "Line cap style 0, 1 or 2 (J)"),
            Property(DISPID_LineJoin, "LineJoin", I4, "Line join style 0, 1 or 2 (j)"),
            Property(DISPID_TextRotation, "TextRotation", R4,
                     "Text rotation in degrees, counter-clockwise"),
            Property(DISPID_LineMiterLength, "LineMiterLength", R4, "Miter limit (M)"),
            Property(DISPID_TextUnderLine, "TextUnderLine", BOOL, "Underline following text"),
            Property(DISPID_ImageScaleX, "ImageScaleX", R4, "Horizontal scale of placed images"),
            Property(DISPID_ImageScaleY, "ImageScaleY", R4, "Vertical scale of placed images"),
            Method(DISPID_NewPage, "NewPage", {}, NONE,
                   "Begins a page of PaperWidth x PaperHeight points"),
            Method(DISPID_EndPage, "EndPage", {}, NONE, "Ends the current page"),
            Method(DISPID_Open, "Open", {{"filename", BSTR}}, I4,
                   "Creates a PDF file and starts a document: 0, or -1 on failure"),
            Method(DISPID_Close, "Close", {}, I4, "Finishes the document and closes its file"),
            Method(DISPID_TextOut, "TextOut", {{"text", BSTR}}, BOOL,
                   "Shows text at the start of the next line"),
            Method(DISPID_MoveTo, "MoveTo", {{"x", R4}, {"y", R4}}, BOOL, "Begins a new subpath"),
            Method(DISPID_LineTo, "LineTo", {{"x", R4}, {"y", R4}}, BOOL,
                   "Appends a straight line"),
            Method(DISPID_CurveTo, "CurveTo",
                   {{"x1", R4}, {"y1", R4}, {"x2", R4}, {"y2", R4}, {"x3", R4}, {"y3", R4}}, BOOL,
                   "Appends a cubic Bezier curve"),
            Method(DISPID_Stroke, "Stroke", {}, BOOL, "Strokes the current path"),
            Method(DISPID_Fill, "Fill", {}, BOOL, "Fills the current path (even-odd rule)"),
            Method(DISPID_StrokeAndFill, "StrokeAndFill", {}, BOOL,
                   "Fills (even-odd rule) and strokes the current path"),
            Method(DISPID_InitFont, "InitFont", {{"fontName", BSTR}}, I4,
                   "Makes a system font available: its font id, or -1"),
            Method(DISPID_SetRect, "SetRect", {{"x", R4}, {"y", R4}, {"width", R4}, {"height", R4}},
                   I4, "Appends a closed rectangle"),
            Method(DISPID_TextOutXY, "TextOutXY", {{"x", R4}, {"y", R4}, {"text", BSTR}}, R4,
                   "Shows text with its baseline starting at (x, y)"),
            Method(DISPID_ImageOut, "ImageOut", {{"x", R4}, {"y", R4}, {"filename", BSTR}}, R4,
                   "Draws a BMP, TGA, JPEG or PNG file with its lower-left corner at (x, y)"),
            Method(DISPID_ImageOutMem, "ImageOutMem",
                   {{"x", R4}, {"y", R4}, {"image", I4}, {"width", R4}, {"height", R4}}, I4,
                   "Draws RGB pixels handed to the control with its lower-left corner at (x, y)"),
            Method(DISPID_StringWidth, "StringWidth", {{"text", BSTR}}, R4,
                   "Advance width of text in the current font and size"),
            Method(DISPID_Encrypt, "Encrypt",
                   {{"permission", I4}, {"ownerPassword", BSTR}, {"userPassword", BSTR}}, NONE,
                   "Encrypts the document (128-bit key)"),
            Method(DISPID_AboutBox, "AboutBox", {}, NONE, "Shows the About box"),
        },
    };
}

com::TypeLibInfo BuildTypeLib() {
    return {
        "FOLIVEXLib",
        LIBID_FOLIVEXLib,
        1,
        0,
        1033,
        "Folivex ActiveX Control module",
        "folivex.hlp",
        {BuildDispatchInfo(),
         {"_DFolivexEvents", DIID__DFolivexEvents, "Event interface for Folivex Control", {}}},
        {{"Folivex", CLSID_Folivex, "Folivex Control"}},
    };
}

} // namespace

const com::TypeLibInfo& FolivexTypeLib() {
    static const com::TypeLibInfo typeLib = BuildTypeLib();
    return typeLib;
}

const com::InterfaceInfo& FolivexDispatchInfo() {
    return FolivexTypeLib().interfaces.front();
}

} // namespace folivex
