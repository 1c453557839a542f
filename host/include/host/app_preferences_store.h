// The host's application preferences and their suite: integers under (prefix, key), kept in a
// file in the host's profile folder from one start of the host to the next.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "atomicfile/atomic_file.h"
#include "host/transcript.h"
#include "hostapi/preferences_suite.h"

namespace host {

class AppPreferencesStore final : public hostapi::PreferencesSuite {
  public:
    // The most the host reads of the file: anything larger is not a preferences file.
    static constexpr std::uintmax_t maximumFileSize = 1024 * 1024;

    // Reads the file in profileFolder if there is one. Throws std::runtime_error naming the file
    // and line of a line it cannot read. A file that is there but cannot be read (no permission,
    // not a regular file, too large) is never replaced: the store says so on errors, answers
    // nothing stored and keeps nothing for this run (see unreadable()). What could not be kept
    // is said on errors too. What a module stores is written to transcript, if given.
    explicit AppPreferencesStore(std::filesystem::path profileFolder,
                                 Transcript* transcript = nullptr,
                                 std::ostream& errors = std::cerr);

    // --- hostapi::PreferencesSuite ---------------------------------------------------------------
    bool getIntegerPreference(const std::string& prefix, const std::string& key,
                              std::int32_t& value) override;
    bool putIntegerPreference(const std::string& prefix, const std::string& key,
                              std::int32_t value) override;

    // --- The host's own ------------------------------------------------------------------------

    // A value stored that does not fit 32 bits is not read: nullopt, as for one never stored.
    std::optional<std::int32_t> get(const std::string& prefix, const std::string& key) const;
    // Stores and writes the file at once. A prefix or key holding a tab or a line break cannot be
    // kept and is refused (false), as is everything while the file is unreadable.
    bool put(const std::string& prefix, const std::string& key, std::int32_t value);

    // Why the file that is there could not be read, if it could not.
    const std::optional<std::string>& unreadable() const { return unreadable_; }

    std::filesystem::path file() const { return folder_ / "AppPreferences.txt"; }
    void setSeam(atomicfile::FileSystemSeam* seam) { seam_ = seam; }

  private:
    using Name = std::pair<std::string, std::string>;
    void read(const std::string& text);

    std::filesystem::path folder_;
    Transcript* transcript_;
    std::ostream& errors_;
    std::map<Name, std::int32_t> values_;
    // Values stored that do not fit 32 bits, as the file holds them: written back unchanged.
    std::map<Name, std::string> unfit_;
    std::optional<std::string> unreadable_;
    atomicfile::FileSystemSeam* seam_ = nullptr;
};

}  // namespace host
