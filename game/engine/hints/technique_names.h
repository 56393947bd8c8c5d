#pragma once

#include "game/engine/hints/step.h"

namespace gridlark {

// A technique as a hint names it, in lower case ("naked single", "X-wing"): what its sentence ends
// with, in parentheses.
const char* TechniqueName(Technique technique);

} // namespace gridlark
