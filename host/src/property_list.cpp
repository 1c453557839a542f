/*
 * Reads a module's property list, a text file of key and value lines, into a PropertyList.
 * Everything after "#" is dropped and blank lines are skipped. Every other line must hold exactly
 * one key, resource, entry or name, and one value. Errors give the file name and line number; a
 * key given twice keeps its last value.
 */
#include "host/property_list.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace host {

PropertyList parsePropertyList(const std::string& text, const std::string& fileName) {
    PropertyList list;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto error = [&](const std::string& what) {
        return std::runtime_error(fileName + ":" + std::to_string(number) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string key, value, extra;
        if (!(words >> key)) continue;
        // Values are single words: "name My Tool" has three words and is refused.
        if (!(words >> value) || (words >> extra)) throw error("expected one key and one value");
        if (key == "resource") {
            // The whole word: "12abc" is no number.
            const char* end = value.data() + value.size();
            // A number too large for the field also fails, through ec.
            const auto read = std::from_chars(value.data(), end, list.resource);
            if (read.ec != std::errc() || read.ptr != end) {
                throw error("the resource must be a number");
            }
        } else if (key == "entry") {
            list.entryPoint = value;
        } else if (key == "name") {
            list.pluginName = value;
        } else {
            throw error("unknown key \"" + key + "\"");
        }
    }
    // This is checked after the whole file, so keys may come in any order; resource is not
    // required.
    if (list.entryPoint.empty() || list.pluginName.empty()) {
        throw std::runtime_error(fileName + ": the property list names no entry point or no name");
    }
    return list;
}

PropertyList readPropertyList(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the property list " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return parsePropertyList(text.str(), file.string());
}

}  // namespace host
