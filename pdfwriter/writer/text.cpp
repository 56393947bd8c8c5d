// Text objects, text state, text output and measuring.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/pdf_strings.h"
#include "pdfwriter/writer/real_limits.h"
#include "pdfwriter/writer/text_encoding.h"

#include <cmath>
#include <numbers>

namespace pdfwriter::inline writer {

// Sets the level back to 0 and replaces the base level with a default StateLevel. Only the four
// pending flags are copied over, so a colour or line width chosen before is still written before
// its first use on the new page.
void DocumentState::ResetPageState() {
    level = 0;
    StateLevel& s = levels[0];
    StateLevel fresh;
    // The owed settings are the document's, not the page's: keep them across the reset.
    fresh.textColorPending = s.textColorPending;
    fresh.fillColorPending = s.fillColorPending;
    fresh.strokeColorPending = s.strokeColorPending;
    fresh.lineWidthPending = s.lineWidthPending;
    s = fresh;
}

void DocumentState::BeginTextObject() {
    // This is a no-op while a text object is already open or while nothing is being drawn, so
    // callers may call it before every text operator.
    if (mode == Mode::Text || !Drawing()) {
        return;
    }
    procText = true;
    mode = Mode::Text;
    out.Write("BT\n");
    // BT resets the reader's text matrix to the identity, so the line start that compact Td moves
    // are measured from becomes the origin.
    writtenLineStart = std::array<int64_t, 2>{0, 0};
    WriteTextColor();
    cur().x = cur().y = 0;
}

// The fill colour is written only while a text colour is owed, and the flag is then cleared, so
// repeated calls write it once.
void DocumentState::WriteTextColor() {
    StateLevel& s = cur();
    if (s.textColorPending) {
        WriteColor(out, s.fill, false);
        s.textColorPending = false;
    }
}

void DocumentState::EndTextObject() {
    // ET is written only for an open text object, so calling this twice, or outside text, writes
    // nothing.
    if (mode == Mode::Text) {
        out.Write("ET\n");
        mode = Mode::None;
    }
}

namespace {

// A move readers accept: within the largest real number, in ten-thousandths.
constexpr int64_t LARGEST_MOVE = static_cast<int64_t>(LARGEST_REAL) * 10000;

// This is true when the linear part is the identity, whatever the translation. Only such a matrix
// can be reached with a Td from an unrotated line start.
bool IsTranslation(const std::array<float, 6>& m) {
    return m[0] == 1 && m[1] == 0 && m[2] == 0 && m[3] == 1;
}

} // namespace

void DocumentState::WriteTextState() {
    if (!Drawing()) {
        return;
    }
    StateLevel& s = cur();
    // A negative fontId means no font is set, so no Tf is written. In compact output, Tf is also
    // skipped when the same id and size were the last ones written.
    if (s.fontId >= 0 &&
        !(compactOutput && s.fontId == s.writtenFontId && s.fontSize == s.writtenFontSize)) {
        out.Format("/F%d %f Tf\n", {s.fontId, s.fontSize});
        s.writtenFontId = s.fontId;
        s.writtenFontSize = s.fontSize;
    }
    // Text advancing line after line can run past what readers accept; the matrix is held within.
    const auto& m = s.tm;
    const float e = ClampReal(m[4]), f = ClampReal(m[5]);
    if (!compactOutput || !IsTranslation(m)) {
        out.Format("%f %f %f %f %f %f Tm ", {m[0], m[1], m[2], m[3], e, f});
        // A later Td would move in the frame of this matrix, which may be rotated or scaled. The
        // known start is therefore dropped, and the next compact write falls back to a Tm.
        writtenLineStart.reset();
        return;
    }
    // Compact output moves from the line start set before by the difference of the numbers as
    // written, so the reader's matrix is the one Tm would have set.
    const std::array<int64_t, 2> start{TenThousandths(e), TenThousandths(f)};
    const std::optional<std::array<int64_t, 2>> from = writtenLineStart;
    // Each coordinate is clamped, but the difference of two clamped values can reach twice the
    // largest real. Such a move is written as a full Tm instead.
    if (from && std::abs(start[0] - (*from)[0]) <= LARGEST_MOVE &&
        std::abs(start[1] - (*from)[1]) <= LARGEST_MOVE) {
        out.Format("%f %f Td ", {static_cast<double>(start[0] - (*from)[0]) / 10000,
                                 static_cast<double>(start[1] - (*from)[1]) / 10000});
    } else {
        out.Format("1 0 0 1 %f %f Tm ", {e, f});
    }
    writtenLineStart = start;
}

namespace {

void DrawUnderline(DocumentWriter& writer, const StateLevel& s, const FontRecord& font, float x,
                   float y, float width) {
    // With the identity matrix, m is 1. An underlineThickness of 50 at size 12 and scaling 1 then
    // gives a 0.6 thick line, and an underlinePosition of -100 puts it 1.2 below the baseline,
    // shifted further by any rise.
    float m = std::max(std::fabs(s.tm[0]), std::fabs(s.tm[3]));
    float thickness = std::fabs(font.underlineThickness * s.scaling * s.fontSize * m * 0.001f);
    if (width == 0) {
        return;
    }
    float offset =
        std::fabs(s.scaling) * (font.underlinePosition * s.fontSize * 0.001f + s.rise) * m;
    // When the state cannot be saved, nothing is drawn, because the line width and cap set next
    // could not be undone.
    if (!writer.SaveState()) {
        return;
    }
    writer.SetLineWidth(thickness);
    writer.SetLineCap(0);
    writer.MoveTo(x, y + offset);
    writer.LineTo(x + width, y + offset);
    writer.Stroke();
    writer.RestoreState();
}

} // namespace

// The width is units × size / 1000, plus Tc per character, plus Tw per space, all times the
// horizontal scaling. For example, 2500 units at size 10 give 25; with 6 characters at Tc 0.5 (3)
// and 1 space at Tw 2 (2), that makes 30, and at 90% scaling, 27.
float DocumentWriter::AdvanceWidth(std::string_view text) const {
    const DocumentState& doc = *state_;
    const StateLevel& s = doc.cur();
    if (text.empty() || s.fontId < 0) {
        return 0;
    }
    TextMeasure measure = MeasureText(doc.fonts[s.fontId], text);
    double width = measure.units * s.fontSize * 0.001 + measure.characters * s.charSpacing +
                   measure.spaces * s.wordSpacing;
    return static_cast<float>(width * s.scaling);
}

// This gives the bare glyph advance only, with no spacing, scaling or rotation; an out-of-range id
// gives 0.
float DocumentWriter::FontAdvance(int fontId, float size, std::string_view text) const {
    const DocumentState& doc = *state_;
    if (fontId < 0 || static_cast<size_t>(fontId) >= doc.fonts.size()) {
        return 0;
    }
    return static_cast<float>(MeasureText(doc.fonts[fontId], text).units * size * 0.001);
}

DocumentWriter::TextSettings DocumentWriter::CurrentText() const {
    const StateLevel& s = state_->cur();
    const auto& m = s.tm;
    // The angle is read back from the matrix that SetRotation builds. For example, m[0] 0 and m[1]
    // 1 give 90 degrees.
    return {s.fontId, s.fontSize, s.leading,
            static_cast<float>(std::atan2(m[1], m[0]) * 180 / std::numbers::pi)};
}

float DocumentWriter::StringWidth(std::string_view text) const {
    // The advance is multiplied by the matrix's first entry. At a rotation of 60 degrees, that
    // halves it.
    return AdvanceWidth(text) * state_->cur().tm[0];
}

void DocumentWriter::TextOutXY(float x, float y, std::string_view text) {
    DocumentState& doc = *state_;
    // A text object inside a path would lose the path (BuildingPath).
    if (text.empty() || doc.cur().fontId < 0 || !doc.Drawing() || doc.mode == Mode::Path ||
        !AllFinite({x, y})) {
        return;
    }
    StateLevel& s = doc.cur();
    // lineX keeps this x as the place TextOut returns to for each following line.
    s.tm[4] = s.lineX = ClampReal(x);
    s.tm[5] = ClampReal(y);
    ShowText(x, y, text);
}

void DocumentWriter::TextOut(std::string_view text) {
    DocumentState& doc = *state_;
    StateLevel& s = doc.cur();
    // The move to the next line happens before the checks, so a line skipped for want of a font,
    // or while a path is open, still takes up its place.
    s.tm[4] = s.lineX;
    s.tm[5] -= s.leading;
    if (s.fontId < 0 || !doc.Drawing() || doc.mode == Mode::Path) {
        return;
    }
    ShowText(s.tm[4], s.tm[5], text);
}

void DocumentWriter::BeginShowing(float x, float y, float width) {
    DocumentState& doc = *state_;
    // The underline is stroked before this text's object is opened, from the same x, y and width
    // as the text.
    if (doc.underline) {
        DrawUnderline(*this, doc.cur(), doc.fonts[doc.cur().fontId], x, y, width);
    }
    StateLevel& s = doc.cur();
    doc.BeginTextObject();
    // A colour chosen while the text object was already open applies to this text too.
    doc.WriteTextColor();
    // Modes 1, 2, 5 and 6 stroke the glyphs' outlines.
    if (s.renderMode % 4 == 1 || s.renderMode % 4 == 2) {
        doc.WriteStrokeSettings();
    }
    doc.WriteTextState();
    // The setters below clear this flag, so TL, Tw and Tc are rewritten only after a change.
    if (!doc.cur().lineSettingsWritten) {
        // The writer never moves by the leading (T*, ' or "), so compact output leaves it out.
        if (!doc.compactOutput) {
            doc.out.Format("%f TL\n", {s.leading});
        }
        // A zero spacing is never written here; SetWordSpacing and SetCharSpacing write "0 Tw" and
        // "0 Tc" at once when drawing.
        if (s.wordSpacing != 0) {
            doc.out.Format("%f Tw\n", {s.wordSpacing});
        }
        if (s.charSpacing != 0) {
            doc.out.Format("%f Tc\n", {s.charSpacing});
        }
        doc.cur().lineSettingsWritten = true;
    }
}

void DocumentWriter::ShowText(float x, float y, std::string_view text) {
    DocumentState& doc = *state_;
    FontRecord& font = doc.fonts[doc.cur().fontId];
    // The width is measured before ShownBytes records the codes or glyphs the text uses.
    float width = StringWidth(text);
    BeginShowing(x, y, width);
    std::string literal;
    AppendLiteralString(literal, ShownBytes(font, text));
    literal += "Tj\n";
    doc.out.Write(literal);
    // Advancing the matrix by the shown width makes the next ShowText's WriteTextState continue
    // from where this text ended.
    doc.cur().tm[4] += width;
}

void DocumentWriter::SetCharSpacing(float spacing) {
    DocumentState& doc = *state_;
    if (!std::isfinite(spacing)) {
        return;
    }
    spacing = ClampReal(spacing);
    // A return to zero is written immediately, because BeginShowing skips zero and the reader
    // would otherwise keep the old spacing. Non-zero values wait for the next text.
    if (doc.Drawing() && spacing == 0) {
        doc.BeginTextObject();
        doc.out.Write("0 Tc\n");
    }
    doc.cur().charSpacing = spacing;
    doc.cur().lineSettingsWritten = false;
}

void DocumentWriter::SetWordSpacing(float spacing) {
    DocumentState& doc = *state_;
    if (!std::isfinite(spacing)) {
        return;
    }
    spacing = ClampReal(spacing);
    if (doc.Drawing() && spacing == 0) {
        doc.BeginTextObject();
        doc.out.Write("0 Tw\n");
    }
    doc.cur().wordSpacing = spacing;
    doc.cur().lineSettingsWritten = false;
}

void DocumentWriter::SetLeading(float leading) {
    DocumentState& doc = *state_;
    if (!std::isfinite(leading)) {
        return;
    }
    leading = ClampReal(leading);
    // Only a change marks the line settings as owed, and TL itself appears only in non-compact
    // output.
    if (leading != doc.cur().leading) {
        doc.cur().leading = leading;
        doc.cur().lineSettingsWritten = false;
    }
}

void DocumentWriter::SetRise(float rise) {
    DocumentState& doc = *state_;
    if (!std::isfinite(rise)) {
        return;
    }
    rise = ClampReal(rise);
    // Rise is compared after clamping and is written at once when it changes, rather than with the
    // line settings.
    if (rise == doc.cur().rise) {
        return;
    }
    doc.cur().rise = rise;
    if (doc.Drawing()) {
        doc.BeginTextObject();
        doc.out.Format("%f Ts\n", {rise});
    }
}

void DocumentWriter::SetRotation(float degrees) {
    DocumentState& doc = *state_;
    if (!std::isfinite(degrees)) {
        return;
    }
    // The translation is kept and only the linear part is replaced. For example, 90 degrees gives
    // about [0 1 -1 0].
    double radians = degrees * std::numbers::pi / 180.0;
    auto& m = doc.cur().tm;
    m[0] = static_cast<float>(std::cos(radians));
    m[1] = static_cast<float>(std::sin(radians));
    m[2] = -m[1];
    m[3] = m[0];
    if (doc.Drawing()) {
        doc.BeginTextObject();
        // The new matrix is written at once, together with the font if it is owed.
        doc.WriteTextState();
    }
}

void DocumentWriter::SetHorizontalScaling(float percent) {
    DocumentState& doc = *state_;
    if (!std::isfinite(percent)) {
        return;
    }
    // The percentage is held as a fraction: 150 is stored as 1.5 and written as "150 Tz".
    const float scaling = ClampReal(percent) / 100;
    if (scaling == doc.cur().scaling) {
        return;
    }
    doc.cur().scaling = scaling;
    if (doc.Drawing()) {
        doc.BeginTextObject();
        doc.out.Format("%f Tz\n", {scaling * 100});
    }
}

void DocumentWriter::SetRenderMode(int mode) {
    DocumentState& doc = *state_;
    // Values outside 0..7 are ignored, as is setting the mode already held.
    if (mode < 0 || mode > 7 || mode == doc.cur().renderMode) {
        return;
    }
    doc.cur().renderMode = mode;
    if (doc.Drawing()) {
        doc.BeginTextObject();
        doc.out.Format("%d Tr\n", {mode});
    }
}

void DocumentWriter::SetUnderline(bool on) {
    // The flag is held on the document, not on a state level.
    state_->underline = on;
}

} // namespace pdfwriter::inline writer
