// The session transcript: one event a line, in the order the host saw them.
#pragma once

#include <string>
#include <vector>

namespace host {

class Transcript {
  public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const;

  private:
    std::vector<std::string> lines_;
};

}  // namespace host
