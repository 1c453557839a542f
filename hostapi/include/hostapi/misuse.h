// The exception a host throws when a module breaks one of its rules.
#pragma once

#include <stdexcept>

namespace hostapi {

// Thrown by the host when a module breaks one of its rules; the text names the suite operation
// and the rule ("ToolSuite::removeTool: tool 7 names no tool"). A module's kit turns it into an
// error status at the module boundary.
class Misuse : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

}  // namespace hostapi
