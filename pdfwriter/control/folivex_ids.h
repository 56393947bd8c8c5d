// Class, interface and type library ids, ProgIDs and the DISPIDs of _DFolivex.
#pragma once

// The identity of the Folivex control, shared by the library and every client that creates it (the
// game among them): both must be built with these values.

#include "platform/com/guid.h"
#include "platform/com/type_info.h"

namespace pdfwriter::inline control {

// {79A17811-BDD2-4212-B9C3-7D611C9AA327}: the control class CFolivexCtrl (coclass Folivex).
inline constexpr platform::com::Guid CLSID_Folivex{
    0x79A17811, 0xBDD2, 0x4212, {0xB9, 0xC3, 0x7D, 0x61, 0x1C, 0x9A, 0xA3, 0x27}};
// {9ACF64C3-6111-49FD-B0D1-476E11B0065D}: the dispatch interface _DFolivex.
inline constexpr platform::com::Guid DIID__DFolivex{
    0x9ACF64C3, 0x6111, 0x49FD, {0xB0, 0xD1, 0x47, 0x6E, 0x11, 0xB0, 0x06, 0x5D}};
// {BE99C30D-D45E-47F4-80FD-E664FA79798C}: the event interface _DFolivexEvents (no events).
inline constexpr platform::com::Guid DIID__DFolivexEvents{
    0xBE99C30D, 0xD45E, 0x47F4, {0x80, 0xFD, 0xE6, 0x64, 0xFA, 0x79, 0x79, 0x8C}};
// {291C70EC-8D5B-4BB4-975C-A157569A5952}: the type library FOLIVEXLib, version 1.0.
inline constexpr platform::com::Guid LIBID_FOLIVEXLib{
    0x291C70EC, 0x8D5B, 0x4BB4, {0x97, 0x5C, 0xA1, 0x57, 0x56, 0x9A, 0x59, 0x52}};
// {E778CA3B-8858-48E2-8DC6-D64EF969CF90}: the property page class CFolivexPropPage.
inline constexpr platform::com::Guid CLSID_FolivexPropPage{
    0xE778CA3B, 0x8858, 0x48E2, {0x8D, 0xC6, 0xD6, 0x4E, 0xF9, 0x69, 0xCF, 0x90}};

// {5E6EC18E-CEA1-4E10-9B6A-FD1D0A48FD12}: IFolivexNative, the control's interface for native
// clients in the same process (folivex_native.h).
inline constexpr platform::com::Guid IID_IFolivexNative{
    0x5E6EC18E, 0xCEA1, 0x4E10, {0x9B, 0x6A, 0xFD, 0x1D, 0x0A, 0x48, 0xFD, 0x12}};

inline constexpr const char* CONTROL_PROG_ID = "FOLIVEX.FolivexCtrl.1";
inline constexpr const char* PROP_PAGE_PROG_ID = "FOLIVEX.FolivexPropPage.1";

// The DISPIDs of _DFolivex.
enum DispId : platform::com::DispId {
    DISPID_Title = 1,
    DISPID_Keywords = 2,
    DISPID_Author = 3,
    DISPID_Subject = 4,
    DISPID_Creator = 5,
    DISPID_CharSpace = 6,
    DISPID_WordSpace = 7,
    DISPID_LineWidth = 8,
    DISPID_PaperWidth = 9,
    DISPID_PaperHeight = 10,
    DISPID_TextRise = 11,
    DISPID_TextLeading = 12,
    DISPID_FontID = 13,
    DISPID_FontSize = 14,
    DISPID_FontBold = 15,
    DISPID_FontItalicAngle = 16,
    DISPID_FontEmbed = 17,
    DISPID_TextColor = 18,
    DISPID_StrokeColor = 19,
    DISPID_FillColor = 20,
    DISPID_LineCap = 21,
    DISPID_LineJoin = 22,
    DISPID_TextRotation = 23,
    DISPID_LineMiterLength = 24,
    DISPID_TextUnderLine = 25,
    DISPID_ImageScaleX = 26,
    DISPID_ImageScaleY = 27,
    DISPID_NewPage = 28,
    DISPID_EndPage = 29,
    DISPID_Open = 30,
    DISPID_Close = 31,
    DISPID_TextOut = 32,
    DISPID_MoveTo = 33,
    DISPID_LineTo = 34,
    DISPID_CurveTo = 35,
    DISPID_Stroke = 36,
    DISPID_Fill = 37,
    DISPID_StrokeAndFill = 38,
    DISPID_InitFont = 39,
    DISPID_SetRect = 40,
    DISPID_TextOutXY = 41,
    DISPID_ImageOut = 42,
    DISPID_ImageOutMem = 43,
    DISPID_StringWidth = 45,
    DISPID_Encrypt = 46,
    DISPID_ShareImages = 47,
    DISPID_SubsetFonts = 48,
    DISPID_LastError = 49,
    DISPID_JpegPassThrough = 50,
    DISPID_CompactOutput = 51,
    DISPID_AboutBox = -552,
};

} // namespace pdfwriter::inline control
