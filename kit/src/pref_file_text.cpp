#include "pref_file_text.h"

namespace hdi::core::internal {

std::string prefsTextFromBytes(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + 16);
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string_view::npos) end = bytes.size();
        for (std::size_t i = begin; i < end; ++i) {
            if (bytes[i] != '\r') text += bytes[i];
        }
        text += "\r\n";
        begin = end + 1;
    }
    return text;
}

std::string bytesFromPrefsText(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

}  // namespace hdi::core::internal
