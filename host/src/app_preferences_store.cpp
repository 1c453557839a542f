/*
 * Keeps 32-bit integer preferences, keyed by a prefix and a key, in one file of tab-separated
 * lines in a profile folder. The constructor reads the file once, and each put rewrites the whole
 * file atomically from memory. A failed write puts memory back as it was. Numbers too big for 32
 * bits are kept as text and written back untouched, and a file that could not be read at start-up
 * is never replaced.
 */
#include "host/app_preferences_store.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "atomicfile/small_file.h"

namespace host {
namespace {

// A tab, CR or LF in a prefix or key would break the three-field, one-line form that read parses
// back.
bool storable(const std::string& text) {
    return text.find_first_of("\t\r\n") == std::string::npos;
}

}  // namespace

AppPreferencesStore::AppPreferencesStore(std::filesystem::path profileFolder,
                                         Transcript* transcript, std::ostream& errors)
    : folder_(std::move(profileFolder)), transcript_(transcript), errors_(errors) {
    // Opened without blocking, so a FIFO in the file's place cannot hang the host, and read only
    // when it is a regular file of a sensible size.
    const atomicfile::SmallFile stored = atomicfile::readSmallFile(file(), maximumFileSize);
    if (stored.missing) return;  // nothing stored yet
    if (!stored.bytes) {
        // Once this is set, every put refuses to write, so the unreadable file is never
        // overwritten.
        unreadable_ = "cannot read " + file().string() + ": " + stored.why;
        errors_ << "application preferences: " << *unreadable_
                << "; it is left as it is and nothing is kept this run\n";
        return;
    }
    read(*stored.bytes);
}

void AppPreferencesStore::read(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Each line is prefix, tab, key, tab, integer: "view\tzoom\t150" gives {view, zoom} = 150. A
    // malformed line throws out of the constructor.
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        const auto first = line.find('\t');
        const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
        std::int32_t value = 0;
        const char* begin = second == std::string::npos ? nullptr : line.data() + second + 1;
        const char* end = line.data() + line.size();
        // Without a second tab there is no value to parse, so from_chars is not called and the
        // check below throws.
        const auto parsed = begin == nullptr ? std::from_chars_result{nullptr, std::errc()}
                                             : std::from_chars(begin, end, value);
        // begin == end catches an empty value, as in "a\tb\t". A stray character or a third tab
        // leaves ptr short of end.
        if (begin == nullptr || parsed.ptr != end || begin == end) {
            throw std::runtime_error(file().string() + ":" + std::to_string(number) +
                                     ": expected prefix, key and integer separated by tabs");
        }
        Name name{line.substr(0, first), line.substr(first + 1, second - first - 1)};
        // from_chars still consumes every digit of "9999999999" but reports out of range, so the
        // text is kept as it stands.
        if (parsed.ec == std::errc::result_out_of_range) {
            unfit_[name] = std::string(begin, end);
        } else {
            values_[name] = value;
        }
    }
}

std::optional<std::int32_t> AppPreferencesStore::get(const std::string& prefix,
                                                     const std::string& key) const {
    auto found = values_.find({prefix, key});
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool AppPreferencesStore::put(const std::string& prefix, const std::string& key,
                              std::int32_t value) {
    if (!storable(prefix) || !storable(key)) return false;
    const std::string what = "application preferences: " + prefix + " " + key + " = " +
                             std::to_string(value) + " not kept in " + file().string();
    if (unreadable_) {
        errors_ << what << ": the file could not be read at start-up, so it is not replaced\n";
        return false;
    }
    // These copies let a failed write restore both maps to match the file.
    auto previous = values_;
    auto previousUnfit = unfit_;
    values_[{prefix, key}] = value;
    unfit_.erase({prefix, key});
    // For the same name, values_ overwrite any unfit text.
    std::map<Name, std::string> lines = unfit_;
    for (const auto& [name, stored] : values_) lines[name] = std::to_string(stored);
    std::ostringstream out;
    // The map orders lines by prefix, then key, so the file's content depends only on what is
    // stored.
    for (const auto& [name, stored] : lines) {
        out << name.first << '\t' << name.second << '\t' << stored << '\n';
    }
    try {
        std::filesystem::create_directories(folder_);
        atomicfile::replaceFileAtomically(file(), out.str(), seam_);
    } catch (const atomicfile::FolderNotFlushed& failure) {
        // The file holds the new values, and so does memory; a crash of the machine may lose it.
        errors_ << "application preferences: " << prefix << " " << key
                << " may not outlast a crash: " << failure.what() << "\n";
        // The value stays in memory and in the file, yet the caller is told it was not kept.
        return false;
    } catch (const std::exception& failure) {
        values_ = std::move(previous);  // what is kept in memory matches the file
        unfit_ = std::move(previousUnfit);
        errors_ << what << ": " << failure.what() << "\n";
        return false;
    }
    return true;
}

bool AppPreferencesStore::getIntegerPreference(const std::string& prefix, const std::string& key,
                                               std::int32_t& value) {
    const auto stored = get(prefix, key);
    if (!stored) return false;
    value = *stored;
    return true;
}

bool AppPreferencesStore::putIntegerPreference(const std::string& prefix, const std::string& key,
                                               std::int32_t value) {
    const bool kept = put(prefix, key, value);
    // Every attempt is transcribed, kept or not.
    if (transcript_ != nullptr) {
        transcript_->add("preference " + prefix + " " + key + " = " + std::to_string(value) +
                         (kept ? "" : " (not kept)"));
    }
    return kept;
}

}  // namespace host
