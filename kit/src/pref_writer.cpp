#include "pref_writer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ranges>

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

// Only quotes are escaped; backslashes and control characters go out as they are. Keys get the
// same treatment: a key holding a quote would otherwise end early and spoil the whole file.
void appendQuoted(std::string& out, const std::string& text, const Style& style) {
    out += '"';
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '"' && (c != '\n' || !style.storesLineFeeds)) continue;
        out.append(text, from, at - from);
        out += c == '"' ? "\\\"" : "\r\n";
        from = at + 1;
    }
    out.append(text, from);
    out += '"';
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
    for (char& digit : std::ranges::reverse_view(digits)) {
        digit = static_cast<char>('0' + fraction % 10);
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
void appendNumber(std::string& out, const PrefNode& number) {
    constexpr std::int64_t exact = std::int64_t{1} << 53;
    if (number.isInteger && number.integer >= -exact && number.integer <= exact) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, number.integer).ptr;
        out.append(buffer, end);
        return;
    }
    char buffer[fixedTextSize];
    out.append(buffer, writeFixed(buffer, number.realValue()));
}

void writeNode(std::string& out, const PrefNode& node, std::size_t depth, const Style& style) {
    switch (node.kind) {
        case PrefNode::Kind::object:
        case PrefNode::Kind::array: {
            const bool object = node.kind == PrefNode::Kind::object;
            if (depth > 0) {
                out += style.lineBreak;
                out.append(depth, '\t');
            }
            out += object ? '{' : '[';
            out += style.lineBreak;
            bool first = true;
            auto separate = [&] {
                if (!first) {
                    out += ',';
                    out += style.lineBreak;
                }
                first = false;
                out.append(depth + 1, '\t');
            };
            if (object) {
                for (const auto& [key, value] : node.members) {
                    separate();
                    appendQuoted(out, key, style);
                    out += ':';
                    writeNode(out, *value, depth + 1, style);
                }
            } else {
                for (const auto& element : node.elements) {
                    separate();
                    writeNode(out, *element, depth + 1, style);
                }
            }
            out += style.lineBreak;
            out.append(depth, '\t');
            out += object ? '}' : ']';
            return;
        }
        case PrefNode::Kind::string:
            appendQuoted(out, node.text, style);
            return;
        case PrefNode::Kind::number:
            appendNumber(out, node);
            return;
        case PrefNode::Kind::boolean:
            out += node.flag ? "true" : "false";
            return;
        case PrefNode::Kind::null:
            out += "null";
            return;
    }
}

}  // namespace

std::string formatPrefsNumber(double value) {
    char buffer[fixedTextSize];
    return std::string(buffer, writeFixed(buffer, value));
}

std::string writePrefsText(const PrefNode& root) {
    std::string out;
    out.reserve(4096);
    writeNode(out, root, 0, textStyle);
    return out;
}

std::string writePrefsBytes(const PrefNode& root) {
    std::string out;
    out.reserve(4096);
    writeNode(out, root, 0, fileStyle);
    return out;
}

}  // namespace hdi::core::internal
