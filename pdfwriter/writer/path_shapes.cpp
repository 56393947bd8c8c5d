// Arcs, circles and ellipses as the cubic Bezier curves a PDF path is made of.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/real_limits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pdfwriter::inline writer {

namespace {

// A quarter turn or less per curve keeps the curve within 0.03 % of the radius of the circle.
constexpr double MAX_SEGMENT = std::numbers::pi / 2;

} // namespace

void DocumentWriter::Arc(float cx, float cy, float rx, float ry, float startDegrees,
                         float endDegrees) {
    if (!state_->Drawing() || !AllFinite({cx, cy, rx, ry, startDegrees, endDegrees})) {
        return;
    }
    const double start = startDegrees * std::numbers::pi / 180;
    // Past a full turn an arc only goes over itself again: one turn draws it, in a few curves
    // whatever angles a caller passes.
    const double sweep =
        std::clamp((static_cast<double>(endDegrees) - startDegrees) * std::numbers::pi / 180,
                   -2 * std::numbers::pi, 2 * std::numbers::pi);
    const auto pointAt = [&](double angle) {
        return std::array<double, 2>{cx + rx * std::cos(angle), cy + ry * std::sin(angle)};
    };
    const auto first = pointAt(start);
    const float x = static_cast<float>(first[0]), y = static_cast<float>(first[1]);
    if (!BuildingPath()) {
        MoveTo(x, y);
    } else if (state_->cur().x != x || state_->cur().y != y) {
        LineTo(x, y);
    }
    const int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / MAX_SEGMENT)));
    const double step = sweep / segments;
    // The control points lie on the tangents at both ends, 4/3 tan(step / 4) of the radius away.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < segments; ++i) {
        const double a = start + step * i, b = a + step;
        const auto p0 = pointAt(a), p3 = pointAt(b);
        CurveTo(static_cast<float>(p0[0] - k * rx * std::sin(a)),
                static_cast<float>(p0[1] + k * ry * std::cos(a)),
                static_cast<float>(p3[0] + k * rx * std::sin(b)),
                static_cast<float>(p3[1] - k * ry * std::cos(b)), static_cast<float>(p3[0]),
                static_cast<float>(p3[1]));
    }
}

void DocumentWriter::Ellipse(float cx, float cy, float rx, float ry) {
    if (!state_->Drawing() || !AllFinite({cx, cy, rx, ry})) {
        return;
    }
    MoveTo(cx + rx, cy);
    Arc(cx, cy, rx, ry, 0, 360);
    ClosePath();
}

} // namespace pdfwriter::inline writer
