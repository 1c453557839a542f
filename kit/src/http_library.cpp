#include <curl/curl.h>
#include <dlfcn.h>

#include "http_transfer.h"

namespace hdi::core::internal {

// A name lookup cannot be cancelled: when a transfer ends during one (the host quits, the request
// is dropped), libcurl leaves its resolver thread to finish the lookup by itself, detached. Were
// libcurl unloaded with the module, that thread would come back from the system's resolver into
// unmapped code. So the kit keeps the library loaded for the life of the process, as a kit on
// Windows pins its HTTP library with GetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_PIN): the loader
// then never unloads it, whichever module loaded it. Every later load of a module then also finds
// libcurl and its TLS libraries in place instead of loading and relocating them again.
bool keepHttpLibraryLoaded() {
    static bool kept = false;  // one flag per loaded copy of the module; pinning twice is harmless
    if (kept) return true;
    Dl_info library{};
    if (::dladdr(reinterpret_cast<void*>(&curl_version), &library) == 0 ||
        library.dli_fname == nullptr) {
        return false;
    }
    // RTLD_NOLOAD only finds the library already mapped, and RTLD_NODELETE marks it to stay.
    void* handle = ::dlopen(library.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    if (handle == nullptr) return false;
    ::dlclose(handle);  // gives back the count this call took; the mark stays
    kept = true;
    return true;
}

}  // namespace hdi::core::internal
