// A module's plug-in property list, in our small text form: "#" starts a comment; each other line
// holds a key and its value, separated by blanks. Keys: resource (number), entry, name.
#pragma once

#include <filesystem>
#include <string>

namespace host {

struct PropertyList {
    int resource = 0;
    std::string entryPoint;
    std::string pluginName;
};

// Throws std::runtime_error naming the file and line of what it cannot read, or the key missing.
PropertyList readPropertyList(const std::filesystem::path& file);
PropertyList parsePropertyList(const std::string& text, const std::string& fileName);

}  // namespace host
