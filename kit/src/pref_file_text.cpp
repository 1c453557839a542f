/*
 * Converts preference text between stored bytes and the kit's text, both ways ending lines with CR
 * LF.
 */
#include "pref_file_text.h"

namespace hdi::core::internal {

// Splits at each LF, drops every CR inside a line and ends every line with CR LF, the last one
// too: "a\r\nb" becomes "a\r\nb\r\n", "a\n" becomes "a\r\n", and empty input stays empty.
std::string prefsTextFromBytes(std::string_view bytes) {
    std::string text;
    // The extra 16 bytes cover a CR LF added to the last line.
    text.reserve(bytes.size() + 16);
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string_view::npos) end = bytes.size();
        // The line's bytes but its CRs, copied a run at a time.
        const std::string_view line = bytes.substr(begin, end - begin);
        std::size_t from = 0;
        for (std::size_t cr = line.find('\r'); cr != std::string_view::npos;
             cr = line.find('\r', from)) {
            text.append(line, from, cr - from);
            from = cr + 1;
        }
        text.append(line, from);
        text += "\r\n";
        // Past the end when no LF was found, which ends the loop.
        begin = end + 1;
    }
    return text;
}

// Puts CR LF in place of each LF and keeps any CR already there, so "a\r\n" becomes "a\r\r\n".
std::string bytesFromPrefsText(std::string_view text) {
    std::string bytes;
    // Reserves about one extra byte per 16 for the added CRs.
    bytes.reserve(text.size() + text.size() / 16);
    std::size_t from = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos;
         lf = text.find('\n', from)) {
        bytes.append(text, from, lf - from);
        bytes += "\r\n";
        from = lf + 1;
    }
    bytes.append(text, from);
    return bytes;
}

}  // namespace hdi::core::internal
