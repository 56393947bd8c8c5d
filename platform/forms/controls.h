// The controls a form holds (labels, picture boxes, lists, text boxes, timers, menus and lines),
// their properties and the events a screen attaches to them.

#pragma once

#include "platform/forms/element.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::inline forms {

enum class ControlKind { Label, PictureBox, ListBox, TextBox, Timer, Menu, Line };

enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class BorderStyle { None = 0, Single = 1 };
enum class BackStyle { Transparent = 0, Opaque = 1 };

// Mouse buttons as the events report them.
inline constexpr int LEFT_BUTTON = 1;
inline constexpr int RIGHT_BUTTON = 2;
inline constexpr int MIDDLE_BUTTON = 4;

// The handlers a screen attaches to a control; an empty handler ignores the event. Mouse positions
// are in twips from the control's top-left corner. A KeyPress handler may change or zero the key.
struct ControlEvents {
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int button, int shift, int x, int y)> MouseDown;
    std::function<void(int button, int shift, int x, int y)> MouseUp;
    std::function<void(int button, int shift, int x, int y)> MouseMove;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void()> GotFocus;
    std::function<void()> Scroll;
    std::function<void()> Timer;
    // A named area of a picture box was chosen from the keyboard (see PictureBox::HotAreas).
    std::function<void(int area)> AreaClick;
};

// A control placed on a form; one element of a control array when `index()` is not -1.
class Control : public Element {
  public:
    Control(Form& form, ControlKind kind, std::string name, int index);

    Form& form() const { return form_; }
    ControlKind kind() const { return kind_; }
    int index() const { return index_; }
    // "name" or "name(index)".
    std::string QualifiedName() const;

    Property<bool> Visible{this, "Visible", true};
    Property<bool> Enabled{this, "Enabled", true};
    // The key that gives the same command, as the player reads it ("Ctrl+Z"); front ends show it
    // beside the tool-tip or the menu caption. Empty for none.
    Property<std::string> ShortcutText{this, "ShortcutText"};

    ControlEvents on;

    void Changed() override;
    // Gives this control the keyboard focus (ignored while it is hidden or disabled).
    void SetFocus();

    // Whether the pointer's events go to this control rather than to what lies beneath it.
    bool TakesPointer() const;

    void RaiseClick() const;
    void RaiseDblClick() const;
    void RaiseMouseDown(int button, int shift, int x, int y) const;
    void RaiseMouseUp(int button, int shift, int x, int y) const;
    void RaiseMouseMove(int button, int shift, int x, int y) const;
    virtual void RaiseKeyPress(int& keyAscii);
    void RaiseKeyDown(int& keyCode, int shift) const;
    void RaiseGotFocus() const;
    void RaiseScroll() const;
    void RaiseTimer() const;
    void RaiseAreaClick(int area) const;

  private:
    Form& form_;
    ControlKind kind_;
    int index_;
};

// A rectangle of the form, in twips from its top-left corner; empty when it has no width or height.
struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    bool operator==(const Area&) const = default;
};

// "left, top, width, height", for scripts that read the property.
std::string PropertyText(const Area& area);

// A control with a place on the form (twips from the form's top-left corner) and a look.
class VisualControl : public Control {
  public:
    using Control::Control;

    Property<int> Left{this, "Left"};
    Property<int> Top{this, "Top"};
    Property<int> Width{this, "Width"};
    Property<int> Height{this, "Height"};
    Property<Color> BackColor{this, "BackColor", 0xFFFFFF};
    Property<Color> ForeColor{this, "ForeColor", 0x000000};
    Property<double> FontSize{this, "FontSize", 8.0};
    Property<bool> FontBold{this, "FontBold", false};
    Property<std::string> ToolTipText{this, "ToolTipText"};
    // What a screen reader says for the control; empty: its caption, or a picture box's tool-tip.
    // A picture box with a name is a command the keyboard reaches.
    Property<std::string> AccessibleName{this, "AccessibleName"};
    Property<platform::forms::BorderStyle> BorderStyle{this, "BorderStyle",
                                                       platform::forms::BorderStyle::None};
    // Where on the form the control takes the pointer, when only part of it should: a label drawn
    // past the place it stands for lets the pointer through outside this area. Empty: the whole
    // control.
    Property<Area> PointerArea{this, "PointerArea"};

    // Places and sizes the control in one step.
    void Move(int left, int top, int width, int height);
    bool Contains(int x, int y) const;
    // The part of the control that takes the pointer: the control within PointerArea, or all of
    // it while that is empty.
    Area PointerBounds() const;
};

class Label : public VisualControl {
  public:
    Label(Form& form, std::string name, int index)
        : VisualControl(form, ControlKind::Label, std::move(name), index) {}

    Property<std::string> Caption{this, "Caption"};
    Property<platform::forms::Alignment> Alignment{this, "Alignment",
                                                   platform::forms::Alignment::Left};
    Property<platform::forms::BackStyle> BackStyle{this, "BackStyle",
                                                   platform::forms::BackStyle::Transparent};
    // Above 0: the caption's words stand in rows of this many, at FontSize or, when that does not
    // fit, the largest size that does; the rows are centred in the label, or set from its top
    // corner on the side Alignment names. 0: the caption wraps as it comes.
    Property<int> WordColumns{this, "WordColumns", 0};
};

// A part of a picture that acts as a command of its own: twips from the picture box's top-left
// corner, the name a screen reader says for it and a longer description.
struct HotArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string name;
    std::string description;

    bool operator==(const HotArea&) const = default;
};

// The names of the areas, for scripts that read the property.
std::string PropertyText(const std::vector<HotArea>& areas);

// Shows a bitmap file at its natural size from the top-left corner, over its background colour.
class PictureBox : public VisualControl {
  public:
    PictureBox(Form& form, std::string name, int index)
        : VisualControl(form, ControlKind::PictureBox, std::move(name), index) {}

    // The path of the bitmap shown, empty for none.
    Property<std::string> Picture{this, "Picture"};
    // Whether the ground the bitmap is drawn on, the colour of its corners where it reaches them,
    // is left out so that the box's background shows there (a bitmap with transparency of its own
    // shows that whatever this says).
    Property<bool> MaskCorners{this, "MaskCorners", false};
    // The parts of the picture the keyboard reaches one by one, in the order Tab visits them; the
    // pointer still clicks the picture as a whole.
    Property<std::vector<HotArea>> HotAreas{this, "HotAreas"};
    // The area holding the keyboard focus, -1 for none; the front end keeps it.
    Property<int> FocusedArea{this, "FocusedArea", -1};
};

class ListBox : public VisualControl {
  public:
    ListBox(Form& form, std::string name, int index)
        : VisualControl(form, ControlKind::ListBox, std::move(name), index) {}

    // The selected row, -1 for none; the first row shown.
    Property<int> ListIndex{this, "ListIndex", -1};
    Property<int> TopIndex{this, "TopIndex", 0};

    void AddItem(const std::string& row);
    void Clear();
    int ListCount() const { return static_cast<int>(rows_.size()); }
    const std::string& List(int row) const { return rows_.at(row); }
    const std::vector<std::string>& rows() const { return rows_; }
    // The selected row's text, empty when none is selected.
    std::string Text() const;

    // Adds ListCount, Text and List(n) to the named properties.
    std::optional<std::string> PropertyValue(const std::string& property) const override;

    // The player picked `row` (with mouse or keyboard): selects it and raises Click.
    void SelectByUser(int row);

  private:
    std::vector<std::string> rows_;
};

// A one-line text box. Typed characters reach Text after the KeyPress handler has seen them.
class TextBox : public VisualControl {
  public:
    TextBox(Form& form, std::string name, int index)
        : VisualControl(form, ControlKind::TextBox, std::move(name), index) {}

    Property<std::string> Text{this, "Text"};

    void RaiseKeyPress(int& keyAscii) override;
};

class Timer : public Control {
  public:
    Timer(Form& form, std::string name, int index)
        : Control(form, ControlKind::Timer, name, index) {}

    // Milliseconds between ticks; 0 stops the timer.
    Property<int> Interval{this, "Interval", 0};

    bool Running() const { return Enabled() && Interval() > 0; }
};

class Menu : public Control {
  public:
    Menu(Form& form, std::string name, int index) : Control(form, ControlKind::Menu, name, index) {}

    Property<std::string> Caption{this, "Caption"};
    Property<bool> Checked{this, "Checked", false};
    // The menu this one drops down from, empty for a top-level menu.
    std::string parent;
};

// A straight line in twips, for frames drawn around labels.
class Line : public Control {
  public:
    Line(Form& form, std::string name, int index) : Control(form, ControlKind::Line, name, index) {}

    Property<int> X1{this, "X1"};
    Property<int> Y1{this, "Y1"};
    Property<int> X2{this, "X2"};
    Property<int> Y2{this, "Y2"};
    Property<Color> BorderColor{this, "BorderColor", 0x000000};
    Property<int> BorderWidth{this, "BorderWidth", 1};
};

} // namespace platform::inline forms
