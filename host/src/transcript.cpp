#include "host/transcript.h"

#include "host/printable_text.h"

namespace host {

void Transcript::add(std::string_view line) {
    std::string written;
    written.reserve(line.size());
    // Line by line, so that a line feed reads as the \n a reader knows from C, not as \x0a.
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find('\n', start);
        appendPrintable(written, line.substr(start, end - start));
        if (end == std::string_view::npos) break;
        written += "\\n";
        start = end + 1;
    }
    lines_.push_back(std::move(written));
}

bool Transcript::contains(const std::string& text) const {
    for (const auto& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace host
