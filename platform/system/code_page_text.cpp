// Conversions kept open per thread: opening an iconv converter costs more than converting a line,
// and text is shown a line at a time.
#include "platform/system/code_page_text.h"

#include "platform/system/font_service.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <map>
#include <utility>

namespace platform::inline system {

namespace {

const iconv_t NO_CONVERTER = reinterpret_cast<iconv_t>(-1);

// This thread's converters by (to, from) name, closed when the thread ends.
class Converters {
  public:
    Converters() = default;
    Converters(const Converters&) = delete;
    Converters& operator=(const Converters&) = delete;
    ~Converters() {
        for (auto& [names, cd] : open_) {
            if (cd != NO_CONVERTER) {
                iconv_close(cd);
            }
        }
    }

    // The converter from `from` to `to` in its initial state, or NO_CONVERTER.
    iconv_t Get(const char* to, const char* from) {
        auto [at, added] = open_.try_emplace({to, from}, NO_CONVERTER);
        if (added) {
            at->second = iconv_open(to, from);
        } else if (at->second != NO_CONVERTER) {
            iconv(at->second, nullptr, nullptr, nullptr, nullptr); // back to the initial state
        }
        return at->second;
    }

  private:
    std::map<std::pair<std::string, std::string>, iconv_t> open_;
};

// Every code page here writes ASCII as ASCII, and most text shown is ASCII.
bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

iconv_t Converter(const char* to, const char* from) {
    thread_local Converters converters;
    return converters.Get(to, from);
}

} // namespace

namespace {

// UTF-8 text in `target`, which takes at most two bytes for what UTF-8 writes in one or more.
std::optional<std::string> FromUtf8(std::string_view utf8, const char* target) {
    iconv_t cd = Converter(target, "UTF-8");
    if (cd == NO_CONVERTER) {
        return std::nullopt;
    }
    std::string in(utf8);
    std::string out(2 * in.size() + 16, '\0');
    char* inAt = in.data();
    size_t inLeft = in.size();
    char* outAt = out.data();
    size_t outLeft = out.size();
    if (iconv(cd, &inAt, &inLeft, &outAt, &outLeft) == static_cast<size_t>(-1) ||
        // the shift back to the initial state, for the code pages that keep one
        iconv(cd, nullptr, nullptr, &outAt, &outLeft) == static_cast<size_t>(-1)) {
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(outAt - out.data()));
    return out;
}

} // namespace

std::optional<std::string> ToCodePage(std::string_view utf8, int charset) {
    if (IsAscii(utf8)) {
        return std::string(utf8);
    }
    return FromUtf8(utf8, CodePageName(charset));
}

std::optional<std::string> ToUtf16(std::string_view utf8) {
    return FromUtf8(utf8, "UTF-16BE");
}

std::u32string FromCodePage(std::string_view bytes, int charset) {
    std::u32string result;
    if (IsAscii(bytes)) {
        return result.assign(bytes.begin(), bytes.end());
    }
    iconv_t cd = Converter("UTF-32LE", CodePageName(charset));
    if (cd == NO_CONVERTER) {
        return result;
    }
    std::string input(bytes);
    char* in = input.data();
    size_t inLeft = input.size();
    std::string output(4 * inLeft + 4, '\0');
    char* out = output.data();
    size_t outLeft = output.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1)) {
            break;
        }
        if (errno == EILSEQ || errno == EINVAL) { // skip a byte that starts no character
            ++in;
            --inLeft;
        } else {
            break;
        }
    }
    size_t produced = output.size() - outLeft;
    for (size_t i = 0; i + 3 < produced; i += 4) {
        auto b = reinterpret_cast<const uint8_t*>(output.data() + i);
        result.push_back(static_cast<char32_t>(b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24));
    }
    return result;
}

} // namespace platform::inline system
