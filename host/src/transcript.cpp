#include "host/transcript.h"

namespace host {

bool Transcript::contains(const std::string& text) const {
    for (const auto& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace host
