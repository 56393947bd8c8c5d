// The colour type of the engine, the same as the form model's.

#pragma once

#include <cstdint>

namespace game::inline engine {

// Colours are 0x00BBGGRR: red in the low byte. The same representation the form model uses, so
// the front ends take the engine's colours as they are.
using Color = std::uint32_t;

} // namespace game::inline engine
