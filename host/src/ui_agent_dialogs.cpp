// The user-interface agent in a modal dialog: the session's script for it, action by action.
#include <charconv>

#include "host/dialogs.h"
#include "host/failure.h"
#include "host/ui_agent.h"

namespace host {
namespace {

// Gives the shortest text that reads back as the same double, e.g. 12.5 gives "12.5" and 100 gives
// "100".
std::string number(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Any way of naming a widget other than field, button or box maps to label.
hostapi::WidgetKind kindOf(WidgetRef::By by) {
    switch (by) {
        case WidgetRef::By::field:
            return hostapi::WidgetKind::textField;
        case WidgetRef::By::button:
            return hostapi::WidgetKind::button;
        case WidgetRef::By::box:
            return hostapi::WidgetKind::checkbox;
        default:
            return hostapi::WidgetKind::label;
    }
}

// A code other than the three known ones is shown as its number.
std::string justification(int code) {
    switch (code) {
        case hostapi::justifyLeft:
            return ", left-justified";
        case hostapi::justifyCenter:
            return ", centred";
        case hostapi::justifyRight:
            return ", right-justified";
        default:
            return ", justification " + std::to_string(code);
    }
}

// One widget as the transcript shows it: kind and number, text, state, and what sets it apart.
std::string shows(const Dialogs& dialogs, const HostDialog& dialog, hostapi::WidgetHandle handle) {
    const HostWidget& widget = dialogs.widget(handle);
    const hostapi::WidgetSpec& spec = widget.spec;
    int index = 0;
    for (const hostapi::WidgetHandle other : dialog.widgets) {
        if (Dialogs::sameKindGroup(spec.kind, dialogs.widget(other).spec.kind)) ++index;
        if (other == handle) break;
    }
    std::string line = std::string(widgetKindName(spec.kind)) + " " + std::to_string(index) + ": ";
    // A picture label shows its image ids in place of text.
    if (spec.kind == hostapi::WidgetKind::pictureLabel) {
        line += "picture";
        for (const std::int32_t id : spec.imageIds) line += " " + std::to_string(id);
    } else {
        line += inQuotes(spec.text);
    }
    if (spec.kind == hostapi::WidgetKind::checkbox) line += ", state " + std::to_string(spec.state);
    // The default and cancel marks apply only to buttons.
    if (spec.kind == hostapi::WidgetKind::button && spec.buttonKind == hostapi::buttonKindDefault) {
        line += ", default";
    }
    if (spec.kind == hostapi::WidgetKind::button && spec.buttonKind == hostapi::buttonKindCancel) {
        line += ", cancel";
    }
    line += spec.enabled ? ", enabled" : ", disabled";
    if (dialog.focus == handle) line += ", focused";
    line += ", frame " + number(spec.frame.x) + "," + number(spec.frame.y) + " " +
            number(spec.frame.width) + "x" + number(spec.frame.height);
    if (spec.kind == hostapi::WidgetKind::textField) line += justification(spec.justification);
    if (spec.bold) line += ", bold";
    if (!spec.tooltip.empty()) line += ", tooltip " + inQuotes(spec.tooltip);
    return line;
}

// The dialog itself: its title and the size of its content area.
std::string shows(const HostDialog& dialog) {
    return "dialog " + inQuotes(dialog.title) + ", " + number(dialog.width) + "x" +
           number(dialog.height);
}

}  // namespace

namespace {

// A widget named by kind and number is looked up through nthOfKind, where 0 means there is none. A
// widget named by text must match exactly one button, box or label, since text fields and picture
// labels are never matched by text. For example, two buttons both reading "OK" throw, asking the
// script to use a number instead.
hostapi::WidgetHandle find(const Dialogs& dialogs, const HostDialog& dialog, const WidgetRef& ref) {
    if (ref.by != WidgetRef::By::text) {
        const hostapi::WidgetHandle found = dialogs.nthOfKind(dialog, kindOf(ref.by), ref.index);
        if (found == 0) {
            throw HostFailure("the dialog \"" + dialog.title + "\" has no " + describe(ref));
        }
        return found;
    }
    hostapi::WidgetHandle found = 0;
    int matches = 0;
    for (const hostapi::WidgetHandle handle : dialog.widgets) {
        const hostapi::WidgetSpec& spec = dialogs.widget(handle).spec;
        if (spec.kind == hostapi::WidgetKind::textField ||
            spec.kind == hostapi::WidgetKind::pictureLabel || spec.text != ref.text) {
            continue;
        }
        // Only the first match is kept, but counting goes on so that an ambiguous text is caught.
        if (++matches == 1) found = handle;
    }
    if (matches == 0) {
        throw HostFailure("the dialog \"" + dialog.title + "\" has no button, box or label " +
                          inQuotes(ref.text));
    }
    if (matches > 1) {
        throw HostFailure(inQuotes(ref.text) + " names " + std::to_string(matches) +
                          " widgets of the dialog \"" + dialog.title + "\": use a number");
    }
    return found;
}

}  // namespace

// Plays the session's next dialog script against a dialog that is already showing. The script's
// title must equal the dialog's. Every action is written to the transcript before it runs. The
// script must leave the dialog with its end requested, or this throws.
void UiAgent::runDialog(Dialogs& dialogs, hostapi::DialogHandle handle, const std::string& plugin) {
    const HostDialog& dialog = dialogs.dialog(handle);
    const std::string name = inQuotes(dialog.title);
    const std::string shown = "dialog " + name + " from " + plugin;
    if (scripts_.empty()) {
        transcript_.add(shown + " -> not prepared");
        throw HostFailure("the session prepared nothing for the dialog " + name);
    }
    // The script is taken off the queue before its title is checked, so a mismatched script is
    // used up too.
    const DialogScript script = std::move(scripts_.front());
    scripts_.pop_front();
    if (script.title != dialog.title) {
        transcript_.add(shown + " -> prepared for " + inQuotes(script.title));
        throw HostFailure("the session prepared for the dialog " + inQuotes(script.title) +
                          ", but the dialog " + name + " was shown");
    }
    transcript_.add(shown);
    for (std::size_t i = 0; i < script.actions.size(); ++i) {
        const DialogAction& action = script.actions[i];
        // The dialog is a reference into dialogs, so this sees what earlier actions did, e.g. a
        // click that ended the dialog.
        if (!dialog.showing || dialog.endRequested) {
            throw HostFailure("the dialog " + name + " had ended before the action " +
                              inQuotes(action.source));
        }
        transcript_.add("dialog " + name + ": " + action.source);
        // An action that names no widget gets 0. Typing, pasting and pressing then go to whichever
        // widget already has focus.
        const hostapi::WidgetHandle widget =
            action.widget ? find(dialogs, dialog, *action.widget) : 0;
        switch (action.type) {
            case DialogAction::Type::click:
                dialogs.userClick(widget);
                break;
            case DialogAction::Type::focus:
                dialogs.userFocus(widget);
                break;
            case DialogAction::Type::type:
                if (widget != 0) dialogs.userFocus(widget);
                dialogs.userType(handle, action.text);
                break;
            case DialogAction::Type::paste:
                if (widget != 0) dialogs.userFocus(widget);
                dialogs.userPaste(handle, action.text);
                break;
            case DialogAction::Type::press:
                if (widget != 0) dialogs.userFocus(widget);
                // The check runs between keys, so a key that ends the dialog must be the last key
                // of its action.
                for (const DialogKey key : action.keys) {
                    if (dialog.endRequested) {
                        throw HostFailure("the dialog " + name +
                                          " had ended before the last key of " +
                                          inQuotes(action.source));
                    }
                    dialogs.userKey(handle, key);
                }
                break;
            case DialogAction::Type::read:
                if (widget != 0) {
                    transcript_.add("  " + shows(dialogs, dialog, widget));
                } else {
                    transcript_.add("  " + shows(dialog));
                    for (const hostapi::WidgetHandle each : dialog.widgets) {
                        transcript_.add("  " + shows(dialogs, dialog, each));
                    }
                }
                break;
        }
    }
    // An action that did nothing to end the dialog, such as a trailing read, leaves it open and
    // fails here.
    if (!dialog.endRequested) {
        transcript_.add("dialog " + name + " still open at the end of its script");
        throw HostFailure("the session's script for the dialog " + name +
                          " ended with the dialog still open");
    }
    transcript_.add("dialog " + name + " ended");
}

}  // namespace host
