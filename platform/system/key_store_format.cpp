// A hive file is plain text in the manner of an exported registry file, so it can be read and
// mended by hand:
//
//   [software\Quorrin]
//   "installstatus"="2"
//   "count"=dword:0000002a
//   @="the key's default value"
//
// Names and strings are quoted; inside quotes a backslash escapes '\', '"', n, r, t, or introduces
// two hex digits (\x07) for any other control character. Lines starting with '#' or ';' are
// comments.
#include "platform/system/key_store_format.h"

#include "platform/system/hex_digit.h"

#include <cstdio>
#include <vector>

namespace platform::inline system::keystore {

namespace {

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// Strips spaces, tabs and line ends from both sides, so a file saved with CRLF endings parses like
// one with LF; a line of nothing but blanks becomes empty and is skipped by ParseHive.
std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// The inverse of Unquote: a quote or backslash gains a backslash, and a control byte without a
// short escape becomes \x and two hex digits, which is why hex holds five chars (backslash, x, two
// digits and the terminator).
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (IsControl(static_cast<unsigned char>(c))) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
                out += hex;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// Reads a quoted string at the start of `text`; on success removes it from `text`.
std::optional<std::string> Unquote(std::string_view& text) {
    // On any failure the caller's view is left untouched, because the prefix is removed only once
    // the closing quote is found.
    if (text.empty() || text.front() != '"') {
        return std::nullopt;
    }
    std::string out;
    size_t i = 1;
    while (i < text.size()) {
        char c = text[i];
        if (c == '"') {
            text.remove_prefix(i + 1);
            return out;
        }
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        // A backslash as the last character has nothing to escape, so the string is unreadable.
        if (i + 1 >= text.size()) {
            return std::nullopt;
        }
        char escaped = text[i + 1];
        i += 2;
        switch (escaped) {
        case '\\':
        case '"':
            out += escaped;
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x': {
            // \x needs two more characters before the end of the text.
            if (i + 1 >= text.size()) {
                return std::nullopt;
            }
            int high = HexDigit(text[i]);
            int low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    // Reaching the end without a closing quote is a failure, so a value can never run on into the
    // next line.
    return std::nullopt;
}

std::optional<std::uint32_t> ParseDword(std::string_view digits) {
    // At most eight hex digits, so number * 16 can never overflow 32 bits; "0000002a" gives 2 * 16
    // + 10 = 42.
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t number = 0;
    for (char c : digits) {
        int digit = HexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        number = number * 16 + static_cast<std::uint32_t>(digit);
    }
    return number;
}

// Parses one line into a name and a value. A leading @ gives the empty name, and so does a quoted
// empty name, which FormatValue writes back as @.
std::optional<StoredValue> ParseValueLine(std::string_view line) {
    StoredValue stored;
    if (line.starts_with('@')) {
        line.remove_prefix(1);
    } else {
        auto name = Unquote(line);
        if (!name) {
            return std::nullopt;
        }
        stored.name = *name;
    }
    line = Trim(line);
    if (!line.starts_with('=')) {
        return std::nullopt;
    }
    line = Trim(line.substr(1));
    if (line.starts_with('"')) {
        auto text = Unquote(line);
        // Anything but blanks after the closing quote rejects the whole line.
        if (!text || !Trim(line).empty()) {
            return std::nullopt;
        }
        stored.value = *text;
        return stored;
    }
    constexpr std::string_view dwordPrefix = "dword:";
    // Only the lowercase prefix is recognised, and any other form of value makes the line
    // unreadable.
    if (line.starts_with(dwordPrefix)) {
        auto number = ParseDword(line.substr(dwordPrefix.size()));
        if (!number) {
            return std::nullopt;
        }
        stored.value = *number;
        return stored;
    }
    return std::nullopt;
}

std::string FormatValue(const StoredValue& stored) {
    std::string line = stored.name.empty() ? "@" : Quote(stored.name);
    line += '=';
    if (const auto* text = std::get_if<std::string>(&stored.value)) {
        line += Quote(*text);
    } else {
        // "dword:" plus eight digits plus the terminator is 15 characters, which fits in 16.
        char hex[16];
        std::snprintf(hex, sizeof hex, "dword:%08x",
                      static_cast<unsigned>(std::get<std::uint32_t>(stored.value)));
        line += hex;
    }
    return line;
}

} // namespace

// Only A to Z are folded and every other byte is kept as it is, so non-ASCII names that differ
// only in case are different keys.
std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

std::optional<std::string> NormalizeKeyPath(std::string_view path) {
    std::string normalized;
    size_t start = 0;
    // The loop runs while start <= size so that the segment after the last backslash is seen too;
    // "\\software\\\\Quorrin\\" gives "software\\Quorrin", and an empty path gives an empty
    // string, not nothing.
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view segment = path.substr(start, end - start);
        for (char c : segment) {
            if (IsControl(static_cast<unsigned char>(c))) {
                return std::nullopt;
            }
        }
        if (!segment.empty()) {
            if (!normalized.empty()) {
                normalized += '\\';
            }
            normalized += segment;
        }
        start = end + 1;
    }
    return normalized;
}

// Expects a normalized, non-empty path. For "a\\b\\c" it emplaces the folded prefixes "a", "a\\b"
// and "a\\b\\c" in turn and returns the last one.
StoredKey& EnsureKey(HiveContents& hive, const std::string& path) {
    StoredKey* key = nullptr;
    size_t end = 0;
    while (end != std::string::npos) {
        end = path.find('\\', end + 1);
        std::string prefix = path.substr(0, end);
        auto [it, inserted] = hive.try_emplace(FoldCase(prefix));
        if (inserted) {
            // A new key keeps its parent's spelling and adds its own last segment.
            it->second.path = key ? key->path + prefix.substr(key->path.size()) : prefix;
        }
        key = &it->second;
    }
    return *key;
}

HiveContents ParseHive(std::string_view text) {
    HiveContents hive;
    // std::map keeps its elements in place when others are inserted, so this pointer stays valid
    // across later EnsureKey calls. A header that appears twice adds to the same key.
    StoredKey* current = nullptr;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#' || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            // An unreadable header drops the values below it rather than filing them elsewhere.
            current = nullptr;
            // "[" on its own, "[]" or a header holding a control character leaves current null.
            if (line.size() >= 2 && line.back() == ']') {
                auto path = NormalizeKeyPath(line.substr(1, line.size() - 2));
                if (path && !path->empty()) {
                    current = &EnsureKey(hive, *path);
                }
            }
            continue;
        }
        if (current == nullptr) {
            continue;
        }
        if (auto stored = ParseValueLine(line)) {
            // When two lines give the same folded name, the later line replaces the earlier one.
            current->values[FoldCase(stored->name)] = std::move(*stored);
        }
    }
    return hive;
}

std::string FormatHive(const HiveContents& hive) {
    std::string text = "# Gridlark key store: one hive. Hand edits are kept where they parse.\n";
    // Keys are written in the order of their folded paths, so a parent comes before its children.
    // A key with no values still gets its header, which keeps empty keys across a round trip.
    for (const auto& [folded, key] : hive) {
        text += '[' + key.path + "]\n";
        for (const auto& [foldedName, stored] : key.values) {
            text += FormatValue(stored) + '\n';
        }
    }
    return text;
}

} // namespace platform::inline system::keystore
