/*
 * Runs pdftotext and mutool on a saved PDF and reads their XML output with plain string searches,
 * giving text with a position on page 1. PopplerWords takes each word element's text and xMin, and
 * turns its yMax into a baseline by adding the caller's descent. MupdfCharacters takes the c, x
 * and y attributes of each char element. MupdfWords regroups those characters into words by
 * baseline and spacing. Text and attribute values pass through Unescaped, which replaces named and
 * numeric entities, encoding numbers as UTF-8.
 */
#include "tests/pdfwriter/capi/text_positions.h"

#include "tests/pdfwriter/writer/pdf_probe.h"

#include <cmath>
#include <cstdlib>

namespace pdfwriter::inline capi::test {

namespace {

// The value of attribute `name` in the element text `element`; empty when absent.
std::string Attribute(const std::string& element, const std::string& name) {
    // The leading space keeps the name from matching the end of a longer one: without it, asking
    // for "x" would also match inside an attribute such as bx=".
    const std::string key = " " + name + "=\"";
    const size_t at = element.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const size_t begin = at + key.size();
    // The value runs to the next double quote; if there is none, find gives npos and substr stops
    // at the end of the element.
    return element.substr(begin, element.find('"', begin) - begin);
}

// Each element `<tag ...>` of `xml` in order, up to its closing '>'.
std::vector<std::string> Elements(const std::string& xml, const std::string& tag) {
    std::vector<std::string> found;
    // The space after the tag keeps "<char" from also matching longer tags that begin with the
    // same letters. Each search resumes one byte past the last match, and the kept text excludes
    // the closing '>'.
    for (size_t at = xml.find("<" + tag + " "); at != std::string::npos;
         at = xml.find("<" + tag + " ", at + 1)) {
        found.push_back(xml.substr(at, xml.find('>', at) - at));
    }
    return found;
}

// A character as UTF-8.
std::string Utf8(unsigned long code) {
    std::string bytes;
    // One byte below 0x80, two bytes below 0x800, else three. For example, U+00E9 gives 0xC0|3 =
    // 0xC3, then 0x80|0x29 = 0xA9.
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
    return bytes;
}

// XML text with its entities replaced by their characters.
std::string Unescaped(const std::string& text) {
    static const std::pair<std::string, std::string> named[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
    std::string plain;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find(';', at);
        // A byte is copied as it stands unless it is '&' and a ';' follows somewhere. A named
        // entity not in the table adds nothing and is dropped.
        if (text[at] != '&' || end == std::string::npos) {
            plain += text[at++];
            continue;
        }
        const std::string entity = text.substr(at, end + 1 - at);
        if (entity.rfind("&#x", 0) == 0) {
            // strtoul stops at the ';'. For example, "&#x3A9;" parses 0x3A9 and gives 0xCE 0xA9.
            plain += Utf8(std::strtoul(entity.c_str() + 3, nullptr, 16));
        } else if (entity.rfind("&#", 0) == 0) {
            plain += Utf8(std::strtoul(entity.c_str() + 2, nullptr, 10));
        } else {
            for (const auto& [name, character] : named) {
                if (entity == name) {
                    plain += character;
                }
            }
        }
        at = end + 1;
    }
    return plain;
}

} // namespace

// Pages are limited to page 1, and output goes to standard output. Each word's text lies between
// its element's '>' and the next "</word>". For example, yMax 100 with descent -3 gives a baseline
// y of 97.
std::vector<PlacedWord> PopplerWords(const std::string& file, double descent) {
    const std::string xml =
        pdfwriter::writer::test::Run("pdftotext", {"-bbox", "-f", "1", "-l", "1", file, "-"});
    std::vector<PlacedWord> words;
    for (size_t at = xml.find("<word "); at != std::string::npos; at = xml.find("<word ", at + 1)) {
        const size_t close = xml.find('>', at);
        const std::string element = xml.substr(at, close - at);
        const std::string text =
            Unescaped(xml.substr(close + 1, xml.find("</word>", close) - close - 1));
        words.push_back({text, std::atof(Attribute(element, "xMin").c_str()),
                         std::atof(Attribute(element, "yMax").c_str()) + descent});
    }
    return words;
}

// mutool draws page 1 as structured text to standard output; each char element yields one entry
// with its origin.
std::vector<PlacedWord> MupdfCharacters(const std::string& file) {
    const std::string xml =
        pdfwriter::writer::test::Run("mutool", {"draw", "-q", "-F", "stext", "-o", "-", file, "1"});
    std::vector<PlacedWord> characters;
    for (const std::string& element : Elements(xml, "char")) {
        characters.push_back({Unescaped(Attribute(element, "c")),
                              std::atof(Attribute(element, "x").c_str()),
                              std::atof(Attribute(element, "y").c_str())});
    }
    return characters;
}

// A word keeps the position of its first character.
std::vector<PlacedWord> MupdfWords(const std::string& file, double advance) {
    std::vector<PlacedWord> words;
    bool open = false;
    double lastX = 0, lastY = 0;
    // A space closes the word. A character joins the open word only on the same baseline (within
    // 0.01) and to the right of the previous origin by less than 1.5 advance. With advance 6 and
    // the previous x at 50, a character at 56 joins the word, while one at 60 starts a new word.
    // Spaces also update lastX and lastY.
    for (const PlacedWord& c : MupdfCharacters(file)) {
        if (c.text == " ") {
            open = false;
        } else if (open && std::fabs(c.y - lastY) < 0.01 && c.x > lastX &&
                   c.x - lastX < 1.5 * advance) {
            words.back().text += c.text;
        } else {
            words.push_back(c);
            open = true;
        }
        lastX = c.x;
        lastY = c.y;
    }
    return words;
}

} // namespace pdfwriter::inline capi::test
