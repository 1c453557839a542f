#include "pref_reader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "pref_file_text.h"
#include "pref_node_pool.h"

namespace hdi::core::internal {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsNumber(char c) {
    return c == '-' || c == '.' || isDigit(c);
}

// Containers nested deeper than this make a text unreadable: writing, comparing and freeing a
// document go down its tree recursively, and a file of brackets alone must not exhaust the stack.
constexpr std::size_t deepestNesting = 512;

// The bytes that end a string's run of bytes that stand for themselves: its closing quote, and
// those that may make it other than the bytes between its quotes (a backslash, and in stored bytes
// a CR or a line feed).
constexpr auto endsPlainRun = [] {
    std::array<bool, 256> marks{};
    for (const char c : {'"', '\\', '\r', '\n'}) marks[static_cast<unsigned char>(c)] = true;
    return marks;
}();

bool startsKeyword(char c) {
    return c == 't' || c == 'T' || c == 'f' || c == 'F' || c == 'n' || c == 'N';
}

// A number that holds a point, read like C's atof (without exponents: "e" ends a number).
double readReal(std::string_view token) {
    double value = 0;
    const auto [end, error] =
        std::from_chars(token.data(), token.data() + token.size(), value, std::chars_format::fixed);
    static_cast<void>(end);
    if (error == std::errc::invalid_argument) return 0;  // a lone point or minus sign
    if (error == std::errc::result_out_of_range) {
        // Too large for a double: the largest finite one, so that the writer can carry it and a
        // later load can read it. Too small: zero.
        const bool negative = token.front() == '-';
        bool large = false;
        for (const char c : token.substr(negative ? 1 : 0)) {
            if (c == '.') break;
            if (c != '0') {
                large = true;
                break;
            }
        }
        const double magnitude = large ? std::numeric_limits<double>::max() : 0.0;
        return negative ? -magnitude : magnitude;
    }
    return value;
}

// A number without a point: a 64-bit integer when it fits one ("-0" is the integer 0). One beyond
// the 64-bit range is read as a double, so that a whole number the writer wrote reads back.
void readNumber(std::string_view token, PrefNode& number) {
    if (token.find('.') != std::string_view::npos) return number.setReal(readReal(token));
    const bool negative = token.front() == '-';
    const std::string_view digits = token.substr(negative ? 1 : 0);
    if (digits.empty()) return number.setInteger(0);  // a lone minus sign
    std::uint64_t magnitude = 0;
    constexpr std::uint64_t limit = std::uint64_t{1} << 63;
    bool fits = true;
    for (const char c : digits) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (limit - digit) / 10) {
            fits = false;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (fits && magnitude == limit && negative) {
        return number.setInteger(std::numeric_limits<std::int64_t>::min());
    }
    if (!fits || magnitude == limit) return number.setReal(readReal(token));
    const auto value = static_cast<std::int64_t>(magnitude);
    number.setInteger(negative ? -value : value);
}

class Reader {
  public:
    // The text itself, or the file's bytes as stored (see pref_file_text.h).
    Reader(std::string_view text, bool stored) : text_(text), stored_(stored) {}

    PrefNodePtr read() {
        skipBlanks();
        if (at_ == text_.size() || loneReturn_) return nullptr;
        const char first = text_[at_];
        if (first != '{' && first != '[') return readSingleValue();
        while (at_ < text_.size()) {
            if (!step()) return nullptr;
        }
        if (!open_.empty()) return nullptr;
        return root_;
    }

    // Reading stored bytes stopped at a CR that does not end a line.
    bool metLoneReturn() const { return loneReturn_; }

  private:
    struct Container {
        PrefNodePtr node;
        // The key of the member being read, in an object: in the text, or in keyBuffer_ when it
        // is not the text's bytes as they stand. It is used up before another key is read.
        std::optional<std::string_view> key;
        bool colon = false;  // a colon followed that key
    };

    void skipBlanks() {
        for (; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '\r' && stored_ && !endsLine(at_)) {
                loneReturn_ = true;
                return;
            }
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return;
        }
    }

    // In stored bytes, a CR that a line feed follows after CRs alone is part of a line break, as
    // the text has it; any other CR is a byte the text does not have at all, which may join what
    // stands on both sides of it.
    bool endsLine(std::size_t at) const {
        return at + 1 < text_.size() && (text_[at + 1] == '\r' || text_[at + 1] == '\n');
    }

    PrefNodePtr readSingleValue() {
        PrefNodePtr value = readScalar();
        if (!value) return nullptr;
        for (; at_ < text_.size(); ++at_) {
            if (std::strchr(" \t\v\f\r\n", text_[at_]) == nullptr || text_[at_] == '\0') {
                return nullptr;
            }
        }
        return value;
    }

    // A string, number or keyword at the current character; null when there is none, or it is
    // broken.
    PrefNodePtr readScalar() {
        const char c = text_[at_];
        if (c == '"') {
            const auto text = readString(valueBuffer_);
            if (!text) return nullptr;
            PrefNodePtr node = pool_.make(PrefNode::Kind::string);
            node->text.assign(*text);
            return node;
        }
        if (startsNumber(c)) return readNumberToken();
        if (startsKeyword(c)) return readKeyword();
        return nullptr;
    }

    // From the opening quote to the next quote that does not follow a backslash; a backslash and
    // a quote stand for a quote, every other byte for itself. The bytes in the text when they are
    // the string as they stand, else the string made in the buffer.
    std::optional<std::string_view> readString(std::string& buffer) {
        const std::size_t begin = ++at_;
        // Most strings hold none of the bytes that change them: their end is the first quote.
        std::size_t end = begin;
        while (end < text_.size() && !endsPlainRun[static_cast<unsigned char>(text_[end])]) ++end;
        if (end == text_.size()) return std::nullopt;
        const std::size_t special = end - begin;
        if (text_[end] != '"') {
            for (;;) {
                end = text_.find('"', end);
                if (end == std::string_view::npos) return std::nullopt;
                if (end == begin || text_[end - 1] != '\\') break;
                ++end;
            }
        }
        // The bytes between, each backslash-quote pair as a quote; in stored bytes a line
        // feed is CR LF and CRs are dropped, as in the text.
        const std::string_view inside = text_.substr(begin, end - begin);
        at_ = end + 1;
        if (special == inside.size()) return inside;
        buffer.assign(inside.substr(0, special));
        for (std::size_t at = special; at < inside.size(); ++at) {
            const char c = inside[at];
            if (c == '\\' && at + 1 < inside.size() && inside[at + 1] == '"') continue;
            if (stored_ && c == '\r') {
                if (!endsLine(begin + at)) {
                    loneReturn_ = true;
                    return std::nullopt;
                }
                continue;
            }
            if (stored_ && c == '\n') buffer += '\r';
            buffer += c;
        }
        return std::string_view(buffer);
    }

    PrefNodePtr readNumberToken() {
        const std::size_t begin = at_++;
        while (at_ < text_.size() && (isDigit(text_[at_]) || text_[at_] == '.')) ++at_;
        PrefNodePtr node = pool_.make(PrefNode::Kind::number);
        readNumber(text_.substr(begin, at_ - begin), *node);
        return node;
    }

    // true, false and null, each letter in either case.
    PrefNodePtr readKeyword() {
        static constexpr std::string_view words[] = {"true", "false", "null"};
        const char first = static_cast<char>(text_[at_] | 0x20);
        for (const std::string_view word : words) {
            if (word.front() != first) continue;
            if (text_.size() - at_ < word.size()) return nullptr;
            for (std::size_t i = 1; i < word.size(); ++i) {
                if ((text_[at_ + i] | 0x20) != word[i]) return nullptr;
            }
            at_ += word.size();
            if (first == 'n') return pool_.make(PrefNode::Kind::null);
            PrefNodePtr node = pool_.make(PrefNode::Kind::boolean);
            node->flag = first == 't';
            return node;
        }
        return nullptr;
    }

    // Places a value read in the container around it. A value that has no place (no key for it
    // in an object, or anything after the document's own container) is read and dropped.
    void place(PrefNodePtr value) {
        if (open_.empty()) return;
        Container& around = open_.back();
        if (around.node->kind == PrefNode::Kind::array) {
            around.node->elements.push_back(std::move(value));
            return;
        }
        if (!around.key) return;
        around.node->members.append(*around.key, std::move(value));
        around.key.reset();
        around.colon = false;
    }

    // One character, or one token, of the text inside or after the document's container; false
    // when it makes the text unreadable.
    bool step() {
        const char c = text_[at_];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            skipBlanks();  // the indentation and line breaks between tokens, in one go
            return !loneReturn_;
        }
        if (c == '{' || c == '[') {
            if (open_.size() == deepestNesting) return false;
            auto node = pool_.make(c == '{' ? PrefNode::Kind::object : PrefNode::Kind::array);
            if (!root_) root_ = node;
            place(node);
            open_.push_back(Container{node, std::nullopt, false});
            ++at_;
            return true;
        }
        if (c == '}' || c == ']') {
            const auto kind = c == '}' ? PrefNode::Kind::object : PrefNode::Kind::array;
            if (open_.empty() || open_.back().node->kind != kind) return false;
            if (kind == PrefNode::Kind::object) open_.back().node->members.settle();
            open_.pop_back();
            ++at_;
            return true;
        }
        if (c == ':') {
            if (open_.empty() || !open_.back().key || open_.back().colon) return false;
            open_.back().colon = true;
            ++at_;
            return true;
        }
        if (c == ',') {
            if (!open_.empty()) {
                open_.back().key.reset();  // a key without a value is dropped
                open_.back().colon = false;
            }
            ++at_;
            return true;
        }
        if (c == '"' && !open_.empty() && open_.back().node->kind == PrefNode::Kind::object &&
            !open_.back().key) {
            const auto key = readString(keyBuffer_);
            if (!key) return false;
            open_.back().key = *key;
            return true;
        }
        if (c == '"' || startsNumber(c) || startsKeyword(c)) {
            PrefNodePtr value = readScalar();
            if (!value) return false;
            place(std::move(value));
            return true;
        }
        ++at_;  // anything else is skipped
        return true;
    }

    std::string_view text_;
    bool stored_;
    bool loneReturn_ = false;
    std::size_t at_ = 0;
    PrefNodePool pool_;
    PrefNodePtr root_;
    std::vector<Container> open_;
    std::string keyBuffer_;
    std::string valueBuffer_;
};

}  // namespace

PrefNodePtr readPrefsText(std::string_view text) {
    return Reader(text, false).read();
}

PrefNodePtr readPrefsBytes(std::string_view bytes) {
    Reader reader(bytes, true);
    PrefNodePtr root = reader.read();
    // Bytes read alike as text and as stored bytes unless a CR stands alone; and a text that
    // cannot be read at all is tried as the text, where a lone CR may have joined what it split.
    if (root && !reader.metLoneReturn()) return root;
    return readPrefsText(prefsTextFromBytes(bytes));
}

}  // namespace hdi::core::internal
