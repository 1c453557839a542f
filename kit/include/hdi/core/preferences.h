// The plug-in's preferences file: a JSON document whose root member "Prefs" holds the plug-in's
// values. A load reads the whole file into memory, value nodes are bound to members of "Prefs"
// and changed there, and every save rewrites the whole file from memory. Members that the
// plug-in does not know, and other members of the root, are kept as read; nothing is removed.
//
// Paths are the plug-in's texts with backslashes as separators.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "hdi/core/pref_values.h"

namespace atomicfile {
class FileSystemSeam;
}

namespace hdi::core {

class Preferences {
  public:
    Preferences();
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The largest file a load reads: no preferences file comes near it.
    static constexpr std::uintmax_t maximumFileSize = 1024 * 1024;

    // Reads the file into a new document that replaces the one held; "__vn", "__vs" and
    // "SaveCount" are added to "Prefs" when missing. A missing file, or one whose text is not a
    // preferences document, gives a fresh document that the next save writes over it. Something
    // at the path that cannot be read (no permission, a folder, a FIFO or a device, a file larger
    // than maximumFileSize) also gives a fresh document, but it is left as it is: saves to that
    // path fail until a load reads it. The load never blocks and reads at most
    // maximumFileSize bytes. False, and nothing changes, only for an empty path.
    bool load(const std::string& path);
    bool reload(const std::string& path);
    // True while no document is held (before the first load).
    bool isEmpty() const;
    // Raises "SaveCount" by one and writes the document to the file, replacing it as a whole: an
    // interrupted save leaves the old file. True once every byte is in the new file and it has
    // taken the old one's place, even when the folder could not be flushed after. False when
    // nothing is held, the path is empty, or the last load left the file at the path as it is
    // (then nothing changes), or when the file could not be written (the old one stays).
    bool save(const std::string& path);

    // Binds the value node to the member key of "Prefs". A missing member is added holding the
    // default. A member of another kind stays as it is, and the node gets a value of its own
    // holding the default, which is never saved. Without a document (or when "Prefs" is not an
    // object) the node also gets such a value, and the result is false.
    bool stringPref(const std::string& key, const std::string& defaultValue, StringPref& pref);
    // A member it adds holds an integer.
    bool integerPref(const std::string& key, std::int64_t defaultValue, NumberPref& pref);
    // A member it adds holds a double.
    bool numberPref(const std::string& key, double defaultValue, NumberPref& pref);
    bool boolPref(const std::string& key, bool defaultValue, BoolPref& pref);

    // Tests make one step of a save fail through this.
    void setFileSystemSeam(atomicfile::FileSystemSeam* seam) { seam_ = seam; }

  private:
    std::shared_ptr<internal::PrefNode> root_;
    // The file the last load could not read: never saved over.
    std::optional<std::filesystem::path> leftAsItIs_;
    atomicfile::FileSystemSeam* seam_ = nullptr;
};

}  // namespace hdi::core
