// The user-interface agent acting on a modal dialog from the session's script, and what stops a
// session there.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "hdi/core/button.h"
#include "hdi/core/label.h"
#include "hdi/core/tool.h"
#include "host/dialog_svg_writer.h"
#include "host/failure.h"
#include "support/dialog_fixture.h"

using namespace hdi::core;

namespace {

// Shows the dialog and gives back the text of the host's failure, empty when there was none.
std::string failureOf(host::HostApp& app, ModalDialog& dialog) {
    (void)app;
    // Showing runs the dialog under the script the test prepared; a Misuse the host throws while
    // it runs ends the showing, and its message is handed back so a case can compare the whole
    // text.
    try {
        dialog.showModal();
    } catch (const hostapi::Misuse& stopped) {
        return stopped.what();
    }
    return {};
}

// The first double-click finds no script and must fail; once a script is prepared, the same
// double-click runs it, and the recorder shows that the failed attempt ran no callback.
TEST_F(DialogTest, AnUnpreparedToolOptionsDialogStopsTheSessionNamingIt) {
    // The linked plug-in, loaded but not started, answers tool messages through the kit.
    const hostapi::PluginRef plugin = host_.loadLinked();
    KitScope scope(app(), plugin);
    Tool tool(-2, -2, "Opts", "Opts", 1, 1);
    ModalDialog options("Opts Settings", Size(100, 40));
    Button ok(Point(10, 10), "OK", 40);
    ok.setClickCallback(call(recorder_, &Recorder::click));
    options.addWidget(ok);
    // Double-clicking the tool named "Opts" is what shows this dialog.
    tool.setOptionsDialog(options);
    try {
        // No script is prepared yet, so the host must stop here with a failure naming the dialog.
        app().doubleClickTool("Opts");
        ADD_FAILURE() << "the unprepared dialog was shown";
    } catch (const host::HostFailure& stopped) {
        EXPECT_STREQ(stopped.what(),
                     "the session prepared nothing for the dialog \"Opts Settings\"");
    }
    // The click on OK runs the recorder's callback and leaves the dialog open; Enter then closes
    // it, or the script would end with the dialog still showing.
    script("\"Opts Settings\": click \"OK\"; press enter");
    app().doubleClickTool("Opts");
    // Exactly one click proves that the unprepared first double-click did not reach the button.
    EXPECT_EQ(recorder_.heard, std::vector<std::string>{"click"});
    // Called before the kit scope and the dialog are destroyed at the end of the test.
    tool.release();
}

TEST_F(DialogTest, AScriptThatDoesNotFitTheDialogStopsTheSession) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // Each script meets one way to fail. For example, "press escape enter" closes the dialog with
    // Escape, so Enter has no dialog left. Buttons are counted in the order they were added: OK is
    // 1, Two is 2 and Off is 3, so "button 3" names the disabled one. No checkbox is added, so
    // "box 1" fails, and the two labels reading "Same" make the plain name ambiguous.
    const Case cases[] = {
        {"Tiny: click \"OK\"",
         "the session's script for the dialog \"Tiny\" ended with the dialog still open"},
        {"Other: press enter",
         "the session prepared for the dialog \"Other\", but the dialog \"Tiny\" was shown"},
        {"Tiny: press enter; click \"OK\"",
         "the dialog \"Tiny\" had ended before the action \"click \\\"OK\\\"\""},
        {"Tiny: press escape enter",
         "the dialog \"Tiny\" had ended before the last key of \"press escape enter\""},
        {"Tiny: click \"Go\"", "the dialog \"Tiny\" has no button, box or label \"Go\""},
        {"Tiny: click \"Same\"", "\"Same\" names 2 widgets of the dialog \"Tiny\": use a number"},
        {"Tiny: click box 1", "the dialog \"Tiny\" has no box 1"},
        {"Tiny: click button 3", "a disabled widget of the dialog \"Tiny\" cannot be clicked"},
        {"Tiny: focus label 1", "a label of the dialog \"Tiny\" cannot take the focus"},
        {"Tiny: type \"x\"",
         "no text field of the dialog \"Tiny\" has the focus to type \"x\" into"},
        {"Tiny: press backspace", "no text field of the dialog \"Tiny\" has the focus for the key"},
    };
    ModalDialog dialog("Tiny", Size(100, 80));
    Button ok(Point(10, 10), "OK", 40);
    Label same1(Point(10, 40), "Same", 40), same2(Point(60, 40), "Same", 40);
    Button off(Point(60, 10), "Off", 40);
    off.setEnabled(false);
    dialog.addWidget(ok);
    dialog.addWidget(same1);
    dialog.addWidget(same2);
    dialog.addWidget(Button(Point(10, 60), "Two", 40));
    dialog.addWidget(off);
    // One dialog serves every case, so each failing script must leave it closed or the next
    // showing could not start.
    for (const Case& c : cases) {
        script(c.script);
        EXPECT_EQ(failureOf(app(), dialog), c.failure) << c.script;
    }
    // Every script, even the one prepared for "Other" that never matched, is used up by its
    // showing, and the mismatch is logged against module 1.
    EXPECT_EQ(app().ui().preparedDialogs(), 0u);
    EXPECT_TRUE(
        app().transcriptLog().contains("dialog \"Tiny\" from module 1 -> prepared for \"Other\""));
    // The dialog is not left showing: it can be shown again.
    script("Tiny: press escape");
    EXPECT_EQ(failureOf(app(), dialog), "");
}

// Shutting down removes the dialogs the loaded plug-in made, along with their widgets. Their
// handles then throw Misuse, while the dialog made for plugin + 1 is kept.
TEST_F(DialogTest, AnUnloadedModulesDialogsGoWithIt) {
    const hostapi::PluginRef plugin = host_.loadLinked();
    host::Dialogs& dialogs = app().dialogs();
    const hostapi::DialogHandle mine = dialogs.createDialog(plugin, "Mine", 10, 10);
    const hostapi::DialogHandle other = dialogs.createDialog(plugin + 1, "Other", 10, 10);
    const hostapi::WidgetHandle field = dialogs.addWidget(mine, hostapi::WidgetSpec{});
    app().shutDown();
    EXPECT_THROW(dialogs.widgetText(field), hostapi::Misuse);
    EXPECT_THROW(dialogs.dialog(mine), hostapi::Misuse);
    EXPECT_EQ(dialogs.dialog(other).title, "Other");
}

TEST_F(DialogTest, TypingEditsTheFieldAtItsCaret) {
    struct Case {
        const char* actions;
        const char* text;
    };
    // The field starts as "30", and focusing it selects all of it. Take "press end left; type 1":
    // End puts the caret after "30", Left moves it back between 3 and 0, and the typed 1 gives
    // "310". Keys move by whole characters, not bytes, so one Backspace after "é€" removes the
    // whole "€".
    const Case cases[] = {
        {"type field 1 \"-45\"", "-45"},  // the whole text is replaced
        {"focus field 1; press end; type \"5\"", "305"},
        {"focus field 1; press home; type \"-\"", "-30"},
        {"focus field 1; press left; type \"1\"", "130"},  // Left goes to the selection's start
        {"focus field 1; press end left; type \"1\"", "310"},
        {"focus field 1; press right; press backspace", "3"},
        {"focus field 1; press home delete", "0"},
        {"focus field 1; press backspace", ""},
        {"focus field 1; press delete", ""},
        {"focus field 1; press end; press backspace backspace backspace", ""},
        {"focus field 1; press home; press delete delete delete", ""},
        {"type field 1 \"é€\"; press backspace; type \"x\"", "éx"},
        {"type field 1 \"é€\"; press left; press left; press delete", "€"},
        {"type field 1 \"é€\"; press home right right left; press backspace", "€"},
        // A paste replaces a selected text or goes in at the caret.
        {"paste field 1 \"-4.5\"", "-4.5"},
        {"focus field 1; press home right; paste \"a b\"", "3a b0"},
    };
    // A new dialog and field for each case make every case start from "30"; the Escape added to
    // each script closes the dialog.
    for (const Case& c : cases) {
        ModalDialog dialog("Edit", Size(100, 40));
        TextField field(Point(10, 10), "30", 40);
        dialog.addWidget(field);
        script(std::string("Edit: ") + c.actions + "; press escape");
        dialog.showModal();
        EXPECT_EQ(field.text(), c.text) << c.actions;
    }
}

// A paste is one change and types no key: the field's last key stays what it was.
TEST_F(DialogTest, APasteIsOneChangeWithoutAKey) {
    // Trace: the first paste replaces the selected "30" with "12", typing adds "3", and "-4" goes
    // in at the caret. The empty paste changes nothing, so it raises no callback, and only the
    // typed "3" counts as a key.
    ModalDialog dialog("Edit", Size(100, 40));
    TextField field(Point(10, 10), "30", 40);
    recorder_.field = &field;
    field.setValueChangingCallback(call(recorder_, &Recorder::changing));
    dialog.addWidget(field);
    script("Edit: paste field 1 \"12\"; type \"3\"; paste \"-4\"; paste \"\"; press escape");
    dialog.showModal();
    EXPECT_EQ(recorder_.heard,
              (std::vector<std::string>{"changing 12", "changing 123", "changing 123-4"}));
    EXPECT_EQ(field.lastKey(), "3");
}

// The picture's height of 84 is the dialog's 60 plus a title bar of 24. The title is centred at x
// 60, half of 120, and the focus frame sits 2 pixels outside the field on every side.
TEST_F(DialogTest, EveryShownDialogIsDrawnIntoThePictureFolder) {
    TempFolder folder;
    app().setDialogsFolder(folder.path() / "dialogs");
    ModalDialog dialog("A/B <Tiny>", Size(120, 60));
    TextField field(Point(10, 8), "a&b", 50);
    field.setJustification(TextField::CenterJustify);
    // Starting the box at 1 is what gives the ticked group and its check-mark path.
    Checkbox box(Point(10, 34), "On", 40, 1);
    Button ok(Point(60, 34), "OK", 50);
    // The default type gives the button its blue border, 2 wide.
    ok.setType(Button::DefaultType);
    dialog.addWidget(field);
    dialog.addWidget(box);
    dialog.addWidget(ok);
    field.focus();
    script("\"A/B <Tiny>\": press escape");
    dialog.showModal();
    // Pictures are numbered in showing order, and the '/', '<' and '>' of the title become '_' in
    // the file name.
    std::ifstream in(folder.path() / "dialogs" / "001 A_B _Tiny_.svg");
    std::stringstream svg;
    svg << in.rdbuf();
    // The title bar above; the content area below it at the dialog's own coordinates.
    const std::string font = "font-family=\"DejaVu Sans, sans-serif\" font-size=\"11\" ";
    EXPECT_EQ(svg.str(),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"84\" viewBox=\"0 0 "
              "120 84\">\n"
              "  <title>A/B &lt;Tiny&gt;</title>\n"
              "  <g class=\"title bar\"><rect x=\"0\" y=\"0\" width=\"120\" height=\"24\" "
              "fill=\"#c4c8d0\"/><clipPath id=\"titlebar\"><rect x=\"0\" y=\"0\" width=\"120\" "
              "height=\"24\"/></clipPath><text clip-path=\"url(#titlebar)\" x=\"60\" y=\"16\" "
              "text-anchor=\"middle\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\" "
              "font-weight=\"bold\" fill=\"#000\">A/B &lt;Tiny&gt;</text></g>\n"
              "  <g class=\"content\" transform=\"translate(0 24)\">\n"
              "  <rect x=\"0\" y=\"0\" width=\"120\" height=\"60\" fill=\"#e8e8e8\"/>\n"
              "  <g class=\"field\"><rect x=\"10\" y=\"8\" width=\"50\" height=\"22\" "
              "fill=\"#fff\" stroke=\"#888\"/><text x=\"35\" y=\"23\" text-anchor=\"middle\" " +
                  font +
                  "fill=\"#000\">a&amp;b</text><rect "
                  "x=\"8\" y=\"6\" width=\"54\" height=\"26\" class=\"focus\" fill=\"none\" "
                  "stroke=\"#0060df\" stroke-dasharray=\"3 2\"/></g>\n"
                  "  <g class=\"box ticked\"><rect x=\"10\" y=\"37\" width=\"12\" height=\"12\" "
                  "fill=\"#fff\" stroke=\"#000\"/><path d=\"M12 43 L15 46 L20 39\" fill=\"none\" "
                  "stroke=\"#000\" stroke-width=\"2\"/><text x=\"26\" y=\"47\" " +
                  font +
                  "fill=\"#000\">On</text></g>\n"
                  "  <g class=\"button default\"><rect x=\"60\" y=\"34\" width=\"50\" "
                  "height=\"24\" rx=\"3\" fill=\"#f4f4f4\" stroke=\"#0060df\" "
                  "stroke-width=\"2\"/><text x=\"85\" y=\"50\" text-anchor=\"middle\" " +
                  font +
                  "fill=\"#000\">OK</text></g>\n"
                  "  </g>\n"
                  "</svg>\n");
    // A second showing writes a new picture numbered 002 rather than overwriting 001.
    script("\"A/B <Tiny>\": press escape");
    dialog.showModal();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "dialogs" / "002 A_B _Tiny_.svg"));
}

// Static text breaks at blanks to fit its frame, a word wider than the frame between characters,
// and what still does not fit is cut at the frame.
TEST_F(DialogTest, StaticTextWrapsInsideItsFrameAndIsCutThere) {
    // Wrapped lines step 13 down from the frame's top, at 31 and then 44. The height of 36 becomes
    // the clip rectangle, so any text below it is cut.
    TempFolder folder;
    app().setDialogsFolder(folder.path() / "dialogs");
    ModalDialog dialog("Text", Size(320, 150));
    Label message(Point(20, 20), "An update to version 16.30 for Trevale plugin is available.",
                  270);
    message.setHeight(36);
    message.setBold(true);
    // At a width of 40 this word has no blank to break at, so it breaks between characters:
    // "Interna", "tionalis", "ation".
    Label word(Point(20, 80), "Internationalisation", 40);
    // Each newline starts a new line, whatever the width.
    Label lines(Point(20, 110), "one\ntwo\nthree", 100);
    dialog.addWidget(message);
    dialog.addWidget(word);
    dialog.addWidget(lines);
    script("Text: press escape");
    dialog.showModal();
    std::ifstream in(folder.path() / "dialogs" / "001 Text.svg");
    std::stringstream picture;
    picture << in.rdbuf();
    const std::string svg = picture.str();
    EXPECT_NE(svg.find("<rect x=\"20\" y=\"20\" width=\"270\" height=\"36\"/></clipPath><text "
                       "clip-path=\"url(#label"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<tspan x=\"20\" y=\"31\">An update to version 16.30 for "
                       "Trevale</tspan><tspan x=\"20\" y=\"44\">plugin is available.</tspan>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find(">Interna</tspan><tspan x=\"20\" y=\"104\">tionalis</tspan><tspan "
                       "x=\"20\" y=\"117\">ation</tspan>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find(">one</tspan><tspan x=\"20\" y=\"134\">two</tspan><tspan x=\"20\" "
                       "y=\"147\">three</tspan>"),
              std::string::npos)
        << svg;
}

}  // namespace
