// Writes a grid as one line and reads a line back for a grid, naming the first character that
// does not fit.

#include "game/content/puzzle_line.h"

#include "game/engine/symbols.h"

#include <cstdint>
#include <cstdio>

namespace game::inline content {
namespace {

bool Skipped(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// The value `ch` spells in a grid of `symbols` values: 0 for an empty cell, -1 for none.
int ValueOf(char ch, int symbols) {
    if (ch == '.' || ch == '0') {
        return 0;
    }
    int value = -1;
    if (ch >= '1' && ch <= '9') {
        value = ch - '0';
    } else if (ch >= 'A' && ch <= 'Z') {
        value = SymbolValue(ch);
    } else if (ch >= 'a' && ch <= 'z') {
        value = ch - 'a' + 1;
    }
    return value >= 1 && value <= symbols ? value : -1;
}

// The character starting at `at` as the player would name it: itself in quotes when it is
// printable ASCII, else its Unicode code point (the byte's value when it is not valid UTF-8).
std::string CharacterName(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= 0x20 && lead < 0x7F) {
        return std::string("\"") + text[at] + "\"";
    }
    std::uint32_t code = lead;
    const int following = lead >= 0xF0 && lead < 0xF8   ? 3
                          : lead >= 0xE0 && lead < 0xF0 ? 2
                          : lead >= 0xC0 && lead < 0xE0 ? 1
                                                        : 0;
    if (following > 0 && at + following < text.size()) {
        std::uint32_t decoded = lead & (0x3F >> following);
        bool valid = true;
        for (int i = 1; i <= following; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            valid = valid && (next & 0xC0) == 0x80;
            decoded = (decoded << 6) | (next & 0x3F);
        }
        if (valid) {
            code = decoded;
        }
    }
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return std::string("the character ") + name;
}

} // namespace

std::string PuzzleLine(const GridState& grid, bool withEntries) {
    std::string line;
    for (int cell = 0; cell < grid.Shape.size * grid.Shape.size; ++cell) {
        const std::string& text = grid.CellText[cell];
        const bool shown = !text.empty() && (withEntries || grid.CellInk[cell] == Ink::Given);
        line += shown ? text.front() : '.';
    }
    return line;
}

PuzzleLineRead ReadPuzzleLine(std::string_view text, int cells, int symbols) {
    PuzzleLineRead read;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (Skipped(text[at])) {
            continue;
        }
        const int value = ValueOf(text[at], symbols);
        if (value < 0) {
            return {{},
                    "The puzzle cannot be pasted: " + CharacterName(text, at) +
                        " is neither a symbol of this grid nor \".\" or \"0\" for an empty cell."};
        }
        if (static_cast<int>(read.values.size()) == cells) {
            return {{},
                    "The puzzle cannot be pasted: it has more than the grid's " +
                        std::to_string(cells) + " cells."};
        }
        read.values.push_back(value);
    }
    if (static_cast<int>(read.values.size()) < cells) {
        return {{},
                "The puzzle cannot be pasted: it has " + std::to_string(read.values.size()) +
                    " cells, the grid " + std::to_string(cells) + "."};
    }
    return read;
}

} // namespace game::inline content
