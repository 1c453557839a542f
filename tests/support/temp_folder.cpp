/*
 * Makes a fresh, uniquely named folder under the system temp directory and removes it with all its
 * contents on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testing_support {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trevale-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the created path.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temp folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Removal errors go into the error_code and are ignored, so the destructor does not throw.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
