/*
 * Turns an image id into a PNG data address for a dialog picture. The folder's IDTOFILE table maps
 * the id to a file name, which is accepted only as a plain name. That file is then read whole if
 * it is at most 4 MiB and starts with the PNG signature, and its bytes are base64-encoded after
 * the data prefix. A missing table, an unlisted id, a bad name, an unreadable or oversized file,
 * or any other content all give nullopt.
 */
#include "module_images.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace host::detail {
namespace {

// Larger files are no icon or logo of a dialog: not read into a picture.
constexpr std::uintmax_t largestImage = 4 * 1024 * 1024;
constexpr char pngSignature[] = "\x89PNG\r\n\x1a\n";

// A name that stays inside the folder: no separator, not "." or "..", no hidden file.
bool plainName(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// The table is read line by line, and a line counts only when it holds exactly one number and one
// name. The first line listing the id decides: if its name is not plain, the id gives nothing,
// even when a later line lists it again. A table that cannot be opened reads as empty.
std::optional<std::string> fileFor(const std::filesystem::path& folder, std::int32_t id) {
    std::ifstream table(folder / "IDTOFILE");
    for (std::string line; std::getline(table, line);) {
        std::istringstream words(line);
        std::int64_t listed = 0;
        std::string name, more;
        if (!(words >> listed >> name) || (words >> more) || listed != id) continue;
        if (!plainName(name)) return std::nullopt;
        return name;
    }
    return std::nullopt;
}

// Each three bytes become four digits. A last group of one byte ends in "==" and one of two bytes
// in "=", so 4 bytes give 8 characters, as the reserve computes: (4 + 2) / 3 * 4 = 8.
std::string base64(const std::string& bytes) {
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        std::uint32_t group = static_cast<unsigned char>(bytes[at]) << 16;
        if (left > 1) group |= static_cast<unsigned char>(bytes[at + 1]) << 8;
        if (left > 2) group |= static_cast<unsigned char>(bytes[at + 2]);
        out += digits[(group >> 18) & 63];
        out += digits[(group >> 12) & 63];
        out += left > 1 ? digits[(group >> 6) & 63] : '=';
        out += left > 2 ? digits[group & 63] : '=';
    }
    return out;
}

}  // namespace

std::optional<std::string> modulePngDataAddress(const std::filesystem::path& folder,
                                                std::int32_t id) {
    if (folder.empty()) return std::nullopt;
    const auto name = fileFor(folder, id);
    if (!name) return std::nullopt;
    const auto file = folder / *name;
    std::error_code failed;
    const auto size = std::filesystem::file_size(file, failed);
    if (failed || size > largestImage) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The size drops the literal's closing null. On a file shorter than the signature, compare
    // sees fewer bytes, finds a difference and returns nonzero.
    if (bytes.compare(0, sizeof pngSignature - 1, pngSignature) != 0) return std::nullopt;
    return "data:image/png;base64," + base64(bytes);
}

}  // namespace host::detail
