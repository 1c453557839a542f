/*
 * Parses one line, made of a dialog's title, a colon and actions separated by semicolons, into a
 * DialogScript. tokenize splits the line into words, quoted texts, colons and semicolons, dropping
 * everything after a # outside quotes. parseDialogScript checks the title and colon, cuts the
 * remaining tokens at each semicolon and hands each range to parseAction through an ActionReader
 * that reads from the front. Each action keeps a source string rebuilt in a fixed spelling with
 * describe and inQuotes. Malformed input throws DialogScriptError naming what was expected.
 */
#include "host/dialog_script.h"

#include <charconv>

namespace host {
namespace {

struct Token {
    enum class Kind { word, text, colon, semicolon };
    Kind kind;
    std::string value;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (isBlank(c)) {
            ++i;
        } else if (c == '#') {
            // A # outside quotes ends the line; what follows it is a remark.
            break;
        } else if (c == ':' || c == ';') {
            tokens.push_back({c == ':' ? Token::Kind::colon : Token::Kind::semicolon, {}});
            ++i;
        } else if (c == '"') {
            std::string text;
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    text += line[++i];
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    text += line[i];
                }
            }
            // A line that ends inside quotes is refused instead of taking the rest as text.
            if (!closed) throw DialogScriptError("a text in quotes is not closed");
            tokens.push_back({Token::Kind::text, std::move(text)});
        } else {
            std::string word;
            // A word runs until a blank or any character that starts another token, so field2:
            // yields the word field2 and then a colon.
            while (i < line.size() && !isBlank(line[i]) && line[i] != ':' && line[i] != ';' &&
                   line[i] != '"' && line[i] != '#') {
                word += line[i++];
            }
            tokens.push_back({Token::Kind::word, std::move(word)});
        }
    }
    return tokens;
}

struct KeyName {
    const char* name;
    DialogKey key;
};
// The key words press accepts; the error message in parseAction lists the same names.
constexpr KeyName keyNames[] = {
    {"enter", DialogKey::enter},
    {"escape", DialogKey::escape},
    {"tab", DialogKey::tab},
    {"backtab", DialogKey::backtab},
    {"backspace", DialogKey::backspace},
    {"delete", DialogKey::del},
    {"left", DialogKey::left},
    {"right", DialogKey::right},
    {"home", DialogKey::home},
    {"end", DialogKey::end},
};

// The words of one action, read from the front.
class ActionReader {
  public:
    // Reads the tokens from first up to but not including last; it holds a reference to tokens,
    // which must outlive it.
    ActionReader(const std::vector<Token>& tokens, std::size_t first, std::size_t last)
        : tokens_(tokens), at_(first), last_(last) {}

    bool done() const { return at_ == last_; }
    const Token& peek() const { return tokens_[at_]; }
    const Token& next() { return tokens_[at_++]; }
    bool nextIsWord(std::string_view word) const {
        return !done() && peek().kind == Token::Kind::word && peek().value == word;
    }

    // The next word must be a whole decimal number of at least 1: from_chars rejects a plus sign,
    // trailing characters such as 3x and values too large for int, and the check rejects 0 and
    // negatives.
    int number(const std::string& kind) {
        if (done() || peek().kind != Token::Kind::word) {
            throw DialogScriptError("\"" + kind + "\" needs a number (1 or more)");
        }
        const std::string& word = next().value;
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || value < 1) {
            throw DialogScriptError("\"" + word + "\" is not a widget number (1 or more)");
        }
        return value;
    }

    WidgetRef widget(const std::string& action) {
        if (done()) {
            throw DialogScriptError(
                "\"" + action +
                "\" needs a widget: a text in quotes, or field, button, box or label and a number");
        }
        const Token& token = next();
        // A quoted text names the widget by its text, and index 0 goes unused.
        if (token.kind == Token::Kind::text) return {WidgetRef::By::text, token.value, 0};
        static constexpr std::pair<const char*, WidgetRef::By> kinds[] = {
            {"field", WidgetRef::By::field},
            {"button", WidgetRef::By::button},
            {"box", WidgetRef::By::box},
            {"label", WidgetRef::By::label},
        };
        for (const auto& [name, by] : kinds) {
            // A kind word must be followed by its number; for example button 3 gives By::button
            // with index 3.
            if (token.value == name) return {by, {}, number(name)};
        }
        throw DialogScriptError(
            "\"" + action +
            "\" needs a widget: a text in quotes, or field, button, box or label and a number, "
            "not \"" +
            token.value + "\"");
    }

    // "field N" in front of what a type or press action does.
    std::optional<WidgetRef> optionalField() {
        // Only field may stand here, and any other token is left for the caller to read.
        if (!nextIsWord("field")) return std::nullopt;
        next();
        return WidgetRef{WidgetRef::By::field, {}, number("field")};
    }

    void expectEnd(const std::string& action) const {
        if (done()) return;
        const Token& extra = peek();
        throw DialogScriptError(
            "\"" + action + "\" does not take \"" +
            (extra.kind == Token::Kind::colon ? std::string(":") : extra.value) + "\"");
    }

  private:
    const std::vector<Token>& tokens_;
    std::size_t at_;
    std::size_t last_;
};

DialogAction parseAction(ActionReader reader) {
    DialogAction action;
    // The range is never empty, since parseDialogScript refuses empty ranges before building a
    // reader.
    const Token& head = reader.next();
    if (head.kind != Token::Kind::word) {
        throw DialogScriptError(
            "an action begins with click, focus, type, paste, press or read, not " +
            inQuotes(head.value));
    }
    const std::string& verb = head.value;
    if (verb == "click" || verb == "focus") {
        action.type = verb == "click" ? DialogAction::Type::click : DialogAction::Type::focus;
        action.widget = reader.widget(verb);
        // Example: click   "OK" gives the source click "OK", whatever blanks stood between.
        action.source = verb + " " + describe(*action.widget);
    } else if (verb == "type" || verb == "paste") {
        action.type = verb == "type" ? DialogAction::Type::type : DialogAction::Type::paste;
        action.widget = reader.optionalField();
        // The text must come right after the verb or the optional field: type field 2 "abc"
        // parses, while type "abc" field 2 fails at expectEnd.
        if (reader.done() || reader.peek().kind != Token::Kind::text) {
            throw DialogScriptError("\"" + verb + "\" needs a text in quotes");
        }
        action.text = reader.next().value;
        action.source = verb + " " + (action.widget ? describe(*action.widget) + " " : "") +
                        inQuotes(action.text);
    } else if (verb == "press") {
        action.type = DialogAction::Type::press;
        action.widget = reader.optionalField();
        action.source = "press" + (action.widget ? " " + describe(*action.widget) : "");
        // press takes every remaining token as a key, so expectEnd afterwards finds nothing left.
        while (!reader.done()) {
            const Token& key = reader.next();
            bool known = false;
            for (const auto& [name, value] : keyNames) {
                // Key names are distinct, so at most one entry matches; a quoted text never
                // matches, even when its text is a key name.
                if (key.kind == Token::Kind::word && key.value == name) {
                    action.keys.push_back(value);
                    action.source += std::string(" ") + name;
                    known = true;
                }
            }
            if (!known) {
                throw DialogScriptError("unknown key " + inQuotes(key.value) +
                                        " (keys: enter, escape, tab, backtab, backspace, delete, "
                                        "left, right, home, end)");
            }
        }
        if (action.keys.empty()) throw DialogScriptError("\"press\" needs a key");
    } else if (verb == "read") {
        action.type = DialogAction::Type::read;
        // A read with nothing after it keeps no widget.
        if (!reader.done()) action.widget = reader.widget(verb);
        action.source = "read" + (action.widget ? " " + describe(*action.widget) : "");
    } else {
        throw DialogScriptError("unknown dialog action " + inQuotes(verb) +
                                " (actions: click, focus, type, paste, press, read)");
    }
    // Any token left over after a complete action is refused and named in the message.
    reader.expectEnd(verb);
    return action;
}

}  // namespace

std::string inQuotes(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Escapes the same two characters tokenize unescapes, so the result reads back as the same
        // text: a"b becomes "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string describe(const WidgetRef& widget) {
    switch (widget.by) {
        case WidgetRef::By::text:
            return inQuotes(widget.text);
        case WidgetRef::By::field:
            return "field " + std::to_string(widget.index);
        case WidgetRef::By::button:
            return "button " + std::to_string(widget.index);
        case WidgetRef::By::box:
            return "box " + std::to_string(widget.index);
        case WidgetRef::By::label:
            return "label " + std::to_string(widget.index);
    }
    // Only for a By value outside the five enumerators.
    return {};
}

DialogScript parseDialogScript(std::string_view line) {
    const std::vector<Token> tokens = tokenize(line);
    // The title may be a bare word or a quoted text.
    if (tokens.size() < 2 || tokens[1].kind != Token::Kind::colon ||
        (tokens[0].kind != Token::Kind::text && tokens[0].kind != Token::Kind::word)) {
        throw DialogScriptError(
            "a dialog script begins with the dialog's title and a colon: \"TITLE\": ACTION; ...");
    }
    DialogScript script;
    script.title = tokens[0].value;
    std::size_t first = 2;
    // i runs to tokens.size() inclusive, so the end of the line acts as one more semicolon and the
    // last action gets parsed.
    for (std::size_t i = 2; i <= tokens.size(); ++i) {
        if (i < tokens.size() && tokens[i].kind != Token::Kind::semicolon) continue;
        // Example: T: click button 1; gives the tokens T, colon, click, button, 1, semicolon. The
        // semicolon at 5 closes the action in 2..4 and first becomes 6. At i 6 the empty range at
        // the end follows one action, so the loop stops, while "T: ;" reaches an empty range at
        // its semicolon and throws.
        if (i == first) {
            // "a; ; b" or a script with no action at all; one trailing semicolon is harmless.
            if (i == tokens.size() && !script.actions.empty()) break;
            throw DialogScriptError(script.actions.empty() && i == tokens.size()
                                        ? "the dialog script for " + inQuotes(script.title) +
                                              " has no action"
                                        : "an empty action between semicolons");
        }
        script.actions.push_back(parseAction(ActionReader(tokens, first, i)));
        // The next action starts just after the semicolon.
        first = i + 1;
    }
    return script;
}

}  // namespace host
