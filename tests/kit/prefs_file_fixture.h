// A preferences file in a fresh folder, written and read as raw bytes.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "hdi/core/preferences.h"
#include "support/temp_folder.h"

namespace testing_support {

class PrefsFile {
  public:
    std::string path() const { return (folder_.path() / "Preferences").string(); }
    const std::filesystem::path& folder() const { return folder_.path(); }

    void write(const std::string& bytes) const { std::ofstream(path(), std::ios::binary) << bytes; }
    std::string bytes() const {
        std::ifstream in(path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A document loaded from the file as it now is.
    void load(hdi::core::Preferences& prefs) const {
        if (!prefs.load(path())) throw std::runtime_error("the preferences file was not loaded");
    }

  private:
    TempFolder folder_;
};

// The lines joined the way the file stores them: CR CR LF between lines, nothing after the last.
inline std::string storedLines(std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const auto& line : lines) {
        if (!bytes.empty()) bytes += "\r\r\n";
        bytes += line;
    }
    return bytes;
}

}  // namespace testing_support

using testing_support::PrefsFile;
using testing_support::storedLines;
