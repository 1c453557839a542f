// A dialog script: what the session's user will do in the next modal dialog, written before a
// module shows it. One line:
//
//   TITLE: ACTION; ACTION; ...
//
// TITLE is the dialog's title, in double quotes when it holds blanks or a colon. Texts in double
// quotes take \" and \\ for a quote and a backslash; # outside quotes starts a comment. Actions:
//
//   click WIDGET             a button, box or label (a box toggles first); a field takes the focus
//   focus WIDGET             the user moves the keyboard focus to the widget
//   type [field N] "TEXT"    types each character of TEXT into the focused field, or field N
//   paste [field N] "TEXT"   pastes TEXT there at once: one edit, no key typed
//   press [field N] KEY ...  keys: enter, escape, tab, backtab, backspace, delete, left, right,
//                            home, end
//   read [WIDGET]            writes what the dialog (or one widget) shows into the transcript
//
// WIDGET is "TEXT" (the one button, box or label with that text) or a kind and a number counted
// from 1 in adding order: field N, button N, box N, label N (picture labels count as labels).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/dialogs.h"

namespace host {

class DialogScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct WidgetRef {
    enum class By { text, field, button, box, label };
    By by = By::text;
    std::string text;
    int index = 0;
};

struct DialogAction {
    enum class Type { click, focus, type, paste, press, read };
    Type type = Type::click;
    std::optional<WidgetRef> widget;
    std::string text;             // type, paste
    std::vector<DialogKey> keys;  // press
    std::string source;           // the action as written back into the transcript
};

struct DialogScript {
    std::string title;
    std::vector<DialogAction> actions;
};

// Throws DialogScriptError with a text that says what is wrong.
DialogScript parseDialogScript(std::string_view line);

// The transcript's way of writing a widget reference and a text in quotes.
std::string describe(const WidgetRef& widget);
std::string inQuotes(const std::string& text);

}  // namespace host
