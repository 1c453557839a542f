// Reading one dialog script line.
#include "host/dialog_script.h"

#include <gtest/gtest.h>

namespace {

// Collects each action's source text in order, so a whole parse can be compared with one vector.
// The cases below show that a source is the action as written, trimmed, without its separating
// semicolon.
std::vector<std::string> sources(const host::DialogScript& script) {
    std::vector<std::string> out;
    for (const auto& action : script.actions) out.push_back(action.source);
    return out;
}

// In the first line, the quoted title before the colon becomes title, the unquoted semicolon
// splits two actions, and "#" starts a comment that is dropped along with the spaces before it.
// The second line has an unquoted title and no space after the colon or after a semicolon. Its
// trailing semicolon adds no empty action, and a semicolon inside quotes does not split.
TEST(DialogScript, ReadsTitleAndActions) {
    const auto script = host::parseDialogScript(
        "\"Trevale Preferences\": type field 1 \"-45\"; click \"OK\"  # the rest is a comment");
    EXPECT_EQ(script.title, "Trevale Preferences");
    EXPECT_EQ(sources(script), (std::vector<std::string>{"type field 1 \"-45\"", "click \"OK\""}));
    EXPECT_EQ(script.actions[0].widget->index, 1);
    EXPECT_EQ(script.actions[0].text, "-45");

    const auto all = host::parseDialogScript(
        "Days:click box 2;focus button 3; press field 2 backspace delete left right home end tab "
        "backtab; read; read label 1; type \"a\\\"b;c\"; press escape; paste field 2 \"-5\";");
    EXPECT_EQ(all.title, "Days");
    EXPECT_EQ(sources(all),
              (std::vector<std::string>{"click box 2", "focus button 3",
                                        "press field 2 backspace delete left right home end tab "
                                        "backtab",
                                        "read", "read label 1", "type \"a\\\"b;c\"", "press escape",
                                        "paste field 2 \"-5\""}));
    // Eight keys, backspace through backtab; the widget "field 2" is not counted among them.
    EXPECT_EQ(all.actions[2].keys.size(), 8u);
    // The escaped quote inside the quotes is unescaped, and the quoted semicolon stays part of the
    // text.
    EXPECT_EQ(all.actions[5].text, "a\"b;c");
}

// Each malformed line must throw a DialogScriptError whose message matches exactly. An empty line
// and a title without a colon give the same message. A trailing semicolon is accepted (see above),
// but two semicolons in a row are not.
TEST(DialogScript, NamesWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "a dialog script begins with the dialog's title and a colon: \"TITLE\": ACTION; ..."},
        {"\"Open\" click \"OK\"",
         "a dialog script begins with the dialog's title and a colon: \"TITLE\": ACTION; ..."},
        {"\"Open", "a text in quotes is not closed"},
        {"Open:", "the dialog script for \"Open\" has no action"},
        {"Open: click \"OK\";; press enter", "an empty action between semicolons"},
        {"Open: push \"OK\"",
         "unknown dialog action \"push\" (actions: click, focus, type, paste, press, read)"},
        {"Open: \"OK\"",
         "an action begins with click, focus, type, paste, press or read, not \"OK\""},
        {"Open: click",
         "\"click\" needs a widget: a text in quotes, or field, button, box or label and a number"},
        {"Open: focus slider 1",
         "\"focus\" needs a widget: a text in quotes, or field, button, box or label and a number, "
         "not \"slider\""},
        {"Open: click button 0", "\"0\" is not a widget number (1 or more)"},
        {"Open: click button 2x", "\"2x\" is not a widget number (1 or more)"},
        {"Open: click box", "\"box\" needs a number (1 or more)"},
        {"Open: type field 1", "\"type\" needs a text in quotes"},
        {"Open: paste", "\"paste\" needs a text in quotes"},
        {"Open: type \"a\" \"b\"", "\"type\" does not take \"b\""},
        {"Open: click \"OK\" now", "\"click\" does not take \"now\""},
        {"Open: read field 1: x", "\"read\" does not take \":\""},
        {"Open: press", "\"press\" needs a key"},
        {"Open: press enter space",
         "unknown key \"space\" (keys: enter, escape, tab, backtab, backspace, delete, left, "
         "right, home, end)"},
    };
    for (const auto& [line, error] : cases) {
        try {
            host::parseDialogScript(line);
            // Reached only when parsing did not throw; it fails the case and names the line that
            // was accepted.
            ADD_FAILURE() << line << " was read";
        } catch (const host::DialogScriptError& wrong) {
            EXPECT_STREQ(wrong.what(), error) << line;
        }
    }
}

}  // namespace
