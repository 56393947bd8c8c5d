// Itemisation for shaping: each character's script and strong direction from HarfBuzz's Unicode
// data, neutral characters resolved between their neighbours, runs cut where either changes.
#include "pdfwriter/writer/text_runs.h"

#include "pdfwriter/writer/utf8_text.h"

#include <algorithm>
#include <cstring>
#include <hb.h>
#include <optional>

namespace pdfwriter::inline writer {

namespace {

enum class Strength { Neutral, Number, Left, Right };

struct Character {
    size_t begin = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
    Strength strength = Strength::Neutral;
    bool rightToLeft = false; // resolved
};

// What Unicode's data says of a character for itemisation.
struct CharacterClass {
    hb_script_t script = HB_SCRIPT_COMMON;
    Strength strength = Strength::Neutral;
    bool inherited = false; // a mark, taking the class of the character before it
};

CharacterClass ClassOf(char32_t c) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const hb_script_t script = hb_unicode_script(unicode, c);
    CharacterClass found;
    if (script == HB_SCRIPT_INHERITED) {
        found.inherited = true;
    }
    if (hb_unicode_general_category(unicode, c) == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER) {
        found.strength = Strength::Number;
    } else if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED &&
               script != HB_SCRIPT_UNKNOWN) {
        found.script = script;
        found.strength = hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL
                             ? Strength::Right
                             : Strength::Left;
    }
    return found;
}

// Characters below U+0800 (Latin, Greek, Cyrillic, Hebrew, Arabic and their marks), the most
// shown, classed once from a table.
constexpr char32_t TABLED = 0x800;

const CharacterClass& TabledClass(char32_t c) {
    static const std::vector<CharacterClass> table = [] {
        std::vector<CharacterClass> classes(TABLED);
        for (char32_t k = 0; k < TABLED; ++k) {
            classes[k] = ClassOf(k);
        }
        return classes;
    }();
    return table[c];
}

std::vector<Character> Classify(std::string_view text) {
    std::vector<Character> characters;
    characters.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        Character character{at};
        const auto c = NextCharacter(text, at);
        if (!c) {
            ++at; // the caller checked the text; a stray byte only makes no character
            continue;
        }
        const CharacterClass found = *c < TABLED ? TabledClass(*c) : ClassOf(*c);
        if (found.inherited && !characters.empty()) {
            // A mark goes with the character it sits on.
            character.script = characters.back().script;
            character.strength = characters.back().strength;
        } else {
            character.script = found.script;
            character.strength = found.strength;
        }
        characters.push_back(character);
    }
    return characters;
}

// Strong characters keep their direction (numbers read left to right); a stretch of neutral ones
// takes the direction of the strong characters on both sides when they agree, else the text's.
void ResolveDirections(std::vector<Character>& characters, bool rightToLeft) {
    size_t i = 0;
    while (i < characters.size()) {
        if (characters[i].strength != Strength::Neutral) {
            characters[i].rightToLeft = characters[i].strength == Strength::Right;
            ++i;
            continue;
        }
        size_t end = i;
        while (end < characters.size() && characters[end].strength == Strength::Neutral) {
            ++end;
        }
        const bool before = i > 0 ? characters[i - 1].rightToLeft : rightToLeft;
        const bool after =
            end < characters.size() ? characters[end].strength == Strength::Right : rightToLeft;
        for (; i < end; ++i) {
            characters[i].rightToLeft = before == after ? before : rightToLeft;
        }
    }
}

// Characters of no script of their own (spaces, punctuation, digits) join the script of a
// neighbour read in the same direction, the one before them first.
void LendScripts(std::vector<Character>& characters) {
    for (size_t i = 1; i < characters.size(); ++i) {
        Character& c = characters[i];
        if (c.script == HB_SCRIPT_COMMON && characters[i - 1].rightToLeft == c.rightToLeft) {
            c.script = characters[i - 1].script;
        }
    }
    for (size_t i = characters.size(); i-- > 1;) {
        Character& c = characters[i - 1];
        if (c.script == HB_SCRIPT_COMMON && characters[i].rightToLeft == c.rightToLeft) {
            c.script = characters[i].script;
        }
    }
}

// The script of text all read left to right in at most one script besides characters of none:
// the one run the full itemisation would give it, found in one pass without listing characters.
// Nothing for other text.
std::optional<uint32_t> OneScript(std::string_view text) {
    hb_script_t script = HB_SCRIPT_COMMON;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<uint8_t>(text[at]);
        char32_t c = lead;
        if (lead >= 0x80) {
            // Valid UTF-8: two bytes for characters below U+0800, the tabled ones.
            if ((lead & 0xE0) != 0xC0 || at + 1 >= text.size()) {
                return std::nullopt;
            }
            c = (lead & 0x1Fu) << 6 | (static_cast<uint8_t>(text[at + 1]) & 0x3Fu);
            at += 2;
        } else {
            ++at;
        }
        const CharacterClass& found = TabledClass(c);
        if (found.strength == Strength::Right) {
            return std::nullopt;
        }
        // A mark takes the script of the character before it, which is this one's already.
        if (found.script != HB_SCRIPT_COMMON) {
            if (script != HB_SCRIPT_COMMON && script != found.script) {
                return std::nullopt;
            }
            script = found.script;
        }
    }
    return static_cast<uint32_t>(script);
}

} // namespace

std::optional<TextRun> AsciiRun(std::string_view text) {
    // The high bits of eight bytes at a time.
    uint64_t high = 0;
    size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        uint64_t eight;
        std::memcpy(&eight, text.data() + at, 8);
        high |= eight;
    }
    for (; at < text.size(); ++at) {
        high |= static_cast<uint8_t>(text[at]);
    }
    if ((high & 0x8080808080808080) != 0) {
        return std::nullopt;
    }
    const bool letter = std::any_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    return TextRun{0, text.size(),
                   static_cast<uint32_t>(letter ? HB_SCRIPT_LATIN : HB_SCRIPT_COMMON), 0};
}

TextRuns SplitIntoRuns(std::string_view text) {
    if (auto ascii = AsciiRun(text)) {
        TextRuns one;
        if (!text.empty()) {
            one.runs.push_back(*ascii);
        }
        return one;
    }
    if (auto script = OneScript(text)) {
        return {{{0, text.size(), *script, 0}}, false};
    }
    std::vector<Character> characters = Classify(text);
    TextRuns result;
    const auto firstStrong =
        std::find_if(characters.begin(), characters.end(), [](const Character& c) {
            return c.strength == Strength::Left || c.strength == Strength::Right;
        });
    result.rightToLeft =
        firstStrong != characters.end() && firstStrong->strength == Strength::Right;
    ResolveDirections(characters, result.rightToLeft);
    LendScripts(characters);
    for (size_t i = 0; i < characters.size(); ++i) {
        const Character& c = characters[i];
        // Right to left text is at level 1, left to right text at 0, or at 2 within right to left.
        const int level = c.rightToLeft ? 1 : result.rightToLeft ? 2 : 0;
        const size_t end = i + 1 < characters.size() ? characters[i + 1].begin : text.size();
        if (!result.runs.empty() && result.runs.back().level == level &&
            result.runs.back().script == c.script) {
            result.runs.back().end = end;
        } else {
            result.runs.push_back({c.begin, end, static_cast<uint32_t>(c.script), level});
        }
    }
    return result;
}

std::vector<size_t> DisplayOrder(const std::vector<int>& levels) {
    std::vector<size_t> order(levels.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    const int highest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    for (int level = highest; level >= 1; --level) {
        for (size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < order.size() && levels[order[end]] >= level) {
                ++end;
            }
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    return order;
}

} // namespace pdfwriter::inline writer
