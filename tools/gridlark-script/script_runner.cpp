// Reads each script line into words and carries out its command on the game's forms.

#include "tools/gridlark-script/script_runner.h"

#include "game/engine/cell_notes.h"
#include "game/engine/grid_geometry.h"
#include "game/engine/symbols.h"
#include "game/play/label_layout.h"
#include "platform/forms/input.h"
#include "platform/forms/keys.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <sstream>

namespace tools::inline gridlark_script {

namespace {

// Splits a line into words; a double-quoted word may hold spaces.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        // Carriage returns count as separators, so a script saved with CRLF endings, whose getline
        // lines keep a trailing '\r', splits the same as one with LF endings.
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) {
            ++at;
        }
        if (at >= line.size()) {
            break;
        }
        std::size_t end = at;
        if (line[at] == '"') {
            end = line.find('"', at + 1);
            // A quoted word keeps its quotes and ends just after the closing quote, so "a b"c
            // yields two words: "a b" with its quotes, and c. An unclosed quote takes the rest of
            // the line.
            end = end == std::string::npos ? line.size() : end + 1;
        } else {
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' &&
                   line[end] != '\r') {
                ++end;
            }
        }
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// from_chars must consume the whole text, so "12px", an empty string, a leading '+' or a space all
// fail. A value outside int's range also fails; a leading '-' is accepted.
bool ParseInt(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// A key: a decimal code, or one character in double or single quotes.
bool ParseKey(const std::string& text, int& key) {
    // Three characters with matching quotes give the byte of the middle one, so 'A' gives 65.
    // Anything else must be a decimal code from 0 to 255, so 300 and -1 fail.
    if (text.size() == 3 && (text[0] == '"' || text[0] == '\'') && text[2] == text[0]) {
        key = static_cast<unsigned char>(text[1]);
        return true;
    }
    return ParseInt(text, key) && key >= 0 && key < 256;
}

// The key code of a key held with Ctrl: one letter or digit stands for its key (letters by their
// upper-case code, as KeyDown reports them); otherwise a key as ParseKey reads it.
bool ParseCtrlKey(const std::string& text, int& key) {
    // A lone letter or digit is taken as the key itself: ctrl 5 gives 53, not code 5, and ctrl z
    // gives 90. A numeric key code therefore needs at least two digits here.
    if (text.size() == 1 && std::isalnum(static_cast<unsigned char>(text[0]))) {
        key = std::toupper(static_cast<unsigned char>(text[0]));
        return true;
    }
    if (!ParseKey(text, key)) {
        return false;
    }
    // A quoted lower-case letter, or a code from 97 to 122, is folded to upper case, so ctrl 'z'
    // and ctrl 122 both give 90, the same as ctrl z.
    if (key >= 'a' && key <= 'z') {
        key = std::toupper(key);
    }
    return true;
}

// A show target starting with this prefix goes to ShowNotes instead of Resolve.
constexpr const char* NOTES_TARGET = "Form1.Notes(";
constexpr std::uint64_t FRESH_PUZZLE_SEED = 1;

} // namespace

// dialogs_, shell_ and mail_ write to the same out stream as the runner, so their lines appear in
// the transcript in the order the events happen.
ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& errors,
                           std::filesystem::path workingDirectory)
    : out_(out), errors_(errors), workingDirectory_(std::move(workingDirectory)), dialogs_(out),
      shell_(out), mail_(out) {}

bool ScriptRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    // number counts every line read, including blank and comment lines, so each error names the
    // line as it sits in the script.
    while (std::getline(script, line)) {
        ++number;
        std::vector<std::string> words = Words(line);
        // Words never yields an empty word, so words[0][0] exists. A line is a comment only when
        // its first word starts with '#'.
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        // Once the game has stopped running, the next command fails the whole run. Trailing blank
        // or comment lines do not.
        if (game_ && !game_->Running()) {
            errors_ << "line " << number << ": the program has ended\n";
            return false;
        }
        // Comparing unanswered message boxes before and after the command fails a command that met
        // a box with no queued or fitting answer, even when Execute itself reported nothing. An
        // error from Execute takes precedence.
        const int unansweredBefore = dialogs_.unanswered();
        std::string error = Execute(words);
        if (game_) {
            // Runs after every command once a game exists, start included, so the forms the game
            // shows at start are reported straight away.
            ReportForms();
        }
        // A program that feeds the script a line at a time reads each command's output at once.
        out_.flush();
        if (error.empty() && dialogs_.unanswered() > unansweredBefore) {
            error = "a message box had no answer";
        }
        if (!error.empty()) {
            errors_ << "line " << number << ": " << error << "\n";
            return false;
        }
    }
    // Answers queued by answer and never taken by a message box fail the run. The error carries
    // the last line number read.
    if (dialogs_.pendingAnswers() > 0) {
        errors_ << "line " << number << ": " << dialogs_.pendingAnswers()
                << " answer(s) left over\n";
        return false;
    }
    return true;
}

// size, answer, start, pointer and clipboard run without a game. Other words are checked against
// the known list first, so a misspelt command is reported as unknown even before start; only then
// is a game required.
std::string ScriptRunner::Execute(const std::vector<std::string>& words) {
    const std::string& command = words[0];
    if (command == "size") {
        return Size(words);
    }
    if (command == "answer") {
        return Answer(words);
    }
    if (command == "start") {
        return Start();
    }
    if (command == "pointer") {
        return Pointer(words);
    }
    if (command == "clipboard") {
        return Clipboard(words);
    }
    if (command != "tick" && command != "click" && command != "rclick" && command != "dblclick" &&
        command != "press" && command != "keydown" && command != "ctrl" && command != "select" &&
        command != "show") {
        return "unknown command '" + command + "'";
    }
    if (!game_) {
        return "'" + command + "' before start";
    }
    if (command == "tick") {
        return Tick(words);
    }
    if (command == "click") {
        return Click(words, platform::forms::LEFT_BUTTON, false);
    }
    if (command == "rclick") {
        return Click(words, platform::forms::RIGHT_BUTTON, false);
    }
    if (command == "dblclick") {
        return Click(words, platform::forms::LEFT_BUTTON, true);
    }
    if (command == "press" || command == "keydown") {
        return Key(words, command == "keydown");
    }
    if (command == "ctrl") {
        return CtrlKey(words);
    }
    if (command == "select") {
        return Select(words);
    }
    return Show(words);
}

std::string ScriptRunner::Size(const std::vector<std::string>& words) {
    int width = 0;
    int height = 0;
    if (words.size() != 3 || !ParseInt(words[1], width) || !ParseInt(words[2], height) ||
        width <= 0 || height <= 0) {
        return "size needs a width and a height in pixels";
    }
    // The size is accepted only while screen_ has not yet been given to a Game.
    if (game_) {
        return "size must come before start";
    }
    screen_.SetSize(width, height);
    return {};
}

std::string ScriptRunner::Start() {
    if (game_) {
        return "the game has already started";
    }
    // A fixed start for fresh puzzles, so a transcript is the same every run.
    game_ = std::make_unique<game::Game>(screen_, dialogs_, shell_, keys_, mail_, settings_,
                                         workingDirectory_, FRESH_PUZZLE_SEED);
    game_->Start();
    return {};
}

std::string ScriptRunner::Tick(const std::vector<std::string>& words) {
    int count = 1;
    // A bare tick runs one round and tick 0 runs none. A negative count, a non-number or extra
    // words fail.
    if (words.size() > 2 || (words.size() == 2 && (!ParseInt(words[1], count) || count < 0))) {
        return "tick takes a number of ticks";
    }
    // Stops early once the game ends; Run reports the end at the next command. Each round ticks
    // MasterPage's timers before Form1's, and only for forms that are loaded.
    for (int i = 0; i < count && game_->Running(); ++i) {
        for (const char* name : {"MasterPage", "Form1"}) {
            platform::forms::Form& form = *game_->FindForm(name);
            if (form.loaded()) {
                platform::forms::TickTimers(form);
            }
        }
    }
    return {};
}

std::string ScriptRunner::Pointer(const std::vector<std::string>& words) {
    int x = 0;
    int y = 0;
    if (words.size() != 3 || !ParseInt(words[1], x) || !ParseInt(words[2], y)) {
        return "pointer needs x and y in pixels";
    }
    screen_.SetPointer(x, y);
    return {};
}

// The text is split at every '.'. With withProperty, three parts mean FORM.CONTROL.PROP and two
// mean FORM.PROP on the form itself; without it, exactly two parts are allowed. For example,
// Form1.Cell(3).Caption gives form Form1, control Cell, index 3 and property Caption.
std::string ScriptRunner::Resolve(const std::string& text, bool withProperty, Target& target) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, '.');) {
        parts.push_back(part);
    }
    const std::size_t wanted = withProperty ? 3 : 2;
    const bool formProperty = withProperty && parts.size() == 2;
    if (parts.size() != wanted && !formProperty) {
        return withProperty ? "expected FORM.CONTROL[(I)].PROP, not '" + text + "'"
                            : "expected FORM.CONTROL[(I)], not '" + text + "'";
    }
    target.form = game_->FindForm(parts[0]);
    if (!target.form) {
        return "unknown form '" + parts[0] + "'";
    }
    if (formProperty) {
        target.name = parts[0];
        target.property = parts[1];
        return {};
    }
    std::string name = parts[1];
    // An index of -1 is passed to Find when the name has no parentheses.
    int index = -1;
    if (auto open = name.find('('); open != std::string::npos) {
        // For "Cell(12)", size 8 and '(' at 4, the digits are substr(5, 2), which is "12".
        // "Cell()" fails because the empty text does not parse.
        if (name.back() != ')' || !ParseInt(name.substr(open + 1, name.size() - open - 2), index) ||
            index < 0) {
            return "bad control index in '" + parts[1] + "'";
        }
        name = name.substr(0, open);
    }
    target.control = target.form->Find(name, index);
    if (!target.control) {
        return "unknown control '" + parts[0] + "." + parts[1] + "'";
    }
    // The name keeps the index as written, for example Form1.Cell(12).
    target.name = parts[0] + "." + parts[1];
    if (withProperty) {
        target.property = parts[2];
    }
    return {};
}

std::string ScriptRunner::Click(const std::vector<std::string>& words, int button,
                                bool doubleClick) {
    Target target;
    if (words.size() != 2) {
        return words[0] + " needs a form, a control or a menu command";
    }
    // A word without a dot names a form. ClickForm takes no button, so rclick on a form raises the
    // same click as click.
    if (words[1].find('.') == std::string::npos) {
        return ClickForm(words[1], doubleClick);
    }
    if (std::string error = Resolve(words[1], false, target); !error.empty()) {
        return error;
    }
    // A menu command is chosen, not clicked. Only a plain single click is allowed, and only while
    // its form is visible; a false answer from ChooseMenu is reported as hidden or disabled.
    if (target.control->kind() == platform::forms::ControlKind::Menu) {
        if (button != platform::forms::LEFT_BUTTON || doubleClick) {
            return "'" + target.name + "' is a menu command: choose it with click";
        }
        if (!target.form->Visible() ||
            !platform::forms::ChooseMenu(static_cast<platform::forms::Menu&>(*target.control))) {
            return "'" + target.name + "' is hidden or disabled";
        }
        return {};
    }
    // Controls that are not VisualControls have no position to click.
    auto* control = dynamic_cast<platform::forms::VisualControl*>(target.control);
    if (!control) {
        return "'" + target.name + "' cannot be clicked";
    }
    if (!target.form->Visible() || !target.form->Enabled() || !control->Visible() ||
        !control->Enabled()) {
        return "'" + target.name + "' is hidden or disabled";
    }
    // The click lands at the control's centre with integer halving: Left 10 and Width 31 give x =
    // 25.
    const int x = control->Left() + control->Width() / 2;
    const int y = control->Top() + control->Height() / 2;
    if (doubleClick) {
        platform::forms::DoubleClickControl(*control, button, x, y);
    } else {
        platform::forms::ClickControl(*control, button, x, y);
    }
    return {};
}

std::string ScriptRunner::ClickForm(const std::string& name, bool doubleClick) {
    platform::forms::Form* form = game_->FindForm(name);
    if (!form) {
        return "unknown form '" + name + "'";
    }
    if (doubleClick) {
        return "a form takes no double click";
    }
    if (!form->Visible() || !form->Enabled()) {
        return "'" + name + "' is hidden or disabled";
    }
    form->RaiseClick();
    return {};
}

// Keys go to Form1 while it is visible, and to the menu's form otherwise.
platform::forms::Form& ScriptRunner::ActiveForm() {
    platform::forms::Form& play = *game_->FindForm("Form1");
    return play.Visible() ? play : game_->menu().form();
}

std::string ScriptRunner::Key(const std::vector<std::string>& words, bool down) {
    int key = 0;
    if (words.size() != 2 || !ParseKey(words[1], key)) {
        return words[0] + " needs a key code or a quoted character";
    }
    platform::forms::Form& form = ActiveForm();
    if (down) {
        // keydown sends only the key-down, with no modifier mask. press goes through PressKey
        // instead.
        platform::forms::KeyDown(form, key, 0);
    } else {
        platform::forms::PressKey(form, key);
    }
    return {};
}

std::string ScriptRunner::CtrlKey(const std::vector<std::string>& words) {
    int key = 0;
    if (words.size() != 2 || !ParseCtrlKey(words[1], key)) {
        return "ctrl needs a letter, a digit, a quoted character or a key code";
    }
    // As the window sends it: the key goes down with Ctrl held, and no character is typed.
    platform::forms::KeyDown(ActiveForm(), key, platform::forms::CTRL_MASK);
    return {};
}

std::string ScriptRunner::Select(const std::vector<std::string>& words) {
    Target target;
    int row = 0;
    if (words.size() != 3 || !ParseInt(words[2], row)) {
        return "select needs a list box and a row";
    }
    if (std::string error = Resolve(words[1], false, target); !error.empty()) {
        return error;
    }
    auto* list = dynamic_cast<platform::forms::ListBox*>(target.control);
    if (!list) {
        return "'" + target.name + "' is not a list box";
    }
    if (!list->Visible() || !list->Enabled()) {
        return "'" + target.name + "' is hidden or disabled";
    }
    // Rows are zero-based, from 0 to ListCount - 1. Focus moves to the list before the row is
    // selected.
    if (row < 0 || row >= list->ListCount()) {
        return "'" + target.name + "' has no row " + words[2];
    }
    list->SetFocus();
    list->SelectByUser(row);
    return {};
}

std::string ScriptRunner::Clipboard(const std::vector<std::string>& words) {
    if (words.size() != 2 || words[1].size() < 2 || words[1].front() != '"' ||
        words[1].back() != '"') {
        return "clipboard needs one quoted text";
    }
    std::string text;
    // The enclosing quotes are stripped and each backslash-n pair becomes a line break, so "a\nb"
    // puts a, a newline and b on the clipboard. Every other character, a lone backslash included,
    // is copied as it is.
    const std::string quoted = words[1].substr(1, words[1].size() - 2);
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted.compare(i, 2, "\\n") == 0) {
            text += '\n';
            ++i;
        } else {
            text += quoted[i];
        }
    }
    screen_.SetClipboardText(text);
    return {};
}

std::string ScriptRunner::Answer(const std::vector<std::string>& words) {
    if (words.size() < 2) {
        return "answer needs Yes, No or OK";
    }
    // Answers are queued in order. An unknown word fails the command, but the answers queued
    // before it stay queued.
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "Yes") {
            dialogs_.QueueAnswer(platform::MessageAnswer::Yes);
        } else if (words[i] == "No") {
            dialogs_.QueueAnswer(platform::MessageAnswer::No);
        } else if (words[i] == "OK") {
            dialogs_.QueueAnswer(platform::MessageAnswer::Ok);
        } else {
            return "unknown answer '" + words[i] + "'";
        }
    }
    return {};
}

std::string ScriptRunner::Show(const std::vector<std::string>& words) {
    Target target;
    if (words.size() != 2) {
        return "show needs FORM.CONTROL[(I)].PROP";
    }
    // rfind with position 0 tests for a prefix, so any target starting with Form1.Notes( is sent
    // here.
    if (words[1].rfind(NOTES_TARGET, 0) == 0) {
        return ShowNotes(words[1]);
    }
    if (std::string error = Resolve(words[1], true, target); !error.empty()) {
        return error;
    }
    // For FORM.PROP, Resolve leaves control null and the property is read from the form itself.
    const platform::forms::Element& element =
        target.control ? static_cast<const platform::forms::Element&>(*target.control)
                       : static_cast<const platform::forms::Element&>(*target.form);
    auto value = element.PropertyValue(target.property);
    if (!value) {
        return "'" + target.name + "' has no property '" + target.property + "'";
    }
    out_ << target.name << "." << target.property << " = " << *value << "\n";
    return {};
}

std::string ScriptRunner::ShowNotes(const std::string& text) {
    const std::size_t first = std::string(NOTES_TARGET).size();
    int index = -1;
    // For Form1.Notes(30), size 15 and prefix length 12, the index text is substr(12, 2), which is
    // "30". Form1.Notes() fails because the empty text does not parse.
    if (text.back() != ')' || !ParseInt(text.substr(first, text.size() - first - 1), index)) {
        return "bad cell index in '" + text + "'";
    }
    const game::GridState& grid = game_->grid();
    const int cell = game::CellOfLabel(game::GeometryOf(grid.Shape), index);
    // A negative cell from CellOfLabel means the layout index names no cell of this grid's shape.
    if (cell < 0) {
        return "'" + text + "' is not a cell of the grid";
    }
    const game::NoteMask notes = grid.Notes[cell];
    std::string symbols;
    // Lists the values from 1 to Shape.size whose note bit is set, in increasing order, each as a
    // symbol of the current mode. A cell with no notes prints nothing after "= ".
    for (int v = 1; v <= grid.Shape.size; ++v) {
        if ((notes & game::NoteBit(v)) != 0) {
            symbols += game::SymbolOf(v, grid.NumbersMode);
        }
    }
    out_ << text << " = " << symbols << "\n";
    return {};
}

// Compares the menu's form and Form1 with their states after the previous command and prints only
// changes. Visibility counts only while a form is loaded, so unloading a visible form prints
// "unloaded" but no "hidden", and loading an already visible form prints "shown" at once.
void ScriptRunner::ReportForms() {
    struct Watched {
        platform::forms::Form& form;
        FormState& state;
    };
    Watched watched[] = {{game_->menu().form(), menuState_},
                         {*game_->FindForm("Form1"), playState_}};
    for (Watched& w : watched) {
        FormState now{w.form.loaded(), w.form.loaded() && w.form.Visible()};
        if (now.visible != w.state.visible && now.loaded) {
            out_ << "form " << w.form.name() << (now.visible ? " shown" : " hidden") << "\n";
        }
        if (!now.loaded && w.state.loaded) {
            out_ << "form " << w.form.name() << " unloaded\n";
        }
        // The new state becomes the baseline for the next command's report.
        w.state = now;
    }
}

} // namespace tools::inline gridlark_script
