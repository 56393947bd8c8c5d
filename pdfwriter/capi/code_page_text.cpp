#include "pdfwriter/capi/code_page_text.h"

#include "platform/system/font_service.h"

#include <iconv.h>

namespace folivex_capi {

namespace {

std::optional<std::string> Converted(std::string_view utf8, const char* target) {
    iconv_t cd = iconv_open(target, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string in(utf8);
    // Every code page here, and UTF-16, takes at most two bytes for what UTF-8 writes in one or
    // more.
    std::string chunk(2 * in.size() + 16, '\0');
    char* inAt = in.data();
    size_t inLeft = in.size();
    char* outAt = chunk.data();
    size_t outLeft = chunk.size();
    const size_t converted = iconv(cd, &inAt, &inLeft, &outAt, &outLeft);
    // The shift back to the initial state, for the code pages that keep one.
    const size_t finished = converted == static_cast<size_t>(-1)
                                ? converted
                                : iconv(cd, nullptr, nullptr, &outAt, &outLeft);
    iconv_close(cd);
    if (finished == static_cast<size_t>(-1)) {
        return std::nullopt;
    }
    chunk.resize(static_cast<size_t>(outAt - chunk.data()));
    return chunk;
}

} // namespace

std::optional<std::string> ToCodePage(std::string_view utf8, int charset) {
    return Converted(utf8, platform::CodePageName(charset));
}

std::optional<std::string> ToUtf16(std::string_view utf8) {
    return Converted(utf8, "UTF-16BE");
}

} // namespace folivex_capi
