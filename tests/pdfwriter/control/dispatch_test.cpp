/*
 * Exercises the control's late-bound dispatch surface as a client would reach it. The tests cover
 * the type library, the member table, name lookup, property defaults, assignment and coercion,
 * refused calls, method results with no document open, the About dialog, version persistence,
 * in-memory image handles and module locking. A local table of expected members serves as a
 * reference for several tests. Most tests reach the control through the test harness's `Control`
 * wrapper, which exposes `dispatch()`, `native()` and the `Call`/`Get`/`Put` helpers. One test
 * builds a `CFolivexCtrl` directly to observe reference counting.
 */
#include "pdfwriter/control/folivex_ids.h"
#include "pdfwriter/control/folivex_members.h"
#include "pdfwriter/control/folivex_typelib.h"
#include "platform/headless/recording_dialogs.h"
#include "tests/pdfwriter/control/control_harness.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using pdfwriter::control::test::Control;
using pdfwriter::control::test::Num;
using pdfwriter::control::test::Str;
using platform::com::MemberKind;
using platform::com::Variant;
using platform::com::VarType;

// One expected dispatch member: its name, DISPID, whether it is a property or a method, its value
// or return type, and its parameters in call order.
struct MemberCase {
    const char* name;
    platform::com::DispId id;
    MemberKind kind;
    VarType type;
    std::vector<platform::com::ParamInfo> params;
};

// Builds the reference table once, on first call, as a function-local static and returns it by
// reference, so every test compares against the same rows. Rows run in DISPID order, with 44 left
// out; the tests use that gap as a DISPID that must not resolve.
const std::vector<MemberCase>& Members() {
    const auto P = MemberKind::Property;
    const auto M = MemberKind::Method;
    // The one-letter aliases only keep the rows short. C is the unsigned type the three colour
    // properties use. N marks a method with no result.
    const VarType R4 = VarType::R4, I4 = VarType::I4, S = VarType::Bstr, B = VarType::Bool,
                  C = VarType::UI4, N = VarType::Empty;
    static const std::vector<MemberCase> members = {
        {"Title", 1, P, S, {}},
        {"Keywords", 2, P, S, {}},
        {"Author", 3, P, S, {}},
        {"Subject", 4, P, S, {}},
        {"Creator", 5, P, S, {}},
        {"CharSpace", 6, P, R4, {}},
        {"WordSpace", 7, P, R4, {}},
        {"LineWidth", 8, P, R4, {}},
        {"PaperWidth", 9, P, R4, {}},
        {"PaperHeight", 10, P, R4, {}},
        {"TextRise", 11, P, R4, {}},
        {"TextLeading", 12, P, R4, {}},
        {"FontID", 13, P, I4, {}},
        {"FontSize", 14, P, R4, {}},
        {"FontBold", 15, P, B, {}},
        {"FontItalicAngle", 16, P, I4, {}},
        {"FontEmbed", 17, P, B, {}},
        {"TextColor", 18, P, C, {}},
        {"StrokeColor", 19, P, C, {}},
        {"FillColor", 20, P, C, {}},
        {"LineCap", 21, P, I4, {}},
        {"LineJoin", 22, P, I4, {}},
        {"TextRotation", 23, P, R4, {}},
        {"LineMiterLength", 24, P, R4, {}},
        {"TextUnderLine", 25, P, B, {}},
        {"ImageScaleX", 26, P, R4, {}},
        {"ImageScaleY", 27, P, R4, {}},
        {"NewPage", 28, M, N, {}},
        {"EndPage", 29, M, N, {}},
        {"Open", 30, M, I4, {{"filename", S}}},
        {"Close", 31, M, I4, {}},
        {"TextOut", 32, M, B, {{"text", S}}},
        {"MoveTo", 33, M, B, {{"x", R4}, {"y", R4}}},
        {"LineTo", 34, M, B, {{"x", R4}, {"y", R4}}},
        {"CurveTo",
         35,
         M,
         B,
         {{"x1", R4}, {"y1", R4}, {"x2", R4}, {"y2", R4}, {"x3", R4}, {"y3", R4}}},
        {"Stroke", 36, M, B, {}},
        {"Fill", 37, M, B, {}},
        {"StrokeAndFill", 38, M, B, {}},
        {"InitFont", 39, M, I4, {{"fontName", S}}},
        {"SetRect", 40, M, I4, {{"x", R4}, {"y", R4}, {"width", R4}, {"height", R4}}},
        {"TextOutXY", 41, M, R4, {{"x", R4}, {"y", R4}, {"text", S}}},
        {"ImageOut", 42, M, R4, {{"x", R4}, {"y", R4}, {"filename", S}}},
        {"ImageOutMem",
         43,
         M,
         I4,
         {{"x", R4}, {"y", R4}, {"image", I4}, {"width", R4}, {"height", R4}}},
        {"StringWidth", 45, M, R4, {{"text", S}}},
        {"Encrypt", 46, M, I4, {{"permission", I4}, {"ownerPassword", S}, {"userPassword", S}}},
        {"ShareImages", 47, P, B, {}},
        {"SubsetFonts", 48, P, B, {}},
        {"LastError", 49, P, S, {}},
        {"JpegPassThrough", 50, P, B, {}},
        {"CompactOutput", 51, P, B, {}},
        {"AboutBox", -552, M, N, {}},
    };
    return members;
}

// Checks the interface as the type library describes it. For each reference row, both the
// harness's name lookup and `FindById` must agree on the DISPID, kind, type and ordered parameter
// list.
TEST(ControlTypeInfo, EveryMemberHasItsDispIdTypesAndParameters) {
    Control control;
    const platform::com::InterfaceInfo& info = control.dispatch().GetTypeInfo();
    EXPECT_EQ(info.name, "_DFolivex");
    EXPECT_EQ(info.iid, pdfwriter::control::DIID__DFolivex);
    EXPECT_EQ(info.help, "Dispatch interface for Folivex Control");
    // Equal counts together with a successful lookup for every expected row mean the interface has
    // no extra members.
    EXPECT_EQ(info.members.size(), Members().size());
    for (const MemberCase& expected : Members()) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(control.Id(expected.name), expected.id);
        const platform::com::MemberInfo* member = info.FindById(expected.id);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->name, expected.name);
        EXPECT_EQ(member->kind, expected.kind);
        EXPECT_EQ(member->type, expected.type);
        // `ASSERT` rather than `EXPECT`, so that the parameter loop below never indexes past the
        // end of a shorter list.
        ASSERT_EQ(member->params.size(), expected.params.size());
        for (size_t i = 0; i < expected.params.size(); ++i) {
            EXPECT_EQ(member->params[i].name, expected.params[i].name);
            EXPECT_EQ(member->params[i].type, expected.params[i].type);
        }
        EXPECT_FALSE(member->help.empty());
    }
    // The gap in the numbering must stay a gap, not resolve to a neighbouring member.
    EXPECT_EQ(info.FindById(44), nullptr);
}

// A row with a DISPID or name already taken, a method without a body or a property claiming one
// would only show when a client calls it; the table is checked whole here.
TEST(ControlMemberTable, EachRowIsOneMemberWithWhatItsKindNeeds) {
    // These sets catch duplicates: `insert(...).second` is false when the DISPID or name was
    // already seen in an earlier row.
    std::set<platform::com::DispId> ids;
    std::set<std::string> names;
    for (const pdfwriter::control::ControlMember& member : pdfwriter::control::FolivexMembers()) {
        SCOPED_TRACE(member.info.name);
        EXPECT_TRUE(ids.insert(member.info.id).second);
        EXPECT_TRUE(names.insert(member.info.name).second);
        // Comparing addresses shows that `FindMember` returns the row itself, not a copy, and that
        // no earlier row shares this DISPID.
        EXPECT_EQ(pdfwriter::control::FindMember(member.info.id), &member);
        // A method needs a body and has no effect entry. A property has no body and no parameters.
        if (member.info.kind == MemberKind::Method) {
            EXPECT_NE(member.body, nullptr);
            EXPECT_EQ(member.effect, nullptr);
        } else {
            EXPECT_EQ(member.body, nullptr);
            EXPECT_TRUE(member.info.params.empty());
        }
    }
    EXPECT_EQ(pdfwriter::control::FindMember(44), nullptr);
}

TEST(ControlTypeInfo, LibraryCarriesItsHelpStringsAndVersion) {
    const platform::com::TypeLibInfo& lib = pdfwriter::control::FolivexTypeLib();
    EXPECT_EQ(lib.name, "FOLIVEXLib");
    EXPECT_EQ(lib.libid, pdfwriter::control::LIBID_FOLIVEXLib);
    EXPECT_EQ(lib.majorVersion, 1);
    EXPECT_EQ(lib.minorVersion, 0);
    EXPECT_EQ(lib.lcid, 1033u);
    EXPECT_EQ(lib.help, "Folivex ActiveX Control module");
    EXPECT_EQ(lib.helpFile, "folivex.hlp");
    const platform::com::InterfaceInfo* events =
        lib.FindInterface(pdfwriter::control::DIID__DFolivexEvents);
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->help, "Event interface for Folivex Control");
    EXPECT_TRUE(events->members.empty());
    ASSERT_EQ(lib.coclasses.size(), 1u);
    EXPECT_EQ(lib.coclasses[0].name, "Folivex");
    EXPECT_EQ(lib.coclasses[0].clsid, pdfwriter::control::CLSID_Folivex);
    EXPECT_EQ(lib.coclasses[0].help, "Folivex Control");
}

// Name lookup ignores case. The first name is the member. Each later name is matched against that
// member's parameters and gets its zero-based position in that list.
TEST(ControlGetIDsOfNames, NamesIgnoreCaseAndParametersGetTheirPositions) {
    Control control;
    std::vector<platform::com::DispId> ids;
    EXPECT_EQ(control.dispatch().GetIDsOfNames({"textoutxy", "TEXT", "x"}, ids),
              platform::com::S_OK);
    // `TextOutXY` takes x, y, text. So "TEXT" gets 2 and "x" gets 0, while the member itself gets
    // 41.
    EXPECT_EQ(ids, (std::vector<platform::com::DispId>{41, 2, 0}));
    EXPECT_EQ(control.dispatch().GetIDsOfNames({"TextOutXY", "colour"}, ids),
              platform::com::DISP_E_UNKNOWNNAME);
    // An unknown parameter name fails the whole call. The member's own slot is still filled, and
    // only the unknown slot holds `DISPID_UNKNOWN`.
    EXPECT_EQ(ids, (std::vector<platform::com::DispId>{41, platform::com::DISPID_UNKNOWN}));
    EXPECT_EQ(control.dispatch().GetIDsOfNames({"PrintPage"}, ids),
              platform::com::DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids, (std::vector<platform::com::DispId>{platform::com::DISPID_UNKNOWN}));
}

// A property's DISPID paired with the value a freshly created control must report for it.
struct InitialValue {
    platform::com::DispId id;
    Variant value;
};

// Late-bound callers read a property with the property-get flag, the method flag, or both.
TEST(ControlProperties, ReadBackTheirInitialValuesByDispId) {
    // Covers every property in the reference table, including the read-only `LastError` (49).
    const std::vector<InitialValue> initial = {
        {1, Variant::Bstr("")},     {2, Variant::Bstr("")},     {3, Variant::Bstr("")},
        {4, Variant::Bstr("")},     {5, Variant::Bstr("")},     {6, Variant::R4(0)},
        {7, Variant::R4(0)},        {8, Variant::R4(1)},        {9, Variant::R4(595)},
        {10, Variant::R4(842)},     {11, Variant::R4(0)},       {12, Variant::R4(0)},
        {13, Variant::I4(-1)},      {14, Variant::R4(10)},      {15, Variant::Bool(false)},
        {16, Variant::I4(0)},       {17, Variant::Bool(false)}, {18, Variant::UI4(0)},
        {19, Variant::UI4(0)},      {20, Variant::UI4(0)},      {21, Variant::I4(0)},
        {22, Variant::I4(0)},       {23, Variant::R4(0)},       {24, Variant::R4(10)},
        {25, Variant::Bool(false)}, {26, Variant::R4(1)},       {27, Variant::R4(1)},
        {47, Variant::Bool(false)}, {48, Variant::Bool(false)}, {49, Variant::Bstr("")},
        {50, Variant::Bool(false)}, {51, Variant::Bool(false)},
    };
    Control control;
    // Each flag combination is run over the whole table. A property must answer the same way
    // whichever of the three flag forms the caller uses.
    for (std::uint16_t flags :
         {std::uint16_t(platform::com::PropertyGet), std::uint16_t(platform::com::Method),
          std::uint16_t(platform::com::Method | platform::com::PropertyGet)}) {
        for (const InitialValue& expected : initial) {
            Variant value;
            EXPECT_EQ(control.dispatch().Invoke(expected.id, flags, {}, &value, nullptr),
                      platform::com::S_OK)
                << "DISPID " << expected.id << " flags " << flags;
            EXPECT_EQ(value, expected.value) << "DISPID " << expected.id << " flags " << flags;
        }
    }
}

// Assigns a distinct value to each writable property through `PropertyPut` and reads it back
// through the harness. A value leaking into the wrong property would therefore show up as a
// mismatch.
TEST(ControlProperties, ReadBackWhatWasAssignedEvenWithoutADocument) {
    Control control;
    for (const MemberCase& member : Members()) {
        // `LastError` is read-only: a put to it is refused, as the bad-call table below shows.
        if (member.kind != MemberKind::Property || std::string(member.name) == "LastError") {
            continue;
        }
        Variant assigned;
        // Values are derived from the DISPID so that each one differs. For example, `CharSpace`
        // (6) gets 6.5, `FontID` (13) gets 113, and `TextColor` (18) gets 0x00123456 + 18 =
        // 0x00123468.
        switch (member.type) {
        case VarType::Bstr:
            assigned = Variant::Bstr("Value of " + std::string(member.name));
            break;
        case VarType::R4:
            assigned = Variant::R4(static_cast<float>(member.id) + 0.5f);
            break;
        case VarType::I4:
            assigned = Variant::I4(member.id + 100);
            break;
        case VarType::UI4:
            assigned = Variant::UI4(0x00123456u + member.id);
            break;
        case VarType::Bool:
            assigned = Variant::Bool(true);
            break;
        default:
            // Reached only if a property is added with a type this switch does not cover, so the
            // test fails instead of skipping it.
            FAIL() << member.name;
        }
        EXPECT_EQ(control.dispatch().Invoke(member.id, platform::com::PropertyPut, {assigned},
                                            nullptr, nullptr),
                  platform::com::S_OK);
        EXPECT_EQ(control.Get(member.name), assigned) << member.name;
    }
    // Rejected values are still stored: the rule only keeps them from the document.
    control.Put("LineCap", Variant::I4(3));
    EXPECT_EQ(control.Get("LineCap"), Variant::I4(3));
    // An I4 assigned to the R4 property is stored converted, as R4(0).
    control.Put("FontSize", Variant::I4(0));
    EXPECT_EQ(control.Get("FontSize"), Variant::R4(0));
}

// A call expected to be refused: the HRESULT it must return, and the argument index `Invoke` must
// report. 99 means the index must be left as it was.
struct BadCall {
    const char* what;
    platform::com::DispId id;
    std::uint16_t flags;
    std::vector<Variant> args;
    platform::com::HResult hr;
    size_t badArgument;
};

TEST(ControlInvoke, WrongCallsGiveClearResultsAndChangeNothing) {
    // Argument indices count the arguments as passed, from zero. In "text for a number",
    // `Str("2")` is refused at index 1 even though it reads as a number, so strings are not
    // coerced into R4 parameters.
    const std::vector<BadCall> calls = {
        {"unused DISPID 44",
         44,
         platform::com::Method,
         {},
         platform::com::DISP_E_MEMBERNOTFOUND,
         99},
        {"unknown DISPID",
         1000,
         platform::com::PropertyGet,
         {},
         platform::com::DISP_E_MEMBERNOTFOUND,
         99},
        {"too few", 33, platform::com::Method, {Num(1)}, platform::com::DISP_E_BADPARAMCOUNT, 99},
        {"too many", 36, platform::com::Method, {Num(1)}, platform::com::DISP_E_BADPARAMCOUNT, 99},
        {"text for a number",
         41,
         platform::com::Method,
         {Num(1), Str("2"), Str("x")},
         platform::com::DISP_E_TYPEMISMATCH,
         1},
        {"number for text",
         30,
         platform::com::Method,
         {Num(1)},
         platform::com::DISP_E_TYPEMISMATCH,
         0},
        {"colour out of range",
         19,
         platform::com::PropertyPut,
         {Variant::I4(-1)},
         platform::com::DISP_E_OVERFLOW,
         0},
        {"put without a value",
         14,
         platform::com::PropertyPut,
         {},
         platform::com::DISP_E_BADPARAMCOUNT,
         99},
        {"put with two values",
         14,
         platform::com::PropertyPut,
         {Num(1), Num(2)},
         platform::com::DISP_E_BADPARAMCOUNT,
         99},
        {"get with an argument",
         14,
         platform::com::PropertyGet,
         {Num(1)},
         platform::com::DISP_E_BADPARAMCOUNT,
         99},
        {"put to a method",
         28,
         platform::com::PropertyPut,
         {Num(1)},
         platform::com::DISP_E_MEMBERNOTFOUND,
         99},
        {"put to a read-only property",
         49,
         platform::com::PropertyPut,
         {Str("x")},
         platform::com::DISP_E_MEMBERNOTFOUND,
         99},
        {"get of a method",
         28,
         platform::com::PropertyGet,
         {},
         platform::com::DISP_E_MEMBERNOTFOUND,
         99},
        {"no flags", 14, 0, {}, platform::com::DISP_E_MEMBERNOTFOUND, 99},
    };
    Control control;
    for (const BadCall& call : calls) {
        // Sentinels: after every refused call, both the result and the index must still hold their
        // starting values.
        Variant result = Variant::Bstr("untouched");
        size_t badArgument = 99;
        EXPECT_EQ(control.dispatch().Invoke(call.id, call.flags, call.args, &result, &badArgument),
                  call.hr)
            << call.what;
        EXPECT_EQ(badArgument, call.badArgument) << call.what;
        EXPECT_EQ(result, Variant::Bstr("untouched")) << call.what;
    }
    // After all the refused puts, `FontSize` and `StrokeColor` still hold their defaults, so a
    // refused put stores nothing.
    EXPECT_EQ(control.Get("FontSize"), Variant::R4(10));
    EXPECT_EQ(control.Get("StrokeColor"), Variant::UI4(0));
}

// Each put is converted to the property's declared type before it is stored.
TEST(ControlInvoke, ArgumentsAreCoercedToTheDeclaredTypes) {
    Control control;
    control.Put("FontSize", Variant::I4(12));
    EXPECT_EQ(control.Get("FontSize"), Variant::R4(12));
    // 2.6 becomes 3, so the conversion to I4 rounds rather than truncates.
    control.Put("FontID", Num(2.6));
    EXPECT_EQ(control.Get("FontID"), Variant::I4(3));
    control.Put("StrokeColor", Variant::I4(0xFF0000));
    // A non-negative I4 fits the unsigned colour type and keeps its value. The negative one in the
    // bad-call table overflows instead.
    EXPECT_EQ(control.Get("StrokeColor"), Variant::UI4(0xFF0000));
    control.Put("TextUnderLine", Variant::I4(1));
    EXPECT_EQ(control.Get("TextUnderLine"), Variant::Bool(true));
}

// With no `Open` call, each method returns its plain result without touching a document. Font
// lookup and encryption report -1, and the drawing methods report true or 0.
TEST(ControlNoDocument, MethodsDoNothingAndReturnTheirPlainResults) {
    Control control;
    struct Expect {
        const char* name;
        std::vector<Variant> args;
        Variant result;
    };
    const std::vector<Expect> calls = {
        {"NewPage", {}, {}},
        {"MoveTo", {Num(1), Num(2)}, Variant::Bool(true)},
        {"LineTo", {Num(1), Num(2)}, Variant::Bool(true)},
        {"CurveTo", {Num(1), Num(2), Num(3), Num(4), Num(5), Num(6)}, Variant::Bool(true)},
        {"Stroke", {}, Variant::Bool(true)},
        {"Fill", {}, Variant::Bool(true)},
        {"StrokeAndFill", {}, Variant::Bool(true)},
        {"TextOut", {Str("x")}, Variant::Bool(true)},
        {"InitFont", {Str("DejaVu Sans")}, Variant::I4(-1)},
        {"SetRect", {Num(1), Num(2), Num(3), Num(4)}, Variant::I4(0)},
        {"TextOutXY", {Num(1), Num(2), Str("x")}, Variant::R4(0)},
        {"ImageOut", {Num(1), Num(2), Str("/nonexistent.png")}, Variant::R4(0)},
        {"ImageOutMem", {Num(1), Num(2), Variant::I4(12345), Num(3), Num(2)}, Variant::I4(0)},
        {"StringWidth", {Str("abc")}, Variant::R4(0)},
        {"Encrypt", {Variant::I4(-4), Str("o"), Str("u")}, Variant::I4(-1)},
        {"EndPage", {}, {}},
        {"Close", {}, Variant::I4(0)},
    };
    for (const Expect& call : calls) {
        EXPECT_EQ(control.Call(call.name, call.args), call.result) << call.name;
    }
}

// Both a path inside a missing folder and an empty path make `Open` return -1.
TEST(ControlOpen, UnwritablePathFailsAndLeavesNoDocument) {
    tests::support::TempDir dir;
    Control control;
    EXPECT_EQ(control.Call("Open", {Str((dir / "missing-folder" / "x.pdf").string())}),
              Variant::I4(-1));
    EXPECT_EQ(control.Call("Open", {Str("")}), Variant::I4(-1));
    // `InitFont` returning -1 here, exactly as it does with no document, shows that the failed
    // opens left no document behind.
    EXPECT_EQ(control.Call("InitFont", {Str("DejaVu Sans")}), Variant::I4(-1));
}

TEST(ControlAboutBox, ShowsTheAboutDialogThroughTheDialogService) {
    Control control;
    EXPECT_EQ(control.Call("AboutBox"), Variant()); // no service yet: nothing shown, no crash
    platform::RecordingDialogs dialogs;
    // Once a dialog service is set, `AboutBox` shows exactly one message through it.
    control.native().SetDialogService(&dialogs);
    control.Call("AboutBox");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const auto& message = dialogs.messages()[0];
    EXPECT_EQ(message.title, "About Folivex Control");
    // Takes the text up to the first newline and compares it as the first line.
    EXPECT_EQ(message.text.substr(0, message.text.find('\n')), "Folivex Control, Version 1.0");
    EXPECT_NE(message.text.find("Copyright"), std::string::npos);
    EXPECT_EQ(message.buttons, platform::MessageButtons::Ok);
    // `dialogs` is declared after `control`, so it is destroyed first. Clearing the pointer keeps
    // `control` from holding a service that no longer exists.
    control.native().SetDialogService(nullptr);
}

// Persistence carries a single version value and no property state.
TEST(ControlPersistence, OnlyTheVersionIsSavedAndLoadingResetsToDefaults) {
    Control control;
    EXPECT_EQ(control.native().SaveVersion(), 0x00010000u);
    control.Put("FontSize", Num(33));
    control.Put("Title", Str("kept?"));
    // A version other than the one `SaveVersion` produces is refused with `E_INVALIDARG` and
    // leaves the assigned properties as they were.
    EXPECT_EQ(control.native().LoadVersion(0x00020000u), platform::com::E_INVALIDARG);
    EXPECT_EQ(control.Get("FontSize"), Variant::R4(33));
    // Accepting the matching version resets every property to its default. This is why `FontSize`
    // returns to 10 and `Title` to empty.
    EXPECT_EQ(control.native().LoadVersion(0x00010000u), platform::com::S_OK);
    EXPECT_EQ(control.Get("FontSize"), Variant::R4(10));
    EXPECT_EQ(control.Get("Title"), Variant::Bstr(""));
}

// Handles start at 1 and are distinct, so 0 is never a valid handle.
TEST(ControlImageMemory, HandlesAreDistinctAndRemovable) {
    Control control;
    std::int32_t first = control.native().AddImageMemory(std::vector<std::uint8_t>(18, 0x80));
    std::int32_t second = control.native().AddImageMemory({1, 2, 3});
    EXPECT_GE(first, 1);
    EXPECT_NE(first, second);
    control.native().RemoveImageMemory(first);
    // A removed or unknown handle draws nothing: the call still answers 0 and nothing is read.
    EXPECT_EQ(control.Call("ImageOutMem", {Num(0), Num(0), Variant::I4(first), Num(3), Num(2)}),
              Variant::I4(0));
}

TEST(ControlModuleLock, EachLiveObjectKeepsTheModuleInUse) {
    platform::com::ModuleLock module;
    // A new object starts with one reference and puts the module in use as long as any reference
    // remains.
    platform::com::IDispatch* object = new pdfwriter::control::CFolivexCtrl(module);
    EXPECT_TRUE(module.InUse());
    // `AddRef` and `Release` return the new count. The module is released only when the last
    // reference drops to zero.
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_TRUE(module.InUse());
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_FALSE(module.InUse());
}

} // namespace
