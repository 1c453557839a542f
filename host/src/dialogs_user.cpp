// What the user does in the dialog that is showing, and the events it raises in the module.
#include <algorithm>

#include "host/dialog_script.h"
#include "host/dialogs.h"
#include "host/failure.h"

namespace host {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The UTF-8 characters of a text, one each.
std::vector<std::string> characters(const std::string& text) {
    // Each piece is a lead byte plus the continuation bytes after it: "aé" gives "a" and "é". A
    // stray continuation byte at the start becomes its own piece, because i always advances at
    // least one byte.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t next = i + 1;
        while (next < text.size() && isContinuation(static_cast<unsigned char>(text[next]))) {
            ++next;
        }
        out.push_back(text.substr(i, next - i));
        i = next;
    }
    return out;
}

// Steps back over continuation bytes to a lead byte. In "aé" (bytes a, C3, A9), position 3 goes
// back to 1.
std::size_t previousBoundary(const std::string& text, std::size_t at) {
    if (at == 0) return 0;
    --at;
    while (at > 0 && isContinuation(static_cast<unsigned char>(text[at]))) --at;
    return at;
}

std::size_t nextBoundary(const std::string& text, std::size_t at) {
    // Positions at or past the end stay at the end. In "aé", position 1 moves to 3.
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && isContinuation(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// Labels and picture labels never take the focus.
bool takesFocus(hostapi::WidgetKind kind) {
    return kind == hostapi::WidgetKind::textField || kind == hostapi::WidgetKind::button ||
           kind == hostapi::WidgetKind::checkbox;
}

}  // namespace

HostDialog& Dialogs::showingDialogOf(const HostWidget& widget) {
    HostDialog& dialog = dialogs_.at(widget.dialog);
    // User actions need a showing dialog. A violation is a HostFailure of the script, not a module
    // misuse.
    if (!dialog.showing) throw HostFailure("the dialog \"" + dialog.title + "\" is not showing");
    return dialog;
}

void Dialogs::userFocus(hostapi::WidgetHandle handle) {
    const HostWidget& widget = widgets_.at(handle);
    HostDialog& dialog = showingDialogOf(widget);
    if (!widget.spec.enabled) {
        throw HostFailure("a disabled widget of the dialog \"" + dialog.title +
                          "\" cannot take the focus");
    }
    if (!takesFocus(widget.spec.kind)) {
        throw HostFailure("a label of the dialog \"" + dialog.title + "\" cannot take the focus");
    }
    // Moving the focus may run module code through textChanged on the field losing it.
    moveFocus(dialog, handle);
}

void Dialogs::userClick(hostapi::WidgetHandle handle) {
    const HostWidget& widget = widgets_.at(handle);
    HostDialog& dialog = showingDialogOf(widget);
    if (!widget.spec.enabled) {
        throw HostFailure("a disabled widget of the dialog \"" + dialog.title +
                          "\" cannot be clicked");
    }
    // A text field only takes the focus and raises no click. Buttons and checkboxes take the focus
    // first and are then clicked. Labels are clicked without taking the focus.
    switch (widget.spec.kind) {
        case hostapi::WidgetKind::textField:
            userFocus(handle);
            return;
        case hostapi::WidgetKind::button:
        case hostapi::WidgetKind::checkbox:
            userFocus(handle);
            break;
        case hostapi::WidgetKind::label:
        case hostapi::WidgetKind::pictureLabel:
            break;
    }
    // The focus change may have run module code: look the widget up again.
    const auto found = widgets_.find(handle);
    // No click is raised if the widget was erased or the dialog stopped showing during the focus
    // change.
    if (found == widgets_.end() || !dialog.showing) return;
    if (found->second.spec.kind == hostapi::WidgetKind::checkbox) {
        // The toggle turns 1 into 0 and any other state into 1.
        found->second.spec.state = found->second.spec.state == 1 ? 0 : 1;
    }
    // events is set while the dialog shows, and the check just above ensures that it still does.
    dialog.events->clicked(handle);
}

void Dialogs::userType(hostapi::DialogHandle handle, const std::string& text) {
    HostDialog& dialog = dialogs_.at(handle);
    // Each UTF-8 character is typed on its own. The focus is checked again every time, because a
    // textChanging handler may move it.
    for (const std::string& character : characters(text)) {
        const auto field = widgets_.find(dialog.focus);
        if (field == widgets_.end() || field->second.spec.kind != hostapi::WidgetKind::textField) {
            throw HostFailure("no text field of the dialog \"" + dialog.title +
                              "\" has the focus to type " + inQuotes(character) + " into");
        }
        // The key passed here is ignored, because a non-empty typed character takes the typing
        // branch of editField.
        editField(dialog, field->second, DialogKey::enter, character);
    }
}

void Dialogs::userPaste(hostapi::DialogHandle handle, const std::string& text) {
    HostDialog& dialog = dialogs_.at(handle);
    const auto found = widgets_.find(dialog.focus);
    if (found == widgets_.end() || found->second.spec.kind != hostapi::WidgetKind::textField) {
        throw HostFailure("no text field of the dialog \"" + dialog.title +
                          "\" has the focus to paste " + inQuotes(text) + " into");
    }
    // The whole text is inserted at once and raises a single textChanging, with an empty string as
    // the reported character.
    HostWidget& field = found->second;
    const std::string before = field.spec.text;
    if (field.allSelected) {
        field.spec.text.clear();
        field.caret = 0;
        field.allSelected = false;
    }
    // The caret is clamped so the insert position lies within the text.
    field.caret = std::min(field.caret, field.spec.text.size());
    field.spec.text.insert(field.caret, text);
    field.caret += text.size();
    // Pasting nothing over no selection raises no event. Pasting nothing over a selected text
    // clears that text and does raise one.
    if ((!text.empty() || field.spec.text != before) && dialog.events != nullptr) {
        dialog.events->textChanging(field.handle, {});
    }
}

// Types a character (typed not empty) or applies Backspace or Delete (key), then tells the module
// of a change. A whole selected text goes first, as the key replaces it.
void Dialogs::editField(HostDialog& dialog, HostWidget& field, DialogKey key,
                        const std::string& typed) {
    std::string& text = field.spec.text;
    const std::string before = text;
    // Any edit consumes the whole-text selection.
    const bool replaceAll = field.allSelected;
    field.allSelected = false;
    if (replaceAll) {
        text.clear();
        field.caret = 0;
    }
    field.caret = std::min(field.caret, text.size());
    std::string reported = typed;
    if (!typed.empty()) {
        text.insert(field.caret, typed);
        field.caret += typed.size();
    } else if (key == DialogKey::backspace) {
        // Backspace is reported as "\b", while Delete is reported as the empty string. With "abc"
        // and the caret at 3, Backspace leaves "ab" with the caret at 2.
        reported = std::string(1, '\b');
        if (!replaceAll) {
            const std::size_t from = previousBoundary(text, field.caret);
            text.erase(from, field.caret - from);
            field.caret = from;
        }
    } else if (!replaceAll) {
        // Delete removes the character after the caret. At the end of the text nothing changes, so
        // no event is raised.
        text.erase(field.caret, nextBoundary(text, field.caret) - field.caret);
    }
    // A typed character is an edit even where it replaces a selection of the same text.
    if ((!typed.empty() || text != before) && dialog.events != nullptr) {
        dialog.events->textChanging(field.handle, reported);
    }
}

std::vector<hostapi::WidgetHandle> Dialogs::tabStops(const HostDialog& dialog) const {
    std::vector<hostapi::WidgetHandle> stops;
    // Uses the explicit tab order if there is one, otherwise the widget order. Erased handles,
    // disabled widgets and labels are skipped.
    const auto& order = dialog.tabOrder.empty() ? dialog.widgets : dialog.tabOrder;
    for (const hostapi::WidgetHandle handle : order) {
        const auto found = widgets_.find(handle);
        if (found == widgets_.end()) continue;
        if (found->second.spec.enabled && takesFocus(found->second.spec.kind)) {
            stops.push_back(handle);
        }
    }
    return stops;
}

void Dialogs::userKey(hostapi::DialogHandle handle, DialogKey key) {
    HostDialog& dialog = dialogs_.at(handle);
    const auto focused = widgets_.find(dialog.focus);
    HostWidget* field =
        focused != widgets_.end() && focused->second.spec.kind == hostapi::WidgetKind::textField
            ? &focused->second
            : nullptr;
    switch (key) {
        case DialogKey::enter:
            // Typed in a field, Enter commits it first; then the dialog ends whatever happens.
            if (field != nullptr) dialog.events->textChanged(field->handle);
            // enterPressed is raised only if the commit did not end the showing, but the end is
            // requested either way.
            if (dialog.showing) dialog.events->enterPressed();
            dialog.endRequested = true;
            return;
        case DialogKey::escape:
            // Escape commits no field before ending.
            dialog.events->escapePressed();
            dialog.endRequested = true;
            return;
        case DialogKey::tab:
        case DialogKey::backtab: {
            const auto stops = tabStops(dialog);
            if (stops.empty()) return;
            const auto at = std::find(stops.begin(), stops.end(), dialog.focus);
            std::size_t next = 0;
            // If the focus is not on a stop, Tab goes to the first stop and Backtab to the last.
            // Otherwise the move wraps around: with three stops, Tab from index 2 goes to 0, and
            // Backtab from 0 goes to 2.
            if (at == stops.end()) {
                next = key == DialogKey::tab ? 0 : stops.size() - 1;
            } else {
                const auto index = static_cast<std::size_t>(at - stops.begin());
                next = key == DialogKey::tab ? (index + 1) % stops.size()
                                             : (index + stops.size() - 1) % stops.size();
            }
            userFocus(stops[next]);
            return;
        }
        default:
            break;
    }
    // Every remaining key needs a focused text field.
    if (field == nullptr) {
        throw HostFailure("no text field of the dialog \"" + dialog.title +
                          "\" has the focus for the key");
    }
    switch (key) {
        case DialogKey::backspace:
        case DialogKey::del:
            editField(dialog, *field, key, {});
            return;
        case DialogKey::left:
            // With the whole text selected, Left collapses the selection to the start and Right
            // collapses it to the end. Otherwise each key moves the caret one UTF-8 character.
            field->caret =
                field->allSelected ? 0 : previousBoundary(field->spec.text, field->caret);
            break;
        case DialogKey::right:
            field->caret = field->allSelected ? field->spec.text.size()
                                              : nextBoundary(field->spec.text, field->caret);
            break;
        case DialogKey::home:
            field->caret = 0;
            break;
        case DialogKey::end:
            field->caret = field->spec.text.size();
            break;
        default:
            break;
    }
    // Every caret key, and any key not listed, ends the whole-text selection.
    field->allSelected = false;
}

}  // namespace host
