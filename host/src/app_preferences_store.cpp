#include "host/app_preferences_store.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace host {
namespace {
bool storable(const std::string& text) {
    return text.find_first_of("\t\r\n") == std::string::npos;
}
}  // namespace

AppPreferencesStore::AppPreferencesStore(std::filesystem::path profileFolder,
                                         Transcript* transcript)
    : folder_(std::move(profileFolder)), transcript_(transcript) {
    std::ifstream in(file());
    if (!in) return;  // nothing stored yet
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
        if (begin == nullptr || std::from_chars(begin, end, value).ptr != end || begin == end) {
            throw std::runtime_error(file().string() + ":" + std::to_string(number) +
                                     ": expected prefix, key and integer separated by tabs");
        }
        values_[{line.substr(0, first), line.substr(first + 1, second - first - 1)}] = value;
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
    auto previous = values_;
    values_[{prefix, key}] = value;
    std::ostringstream out;
    for (const auto& [name, stored] : values_) {
        out << name.first << '\t' << name.second << '\t' << stored << '\n';
    }
    try {
        std::filesystem::create_directories(folder_);
        atomicfile::replaceFileAtomically(file(), out.str(), seam_);
    } catch (const atomicfile::FolderNotFlushed&) {
        return false;  // the file holds the new values, and so does memory
    } catch (const std::exception&) {
        values_ = std::move(previous);  // what is kept in memory matches the file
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
