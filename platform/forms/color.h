// The colour type of forms and controls, with red in the low byte.

#pragma once

#include <cstdint>

namespace platform::inline forms {

// Colours are 0x00BBGGRR: red in the low byte.
using Color = std::uint32_t;

} // namespace platform::inline forms
