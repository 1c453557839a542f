#include "pref_writer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace hdi::core::internal {
namespace {

// The text's line breaks are CR LF; storing turns every LF of the text into CR LF, so a file's
// line breaks are CR CR LF, and a line feed inside a string or key is stored as CR LF.
struct Style {
    std::string_view lineBreak;
    bool storesLineFeeds;  // a line feed inside a string or key becomes CR LF
};
constexpr Style textStyle{"\r\n", false};
constexpr Style fileStyle{"\r\r\n", true};

// The text being written, in a buffer made larger ahead of each piece, so that a piece is copied
// in without a check for room at every byte.
class Output {
  public:
    explicit Output(std::size_t expected) { text_.resize(expected); }

    // Room for count more bytes after what is written.
    char* room(std::size_t count) {
        if (text_.size() - used_ < count) grow(count);
        return text_.data() + used_;
    }
    // What is written ends here, within the room last asked for.
    void wrote(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }

    void add(char c) {
        *room(1) = c;
        ++used_;
    }
    void add(std::string_view piece) {
        wrote(std::copy(piece.begin(), piece.end(), room(piece.size())));
    }
    // A line break, then the tabs that indent the next line.
    void newLine(const Style& style, std::size_t tabs) {
        // The usual few tabs are copied as one word, whatever their number.
        static constexpr char someTabs[] = "\t\t\t\t\t\t\t\t";
        constexpr std::size_t few = sizeof someTabs - 1;
        char* at = room(style.lineBreak.size() + std::max(tabs, few));
        for (const char c : style.lineBreak) *at++ = c;
        if (tabs <= few) {
            std::memcpy(at, someTabs, few);
            at += tabs;
        } else {
            at = std::fill_n(at, tabs, '\t');
        }
        wrote(at);
    }

    std::string take() && {
        text_.resize(used_);
        return std::move(text_);
    }

  private:
    [[gnu::noinline]] void grow(std::size_t count) {
        text_.resize(std::max(text_.size() * 2, used_ + count));
    }

    std::string text_;
    std::size_t used_ = 0;
};

// Only quotes are escaped; backslashes and control characters go out as they are. Keys get the
// same treatment: a key holding a quote would otherwise end early and spoil the whole file.
void addQuoted(Output& out, const std::string& text, const Style& style) {
    // Each byte takes two at most.
    char* at = out.room(2 * text.size() + 2);
    *at++ = '"';
    // Copied a run at a time between the bytes that take two.
    const char* const bytes = text.data();
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = bytes[i];
        if (c != '"' && (c != '\n' || !style.storesLineFeeds)) continue;
        at = std::copy(bytes + from, bytes + i, at);
        *at++ = c == '"' ? '\\' : '\r';
        *at++ = c;
        from = i + 1;
    }
    at = std::copy(bytes + from, bytes + text.size(), at);
    *at++ = '"';
    out.wrote(at);
}

// The largest double has 309 digits before the point.
constexpr std::size_t fixedTextSize = 360;

// Below 2^13 a double, counted in units of 10^-15, fits 64 bits: mantissa * 2^exponent is
// mantissa * 5^15 * 2^(exponent + 15) units, a product of 88 bits at most shifted right, rounded
// half to even as printf rounds the exact value. Null for a larger value.
char* writeSmallFixed(char* out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;  // a subnormal's
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    if (exponent > -40) return nullptr;            // 2^13 or more, an infinity or a NaN
    __extension__ typedef unsigned __int128 Wide;  // GCC's and Clang's 128-bit integers
    constexpr std::uint64_t fivePower15 = 30517578125;
    const Wide scaled = static_cast<Wide>(mantissa) * fivePower15;
    const int down = -(exponent + 15);
    std::uint64_t units = 0;  // below half a unit when shifted further than the product is long
    if (down <= 88) {
        units = static_cast<std::uint64_t>(scaled >> down);
        const Wide rest = scaled & ((Wide{1} << down) - 1);
        const Wide half = Wide{1} << (down - 1);
        if (rest > half || (rest == half && (units & 1) != 0)) ++units;
    }
    constexpr std::uint64_t unit = 1000000000000000;
    if ((bits >> 63) != 0) *out++ = '-';  // "-0" too, as printf writes it
    out = std::to_chars(out, out + 24, units / unit).ptr;
    std::uint64_t fraction = units % unit;
    if (fraction == 0) return out;
    char digits[15];
    for (std::size_t i = sizeof digits; i-- > 0;) {
        digits[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    std::size_t count = sizeof digits;
    while (digits[count - 1] == '0') --count;
    *out++ = '.';
    return std::copy_n(digits, count, out);
}

// A number as the file holds it, at out (fixedTextSize bytes); the end of it.
char* writeFixed(char* out, double value) {
    if (std::isnan(value)) value = 0;
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
    if (char* end = writeSmallFixed(out, value)) return end;
    // Like printf's "%.15lf", but independent of the C locale's decimal point.
    char* end = std::to_chars(out, out + fixedTextSize, value, std::chars_format::fixed, 15).ptr;
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
    return end;
}

// Whole numbers up to 2^53 are exact as doubles and printed without a fraction: their digits are
// what the fixed notation gives, without converting them to a double and back.
void addNumber(Output& out, const PrefNode& number) {
    constexpr std::int64_t exact = std::int64_t{1} << 53;
    if (number.isInteger && number.integer >= -exact && number.integer <= exact) {
        constexpr std::size_t longest = 24;
        char* at = out.room(longest);
        out.wrote(std::to_chars(at, at + longest, number.integer).ptr);
        return;
    }
    out.wrote(writeFixed(out.room(fixedTextSize), number.realValue()));
}

void writeNode(Output& out, const PrefNode& node, std::size_t depth, const Style& style) {
    switch (node.kind) {
        case PrefNode::Kind::object:
        case PrefNode::Kind::array: {
            const bool object = node.kind == PrefNode::Kind::object;
            if (depth > 0) out.newLine(style, depth);
            out.add(object ? '{' : '[');
            bool first = true;
            auto separate = [&] {
                if (!first) out.add(',');
                first = false;
                out.newLine(style, depth + 1);
            };
            if (object) {
                for (const auto& [key, value] : node.members) {
                    separate();
                    addQuoted(out, key, style);
                    out.add(':');
                    writeNode(out, *value, depth + 1, style);
                }
            } else {
                for (const auto& element : node.elements) {
                    separate();
                    writeNode(out, *element, depth + 1, style);
                }
            }
            if (first) out.newLine(style, 0);  // an empty container's brackets stand on two lines
            out.newLine(style, depth);
            out.add(object ? '}' : ']');
            return;
        }
        case PrefNode::Kind::string:
            addQuoted(out, node.text, style);
            return;
        case PrefNode::Kind::number:
            addNumber(out, node);
            return;
        case PrefNode::Kind::boolean:
            out.add(node.flag ? "true" : "false");
            return;
        case PrefNode::Kind::null:
            out.add("null");
            return;
    }
}

}  // namespace

std::string formatPrefsNumber(double value) {
    char buffer[fixedTextSize];
    return std::string(buffer, writeFixed(buffer, value));
}

std::string writePrefsText(const PrefNode& root) {
    Output out(4096);
    writeNode(out, root, 0, textStyle);
    return std::move(out).take();
}

std::string writePrefsBytes(const PrefNode& root) {
    Output out(4096);
    writeNode(out, root, 0, fileStyle);
    return std::move(out).take();
}

}  // namespace hdi::core::internal
