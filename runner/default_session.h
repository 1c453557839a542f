// The session trevale-host replays when it is given none: the demo.
#pragma once

namespace runner {

inline constexpr const char* defaultSessionName = "(built-in demo)";
inline constexpr const char* defaultSession = R"(# Load the plug-in, start the host up, and quit.
load
start
quit
)";

}  // namespace runner
