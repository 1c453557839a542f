// Any text given as a session is either read and checked, or refused with a SessionError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const runner::Session session = runner::parseSession(text, "fuzz.session");
        runner::checkSession(session);
    } catch (const runner::SessionError&) {
        // A refusal that names the line is the expected answer to bad input.
    }
    return 0;
}
