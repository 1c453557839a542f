// The session transcript: one event a line, in the order the host saw them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

class Transcript {
  public:
    // Every event stays on one line and holds nothing a terminal would act on, whatever a module
    // or a server handed the host: a line feed inside the text (a message of two lines, say) is
    // written as \n, every other control byte and every byte that starts no UTF-8 character as
    // \xHH.
    void add(std::string_view line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const;

  private:
    std::vector<std::string> lines_;
};

}  // namespace host
