// Why the host stopped a session: a module broke one of the host's rules, or the session did not
// prepare for something the module asked of the user.
#pragma once

#include <stdexcept>

namespace host {

class HostFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace host
