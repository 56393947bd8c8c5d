// Paths, painting, colours, line settings, save/restore and matrices.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/real_limits.h"

#include <cmath>

namespace pdfwriter {

namespace {

float Clamp(float v) {
    if (!(v > 0)) { // below 0 or not a number
        return 0;
    }
    return v > 1 ? 1 : v;
}

void BeginPath(DocumentState& doc, float x, float y) {
    StateLevel& s = doc.cur();
    s.x = s.subpathX = x;
    s.y = s.subpathY = y;
    doc.EndTextObject();
    doc.mode = Mode::Path;
}

void EndPath(DocumentState& doc) {
    doc.mode = Mode::None;
    doc.cur().x = doc.cur().y = 0;
}

void WriteColor(DocumentState& doc, const ColorSlot& slot, const char* op) {
    const auto& c = slot.rgbValue;
    doc.out.Format(op, {c[0], c[1], c[2]});
}

void StrokeSettings(DocumentState& doc) {
    StateLevel& s = doc.cur();
    if (s.strokeColorPending) {
        WriteColor(doc, s.stroke, "%f %f %f RG\n");
        s.strokeColorPending = false;
    }
    if (s.lineWidthPending) {
        doc.out.Format("%f w\n", {s.lineWidth});
        s.lineWidthPending = false;
    }
}

void FillSettings(DocumentState& doc) {
    StateLevel& s = doc.cur();
    if (s.fillColorPending) {
        WriteColor(doc, s.fill, "%f %f %f rg\n");
        s.fillColorPending = false;
    }
}

// Stores an RGB colour in `slot`; false when it already holds it.
bool StoreColor(ColorSlot& slot, float r, float g, float b) {
    std::array<float, 3> value{Clamp(r), Clamp(g), Clamp(b)};
    if (slot.rgb && slot.rgbValue == value) {
        return false;
    }
    slot.rgb = true;
    slot.rgbValue = value;
    return true;
}

} // namespace

void DocumentWriter::MoveTo(float x, float y) {
    DocumentState& doc = *state_;
    if (!doc.Drawing() || !AllFinite({x, y})) {
        return;
    }
    x = ClampReal(x);
    y = ClampReal(y);
    BeginPath(doc, x, y);
    doc.out.Format("%f %f m\n", {x, y});
}

void DocumentWriter::LineTo(float x, float y) {
    DocumentState& doc = *state_;
    if (!doc.Drawing() || doc.mode != Mode::Path || !AllFinite({x, y})) {
        return; // without a path begun there is no current point to draw from
    }
    x = ClampReal(x);
    y = ClampReal(y);
    doc.out.Format("%f %f l\n", {x, y});
    doc.cur().x = x;
    doc.cur().y = y;
}

void DocumentWriter::CurveTo(float x1, float y1, float x2, float y2, float x3, float y3) {
    DocumentState& doc = *state_;
    if (!doc.Drawing() || doc.mode != Mode::Path || !AllFinite({x1, y1, x2, y2, x3, y3})) {
        return;
    }
    for (float* v : {&x1, &y1, &x2, &y2, &x3, &y3}) {
        *v = ClampReal(*v);
    }
    if (x2 != x3 || y2 != y3) {
        doc.out.Format("%f %f %f %f %f %f c\n", {x1, y1, x2, y2, x3, y3});
    } else {
        doc.out.Format("%f %f %f %f y\n", {x1, y1, x3, y3});
    }
    doc.cur().x = x3;
    doc.cur().y = y3;
}

void DocumentWriter::Rectangle(float x, float y, float width, float height) {
    DocumentState& doc = *state_;
    if (!doc.Drawing() || !AllFinite({x, y, width, height})) {
        return;
    }
    x = ClampReal(x);
    y = ClampReal(y);
    width = ClampReal(width);
    height = ClampReal(height);
    BeginPath(doc, x, y);
    doc.out.Format("%f %f %f %f re\n", {x, y, width, height});
}

bool DocumentWriter::BuildingPath() const {
    return state_->Drawing() && state_->mode == Mode::Path;
}

void DocumentWriter::Stroke() {
    DocumentState& doc = *state_;
    if (!doc.Drawing()) {
        return;
    }
    doc.EndTextObject(); // painting operators never go inside a text object
    StrokeSettings(doc);
    doc.out.Write("S\n");
    EndPath(doc);
}

void DocumentWriter::Fill() {
    DocumentState& doc = *state_;
    if (!doc.Drawing()) {
        return;
    }
    doc.EndTextObject();
    FillSettings(doc);
    doc.out.Write("f*\n");
    EndPath(doc);
}

void DocumentWriter::StrokeAndFill() {
    DocumentState& doc = *state_;
    if (!doc.Drawing()) {
        return;
    }
    doc.EndTextObject();
    StrokeSettings(doc);
    FillSettings(doc);
    doc.out.Write("B*\n");
    EndPath(doc);
}

void DocumentWriter::SetFillColor(float r, float g, float b) {
    StateLevel& s = state_->cur();
    if (StoreColor(s.fill, r, g, b)) {
        s.textColorPending = s.fillColorPending = true;
    }
}

void DocumentWriter::SetStrokeColor(float r, float g, float b) {
    StateLevel& s = state_->cur();
    if (StoreColor(s.stroke, r, g, b)) {
        s.strokeColorPending = true;
    }
}

void DocumentWriter::SetLineWidth(float width) {
    StateLevel& s = state_->cur();
    if (width > 0 && std::isfinite(width) && width != s.lineWidth) {
        s.lineWidth = ClampReal(width);
        s.lineWidthPending = true;
    }
}

void DocumentWriter::SetLineCap(int cap) {
    DocumentState& doc = *state_;
    if (cap <= 2 && cap != doc.cur().lineCap) {
        doc.cur().lineCap = cap;
        if (doc.Drawing()) {
            doc.out.Format("%d J\n", {cap});
        }
    }
}

void DocumentWriter::SetLineJoin(int join) {
    DocumentState& doc = *state_;
    if (join <= 2 && join != doc.cur().lineJoin) {
        doc.cur().lineJoin = join;
        if (doc.Drawing()) {
            doc.out.Format("%d j\n", {join});
        }
    }
}

void DocumentWriter::SetMiterLimit(float limit) {
    DocumentState& doc = *state_;
    if (limit >= 1 && std::isfinite(limit) && limit != doc.cur().miterLimit) {
        limit = ClampReal(limit);
        doc.cur().miterLimit = limit;
        if (doc.Drawing()) {
            doc.out.Format("%f M\n", {limit});
        }
    }
}

bool DocumentWriter::SaveState() {
    DocumentState& doc = *state_;
    if (!doc.Drawing() || doc.level >= MAX_LEVELS - 1) {
        return false;
    }
    doc.EndTextObject();
    doc.out.Write("q\n");
    doc.levels[doc.level + 1] = doc.levels[doc.level];
    ++doc.level;
    return true;
}

void DocumentWriter::RestoreState() {
    DocumentState& doc = *state_;
    if (!doc.Drawing() || doc.level == 0) {
        return;
    }
    doc.EndTextObject();
    doc.out.Write("Q\n");
    --doc.level;
}

void DocumentWriter::ConcatMatrix(float a, float b, float c, float d, float e, float f) {
    DocumentState& doc = *state_;
    if (!doc.Drawing() || !AllFinite({a, b, c, d, e, f}) ||
        (a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0)) {
        return;
    }
    for (float* v : {&a, &b, &c, &d, &e, &f}) {
        *v = ClampReal(*v);
    }
    doc.EndTextObject();
    doc.out.Format("%f %f %f %f %f %f cm\n", {a, b, c, d, e, f});
    auto& m = doc.cur().ctm;
    std::array<float, 6> old = m;
    m = {a * old[0] + b * old[2],          a * old[1] + b * old[3],
         c * old[0] + d * old[2],          c * old[1] + d * old[3],
         e * old[0] + f * old[2] + old[4], e * old[1] + f * old[3] + old[5]};
}

} // namespace pdfwriter
