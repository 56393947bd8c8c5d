// folivex-script and folivex-regsvr as a shell user runs them: the control registered in a
// temporary key store, created by ProgID, and scripts written into documents that outside tools
// accept.

#include "platform/system/process.h"
#include "tests/pdfwriter/control/control_harness.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own TempDir, which holds the key store, the script and the documents, so
// registrations made by one test never reach another.
class FolivexScriptEndToEnd : public testing::Test {
  protected:
    // Runs `program` with the temporary key store as the user's.
    std::optional<platform::ProcessResult> RunWithStore(const std::string& program,
                                                        std::vector<std::string> args) {
        // The arguments become env XDG_CONFIG_HOME=<dir>/config program args..., so only the child
        // sees the temporary config folder as its key store, and the caller's environment is
        // untouched.
        args.insert(args.begin(), {"XDG_CONFIG_HOME=" + (dir_ / "config").string(), program});
        return platform::RunProcess("env", args);
    }
    int Register(bool unregister = false) {
        // Registering passes just the library path; unregistering puts -u ahead of it.
        std::vector<std::string> args = {FOLIVEX_LIBRARY};
        if (unregister) {
            args.insert(args.begin(), "-u");
        }
        auto result = RunWithStore(FOLIVEX_REGSVR, args);
        EXPECT_TRUE(result.has_value());
        EXPECT_NE(result->output.find("0x00000000 (success)"), std::string::npos) << result->output;
        // Without a process result the answer is -1, which no caller accepts as 0.
        return result ? result->exitCode : -1;
    }
    // Writes `script` to a file and runs it; stderr joins stdout so messages can be checked.
    // `option` goes before the script's name when given.
    platform::ProcessResult RunScript(const std::string& script, const std::string& option = "") {
        auto file = dir_ / "script.fvx";
        tests::support::WriteFile(file, script);
        // sh runs exec "$0" "$@" with $0 set to folivex-script and $@ set to the option and the
        // script path. exec keeps the script program's own exit status, and 2>&1 puts its errors
        // in the same output.
        std::vector<std::string> args = {"-c", "exec \"$0\" \"$@\" 2>&1", FOLIVEX_SCRIPT};
        // An empty option adds no argument at all rather than an empty one.
        if (!option.empty()) {
            args.push_back(option);
        }
        args.push_back(file.string());
        auto result = RunWithStore("sh", args);
        EXPECT_TRUE(result.has_value());
        // A missing result yields exit -1 and no output, so the caller's checks fail instead of
        // reading an empty optional.
        return result.value_or(platform::ProcessResult{-1, ""});
    }
    std::string Pdf(const std::string& name) { return (dir_ / name).string(); }

    tests::support::TempDir dir_;
};

struct ScriptCase {
    const char* name;
    std::string script;
    std::vector<std::string> texts; // what pdftotext must find
};

TEST_F(FolivexScriptEndToEnd, ScriptsBecomeValidDocumentsShowingTheirText) {
    // The script creates the control by ProgID, which works only once the control is registered in
    // this test's store.
    ASSERT_EQ(Register(), 0);
    const std::vector<ScriptCase> cases = {
        {"hello.pdf",
         "# the smallest useful document\n"
         "Open \"" +
             Pdf("hello.pdf") +
             "\"\n"
             "InitFont \"DejaVu Sans\"\n"
             "NewPage\n"
             "FontID = 0\n"
             "FontSize = 24\n"
             "TextOutXY 72 720 \"Hello, world\"\n"
             "EndPage\n"
             "Close\n",
         {"Hello, world"}},
        {"pages.pdf",
         "Open \"" + Pdf("pages.pdf") +
             "\"\n"
             "Title = \"Two pages\"\n"
             "f = 0\n" // not a member: reported, the rest still runs
             "InitFont \"Liberation Serif\"\n"
             "PaperWidth = 612\n"
             "PaperHeight = 792\n"
             "StrokeColor = 0xFF0000\n"
             "NewPage\n"
             "FontID = 0\n"
             "FontSize = 14\n"
             "TextColor = 0x0000FF\n"
             "TextOutXY 72 700 \"First line (with parentheses)\"\n"
             "TextOut \"Second line\"\n"
             "LineWidth = 2\n"
             "MoveTo 72 600\n"
             "CurveTo 150 650 250 550 300 600\n"
             "Stroke\n"
             "FillColor = 0x00FF00\n"
             "SetRect 72 400 200 100\n"
             "StrokeAndFill\n"
             "EndPage\n"
             "NewPage\n"
             "FontID = 0\n"
             "FontSize = 30\n"
             "FontBold = True\n"
             "TextRotation = 90\n"
             "TextOutXY 300 300 \"Page two bold\"\n"
             "EndPage\n"
             "Close\n",
         {"First line (with parentheses)", "Second line", "Page two bold"}},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ProcessResult run = RunScript(c.script);
        bool hasBadLine = c.script.find("f = 0") != std::string::npos;
        EXPECT_EQ(run.exitCode, hasBadLine ? 1 : 0) << run.output;
        if (hasBadLine) {
            EXPECT_NE(run.output.find("script.fvx:3: unknown member \"f\""), std::string::npos)
                << run.output;
        }
        std::string report;
        // The finished file must pass the harness's qpdf check; report carries the checker's words
        // into the failure message.
        EXPECT_TRUE(pdfwriter::control::test::QpdfCheckPasses(Pdf(c.name), &report)) << report;
        // Each expected text is looked for as a substring of everything extracted, so order across
        // pages is not checked.
        std::string text = pdfwriter::control::test::PdfText(Pdf(c.name));
        for (const std::string& expected : c.texts) {
            EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
        }
    }
}

TEST_F(FolivexScriptEndToEnd, PrintsResultsAndReadsStandardInput) {
    ASSERT_EQ(Register(), 0);
    // printf prints each quoted argument on its own line, splicing $1, the PDF path, into the Open
    // line. The five lines are piped into folivex-script ($0), which gets no file and so reads its
    // script from standard input.
    auto result =
        RunWithStore("sh", {"-c",
                            "printf '%s\\n' 'Open \"'\"$1\"'\"' 'InitFont \"DejaVu Sans\"' "
                            "'InitFont \"No Such Face Anywhere\"' 'FontSize' 'Close' | \"$0\"",
                            FOLIVEX_SCRIPT, Pdf("stdin.pdf")});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->exitCode, 0);
    // Calls print Name -> result, and a bare property name prints Name = value. The second
    // InitFont's -1 is an answer about the face, not a failure, so the status stays 0.
    EXPECT_EQ(result->output,
              "Open -> 0\nInitFont -> 0\nInitFont -> -1\nFontSize = 10\nClose -> 0\n");
}

TEST_F(FolivexScriptEndToEnd, AFailedOpenEndsWithAFailingExitStatus) {
    ASSERT_EQ(Register(), 0);
    platform::ProcessResult run =
        RunScript("NewPage\nOpen \"" + Pdf("missing-folder/x.pdf") + "\"\nClose\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("script.fvx:2: Open reported failure (-1)"), std::string::npos)
        << run.output;
}

TEST_F(FolivexScriptEndToEnd, AnImageNotDrawnWarnsAndFailsTheScriptOnlyWhenStrict) {
    ASSERT_EQ(Register(), 0);
    // A hundred x bytes under a .png name: the file exists but is not a recognised image.
    tests::support::WriteFile(dir_ / "notes.png", std::string(100, 'x'));
    const std::string script = "Open \"" + Pdf("image.pdf") + "\"\nNewPage\nImageOut 0 0 \"" +
                               (dir_ / "notes.png").string() + "\"\nEndPage\nClose\n";
    for (const char* option : {"", "--strict"}) {
        SCOPED_TRACE(option);
        platform::ProcessResult run = RunScript(script, option);
        // *option is '\0' for the empty option, so the plain run expects 0 and --strict expects 1.
        EXPECT_EQ(run.exitCode, *option ? 1 : 0) << run.output;
        EXPECT_NE(run.output.find("script.fvx:3: warning: ImageOut: not recognised\n"),
                  std::string::npos)
            << run.output;
        // In both modes the warning does not stop the script: Close on the last line still runs
        // and prints 0.
        EXPECT_NE(run.output.find("Close -> 0"), std::string::npos) << run.output;
    }
}

TEST_F(FolivexScriptEndToEnd, UnicodeTextIsShownAsWrittenUnlessPassedAsBytes) {
    ASSERT_EQ(Register(), 0);
    for (const char* option : {"", "--bytes"}) {
        SCOPED_TRACE(option);
        const std::string pdf = Pdf(std::string("cafe") + option + ".pdf");
        platform::ProcessResult run = RunScript("Open \"" + pdf +
                                                    "\"\nInitFont \"DejaVu Sans\"\nNewPage\n"
                                                    "FontID = 0\nFontSize = 20\n"
                                                    "TextOutXY 72 700 \"Caf\xC3\xA9\"\n"
                                                    "EndPage\nClose\n",
                                                option);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // Passed as bytes, the two bytes of UTF-8's e-acute are two Windows-1252 characters.
        EXPECT_NE(pdfwriter::control::test::PdfText(pdf).find(*option ? "Caf\xC3\x83\xC2\xA9"
                                                                      : "Caf\xC3\xA9"),
                  std::string::npos)
            << pdfwriter::control::test::PdfText(pdf);
    }
}

TEST_F(FolivexScriptEndToEnd, WithoutRegistrationTheControlCannotBeCreated) {
    ASSERT_EQ(Register(), 0);
    // Unregistering removes the entry just made in this test's store, leaving nothing to create
    // the control from.
    ASSERT_EQ(Register(/*unregister=*/true), 0);
    platform::ProcessResult run = RunScript("Close\n");
    // Status 2 rather than 1: the failure is in creating the control, not in a script line. The
    // message gives the ProgID and the code returned.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("cannot create FOLIVEX.FolivexCtrl.1: 0x800401F3"), std::string::npos)
        << run.output;
}

TEST_F(FolivexScriptEndToEnd, HelpExplainsTheSyntax) {
    // Help needs neither registration nor the store, so the program is run directly rather than
    // through env.
    auto result = platform::RunProcess(FOLIVEX_SCRIPT, {"--help"});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->exitCode, 0);
    for (const char* piece : {"Name = value", "TextOutXY 72 700", "Exit status", "0x00BBGGRR"}) {
        EXPECT_NE(result->output.find(piece), std::string::npos) << piece;
    }
    // none.fvx is never written, so the program cannot read its script and exits with 2.
    auto missing = platform::RunProcess(FOLIVEX_SCRIPT, {(dir_ / "none.fvx").string()});
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->exitCode, 2);
}

TEST_F(FolivexScriptEndToEnd, RegisteringSomethingThatIsNotAServerFails) {
    // A text file named like a shared library; registering it must fail with status 2 rather than
    // report success.
    tests::support::WriteFile(dir_ / "fake.so", "not a library");
    auto result = RunWithStore(FOLIVEX_REGSVR, {(dir_ / "fake.so").string()});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->exitCode, 2);
}

} // namespace
