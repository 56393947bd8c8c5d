/*
 * Tests folivex-script's parser and runner in-process, against the harness's Control rather than a
 * registered library. ParseLine turns one line into either a ScriptLine, holding kind, member name
 * and Variant arguments, or a SyntaxError. ScriptRunner calls members through the control's
 * dispatch interface; RunLine takes a line number and text, writes results to out and file:line:
 * messages to err, and returns whether the line succeeded. An optional ScriptText converts string
 * arguments to the code page of the font in use, and a strict flag turns warnings into failed
 * lines.
 */
#include "platform/system/fontconfig_fonts.h"
#include "tests/pdfwriter/control/control_harness.h"
#include "tests/support/temp_dir.h"
#include "tools/folivex-script/script_line.h"
#include "tools/folivex-script/script_runner.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using platform::com::Variant;
using tools::folivex_script::ParseLine;
using tools::folivex_script::ScriptLine;
using tools::folivex_script::SyntaxError;

// args are compared as Variants, so the type counts as well as the value: 12 must parse as I4 and
// 12.5 as R8.
struct ParseCase {
    const char* text;
    ScriptLine::Kind kind;
    const char* name;
    std::vector<Variant> args;
};

TEST(FolivexScriptParse, LinesBecomeAssignmentsAndCalls) {
    // Numbers take I4 when they fit and R8 otherwise: 0xFF0000 stays I4, 0xFFFFFFFF exceeds I4 and
    // becomes R8 4294967295, 1e2 is R8 100 and +3 is I4 3. Inside quotes, backslash-quote and a
    // doubled backslash are escapes and # is plain text; outside quotes, # starts a comment. A
    // leading tab and a trailing carriage return are dropped.
    const std::vector<ParseCase> cases = {
        {"", ScriptLine::Kind::Nothing, "", {}},
        {"   # a comment", ScriptLine::Kind::Nothing, "", {}},
        {"FontSize = 12", ScriptLine::Kind::Assign, "FontSize", {Variant::I4(12)}},
        {"FontSize=12.5", ScriptLine::Kind::Assign, "FontSize", {Variant::R8(12.5)}},
        {"StrokeColor = 0xFF0000",
         ScriptLine::Kind::Assign,
         "StrokeColor",
         {Variant::I4(0xFF0000)}},
        {"TextUnderLine = True", ScriptLine::Kind::Assign, "TextUnderLine", {Variant::Bool(true)}},
        {"TextOutXY 72 -700 \"Say \\\"hi\\\" = \\\\\"",
         ScriptLine::Kind::Call,
         "TextOutXY",
         {Variant::I4(72), Variant::I4(-700), Variant::Bstr("Say \"hi\" = \\")}},
        {"\tClose\r", ScriptLine::Kind::Call, "Close", {}},
        {"TextColor = 0xFF # blue", ScriptLine::Kind::Assign, "TextColor", {Variant::I4(0xFF)}},
        {"TextOut \"#1\" # a comment", ScriptLine::Kind::Call, "TextOut", {Variant::Bstr("#1")}},
        {"Title = \"\"", ScriptLine::Kind::Assign, "Title", {Variant::Bstr("")}},
        {"MoveTo 1e2 +3", ScriptLine::Kind::Call, "MoveTo", {Variant::R8(100), Variant::I4(3)}},
        {"Scale 0xFFFFFFFF", ScriptLine::Kind::Call, "Scale", {Variant::R8(4294967295.0)}},
    };
    for (const ParseCase& c : cases) {
        auto parsed = ParseLine(c.text);
        ASSERT_TRUE(std::holds_alternative<ScriptLine>(parsed)) << c.text;
        const ScriptLine& line = std::get<ScriptLine>(parsed);
        EXPECT_EQ(line.kind, c.kind) << c.text;
        EXPECT_EQ(line.name, c.name) << c.text;
        EXPECT_EQ(line.args, c.args) << c.text;
    }
}

TEST(FolivexScriptParse, MalformedLinesAreSyntaxErrors) {
    // Rejected here: a number as name, an assignment with no value or with two, an unclosed
    // string, a word where a number belongs, a comma between arguments, a missing name and a
    // quoted name.
    for (const char* text : {"12 = FontSize", "FontSize =", "FontSize = # none", "FontSize = 1 2",
                             "Open \"a.pdf", "MoveTo 1 two", "MoveTo 1,2", "= 3", "\"Open\""}) {
        EXPECT_TRUE(std::holds_alternative<SyntaxError>(ParseLine(text))) << text;
    }
}

// A fresh runner is built for each line, so anything carried between lines lives in the control,
// while out and err keep collecting across lines.
struct ScriptRun {
    std::ostringstream out, err;
    bool Line(pdfwriter::control::test::Control& control, int number, const std::string& text) {
        tools::folivex_script::ScriptRunner runner(control.dispatch(), "test.fvx", out, err);
        return runner.RunLine(number, text);
    }
};

TEST(FolivexScriptRunner, PrintsResultsAndPropertyValues) {
    pdfwriter::control::test::Control control;
    ScriptRun run;
    EXPECT_TRUE(run.Line(control, 1, "fontsize = 12"));
    EXPECT_TRUE(run.Line(control, 2, "FontSize"));
    EXPECT_TRUE(run.Line(control, 3, "Close"));
    EXPECT_TRUE(run.Line(control, 4, "NewPage"));
    EXPECT_TRUE(run.Line(control, 5, "Title = \"a (b)\""));
    EXPECT_TRUE(run.Line(control, 6, "Title"));
    // The lower-case fontsize assignment took effect and reads back as FontSize. Assignments print
    // nothing, Close prints its result and NewPage adds no line.
    EXPECT_EQ(run.out.str(), "FontSize = 12\nClose -> 0\nTitle = \"a (b)\"\n");
    EXPECT_EQ(run.err.str(), "");
}

struct ErrorCase {
    const char* text;
    const char* message;
};

TEST(FolivexScriptRunner, ErrorsCarryTheLineNumberAndSayWhatIsWrong) {
    // Each message is file:line: and then the fault, mostly followed by the member's signature.
    // StrokeColor, declared OLE_COLOR, is range-checked as UI4, so -1 is refused.
    const std::vector<ErrorCase> cases = {
        {"PrintAll", "test.fvx:7: unknown member \"PrintAll\"\n"},
        {"MoveTo 1", "test.fvx:7: MoveTo takes 2 arguments, got 1: MoveTo(x As R4, y As R4) As "
                     "BOOL\n"},
        {"Stroke 1", "test.fvx:7: Stroke takes 0 arguments, got 1: Stroke() As BOOL\n"},
        {"TextOutXY 1 2 3",
         "test.fvx:7: argument 3 (text) of TextOutXY must be BSTR, got 3: TextOutXY(x As R4, y "
         "As R4, text As BSTR) As R4\n"},
        {"FontSize = \"big\"",
         "test.fvx:7: the value of FontSize must be R4, got \"big\": FontSize As R4 (property)\n"},
        {"StrokeColor = -1", "test.fvx:7: the value of StrokeColor is out of range for UI4, got "
                             "-1: StrokeColor As OLE_COLOR (property)\n"},
        {"NewPage = 1", "test.fvx:7: NewPage is a method, not a property\n"},
        {"FontSize 3", "test.fvx:7: FontSize takes 0 arguments, got 1: FontSize As R4 "
                       "(property)\n"},
        {"Open \"x.pdf", "test.fvx:7: syntax error: string not closed by a double quote\n"},
    };
    for (const ErrorCase& c : cases) {
        // A new control per case keeps earlier cases from changing the state each line meets. out
        // must stay empty because a line refused before the call prints no result.
        pdfwriter::control::test::Control control;
        ScriptRun run;
        EXPECT_FALSE(run.Line(control, 7, c.text)) << c.text;
        EXPECT_EQ(run.err.str(), c.message);
        EXPECT_EQ(run.out.str(), "");
    }
}

TEST(FolivexScriptRunner, AMethodAnsweringFailureFailsItsLine) {
    pdfwriter::control::test::Control control;
    ScriptRun run;
    // Open with an empty name prints its -1 like any result, also writes the control's reason to
    // err, and makes RunLine return false.
    EXPECT_FALSE(run.Line(control, 4, "Open \"\""));
    // Without a document Encrypt is refused; InitFont's -1 means no such font, an answer.
    EXPECT_FALSE(run.Line(control, 5, "Encrypt 0 \"o\" \"u\""));
    EXPECT_TRUE(run.Line(control, 6, "InitFont \"DejaVu Sans\""));
    EXPECT_EQ(run.out.str(), "Open -> -1\nEncrypt -> -1\nInitFont -> -1\n");
    EXPECT_EQ(run.err.str(), "test.fvx:4: Open reported failure (-1): no file name\n"
                             "test.fvx:5: Encrypt reported failure (-1): no document open\n");
}

TEST(FolivexScriptRunner, AnImageNotDrawnIsAWarningAndFailsItsLineWhenStrict) {
    tests::support::TempDir dir;
    tests::support::WriteFile(dir / "notes.png", std::string(100, 'x'));
    std::string image = "ImageOut 0 0 \"" + (dir / "notes.png").string() + "\"";
    // The warning reads the same in both modes; only the line's success changes, true when lenient
    // and false when strict.
    for (bool strict : {false, true}) {
        pdfwriter::control::test::Control control;
        std::ostringstream out, err;
        // nullptr leaves strings unconverted; the last argument turns strict mode on.
        tools::folivex_script::ScriptRunner runner(control.dispatch(), "test.fvx", out, err,
                                                   nullptr, strict);
        ASSERT_TRUE(runner.RunLine(1, "Open \"" + (dir / "out.pdf").string() + "\""));
        ASSERT_TRUE(runner.RunLine(2, "NewPage"));
        EXPECT_EQ(runner.RunLine(3, image), !strict);
        EXPECT_EQ(err.str(), "test.fvx:3: warning: ImageOut: not recognised\n");
        EXPECT_FALSE(runner.RunLine(4, "LastError = \"\""));
        EXPECT_TRUE(err.str().ends_with("test.fvx:4: LastError is read-only\n")) << err.str();
        // Reading LastError shows the text that the warning quoted after ImageOut:.
        EXPECT_TRUE(runner.RunLine(5, "LastError"));
        EXPECT_TRUE(out.str().ends_with("LastError = \"not recognised\"\n")) << out.str();
    }
}

// The bytes the control holds for a property, read back through the dispatch interface.
std::string Held(pdfwriter::control::test::Control& control, const std::string& name) {
    return control.Get(name).bstr();
}

TEST(FolivexScriptText, TextGoesToTheControlInTheCodePageOfTheFontInUse) {
    tests::support::TempDir dir;
    pdfwriter::control::test::Control control;
    platform::FontconfigFonts fonts;
    // ScriptText is built on the fontconfig font list, so the font that FontID selects decides the
    // code page.
    tools::folivex_script::ScriptText text(fonts);
    std::ostringstream out, err;
    tools::folivex_script::ScriptRunner runner(control.dispatch(), "test.fvx", out, err, &text);
    int number = 0;
    auto run = [&](const std::string& line) { return runner.RunLine(++number, line); };
    // Before any font: Windows-1252, where U+00E9 is E9 and U+20AC (euro) is 80.
    EXPECT_TRUE(run("Title = \"Caf\xC3\xA9 \xE2\x82\xAC"
                    "5\""));
    EXPECT_EQ(Held(control, "Title"), "Caf\xE9 \x80"
                                      "5");
    ASSERT_TRUE(run("Open \"" + (dir / "a.pdf").string() + "\""));
    ASSERT_TRUE(run("InitFont \"DejaVu Sans\""));
    // The two fonts are initialised in order, so FontID 0 selects DejaVu Sans and FontID 1 selects
    // WenQuanYi Micro Hei.
    ASSERT_TRUE(run("InitFont \"WenQuanYi Micro Hei\""));
    EXPECT_TRUE(run("FontID = 0"));
    // U+4E2D is not in Windows-1252: the line fails and the control keeps the earlier value.
    EXPECT_FALSE(run("Author = \"\xE4\xB8\xAD\""));
    EXPECT_EQ(Held(control, "Author"), "");
    // In code page 936 (GBK) U+4E2D is D6 D0.
    EXPECT_TRUE(run("FontID = 1"));
    EXPECT_TRUE(run("Author = \"\xE4\xB8\xAD\""));
    EXPECT_EQ(Held(control, "Author"), "\xD6\xD0");
    // File names pass as written.
    EXPECT_TRUE(run("Open \"" + (dir / "caf\xC3\xA9.pdf").string() + "\""));
    EXPECT_TRUE(run("Close"));
    EXPECT_TRUE(std::filesystem::exists(dir / "caf\xC3\xA9.pdf"));
    // The refusal names the script line, the text and the code page the text could not be written
    // in.
    EXPECT_NE(err.str().find("test.fvx:6: text \""), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("code page CP1252"), std::string::npos) << err.str();
}

TEST(FolivexScriptText, WithoutConversionStringsPassAsWritten) {
    pdfwriter::control::test::Control control;
    ScriptRun run;
    // ScriptRun gives the runner no ScriptText, so the UTF-8 bytes arrive unchanged.
    EXPECT_TRUE(run.Line(control, 1, "Title = \"Caf\xC3\xA9\""));
    EXPECT_EQ(Held(control, "Title"), "Caf\xC3\xA9");
}

} // namespace
