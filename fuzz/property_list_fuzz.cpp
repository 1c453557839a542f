// Any text given as a property list is either read or refused with a std::runtime_error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "host/property_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        host::parsePropertyList(text, "fuzz.pipl");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
