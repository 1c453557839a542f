// The host's application preferences: integers under (prefix, key), kept in a file in the
// host's profile folder from one start of the host to the next.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "atomicfile/atomic_file.h"

namespace host {

class AppPreferencesStore {
  public:
    // Reads the file in profileFolder if there is one. Throws std::runtime_error naming the file
    // and line of a line it cannot read.
    explicit AppPreferencesStore(std::filesystem::path profileFolder);

    std::optional<std::int32_t> get(const std::string& prefix, const std::string& key) const;
    // Stores and writes the file at once. A prefix or key holding a tab or a line break cannot be
    // kept and is refused (false).
    bool put(const std::string& prefix, const std::string& key, std::int32_t value);

    std::filesystem::path file() const { return folder_ / "AppPreferences.txt"; }
    void setSeam(atomicfile::FileSystemSeam* seam) { seam_ = seam; }

  private:
    std::filesystem::path folder_;
    std::map<std::pair<std::string, std::string>, std::int32_t> values_;
    atomicfile::FileSystemSeam* seam_ = nullptr;
};

}  // namespace host
