// Any text given as a session is either read into commands, or refused with a SessionError
// that shows no raw control byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        runner::parseSession(text, "fuzz.session");
    } catch (const runner::SessionError& refused) {
        // A refusal that names the line is the expected answer to bad input; it quotes the input
        // with its control bytes escaped.
        for (const char c : std::string(refused.what())) {
            if (static_cast<unsigned char>(c) < 0x20) std::abort();
        }
    }
    return 0;
}
