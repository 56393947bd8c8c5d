// The 128-bit ids of classes, interfaces and type libraries.

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::inline com {

// A 128-bit class, interface or library id. Written in the registry form
// "{6B29FC40-CA47-1067-B31D-00DD010662DA}".
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    friend constexpr bool operator==(const Guid&, const Guid&) = default;

    std::string ToString() const;
    // Accepts the registry form, with or without braces, in either case.
    static std::optional<Guid> Parse(std::string_view text);
};

} // namespace platform::inline com
