// The two ways text reaches the writer. A font of Unicode text gets its text shaped once, and
// every part of it is measured and shown from those glyphs, so a line measured is the line drawn.
// A font left out of the file is named only: its text goes in the code page readers know it by.
#include "pdfwriter/capi/font_text.h"

#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/document_handle.h"
#include "pdfwriter/writer/utf8_text.h"
#include "platform/system/code_page_text.h"
#include "platform/system/font_service.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

namespace pdfwriter::inline capi {

namespace {

std::string AtByte(size_t offset) {
    return " at byte " + std::to_string(offset) + " of the text";
}

// Why code page text was refused: the first character the code page lacks, or where the text is
// not UTF-8.
folivex_status CodePageRefusal(std::string_view utf8, int charset) {
    if (auto invalid = pdfwriter::FirstInvalidByte(utf8)) {
        return Fail(FOLIVEX_ERROR_ARGUMENT, "the text is not UTF-8" + AtByte(*invalid));
    }
    for (size_t at = 0; at < utf8.size();) {
        const size_t begin = at;
        const char32_t c = *pdfwriter::NextCharacter(utf8, at);
        if (!platform::ToCodePage(utf8.substr(begin, at - begin), charset)) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        std::string("the font is not embedded and its code page (") +
                            platform::CodePageName(charset) + ") has no " +
                            pdfwriter::CharacterName(c) + AtByte(begin));
        }
    }
    return Fail(FOLIVEX_ERROR_ARGUMENT, "the text cannot be shown in the font's code page");
}

} // namespace

folivex_status FontText::Prepare(folivex_document& document, int fontId, const char* text,
                                 bool paragraphs) {
    if (text == nullptr) {
        return Fail(FOLIVEX_ERROR_ARGUMENT, "the text is NULL");
    }
    // The view points into the caller's text, which must outlive this FontText, because nothing is
    // copied.
    utf8_ = std::string_view(text, std::strlen(text));
    fontId_ = fontId;
    const pdfwriter::DocumentWriter& writer = *document.writer;
    // A font not of Unicode text takes code page bytes: the whole text is checked now, and the
    // charset is kept so spans can be converted later.
    if (!writer.IsUnicodeFont(fontId)) {
        charset_ = document.charsetOfFont.at(fontId);
        return platform::ToCodePage(utf8_, charset_) ? Succeed() : CodePageRefusal(utf8_, charset_);
    }
    unicode_ = true;
    // Text without paragraphs is first offered to the document's prepared line. If the writer
    // takes it, measuring and showing use that line and nothing is shaped. If not, the text falls
    // through and is shaped whole.
    if (!paragraphs && writer.PrepareLine(fontId, utf8_, document.line)) {
        line_ = &document.line;
        return Succeed();
    }
    // The loop runs once past the last break, so empty text or text with no break still yields one
    // entry, and shaped_ is never empty for a Unicode font. E.g. "ab\ncd": ends 2 then 5, starts 0
    // and 3, and begin 6 ends the loop.
    for (size_t begin = 0; begin <= utf8_.size();) {
        const size_t end =
            paragraphs ? std::min(utf8_.find('\n', begin), utf8_.size()) : utf8_.size();
        pdfwriter::TextFault fault;
        auto shaped = writer.Shape(fontId, utf8_.substr(begin, end - begin), fault);
        if (!shaped) {
            // Fault offsets are within the paragraph, so begin is added to give a byte of the
            // whole text.
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        fault.kind == pdfwriter::TextFault::Kind::NotUtf8
                            ? "the text is not UTF-8" + AtByte(begin + fault.offset)
                            : "the font has no glyph for " +
                                  pdfwriter::CharacterName(fault.character) +
                                  AtByte(begin + fault.offset));
        }
        // Entries are pushed in order of their start byte, which the binary search in Shaped
        // relies on.
        shaped_.emplace_back(begin, std::move(*shaped));
        begin = end + 1;
    }
    return Succeed();
}

std::pair<const pdfwriter::ShapedText*, TextSpan> FontText::Shaped(TextSpan span) const {
    // upper_bound finds the first paragraph starting after span.begin, and the one before it holds
    // the span. The first entry starts at 0, so prev always lands on one. E.g. starts 0 and 3,
    // span {3,5}: the entry at 3, within {0,2}.
    auto paragraph = std::prev(
        std::upper_bound(shaped_.begin(), shaped_.end(), span.begin,
                         [](size_t at, const auto& shaped) { return at < shaped.first; }));
    const size_t start = paragraph->first;
    return {&paragraph->second, {span.begin - start, span.end - start}};
}

double FontText::Width(const pdfwriter::DocumentWriter& writer, TextSpan span) const {
    // A prepared line is measured whole, whatever the span.
    if (line_) {
        return writer.MeasuredAdvanceWidth(line_->measure);
    }
    if (unicode_) {
        const auto [shaped, within] = Shaped(span);
        return writer.ShapedAdvanceWidth(*shaped, within.begin, within.end);
    }
    // Each span is converted on its own; a span whose bytes do not convert gets infinity as its
    // width.
    auto bytes = platform::ToCodePage(utf8_.substr(span.begin, span.end - span.begin), charset_);
    return bytes ? static_cast<double>(writer.AdvanceWidth(*bytes))
                 : std::numeric_limits<double>::infinity();
}

double FontText::StringWidth(const pdfwriter::DocumentWriter& writer) const {
    if (line_) {
        return writer.MeasuredStringWidth(line_->measure);
    }
    if (unicode_) {
        // Only the first entry is used, which holds the whole text when there were no paragraphs.
        return writer.ShapedStringWidth(shaped_.front().second);
    }
    return writer.StringWidth(platform::ToCodePage(utf8_, charset_).value_or(""));
}

double FontText::FontWidth(const pdfwriter::DocumentWriter& writer, float size) const {
    if (line_) {
        return writer.MeasuredFontAdvance(line_->measure, size);
    }
    if (unicode_) {
        return writer.ShapedFontAdvance(shaped_.front().second, size);
    }
    return writer.FontAdvance(fontId_, size, platform::ToCodePage(utf8_, charset_).value_or(""));
}

bool FontText::Show(pdfwriter::DocumentWriter& writer, float x, float y, TextSpan span) const {
    if (line_) {
        // The prepared line is shown whole, as it is measured.
        return writer.ShowLine(x, y, *line_);
    }
    if (unicode_) {
        const auto [shaped, within] = Shaped(span);
        return writer.ShowShaped(x, y, *shaped, within.begin, within.end);
    }
    // Text that does not convert is drawn as empty, and true is returned either way.
    writer.TextOutXY(x, y,
                     platform::ToCodePage(utf8_.substr(span.begin, span.end - span.begin), charset_)
                         .value_or(""));
    return true;
}

} // namespace pdfwriter::inline capi
