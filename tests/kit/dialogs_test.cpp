// The kit's modal dialogs and widgets, driven by dialog scripts in the stand-in host.
#include <gtest/gtest.h>

#include "hdi/core/button.h"
#include "hdi/core/label.h"
#include "hostapi/suites.h"
#include "support/dialog_fixture.h"

using namespace hdi::core;
using Strings = std::vector<std::string>;

namespace {

// Both button options record into r, "ok" and "cancel". dismiss decides whether clicking either
// button also ends the dialog.
ModalDialog withButtons(Recorder& r, bool dismiss = true) {
    return ModalDialog("Settings", Size(200, 80),
                       ModalDialog::ButtonOptions(true, call(r, &Recorder::ok), dismiss, ""),
                       ModalDialog::ButtonOptions(true, call(r, &Recorder::cancel), dismiss, ""));
}

TEST_F(DialogTest, EnterAndEscapeEndTheDialogAndRunOnlyTheCallbacksButtonOptionsBuilt) {
    struct Case {
        bool options;
        const char* key;
        Strings heard;
    };
    const Case cases[] = {
        {true, "enter", {"ok"}},
        {true, "escape", {"cancel"}},
        {false, "enter", {}},
        {false, "escape", {}},
    };
    for (const Case& c : cases) {
        Recorder r;
        // Without button options, Enter and Escape still end the dialog, as the transcript check
        // below shows, but no callback runs.
        ModalDialog dialog = c.options ? withButtons(r) : ModalDialog("Settings", Size(200, 80));
        // A program button of the default kind is not bound to Enter.
        Button plain(Point(10, 10), "Apply", 80);
        plain.setType(Button::DefaultType);
        plain.setClickCallback(call(r, &Recorder::click));
        dialog.addWidget(plain);
        // The script is queued before showModal, because showModal only returns once the scripted
        // input has ended the dialog.
        script(std::string("Settings: press ") + c.key);
        dialog.showModal();
        EXPECT_EQ(r.heard, c.heard) << c.key << (c.options ? " with" : " without") << " options";
        EXPECT_EQ(transcript().back(), "dialog \"Settings\" ended");
    }
}

TEST_F(DialogTest, StandardButtonsRunTheirCallbackAndEndOnlyWithDismiss) {
    // With dismiss false, clicking OK and Cancel runs their callbacks and leaves the dialog open,
    // so Escape afterwards runs cancel a second time.
    ModalDialog kept = withButtons(recorder_, false);
    script("Settings: read; click \"OK\"; click \"Cancel\"; press escape");
    kept.showModal();
    EXPECT_EQ(recorder_.heard, (Strings{"ok", "cancel", "cancel"}));
    // The kit's own captions, in a strip below the given size, right-aligned, OK then Cancel.
    const std::size_t first = transcript().size() - 7;
    // Worked layout for a 200 by 80 dialog: the strip starts at y 90. Cancel spans x 108 to 188,
    // leaving 12 before the edge, and OK spans 20 to 100, leaving a gap of 8 before Cancel.
    EXPECT_EQ(transcript()[first + 1],
              "  button 1: \"Cancel\", cancel, enabled, frame 108,90 80x24");
    EXPECT_EQ(transcript()[first + 2], "  button 2: \"OK\", default, enabled, frame 20,90 80x24");

    Recorder r;
    ModalDialog dismissing = withButtons(r);
    script("Settings: click \"OK\"");
    dismissing.showModal();
    EXPECT_EQ(r.heard, Strings{"ok"});
}

TEST_F(DialogTest, OnlyTheUsersEditsRunTheFieldsCallbacks) {
    ModalDialog dialog("Days", Size(100, 40));
    TextField field(Point(10, 10), "7", 40);
    recorder_.field = &field;
    recorder_.refusedText = "7";
    // Recorder::refuse records each proposed text and puts refusedText back through field, which
    // is why field is set first.
    field.setValueChangingCallback(call(recorder_, &Recorder::refuse));
    field.setValueChangedCallback(call(recorder_, &Recorder::changed));
    dialog.addWidget(field);
    field.setText("12");  // the program's own text: no callback
    field.focus();
    script("Days: type \"x\"; read field 1; press backspace; press escape");
    dialog.showModal();
    // Each keystroke is refused and the old text comes back without a further callback.
    EXPECT_EQ(recorder_.heard, (Strings{"refuse x", "refuse "}));
    EXPECT_EQ(field.text(), "7");
    // The last key the field saw is the backspace from the script, even though the edit it made
    // was refused.
    EXPECT_EQ(field.lastKey(), "\b");
    EXPECT_TRUE(app().transcript().size() > 3);
}

TEST_F(DialogTest, TheChangedCallbackRunsWhenTheFieldLosesTheFocusOrEnterIsTyped) {
    ModalDialog dialog = withButtons(recorder_);
    TextField first(Point(10, 10), "1", 40), second(Point(10, 40), "2", 40);
    recorder_.field = &first;
    first.setValueChangedCallback(call(recorder_, &Recorder::changed));
    second.setValueChangedCallback(call(recorder_, &Recorder::otherChanged));
    dialog.addWidget(first);
    dialog.addWidget(second);
    first.focus();
    second.focus();  // the program moves the focus before the dialog shows: nothing runs
    // Trace: the first user step takes the focus from field 2, giving "other changed". Focusing
    // field 2 gives "changed 5", clicking field 1 gives "other changed", and tab gives "changed
    // 5". Enter in field 1 first moves the focus away from field 2 and then ends field 1's edit,
    // giving "other changed" and "changed 5", and finally runs OK.
    script(
        "Settings: type field 1 \"5\"; focus field 2; click field 1; press tab; press field 1 "
        "enter");
    dialog.showModal();
    // The user's first move takes the focus from the field the program left it in.
    EXPECT_EQ(recorder_.heard, (Strings{"other changed", "changed 5", "other changed", "changed 5",
                                        "other changed", "changed 5", "ok"}));
}

// What labels' callbacks do to the second field of a dialog.
struct FocusMover {
    // Must point at a live field before any label that uses it is clicked.
    TextField* field = nullptr;
    void focus() { field->focus(); }
    void unfocus() { field->unfocus(); }
    void disable() { field->setEnabled(false); }
};

TEST_F(DialogTest, AFieldThatLosesTheFocusToTheProgramHearsItAsFromTheUser) {
    ModalDialog dialog("Angles", Size(200, 100));
    TextField first(Point(10, 10), "1", 40), second(Point(10, 40), "2", 40);
    recorder_.field = &first;
    first.setValueChangedCallback(call(recorder_, &Recorder::changed));
    second.setValueChangedCallback(call(recorder_, &Recorder::otherChanged));
    FocusMover mover{&second};
    using MoverCallback = __Callback<FocusMover>;
    Label toSecond(Point(60, 10), "to second", 80), away(Point(60, 30), "away", 80),
        off(Point(60, 50), "off", 80);
    toSecond.setClickCallback(MoverCallback(&mover, &FocusMover::focus));
    away.setClickCallback(MoverCallback(&mover, &FocusMover::unfocus));
    off.setClickCallback(MoverCallback(&mover, &FocusMover::disable));
    for (Widget* widget : std::initializer_list<Widget*>{&first, &second, &toSecond, &away, &off}) {
        dialog.addWidget(*widget);
    }
    // Trace: clicking field 1 focuses it. The first "to second" takes the focus from field 1,
    // giving "changed 1". "away" unfocuses field 2, giving "other changed". Clicking field 2
    // focuses it again, and "off" disables it, which takes the focus and gives "other changed".
    // The repeated clicks change nothing.
    script(
        "Angles: click field 1; click \"to second\"; click \"to second\"; click \"away\"; "
        "click \"away\"; click field 2; click \"off\"; press escape");
    dialog.showModal();
    // Moving the focus to where it is, or taking it from a field without it, tells nobody.
    EXPECT_EQ(recorder_.heard, (Strings{"changed 1", "other changed", "other changed"}));
    EXPECT_FALSE(second.hasFocus());
}

TEST_F(DialogTest, TheBoxIsToggledBeforeItsClickCallbackRuns) {
    ModalDialog dialog("Box", Size(100, 40));
    Checkbox box(Point(10, 10), "Join", 80, 0);
    recorder_.box = &box;
    box.setClickCallback(call(recorder_, &Recorder::boxClick));
    dialog.addWidget(box);
    // Trace from state 1: each click flips the box before the callback reads it, giving 0, 1 and
    // then 0.
    box.setState(1);  // silent
    script("Box: click \"Join\"; click box 1; click \"Join\"; press enter");
    dialog.showModal();
    EXPECT_EQ(recorder_.heard, (Strings{"box 0", "box 1", "box 0"}));
    EXPECT_EQ(box.state(), 0);
}

TEST_F(DialogTest, EndModalFromACallbackEndsTheDialogWhenItReturns) {
    ModalDialog dialog("About", Size(100, 40));
    recorder_.dialog = &dialog;
    Label label(Point(10, 10), "Version", 80);
    label.setClickCallback(call(recorder_, &Recorder::end));
    dialog.addWidget(label);
    // The script has no key that ends the dialog, so it can only end through the endModal run by
    // the label's callback.
    dialog.endModal();  // not showing: nothing
    script("About: click label 1");
    dialog.showModal();
    EXPECT_EQ(recorder_.heard, Strings{"end"});
}

TEST_F(DialogTest, FramesUseTheKitsDefaultHeightsBeforeAndAfterAdding) {
    const Label label(Point(20, 116), "Version", 260);
    // These heights apply as soon as a widget is made, before it belongs to any dialog.
    EXPECT_EQ(label.frame(), Rect(20, 116, 260, Label::defaultHeight));
    Button check(Point(20, 196), "Check for updates", 155);
    EXPECT_EQ(check.frame().bottomLeft(), Point(20, 196 + Button::defaultHeight));
    const TextField field(Point(184, 74), "7", 40);
    EXPECT_EQ(field.frame().topRight(), Point(224, 74));
    EXPECT_EQ(field.frame().size.height, TextField::defaultHeight);
    EXPECT_EQ(Checkbox(Point(0, 0), "x", 10, 0).frame().size.height, Checkbox::defaultHeight);
    const Label picture(Rect(0, 0, 300, 104), ImageWithRolloverIDs(16500, 16500, 16500, 16500));
    EXPECT_EQ(picture.frame().topLeft(), Point(0, 0));

    ModalDialog dialog("About", Size(300, 264));
    // The height can be changed both before and after adding the widget. The second change gives a
    // bottom of 196 + 26 = 222.
    check.setHeight(30);
    dialog.addWidget(check);
    dialog.addWidget(picture);
    EXPECT_EQ(check.frame(), Rect(20, 196, 155, 30));
    check.setHeight(26);
    EXPECT_EQ(check.frame().bottomLeft(), Point(20, 222));
    script("About: read label 1; press escape");
    dialog.showModal();
    EXPECT_EQ(transcript()[transcript().size() - 3],
              "  label 1: picture 16500 16500 16500 16500, enabled, frame 0,0 300x104");
}

TEST_F(DialogTest, WidgetSettingsReachTheHostBeforeAndAfterAdding) {
    ModalDialog dialog("Look", Size(100, 60));
    Button button(Point(10, 10), "Go", 40);
    button.setEnabled(false);
    TextField field(Point(10, 40), "a", 40);
    dialog.addWidget(button);
    dialog.addWidget(field);
    field.setEnabled(false);
    EXPECT_FALSE(field.enabled());
    // A disabled field refuses the focus, and it takes the focus once it is enabled again.
    field.focus();  // a disabled widget takes no focus
    EXPECT_FALSE(field.hasFocus());
    field.setEnabled(true);
    field.focus();
    EXPECT_TRUE(field.hasFocus());
    field.unfocus();
    EXPECT_FALSE(field.hasFocus());
    button.setEnabled(true);
    button.setType(Button::CancelType);
    field.setTooltip("Two letters at most");
    script("Look: read; press escape");
    dialog.showModal();
    // Changes made after adding reach the host. The button shows the default height of 24 and the
    // field 22, since neither height was set.
    EXPECT_EQ(transcript()[transcript().size() - 4],
              "  button 1: \"Go\", cancel, enabled, frame 10,10 40x24");
    EXPECT_EQ(transcript()[transcript().size() - 3],
              "  field 1: \"a\", enabled, frame 10,40 40x22, left-justified, tooltip \"Two "
              "letters at most\"");
}

TEST_F(DialogTest, TheTabOrderIsTheProgramsOnceItSetsOne) {
    ModalDialog dialog = withButtons(recorder_);
    TextField first(Point(10, 10), "1", 40), second(Point(10, 40), "2", 40);
    dialog.addWidget(first);
    dialog.addWidget(second);
    // Once set, the tab order runs second then first. Trace: tab goes to second, which gets "8".
    // Tab, tab wraps back to second, and backtab lands on first, which gets "9".
    dialog.tabOrder().addWidget(second);
    dialog.tabOrder().addWidget(first);
    script("Settings: press tab; type \"8\"; press tab tab backtab; type \"9\"; press escape");
    dialog.showModal();
    EXPECT_EQ(second.text(), "8");
    EXPECT_EQ(first.text(), "9");
}

TEST_F(DialogTest, ADestroyedOrEmptyDialogShowsNothing) {
    ModalDialog empty;
    empty.showModal();
    ModalDialog dialog("Gone", Size(10, 10));
    TextField field(Point(0, 0), "kept", 10);
    dialog.addWidget(field);
    dialog.destroyWindow();
    // After destroyWindow the dialog is empty and shows nothing, so no transcript line mentions a
    // dialog.
    dialog.showModal();  // no script prepared: nothing was shown
    EXPECT_TRUE(dialog.isEmpty());
    EXPECT_EQ(field.text(), "kept");  // the kit's own copy
    for (const auto& line : transcript()) EXPECT_EQ(line.find("dialog"), std::string::npos);
}

TEST_F(DialogTest, ACopyNamesTheSameDialogAndKeepsItsWidgets) {
    ModalDialog member;
    {
        ModalDialog built("Copy", Size(10, 10));
        Checkbox box(Point(0, 0), "b", 10, 1);
        built.addWidget(box);
        // Both the box and built are destroyed when the block ends, yet the assigned copy still
        // lists the box. The click then turns its state from 1 to 0.
        member = built;
    }
    script("Copy: click box 1; read box 1; press enter");
    member.showModal();
    EXPECT_EQ(transcript()[transcript().size() - 3],
              "  box 1: \"b\", state 0, enabled, focused, frame 0,0 10x18");
}

}  // namespace
