// Finds a volume's label among udev's by-label links by the device each link points at.

#include "platform/system/label_links.h"

#include "platform/system/hex_digit.h"

#include <string_view>

namespace platform::inline system {

namespace {

// udev names a label link with every unsafe byte written as "\x" and two hex digits.
std::string DecodeLabelLink(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
            HexDigit(name[i + 2]) >= 0 && HexDigit(name[i + 3]) >= 0) {
            out += static_cast<char>(HexDigit(name[i + 2]) * 16 + HexDigit(name[i + 3]));
            i += 3;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::filesystem::path Canonical(const std::filesystem::path& path) {
    std::error_code error;
    auto canonical = std::filesystem::canonical(path, error);
    return error ? std::filesystem::path() : canonical;
}

} // namespace

std::optional<std::string> LabelLinks::LabelOf(const std::string& source) {
    auto device = Canonical(source);
    if (device.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        if (Canonical(it->path()) == device) {
            return DecodeLabelLink(it->path().filename().string());
        }
    }
    return std::string();
}

} // namespace platform::inline system
