// The session transcript: one event a line, in the order the host saw them.
#pragma once

#include <string>
#include <vector>

namespace host {

class Transcript {
  public:
    // A line feed inside the text (a message of two lines, say) is written as \n, so every event
    // stays on one line.
    void add(std::string line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const;

  private:
    std::vector<std::string> lines_;
};

}  // namespace host
