/*
 * Pulls the rectangles and text origins drawn on one page of a PDF. PageMarksOf has qpdf rewrite
 * the file in QDF form with object streams off, so each page's content streams appear as plain
 * text behind a per-page label. PageContent joins those streams, and a tokenizer walks them,
 * gathering numbers as operands until an operator takes or drops them. "re" keeps its last four
 * operands as a rectangle, and "Tm" keeps the last two of its six as a text origin. Strings,
 * names, arrays and hex strings clear the gathered operands.
 */
#include "tests/game/print/page_marks.h"

#include "tests/game/print/print_rig.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace game::inline print::test {
namespace {

// The content of page `page` (1-based): every stream qpdf labels as that page's contents.
std::string PageContent(const std::string& qdf, int page) {
    const std::string label = "%% Contents for page " + std::to_string(page);
    std::string content;
    for (std::size_t at = qdf.find(label); at != std::string::npos; at = qdf.find(label, at + 1)) {
        const std::size_t start = qdf.find("stream\n", at);
        const std::size_t end = qdf.find("endstream", start);
        if (start == std::string::npos || end == std::string::npos) {
            break;
        }
        // 7 is the length of "stream\n"; the joining newline keeps the last token of one stream
        // from running into the first token of the next.
        content += qdf.substr(start + 7, end - start - 7) + "\n";
    }
    return content;
}

// Skips a literal string starting at `at` ('('), honouring escapes and nested parentheses.
std::size_t SkipString(const std::string& text, std::size_t at) {
    // depth counts the open parentheses, so "(a(b)c)" ends after the outer ')'; a backslash skips
    // the next character, so escaped parentheses count for nothing.
    int depth = 0;
    for (; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '(') {
            ++depth;
        } else if (text[at] == ')' && --depth == 0) {
            return at + 1;
        }
    }
    return at;
}

} // namespace

PageMarks PageMarksOf(const std::filesystem::path& pdf, int page) {
    tests::support::TempDir dir;
    const auto qdf = dir / "qdf.pdf";
    const ToolResult rewrite =
        RunTool("qpdf", {"--qdf", "--object-streams=disable", pdf.string(), qdf.string()});
    // 3 is the exit code qpdf gives for success with warnings.
    EXPECT_TRUE(rewrite.exitCode == 0 || rewrite.exitCode == 3) << rewrite.output;
    const std::string content = PageContent(tests::support::ReadFile(qdf), page);
    EXPECT_FALSE(content.empty()) << "no content for page " << page;

    PageMarks marks;
    std::vector<double> operands;
    std::size_t at = 0;
    while (at < content.size()) {
        const char c = content[at];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++at;
            continue;
        }
        if (c == '(') {
            at = SkipString(content, at);
            operands.clear();
            continue;
        }
        // For the last token no delimiter is found, so the token runs to the end and at becomes
        // npos, which ends the loop.
        std::size_t end = content.find_first_of(" \t\r\n()<>[]/", at + 1);
        if (c == '<' || c == '[' || c == ']' || c == '/') {
            end = c == '<' ? std::min(content.find('>', at), content.size()) + 1 : at + 1;
            operands.clear();
            at = end;
            continue;
        }
        const std::string token = content.substr(at, end - at);
        at = end;
        char* rest = nullptr;
        const double number = std::strtod(token.c_str(), &rest);
        // Only a token that strtod reads whole is a number; an operator such as "re" leaves rest
        // at its first letter.
        if (rest && *rest == '\0') {
            operands.push_back(number);
            continue;
        }
        const std::size_t n = operands.size();
        if (token == "re" && n >= 4) {
            marks.rectangles.push_back(
                {operands[n - 4], operands[n - 3], operands[n - 2], operands[n - 1]});
        } else if (token == "Tm" && n >= 6) {
            marks.textOrigins.push_back({operands[n - 2], operands[n - 1]});
        }
        operands.clear();
    }
    return marks;
}

} // namespace game::inline print::test
