// The host's application preferences and their suite: integers under (prefix, key), kept in a
// file in the host's profile folder from one start of the host to the next.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "atomicfile/atomic_file.h"
#include "host/transcript.h"
#include "hostapi/preferences_suite.h"

namespace host {

class AppPreferencesStore final : public hostapi::PreferencesSuite {
  public:
    // Reads the file in profileFolder if there is one. Throws std::runtime_error naming the file
    // and line of a line it cannot read. What a module stores is written to transcript, if given.
    explicit AppPreferencesStore(std::filesystem::path profileFolder,
                                 Transcript* transcript = nullptr);

    // --- hostapi::PreferencesSuite ---------------------------------------------------------------
    bool getIntegerPreference(const std::string& prefix, const std::string& key,
                              std::int32_t& value) override;
    bool putIntegerPreference(const std::string& prefix, const std::string& key,
                              std::int32_t value) override;

    // --- The host's own ------------------------------------------------------------------------

    std::optional<std::int32_t> get(const std::string& prefix, const std::string& key) const;
    // Stores and writes the file at once. A prefix or key holding a tab or a line break cannot be
    // kept and is refused (false).
    bool put(const std::string& prefix, const std::string& key, std::int32_t value);

    std::filesystem::path file() const { return folder_ / "AppPreferences.txt"; }
    void setSeam(atomicfile::FileSystemSeam* seam) { seam_ = seam; }

  private:
    std::filesystem::path folder_;
    Transcript* transcript_;
    std::map<std::pair<std::string, std::string>, std::int32_t> values_;
    atomicfile::FileSystemSeam* seam_ = nullptr;
};

}  // namespace host
