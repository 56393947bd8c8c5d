// The controls' own behaviour: their names, what takes the pointer, and raising their events.

#include "platform/forms/controls.h"

#include "platform/forms/form.h"

#include <algorithm>
#include <string>

namespace platform::inline forms {

namespace {

// Calls the handler only when one is attached; an lvalue such as keyAscii binds by reference, so a
// handler's change to it reaches the caller.
template <typename... Args, typename Handler>
void Raise(const Handler& handler, Args&&... args) {
    if (handler) {
        handler(std::forward<Args>(args)...);
    }
}

} // namespace

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : Element(std::move(name)), form_(form), kind_(kind), index_(index) {}

// Index -1 marks a lone control: "Label1"; element 3 of an array gives "Label1(3)".
std::string Control::QualifiedName() const {
    return index_ < 0 ? name() : name() + "(" + std::to_string(index_) + ")";
}

// Property changes reach here through PropertyBase::Changed and the owner, and are passed to the
// form with this control.
void Control::Changed() {
    form_.Notify(this);
}

void Control::SetFocus() {
    form_.SetFocus(*this);
}

// List and text boxes always take it; other controls only while a pointer handler is attached, so
// a bare label lets clicks through.
bool Control::TakesPointer() const {
    if (kind_ == ControlKind::ListBox || kind_ == ControlKind::TextBox) {
        return true;
    }
    return on.Click || on.DblClick || on.MouseDown || on.MouseUp || on.MouseMove;
}

void Control::RaiseClick() const {
    Raise(on.Click);
}
void Control::RaiseDblClick() const {
    Raise(on.DblClick);
}
void Control::RaiseMouseDown(int button, int shift, int x, int y) const {
    Raise(on.MouseDown, button, shift, x, y);
}
void Control::RaiseMouseUp(int button, int shift, int x, int y) const {
    Raise(on.MouseUp, button, shift, x, y);
}
void Control::RaiseMouseMove(int button, int shift, int x, int y) const {
    Raise(on.MouseMove, button, shift, x, y);
}
void Control::RaiseKeyPress(int& keyAscii) {
    Raise(on.KeyPress, keyAscii);
}
void Control::RaiseKeyDown(int& keyCode, int shift) const {
    Raise(on.KeyDown, keyCode, shift);
}
void Control::RaiseGotFocus() const {
    Raise(on.GotFocus);
}
void Control::RaiseScroll() const {
    Raise(on.Scroll);
}
void Control::RaiseTimer() const {
    Raise(on.Timer);
}
void Control::RaiseAreaClick(int area) const {
    Raise(on.AreaClick, area);
}

// Two areas named Door and Window give "Door; Window"; none gives an empty string.
std::string PropertyText(const std::vector<HotArea>& areas) {
    std::string names;
    for (const HotArea& area : areas) {
        names += (names.empty() ? "" : "; ") + area.name;
    }
    return names;
}

std::string PropertyText(const Area& area) {
    return std::to_string(area.left) + ", " + std::to_string(area.top) + ", " +
           std::to_string(area.width) + ", " + std::to_string(area.height);
}

void VisualControl::Move(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

// Right and bottom edges are excluded: Left 100 and Width 50 contain x from 100 to 149.
bool VisualControl::Contains(int x, int y) const {
    return x >= Left() && x < Left() + Width() && y >= Top() && y < Top() + Height();
}

// The control clipped to PointerArea: whole {0, 0, 1000, 500} and part {200, 100, 400, 600} give
// {200, 100, 400, 400}; areas that do not meet give a zero width or height, not the whole control.
Area VisualControl::PointerBounds() const {
    const Area whole{Left(), Top(), Width(), Height()};
    const Area& part = PointerArea();
    if (part.Empty()) {
        return whole;
    }
    const int left = std::max(whole.left, part.left);
    const int top = std::max(whole.top, part.top);
    const int right = std::min(whole.left + whole.width, part.left + part.width);
    const int bottom = std::min(whole.top + whole.height, part.top + part.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void ListBox::AddItem(const std::string& row) {
    rows_.push_back(row);
    Changed();
}

void ListBox::Clear() {
    rows_.clear();
    ListIndex = -1;
    TopIndex = 0;
    Changed();
}

// ListIndex may hold any number, so an out-of-range value gives empty text rather than reading
// past the rows.
std::string ListBox::Text() const {
    int row = ListIndex();
    return row >= 0 && row < ListCount() ? rows_[row] : std::string();
}

std::optional<std::string> ListBox::PropertyValue(const std::string& property) const {
    if (property == "ListCount") {
        return std::to_string(ListCount());
    }
    if (property == "Text") {
        return Text();
    }
    // "List(2)" gives row 2; an empty, signed or non-digit index, or a row past the end, answers
    // nothing instead of falling through to the base properties.
    if (property.starts_with("List(") && property.ends_with(")")) {
        std::string number = property.substr(5, property.size() - 6);
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos) {
            size_t row = std::stoul(number);
            if (row < rows_.size()) {
                return rows_[row];
            }
        }
        return std::nullopt;
    }
    return VisualControl::PropertyValue(property);
}

void ListBox::SelectByUser(int row) {
    // Rows outside the list are ignored and raise no Click.
    if (row < 0 || row >= ListCount()) {
        return;
    }
    ListIndex = row;
    RaiseClick();
}

void TextBox::RaiseKeyPress(int& keyAscii) {
    // The handler runs first and may change or zero the key: then 8 deletes the last character, 32
    // to 255 append one, and anything else, zero included, changes nothing.
    Control::RaiseKeyPress(keyAscii);
    if (keyAscii == 8) {
        std::string text = Text();
        if (!text.empty()) {
            text.pop_back();
            Text = text;
        }
    } else if (keyAscii >= 32 && keyAscii < 256) {
        Text = Text() + static_cast<char>(keyAscii);
    }
}

} // namespace platform::inline forms
