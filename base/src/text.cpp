/*
 * Formats numbers as text and replaces every occurrence of a substring.
 */
#include "mv/text.h"

#include <algorithm>
#include <locale>
#include <sstream>

std::string numberToText(double value, std::int16_t count) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    if (count >= 0) {
        stream.setf(std::ios::fixed, std::ios::floatfield);
        // A negative count leaves the stream's default format, and counts above 8 give 8 decimals:
        // 1.5 with count 12 gives 1.50000000.
        stream.precision(std::min<int>(count, 8));
    }
    stream << value;
    return stream.str();
}

std::string replaceAll(std::string text, std::string from, std::string to) {
    if (from.empty()) return text;
    std::string::size_type position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Searching resumes after the inserted text, so replacing "a" with "aa" ends.
        position += to.size();
    }
    return text;
}
