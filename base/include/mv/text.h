// Small text functions the maker's plug-ins share.
#pragma once

#include <cstdint>
#include <string>

// The value with count decimals in fixed notation (at most 8), or, for a negative count, in the
// stream's default notation: at most 6 significant digits, trailing zeros dropped, and the
// exponent form below 1e-4 or from 1e6 on. Always "." as the decimal point, no digit grouping.
std::string numberToText(double value, std::int16_t count);

// text with every occurrence of from replaced by to, left to right; inserted text is never
// searched again. An empty from changes nothing.
std::string replaceAll(std::string text, std::string from, std::string to);

// An ASCII digit 0-9, whatever the process's locale says.
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
