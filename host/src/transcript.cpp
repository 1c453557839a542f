#include "host/transcript.h"

namespace host {

void Transcript::add(std::string line) {
    for (std::size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at + 2)) {
        line.replace(at, 1, "\\n");
    }
    lines_.push_back(std::move(line));
}

bool Transcript::contains(const std::string& text) const {
    for (const auto& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace host
