/*
 * Tests the forms layer. A Form owns named controls, tells a listener when a property changes, and
 * reads properties back by name as text. Free functions route pointer, menu, hot-area, key and
 * timer input through a form to its controls. The pointer goes to the topmost visible, enabled
 * control with a handler, and keys reach the form before the focused control. ModalDialogs takes
 * the focus from the forms it watches while a message box is shown. Loading and unloading run
 * through the Load, QueryUnload and Unload handlers.
 */
#include "platform/forms/form.h"
#include "platform/forms/input.h"
#include "platform/forms/keys.h"
#include "platform/forms/modal_dialogs.h"
#include "platform/headless/recording_dialogs.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records the qualified name of each changed control, or the form's own name when the change is
// not a control's.
struct CountingListener : platform::forms::FormListener {
    std::vector<std::string> changes;
    void FormChanged(platform::forms::Form& form, platform::forms::Control* control) override {
        changes.push_back(control ? control->QualifiedName() : form.name());
    }
};

// Only a write that changes a value tells the listener: the second "Easy" is silent, and the move
// to Left gives the second change. A control added with index 3 is reported as "Label1(3)".
TEST(ScreensFormModel, WritingANewValueTellsTheListenerOnce) {
    platform::forms::Form form("MasterPage");
    auto& label = form.Add<platform::forms::Label>("Label1", 3);
    CountingListener listener;
    form.SetListener(&listener);
    label.Caption = "Easy";
    label.Caption = "Easy";
    label.Left = 150;
    EXPECT_EQ(listener.changes, (std::vector<std::string>{"Label1(3)", "Label1(3)"}));
}

// PropertyValue renders values as text: false as False, an enum by its number (Center is 2), and a
// list's Text as its selected item. Picture, an index past the end, or a non-numeric index gives
// no value.
TEST(ScreensFormModel, PropertiesAreReadableByName) {
    platform::forms::Form form("MasterPage");
    auto& label = form.Add<platform::forms::Label>("Label3");
    label.Caption = "Welcome";
    label.Visible = false;
    label.Alignment = platform::forms::Alignment::Center;
    auto& list = form.Add<platform::forms::ListBox>("List1");
    list.AddItem("first");
    list.AddItem("second");
    list.ListIndex = 1;

    struct Case {
        const platform::forms::Element& element;
        std::string property;
        std::optional<std::string> value;
    };
    const std::vector<Case> cases = {
        {label, "Caption", "Welcome"},   {label, "Visible", "False"},
        {label, "Alignment", "2"},       {label, "Picture", std::nullopt},
        {list, "ListCount", "2"},        {list, "Text", "second"},
        {list, "List(0)", "first"},      {list, "List(2)", std::nullopt},
        {list, "List(x)", std::nullopt}, {form, "WindowState", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.element.PropertyValue(c.property), c.value) << c.property;
    }
}

// ControlAt skips the caption, which has no handler, and takes the button above the back picture.
// The button's right edge, 100 + 100 = 200, lies outside it. Disabling or hiding a control passes
// the point to the one beneath it, or to nothing.
TEST(ScreensFormInput, PointerGoesToTheTopmostControlThatTakesIt) {
    platform::forms::Form form("MasterPage");
    auto& back = form.Add<platform::forms::PictureBox>("backpicture");
    back.Move(0, 0, 1000, 1000);
    back.on.Click = [] {};
    auto& button = form.Add<platform::forms::PictureBox>("loadbutton");
    button.Move(100, 100, 100, 100);
    button.on.Click = [] {};
    auto& caption =
        form.Add<platform::forms::Label>("Label3"); // no handlers: the pointer passes through
    caption.Move(0, 0, 500, 500);

    EXPECT_EQ(platform::forms::ControlAt(form, 150, 150), &button);
    EXPECT_EQ(platform::forms::ControlAt(form, 199, 199), &button);
    EXPECT_EQ(platform::forms::ControlAt(form, 200, 150), &back) << "right edge is outside";
    button.Enabled = false;
    EXPECT_EQ(platform::forms::ControlAt(form, 150, 150), &back);
    back.Visible = false;
    EXPECT_EQ(platform::forms::ControlAt(form, 150, 150), nullptr);
}

// ClickControl first gives the focus, then raises MouseDown with the button and the position
// relative to the control's corner, then MouseUp and Click. For example, 1015,2030 on a list
// placed at 1000,2000 gives 15,30. GotFocus is raised only for the first click, because the list
// already holds the focus for the second.
TEST(ScreensFormInput, ClickRaisesDownUpClickWithLocalPositionsAndFocusesLists) {
    platform::forms::Form form("MasterPage");
    auto& list = form.Add<platform::forms::ListBox>("List1");
    list.Move(1000, 2000, 3000, 3000);
    std::vector<std::string> events;
    list.on.MouseDown = [&](int button, int, int x, int y) {
        events.push_back("down " + std::to_string(button) + " " + std::to_string(x) + "," +
                         std::to_string(y));
    };
    list.on.MouseUp = [&](int, int, int, int) { events.push_back("up"); };
    list.on.Click = [&] { events.push_back("click"); };
    list.on.GotFocus = [&] { events.push_back("focus"); };

    platform::forms::ClickControl(list, platform::forms::RIGHT_BUTTON, 1015, 2030);
    platform::forms::ClickControl(list, platform::forms::LEFT_BUTTON, 1000, 2000);
    EXPECT_EQ(events, (std::vector<std::string>{"focus", "down 2 15,30", "up", "click",
                                                "down 1 0,0", "up", "click"}));
    EXPECT_EQ(form.focused(), &list);
}

// ClickAt gives the click to the form when the point is on a control without handlers, on a hidden
// control, or on nothing. 199,199 still lies inside the button, which ends at 200.
TEST(ScreensFormInput, ClickGoesToTheControlThatTakesThePointerElseToTheForm) {
    platform::forms::Form form("Form1");
    auto& button = form.Add<platform::forms::PictureBox>("undobutton");
    button.Move(100, 100, 100, 100);
    auto& caption =
        form.Add<platform::forms::Label>("timetext"); // no handlers: the pointer passes through
    caption.Move(300, 100, 100, 100);
    auto& hidden = form.Add<platform::forms::PictureBox>("redobutton");
    hidden.Move(500, 100, 100, 100);
    hidden.Visible = false;
    std::vector<std::string> events;
    button.on.Click = [&] { events.push_back("undobutton"); };
    hidden.on.Click = [&] { events.push_back("redobutton"); };
    form.on.Click = [&] { events.push_back("form"); };

    struct Case {
        int x;
        int y;
        const char* clicked;
    };
    const std::vector<Case> cases = {
        {150, 150, "undobutton"}, {350, 150, "form"},       {550, 150, "form"},
        {0, 0, "form"},           {199, 199, "undobutton"},
    };
    for (const Case& c : cases) {
        events.clear();
        platform::forms::ClickAt(form, platform::forms::LEFT_BUTTON, c.x, c.y);
        EXPECT_EQ(events, std::vector<std::string>{c.clicked}) << c.x << "," << c.y;
    }
    // Once the form has no Click handler either, the click raises nothing at all.
    form.on.Click = nullptr;
    events.clear();
    platform::forms::ClickAt(form, platform::forms::LEFT_BUTTON, 0, 0);
    EXPECT_TRUE(events.empty()) << "a form without a Click handler ignores the click";
}

// ChooseMenu runs an item's Click only when the form is shown and enabled, and both the item and
// its parent menu are visible and enabled. A parent name that no menu has makes the item
// unchoosable.
TEST(ScreensFormInput, MenuCommandRunsOnlyWhenItAndItsMenuAreAvailable) {
    platform::forms::Form form("Form1");
    auto& options = form.Add<platform::forms::Menu>("options");
    auto& errorsoff = form.Add<platform::forms::Menu>("errorsoff");
    errorsoff.parent = "options";
    auto& orphan = form.Add<platform::forms::Menu>("orphan");
    orphan.parent = "nosuchmenu";
    int clicks = 0;
    errorsoff.on.Click = [&] { ++clicks; };
    orphan.on.Click = [&] { ++clicks; };

    EXPECT_FALSE(platform::forms::ChooseMenu(errorsoff)) << "the form is not shown";
    form.Show();
    struct Case {
        const char* what;
        std::function<void()> set;
        bool chosen;
    };
    const std::vector<Case> cases = {
        {"available", [] {}, true},
        {"item disabled", [&] { errorsoff.Enabled = false; }, false},
        {"item hidden", [&] { errorsoff.Visible = false; }, false},
        {"menu disabled", [&] { options.Enabled = false; }, false},
        {"menu hidden", [&] { options.Visible = false; }, false},
        {"form disabled", [&] { form.Enabled = false; }, false},
    };
    // Everything is made available again before each case, so that each case makes just one thing
    // unavailable.
    for (const Case& c : cases) {
        for (platform::forms::Menu* menu : {&options, &errorsoff}) {
            menu->Enabled = true;
            menu->Visible = true;
        }
        form.Enabled = true;
        c.set();
        clicks = 0;
        EXPECT_EQ(platform::forms::ChooseMenu(errorsoff), c.chosen) << c.what;
        EXPECT_EQ(clicks, c.chosen ? 1 : 0) << c.what;
    }
    EXPECT_FALSE(platform::forms::ChooseMenu(orphan)) << "its menu does not exist";
    EXPECT_EQ(clicks, 0);
}

// A hot area is chosen only by an index within the list, on a shown and enabled form, with the
// picture visible and enabled. HotAreas reads back as the areas' names joined by "; ".
TEST(ScreensFormInput, AHotAreaIsChosenOnlyWhenItAndItsPictureAreAvailable) {
    platform::forms::Form form("MasterPage");
    auto& picture = form.Add<platform::forms::PictureBox>("backpicture");
    picture.HotAreas = {{15, 15, 150, 150, "Sudoku Classic", "nine by nine"},
                        {300, 15, 150, 150, "Quit", "leave"}};
    EXPECT_EQ(picture.PropertyValue("HotAreas"), "Sudoku Classic; Quit");
    std::vector<int> chosen;
    picture.on.AreaClick = [&](int area) { chosen.push_back(area); };

    EXPECT_FALSE(platform::forms::ChooseArea(picture, 0)) << "the form is not shown";
    form.Show();
    struct Case {
        const char* what;
        std::function<void()> set;
        int area;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"first", [] {}, 0, true},
        {"last", [] {}, 1, true},
        {"before the first", [] {}, -1, false},
        {"past the last", [] {}, 2, false},
        {"picture hidden", [&] { picture.Visible = false; }, 0, false},
        {"picture disabled", [&] { picture.Enabled = false; }, 0, false},
        {"form disabled", [&] { form.Enabled = false; }, 0, false},
    };
    for (const Case& c : cases) {
        picture.Visible = true;
        picture.Enabled = true;
        form.Enabled = true;
        c.set();
        chosen.clear();
        EXPECT_EQ(platform::forms::ChooseArea(picture, c.area), c.taken) << c.what;
        EXPECT_EQ(chosen, c.taken ? std::vector<int>{c.area} : std::vector<int>{}) << c.what;
    }
}

// KeyPress handlers run before the text box takes the key. Setting the key to 0 discards the '!',
// and 8, the backspace character, removes the 'b' before it, leaving "ac".
TEST(ScreensFormInput, KeyPressReachesTheTextAfterTheHandlers) {
    platform::forms::Form form("MasterPage");
    auto& box = form.Add<platform::forms::TextBox>("inputbox");
    std::vector<int> seen;
    box.on.KeyPress = [&](int& key) {
        seen.push_back(key);
        if (key == '!') {
            key = 0;
        }
    };
    box.SetFocus();
    for (int key : std::vector<int>{'a', '!', 'b', 8, 'c'}) {
        platform::forms::PressKey(form, key);
    }
    EXPECT_EQ(seen, (std::vector<int>{'a', '!', 'b', 8, 'c'}));
    EXPECT_EQ(box.Text(), "ac");
}

// The form's KeyDown runs before the focused control's, and setting the code to 0 stops the key
// there. So 37 reaches both the form and the box, while 112 reaches only the form.
TEST(ScreensFormInput, FormSeesKeysFirstAndMaySwallowThem) {
    platform::forms::Form form("MasterPage");
    auto& box = form.Add<platform::forms::TextBox>("inputbox");
    box.SetFocus();
    std::vector<std::string> events;
    form.on.KeyDown = [&](int& code, int) {
        events.push_back("form " + std::to_string(code));
        if (code == 112) {
            code = 0;
        }
    };
    box.on.KeyDown = [&](int& code, int) { events.push_back("box " + std::to_string(code)); };
    platform::forms::KeyDown(form, 37, 0);
    platform::forms::KeyDown(form, 112, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"form 37", "box 37", "form 112"}));
}

// A struck key's character goes where the key went down, even when its KeyDown moved the focus.
TEST(ScreensFormInput, AStruckKeyTypesIntoTheControlItWentDownOn) {
    platform::forms::Form form("MasterPage");
    auto& list = form.Add<platform::forms::ListBox>("List1");
    auto& box = form.Add<platform::forms::TextBox>("inputbox");
    std::vector<std::string> events;
    list.on.KeyDown = [&](int& code, int) {
        events.push_back("list down " + std::to_string(code));
        if (code == platform::forms::KEY_RETURN) {
            box.SetFocus();
        }
    };
    list.on.KeyPress = [&](int& key) { events.push_back("list press " + std::to_string(key)); };
    box.on.KeyPress = [&](int& key) { events.push_back("box press " + std::to_string(key)); };
    form.on.KeyPress = [&](int& key) { events.push_back("form press " + std::to_string(key)); };

    list.SetFocus();
    // Return goes down on the list, whose handler moves the focus to the box. Its character 13
    // still goes to the list, after the form's KeyPress.
    platform::forms::TypeKey(form, platform::forms::KEY_RETURN, 0, 13);
    EXPECT_EQ(form.focused(), &box);
    // The keys typed next go down on the box, now focused, so their characters reach it after the
    // form.
    platform::forms::TypeKey(form, 0, 0, 'K');
    platform::forms::TypeKey(form, platform::forms::KEY_RETURN, 0, 13);
    EXPECT_EQ(events, (std::vector<std::string>{"list down 13", "form press 13", "list press 13",
                                                "form press 75", "box press 75", "form press 13",
                                                "box press 13"}));
    EXPECT_EQ(box.Text(), "K");
}

// SetFocus on the control that already has the focus raises no second GotFocus. SetFocus on a
// hidden control leaves the focus where it was.
TEST(ScreensFormModel, FocusIgnoresHiddenControlsAndRaisesGotFocusOnlyOnChange) {
    platform::forms::Form form("MasterPage");
    auto& box = form.Add<platform::forms::TextBox>("inputbox");
    auto& list = form.Add<platform::forms::ListBox>("List1");
    int focusEvents = 0;
    box.on.GotFocus = [&] { ++focusEvents; };
    box.SetFocus();
    box.SetFocus();
    list.Visible = false;
    list.SetFocus();
    EXPECT_EQ(form.focused(), &box);
    EXPECT_EQ(focusEvents, 1);
}

// A message box is a window of its own: it takes the focus from the controls of every watched
// form, so giving it back afterwards raises GotFocus again.
TEST(ScreensFormModel, AMessageBoxTakesTheFocusFromEveryForm) {
    platform::forms::Form menu("MasterPage");
    platform::forms::Form play("Form1");
    auto& menuBox = menu.Add<platform::forms::TextBox>("inputbox");
    auto& playBox = play.Add<platform::forms::TextBox>("inputbox");
    int focusEvents = 0;
    playBox.on.GotFocus = [&] { ++focusEvents; };
    platform::RecordingDialogs boxes;
    platform::forms::ModalDialogs dialogs(boxes);
    dialogs.Watch(menu);
    dialogs.Watch(play);
    menuBox.SetFocus();
    playBox.SetFocus();
    ASSERT_EQ(focusEvents, 1);

    // The recording back end gives Yes as the answer to the next box shown.
    boxes.QueueAnswer(platform::MessageAnswer::Yes);
    EXPECT_EQ(dialogs.ShowMessage("Title", "Text", platform::MessageButtons::YesNo,
                                  platform::MessageAnswer::No),
              platform::MessageAnswer::Yes);
    // After the box no watched form keeps a focused control, so the SetFocus below is a change and
    // raises GotFocus again.
    EXPECT_EQ(menu.focused(), nullptr);
    EXPECT_EQ(play.focused(), nullptr);
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].title, "Title");

    playBox.SetFocus();
    EXPECT_EQ(play.focused(), &playBox);
    EXPECT_EQ(focusEvents, 2);
}

// After a box the next key gives the focus back to the control that lost it, which raises
// GotFocus before it takes the key; a control given the focus meanwhile keeps it.
TEST(ScreensFormModel, AKeyAfterAMessageBoxGoesBackToTheControlThatLostTheFocus) {
    platform::forms::Form form("Form1");
    auto& box = form.Add<platform::forms::TextBox>("inputbox");
    auto& list = form.Add<platform::forms::ListBox>("List1");
    std::vector<std::string> events;
    box.on.GotFocus = [&] { events.push_back("focus"); };
    box.on.KeyPress = [&](int& key) { events.push_back("key " + std::to_string(key)); };
    box.SetFocus();
    // LoseFocus clears the focus but remembers the box. The next key gives the focus back to it,
    // raising GotFocus, before the key arrives as 53.
    form.LoseFocus();
    platform::forms::PressKey(form, '5');
    EXPECT_EQ(events, (std::vector<std::string>{"focus", "focus", "key 53"}));

    form.LoseFocus();
    // A control focused after the loss keeps the focus, and the box gets neither the focus nor the
    // key.
    list.SetFocus();
    platform::forms::PressKey(form, '6');
    EXPECT_EQ(form.focused(), &list);
    EXPECT_EQ(events.size(), 3u);
}

// Show loads the form once. Unload asks QueryUnload first, and a cancel of 1 keeps the form loaded
// and makes Unload return false. Once the form is unloaded, a second Unload returns true without
// raising Unload again, and the form is no longer visible.
TEST(ScreensFormModel, QueryUnloadMayCancelAndUnloadRunsOnce) {
    platform::forms::Form form("MasterPage");
    int loads = 0;
    int unloads = 0;
    int cancel = 1;
    form.on.Load = [&] { ++loads; };
    form.on.QueryUnload = [&](int& c) { c = cancel; };
    form.on.Unload = [&] { ++unloads; };
    form.Show();
    form.Show();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(form.Unload());
    EXPECT_TRUE(form.loaded());
    cancel = 0;
    EXPECT_TRUE(form.Unload());
    EXPECT_TRUE(form.Unload());
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(form.Visible());
}

// Each TickTimers call raises each running timer once. A disabled timer, or one left without an
// Interval, is never raised.
TEST(ScreensFormInput, TickRaisesOnlyRunningTimers) {
    platform::forms::Form form("MasterPage");
    auto& running = form.Add<platform::forms::Timer>("Timer1");
    auto& stopped = form.Add<platform::forms::Timer>("Timer2");
    auto& noInterval = form.Add<platform::forms::Timer>("Timer3");
    running.Interval = 100;
    stopped.Interval = 100;
    stopped.Enabled = false;
    int ticks[3] = {};
    running.on.Timer = [&] { ++ticks[0]; };
    stopped.on.Timer = [&] { ++ticks[1]; };
    noInterval.on.Timer = [&] { ++ticks[2]; };
    platform::forms::TickTimers(form);
    platform::forms::TickTimers(form);
    EXPECT_EQ(ticks[0], 2);
    EXPECT_EQ(ticks[1], 0);
    EXPECT_EQ(ticks[2], 0);
}

} // namespace
