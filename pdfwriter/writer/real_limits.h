// The range of real numbers a document may hold, and the checks that keep caller values in it.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace pdfwriter::inline writer {

// The largest magnitude of a real number that every PDF 1.3 reader must accept.
inline constexpr float LARGEST_REAL = 32767.0f;

// Whether every value is a number a document can hold: NaN and the infinities are refused like any
// other value out of range.
inline bool AllFinite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// A finite coordinate, length or size as it goes into the document: held within what readers
// accept, so a hostile 1e30 cannot become a number they reject.
inline float ClampReal(float value) {
    return std::clamp(value, -LARGEST_REAL, LARGEST_REAL);
}

} // namespace pdfwriter::inline writer
