// Reads a script line token by token into a property assignment or a method call.

#include "tools/folivex-script/script_line.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace tools::inline folivex_script {

namespace {

using platform::com::Variant;

// Names start with a letter or underscore and continue with letters, digits or underscores. The
// unsigned char cast keeps bytes above 127 from reaching isalpha as negative values.
bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool IsSpace(char c) {
    // Carriage return counts as space, so lines from a CRLF file end cleanly.
    return c == ' ' || c == '\t' || c == '\r';
}

// Reads a script's lines one token at a time.
class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    // A # outside a string starts a comment that runs to the end of the line.
    bool AtEnd() {
        SkipSpace();
        // AtEnd also moves past spaces, so Peek and every later read start on the first character
        // of a token.
        return pos_ == text_.size() || text_[pos_] == '#';
    }
    // Returns '\0' at the end of the line or at a comment; that character matches neither a name
    // start, '=' nor a quote.
    char Peek() { return AtEnd() ? '\0' : text_[pos_]; }
    void Skip() { ++pos_; }

    std::string Name() {
        size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) {
            ++pos_;
        }
        // Stops at the first character that cannot be part of a name. ParseLine checks IsNameStart
        // before calling this, so the name is never empty.
        return std::string(text_.substr(start, pos_ - start));
    }

    // The token up to the next space: a number or a word.
    std::string_view Word() {
        // Only called after Peek found a character other than a quote, so the word is never empty;
        // a quote or # directly inside it stays part of the word.
        size_t start = pos_;
        while (pos_ < text_.size() && !IsSpace(text_[pos_])) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }

    // A double-quoted string after its opening quote; nothing when it is not closed.
    std::optional<std::string> QuotedRest() {
        std::string value;
        while (pos_ < text_.size()) {
            char c = text_[pos_++];
            if (c == '"') {
                return value;
            }
            if (c == '\\' && pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\\')) {
                c = text_[pos_++];
            }
            value += c;
        }
        return std::nullopt;
    }

  private:
    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) {
            ++pos_;
        }
    }
    std::string_view text_;
    size_t pos_ = 0;
};

std::optional<Variant> ParseNumber(std::string_view word) {
    std::string_view digits = word;
    bool negative = !digits.empty() && digits.front() == '-';
    if (negative || (!digits.empty() && digits.front() == '+')) {
        digits.remove_prefix(1);
    }
    // Hex is read as an unsigned 32-bit value, so 0xFF0000 and 0xFFFFFFFF both parse, and the sign
    // is applied afterwards. Digits beyond 32 bits make the whole word fail here; it is not tried
    // as a decimal.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        std::uint32_t value = 0;
        auto [end, error] =
            std::from_chars(digits.data() + 2, digits.data() + digits.size(), value, 16);
        if (error != std::errc() || end != digits.data() + digits.size()) {
            return std::nullopt;
        }
        // For example, 0x10 gives I4 16 and -0x80000000 gives I4 -2147483648, while 0xFFFFFFFF
        // (4294967295) is outside the int32 range and becomes R8.
        double signedValue = negative ? -static_cast<double>(value) : value;
        if (signedValue >= std::numeric_limits<std::int32_t>::min() &&
            signedValue <= std::numeric_limits<std::int32_t>::max()) {
            return Variant::I4(static_cast<std::int32_t>(signedValue));
        }
        return Variant::R8(signedValue);
    }
    // from_chars accepts a leading - but not a +, so only a + is stepped over here.
    const char* first = word.data() + (word.front() == '+' ? 1 : 0);
    const char* last = word.data() + word.size();
    std::int32_t whole = 0;
    // A whole number that fits in 32 bits becomes I4; 3000000000 fails with out of range and falls
    // through to the decimal parse, which gives R8.
    if (auto [end, error] = std::from_chars(first, last, whole);
        error == std::errc() && end == last) {
        return Variant::I4(whole);
    }
    double real = 0;
    // Decimals and exponents such as 0.5 or 1e3 become R8; the whole word must be consumed, so a
    // word like 12px fails.
    if (auto [end, error] = std::from_chars(first, last, real);
        error == std::errc() && end == last) {
        return Variant::R8(real);
    }
    return std::nullopt;
}

std::variant<Variant, SyntaxError> ParseValue(Scanner& scanner) {
    if (scanner.Peek() == '"') {
        scanner.Skip();
        std::optional<std::string> text = scanner.QuotedRest();
        if (!text) {
            return SyntaxError{"string not closed by a double quote"};
        }
        return Variant::Bstr(std::move(*text));
    }
    std::string_view word = scanner.Word();
    // Only these two spellings count; TRUE goes on to the number parse and ends as a syntax error.
    if (word == "True" || word == "true") {
        return Variant::Bool(true);
    }
    if (word == "False" || word == "false") {
        return Variant::Bool(false);
    }
    if (std::optional<Variant> number = ParseNumber(word)) {
        return *number;
    }
    std::string message = "\"";
    message += word;
    message += "\" is not a number, True, False or a double-quoted string";
    return SyntaxError{message};
}

} // namespace

std::variant<ScriptLine, SyntaxError> ParseLine(std::string_view text) {
    Scanner scanner(text);
    ScriptLine line;
    // An empty or comment-only line comes back with kind Nothing and no name.
    if (scanner.AtEnd()) {
        return line;
    }
    if (!IsNameStart(scanner.Peek())) {
        return SyntaxError{"a line starts with a member name"};
    }
    line.name = scanner.Name();
    // The line stays a Call unless = follows the name; a property read is a Call with no
    // arguments.
    line.kind = ScriptLine::Kind::Call;
    if (scanner.Peek() == '=') {
        scanner.Skip();
        line.kind = ScriptLine::Kind::Assign;
        // An = standing alone, or followed only by a comment, has no value.
        if (scanner.AtEnd()) {
            return SyntaxError{"no value after \"=\""};
        }
    }
    // Values are read up to the end of the line or a #; the first bad value ends the line with its
    // error.
    while (!scanner.AtEnd()) {
        auto value = ParseValue(scanner);
        if (auto* error = std::get_if<SyntaxError>(&value)) {
            return *error;
        }
        line.args.push_back(std::get<Variant>(std::move(value)));
    }
    // For example, "X = 1 2" parses both values and is then refused with "not 2".
    if (line.kind == ScriptLine::Kind::Assign && line.args.size() != 1) {
        return SyntaxError{"one value after \"=\", not " + std::to_string(line.args.size())};
    }
    return line;
}

} // namespace tools::inline folivex_script
