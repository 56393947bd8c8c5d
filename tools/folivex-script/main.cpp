// folivex-script: creates the Folivex control by its ProgID, as the game does, and runs a script
// of member calls against it.

#include "pdfwriter/control/folivex_ids.h"
#include "pdfwriter/control/folivex_native.h"
#include "platform/com/dispatch.h"
#include "platform/com/inproc_server.h"
#include "platform/system/config_folder.h"
#include "platform/system/fontconfig_fonts.h"
#include "tools/folivex-script/script_runner.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* USAGE = R"(Usage: folivex-script [--bytes] [--strict] [SCRIPT]
       folivex-script --help

Creates the Folivex PDF control by its ProgID FOLIVEX.FolivexCtrl.1 (registered in the key store
under $XDG_CONFIG_HOME/gridlark, see folivex-regsvr) and runs SCRIPT, or standard input when SCRIPT
is missing or "-", one line at a time.

Text: the script is UTF-8. The control shows text as bytes in the code page of the font in use:
Windows-1252 for simple fonts, the East Asian code page (932, 936, 949, 950) of a CJK font. So
the text of TextOut, TextOutXY, StringWidth and of Title, Keywords, Author, Subject and Creator is
converted to the code page of the font last selected with FontID (Windows-1252 before any); a
character the code page lacks fails the line. File names, face names and passwords pass as
written. --bytes passes every string as written, byte for byte.

Script lines:
  # comment                  ignored, as are empty lines; # after a line's members too
  Name = value               assigns a property:        FontSize = 12
  Name                       reads a property:          FontSize      prints "FontSize = 12"
  Name arg arg ...           calls a method:            TextOutXY 72 700 "Hello"
Methods print their result as "Name -> value". Member names ignore case.

Values: whole numbers (12, -3, 0xFF0000) and decimals (0.5, 1e3); True and False; text in double
quotes, where \" is a quote and \\ a backslash. Colours are 0x00BBGGRR (red in the low byte).

Example:
  Open "hello.pdf"
  InitFont "DejaVu Sans"
  NewPage
  FontID = 0
  FontSize = 24
  TextOutXY 72 720 "Hello, world"
  EndPage
  Close

Errors (unknown member, wrong arguments, syntax, and Open, Close or Encrypt answering -1) are
reported as SCRIPT:LINE: message, and the script goes on with the next line. ImageOut and
ImageOutMem answer 0 whether they drew or not: when the control's LastError then holds a reason
("not recognised"), it is reported as SCRIPT:LINE: warning: ImageOut: reason. --strict counts
such a line as failed. Exit status: 0 when every line ran, 1 when a line failed, 2 when the script
cannot be read or the control cannot be created.
)";

// The About box, for a shell: the box's text goes to standard output.
class ConsoleDialogs : public platform::DialogService {
  public:
    // Beep requests are ignored.
    void Beep(platform::BeepSound) override {}
    platform::MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                                        platform::MessageButtons,
                                        platform::MessageAnswer defaultAnswer) override {
        // The message is printed and the default answer is returned at once, so a script never
        // waits on a question.
        std::cout << "[" << title << "]\n" << text << "\n";
        return defaultAnswer;
    }
};

int Run(std::istream& input, const std::string& source, bool convertText, bool strict) {
    platform::KeyStore store = platform::KeyStore::Default();
    platform::com::ComPtr<platform::com::IDispatch> control;
    std::string refusal;
    // The control is created from its ProgID entry in the key store, as the game creates it, so a
    // library that is not registered fails here.
    platform::com::HResult hr = platform::com::CreateInstanceByProgId(
        store, pdfwriter::control::CONTROL_PROG_ID, platform::com::IID_IDispatch, control.Receive(),
        &refusal);
    if (platform::com::Failed(hr)) {
        // A refusal text from the creation is more specific than the HRESULT, so it is shown in
        // its place when given; the store folder is named so a missing registration can be traced.
        std::cerr << "folivex-script: cannot create " << pdfwriter::control::CONTROL_PROG_ID << ": "
                  << (refusal.empty() ? platform::com::DescribeHResult(hr) : refusal)
                  << " (key store " << store.folder().string()
                  << "; register libfolivex.so with folivex-regsvr)\n";
        return 2;
    }
    ConsoleDialogs dialogs;
    platform::com::ComPtr<pdfwriter::control::IFolivexNative> native;
    // The native interface is optional: without it no dialog service is set, and the script still
    // runs.
    if (platform::com::Succeeded(
            control->QueryInterface(pdfwriter::control::IID_IFolivexNative, native.Receive()))) {
        native->SetDialogService(&dialogs);
    }
    platform::FontconfigFonts fonts;
    tools::folivex_script::ScriptText text(fonts);
    tools::folivex_script::ScriptRunner runner(*control, source, std::cout, std::cerr,
                                               convertText ? &text : nullptr, strict);
    bool allRan = true;
    std::string line;
    // Lines are numbered from 1 for the SCRIPT:LINE messages. RunLine comes before the && so a
    // failed line never stops the later lines from running.
    for (int number = 1; std::getline(input, line); ++number) {
        allRan = runner.RunLine(number, line) && allRan;
    }
    if (native) {
        // Cleared before returning: control is declared before dialogs, so it outlives dialogs and
        // must not keep a pointer to it.
        native->SetDialogService(nullptr);
    }
    return allRan ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Refuses to run, with exit code 1, before any argument is looked at.
    if (platform::RefuseRelativeBaseFolders(argc > 0 ? argv[0] : nullptr)) {
        return 1;
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    bool convertText = true, strict = false;
    // Only leading flags are taken, in any order and possibly repeated; a flag placed after the
    // script name leaves two arguments and fails the check below.
    while (!args.empty() && (args[0] == "--bytes" || args[0] == "--strict")) {
        if (args[0] == "--bytes") {
            convertText = false;
        } else {
            strict = true;
        }
        args.erase(args.begin());
    }
    // With no argument left, the script is read from standard input, the same as with "-".
    std::string argument = args.empty() ? "-" : args[0];
    // Help is checked after the flags, so "--bytes --help" still prints it.
    if (argument == "--help" || argument == "-h") {
        std::cout << USAGE;
        return 0;
    }
    // A lone "-" means standard input; any other word starting with - is an unknown option, and a
    // second argument is not allowed.
    if (args.size() > 1 || (argument.size() > 1 && argument[0] == '-')) {
        std::cerr << USAGE;
        return 2;
    }
    if (argument == "-") {
        return Run(std::cin, "<stdin>", convertText, strict);
    }
    // Binary mode keeps every byte as written; the \r at the end of a CRLF line then reaches the
    // parser, which treats it as a space.
    std::ifstream file(argument, std::ios::binary);
    if (!file) {
        std::cerr << "folivex-script: cannot read " << argument << "\n";
        return 2;
    }
    return Run(file, argument, convertText, strict);
}
