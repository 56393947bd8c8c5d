// Paths, painting, colours, line settings, save/restore and matrices.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/number_format.h"
#include "pdfwriter/writer/real_limits.h"

#include <algorithm>
#include <cmath>

namespace pdfwriter::inline writer {

namespace {

// Comparisons with NaN are false, so `!(v > 0)` sends NaN as well as negatives to 0: -0.2 gives 0,
// 1.7 gives 1, and 0.4 stays 0.4.
float Clamp(float v) {
    if (!(v > 0)) { // below 0 or not a number
        return 0;
    }
    return v > 1 ? 1 : v;
}

// Path operators cannot appear inside a text object, so it is ended first. The start point is kept
// as the subpath start for ClosePath.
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

// The fill colour is written lazily, only when a fill is painted and the colour changed since it
// was last written.
void FillSettings(DocumentState& doc) {
    StateLevel& s = doc.cur();
    if (s.fillColorPending) {
        WriteColor(doc.out, s.fill, false);
        s.fillColorPending = false;
    }
}

// Stores a colour of 1, 3 or 4 components in `slot`; false when it already holds it.
bool StoreColor(ColorSlot& slot, std::initializer_list<float> components) {
    ColorSlot color;
    color.components = static_cast<int>(components.size());
    // Components are clamped before the comparison, so 1.5 and 1.0 count as the same colour. Grey
    // 0.5 differs from RGB 0.5, 0.5, 0.5 by its component count.
    std::transform(components.begin(), components.end(), color.value.begin(), Clamp);
    if (slot.components == color.components && slot.value == color.value) {
        return false;
    }
    slot = color;
    return true;
}

void StoreFill(StateLevel& s, std::initializer_list<float> components) {
    if (StoreColor(s.fill, components)) {
        // A new fill colour is also marked pending for text, which writes it on its own path.
        s.textColorPending = s.fillColorPending = true;
    }
}

void StoreStroke(StateLevel& s, std::initializer_list<float> components) {
    if (StoreColor(s.stroke, components)) {
        s.strokeColorPending = true;
    }
}

// The operators of the fill rules: painting the fill, both, and clipping.
struct RuleOperators {
    const char* fill;
    const char* fillStroke;
    const char* clip;
};

RuleOperators OperatorsOf(FillRule rule) {
    // EvenOdd takes the starred operators, and any other rule takes the nonzero ones.
    return rule == FillRule::EvenOdd ? RuleOperators{"f*\n", "B*\n", "W* n\n"}
                                     : RuleOperators{"f\n", "B\n", "W n\n"};
}

} // namespace

// Writes the stroke colour and line width only when they changed, so repeated strokes with the
// same settings add nothing.
void DocumentState::WriteStrokeSettings() {
    StateLevel& s = cur();
    if (s.strokeColorPending) {
        WriteColor(out, s.stroke, true);
        s.strokeColorPending = false;
    }
    if (s.lineWidthPending) {
        out.Format("%f w\n", {s.lineWidth});
        s.lineWidthPending = false;
    }
}

void WriteColor(PdfOutput& out, const ColorSlot& slot, bool stroke) {
    const auto& c = slot.value;
    // One component writes grey, four write CMYK, and any other count writes RGB.
    switch (slot.components) {
    case 1:
        out.Format(stroke ? "%f G\n" : "%f g\n", {c[0]});
        break;
    case 4:
        out.Format(stroke ? "%f %f %f %f K\n" : "%f %f %f %f k\n", {c[0], c[1], c[2], c[3]});
        break;
    default:
        out.Format(stroke ? "%f %f %f RG\n" : "%f %f %f rg\n", {c[0], c[1], c[2]});
    }
}

void DocumentWriter::MoveTo(float x, float y) {
    DocumentState& doc = *state_;
    if (!doc.Drawing() || !AllFinite({x, y})) {
        return;
    }
    x = ClampReal(x);
    y = ClampReal(y);
    // Each MoveTo starts a fresh path state and subpath start, even inside an existing path.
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
    // When the second control point equals the end point, the shorter y operator, which takes the
    // first control point and the end point, draws the same curve.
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
    // The rectangle's corner becomes the current point and subpath start.
    BeginPath(doc, x, y);
    doc.out.Format("%f %f %f %f re\n", {x, y, width, height});
}

bool DocumentWriter::BuildingPath() const {
    return state_->Drawing() && state_->mode == Mode::Path;
}

// Unlike Clip and ClosePath, painting does not require path mode. Any open text object is ended
// and any pending stroke settings are written first.
void DocumentWriter::Stroke() {
    DocumentState& doc = *state_;
    if (!doc.Drawing()) {
        return;
    }
    doc.EndTextObject(); // painting operators never go inside a text object
    doc.WriteStrokeSettings();
    doc.out.Write("S\n");
    EndPath(doc);
}

void DocumentWriter::Fill(FillRule rule) {
    DocumentState& doc = *state_;
    if (!doc.Drawing()) {
        return;
    }
    doc.EndTextObject();
    FillSettings(doc);
    doc.out.Write(OperatorsOf(rule).fill);
    EndPath(doc);
}

void DocumentWriter::StrokeAndFill(FillRule rule) {
    DocumentState& doc = *state_;
    if (!doc.Drawing()) {
        return;
    }
    doc.EndTextObject();
    doc.WriteStrokeSettings();
    FillSettings(doc);
    doc.out.Write(OperatorsOf(rule).fillStroke);
    EndPath(doc);
}

void DocumentWriter::Clip(FillRule rule) {
    DocumentState& doc = *state_;
    if (!BuildingPath()) {
        return;
    }
    // The clip operator is followed by n, which ends the path without painting, so the path state
    // is reset as after painting.
    doc.out.Write(OperatorsOf(rule).clip);
    EndPath(doc);
}

void DocumentWriter::ClosePath() {
    DocumentState& doc = *state_;
    if (!BuildingPath()) {
        return;
    }
    doc.out.Write("h\n");
    // Closing returns the current point to the start of the subpath.
    doc.cur().x = doc.cur().subpathX;
    doc.cur().y = doc.cur().subpathY;
}

void DocumentWriter::SetFillColor(float r, float g, float b) {
    StoreFill(state_->cur(), {r, g, b});
}

void DocumentWriter::SetStrokeColor(float r, float g, float b) {
    StoreStroke(state_->cur(), {r, g, b});
}

void DocumentWriter::SetFillGrey(float grey) {
    StoreFill(state_->cur(), {grey});
}

void DocumentWriter::SetStrokeGrey(float grey) {
    StoreStroke(state_->cur(), {grey});
}

void DocumentWriter::SetFillCmyk(float c, float m, float y, float k) {
    StoreFill(state_->cur(), {c, m, y, k});
}

void DocumentWriter::SetStrokeCmyk(float c, float m, float y, float k) {
    StoreStroke(state_->cur(), {c, m, y, k});
}

void DocumentWriter::SetLineWidth(float width) {
    StateLevel& s = state_->cur();
    // The unclamped width is compared with the stored clamped one. The width is only written at
    // the next stroke.
    if (width > 0 && std::isfinite(width) && width != s.lineWidth) {
        s.lineWidth = ClampReal(width);
        s.lineWidthPending = true;
    }
}

void DocumentWriter::SetLineCap(int cap) {
    DocumentState& doc = *state_;
    if (cap <= 2 && cap != doc.cur().lineCap) {
        doc.cur().lineCap = cap;
        // Outside drawing the value is only stored in the current level. It is not written later
        // by any of the painting methods here.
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

bool DocumentWriter::SetDash(std::span<const float> lengths, float phase) {
    DocumentState& doc = *state_;
    const bool allZero =
        std::all_of(lengths.begin(), lengths.end(), [](float v) { return v == 0; });
    // Refused, returning false: a non-finite or negative phase, any non-finite or negative length,
    // or lengths that are all zero. An empty span means a solid line.
    if (!std::isfinite(phase) || phase < 0 || (!lengths.empty() && allZero) ||
        std::any_of(lengths.begin(), lengths.end(),
                    [](float v) { return !std::isfinite(v) || v < 0; })) {
        return false;
    }
    // The dash is built as "[" followed by the clamped lengths separated by spaces, then "] " and
    // the phase. A solid line always uses phase 0.
    std::string dash = "[";
    for (float length : lengths) {
        AppendReal(dash, ClampReal(length));
        dash += ' ';
    }
    if (!lengths.empty()) {
        dash.pop_back();
    }
    dash += "] ";
    AppendReal(dash, lengths.empty() ? 0 : ClampReal(phase));
    // A solid line is stored as an empty string, the same as the initial dash, so that setting
    // solid when already solid writes nothing. The function returns true whether or not anything
    // changed.
    if (dash != doc.cur().dash && !(lengths.empty() && doc.cur().dash.empty())) {
        doc.cur().dash = lengths.empty() ? std::string() : dash;
        if (doc.Drawing()) {
            doc.EndTextObject();
            doc.out.Write(dash + " d\n");
        }
    }
    return true;
}

bool DocumentWriter::SetAlpha(float fill, float stroke) {
    DocumentState& doc = *state_;
    if (doc.version < PdfVersion::V14) {
        return doc.Refuse("transparency needs PDF 1.4");
    }
    if (!doc.Drawing() || !(fill >= 0 && fill <= 1 && stroke >= 0 && stroke <= 1)) {
        return doc.Refuse("no page is open or an opacity is not 0 to 1");
    }
    auto& states = doc.alphaStates;
    // Graphics states are shared by exact fill and stroke pairs. The name /GSn uses the index in
    // alphaStates, so entries are only ever appended and never reordered.
    auto found = std::find_if(states.begin(), states.end(), [&](const auto& state) {
        return state.fill == fill && state.stroke == stroke;
    });
    if (found == states.end()) {
        found = states.insert(states.end(), {doc.Reserve(), fill, stroke, false});
    }
    found->usedOnPage = true;
    doc.out.Format("/GS%d gs\n", {static_cast<int>(found - states.begin())});
    doc.lastError.clear();
    return true;
}

void WriteAlphaStates(DocumentState& doc) {
    for (const auto& state : doc.alphaStates) {
        // Every state is written as its own object under the number reserved when it was first
        // used.
        doc.BeginObject(state.objectNumber);
        doc.out.Format("<<\n/Type /ExtGState\n/ca %f\n/CA %f\n>>\nendobj\n",
                       {state.fill, state.stroke});
    }
}

void DocumentWriter::SetSavedLevels(int levels) {
    state_->savedLevels = std::clamp(levels, 1, MAX_SAVED_LEVELS);
}

int DocumentWriter::SavedStates() const {
    return state_->level;
}

bool DocumentWriter::SaveState() {
    DocumentState& doc = *state_;
    // The depth is capped at savedLevels. The current level is copied to the next one, so changes
    // after q can be dropped by Q.
    if (!doc.Drawing() || doc.level >= doc.savedLevels) {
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
    // The writer's state returns to the level copied before the matching q.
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
    // The new matrix is the given one times the old one. For example, the old translate
    // (1,0,0,1,10,20) times the scale (2,0,0,2,0,0) gives (2,0,0,2,10,20): the scale acts inside
    // the translated space.
    m = {a * old[0] + b * old[2],          a * old[1] + b * old[3],
         c * old[0] + d * old[2],          c * old[1] + d * old[3],
         e * old[0] + f * old[2] + old[4], e * old[1] + f * old[3] + old[5]};
}

} // namespace pdfwriter::inline writer
