#include "host/app_preferences_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "atomicfile/descriptor.h"

namespace host {
namespace {

bool storable(const std::string& text) {
    return text.find_first_of("\t\r\n") == std::string::npos;
}

using atomicfile::Descriptor;

struct FileText {
    bool missing = false;
    std::optional<std::string> text;  // nullopt when the file is there but could not be read
    std::string why;                  // why it could not
};

// Opened without blocking, so a FIFO in the file's place cannot hang the host, and read only
// when it is a regular file of a sensible size.
FileText readWhole(const std::filesystem::path& file, std::uintmax_t limit) {
    FileText result;
    const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0) {
        // No file there, or no folder to hold one: nothing stored yet.
        if (errno == ENOENT || errno == ENOTDIR) {
            result.missing = true;
        } else {
            result.why = std::strerror(errno);
        }
        return result;
    }
    struct stat status {};
    if (::fstat(in.get(), &status) != 0) {
        result.why = std::strerror(errno);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.why = "it is not a regular file";
        return result;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        result.why = "it is larger than " + std::to_string(limit) + " bytes";
        return result;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const auto count = ::read(in.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            result.why = std::strerror(errno);
            return result;
        }
        if (count == 0) break;
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > limit) {  // it grew while being read
            result.why = "it is larger than " + std::to_string(limit) + " bytes";
            return result;
        }
    }
    result.text = std::move(text);
    return result;
}

}  // namespace

AppPreferencesStore::AppPreferencesStore(std::filesystem::path profileFolder,
                                         Transcript* transcript, std::ostream& errors)
    : folder_(std::move(profileFolder)), transcript_(transcript), errors_(errors) {
    FileText stored = readWhole(file(), maximumFileSize);
    if (stored.missing) return;  // nothing stored yet
    if (!stored.text) {
        unreadable_ = "cannot read " + file().string() + ": " + stored.why;
        errors_ << "application preferences: " << *unreadable_
                << "; it is left as it is and nothing is kept this run\n";
        return;
    }
    read(*stored.text);
}

void AppPreferencesStore::read(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        const auto first = line.find('\t');
        const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
        std::int32_t value = 0;
        const char* begin = second == std::string::npos ? nullptr : line.data() + second + 1;
        const char* end = line.data() + line.size();
        const auto parsed = begin == nullptr ? std::from_chars_result{nullptr, std::errc()}
                                             : std::from_chars(begin, end, value);
        if (begin == nullptr || parsed.ptr != end || begin == end) {
            throw std::runtime_error(file().string() + ":" + std::to_string(number) +
                                     ": expected prefix, key and integer separated by tabs");
        }
        Name name{line.substr(0, first), line.substr(first + 1, second - first - 1)};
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
    auto previous = values_;
    auto previousUnfit = unfit_;
    values_[{prefix, key}] = value;
    unfit_.erase({prefix, key});
    std::map<Name, std::string> lines = unfit_;
    for (const auto& [name, stored] : values_) lines[name] = std::to_string(stored);
    std::ostringstream out;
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
    if (transcript_ != nullptr) {
        transcript_->add("preference " + prefix + " " + key + " = " + std::to_string(value) +
                         (kept ? "" : " (not kept)"));
    }
    return kept;
}

}  // namespace host
