// The pictures ship next to the module: the id table there names a PNG file for every picture
// the plug-in asks for by id, and each file holds a picture of the size the host shows it at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Size {
    std::uint32_t width;
    std::uint32_t height;
    bool operator==(const Size&) const = default;
};

// A toolbox icon is 28 pixels square; its double-size version is for high-density screens.
constexpr Size icon{28, 28};
constexpr Size doubleIcon{56, 56};
constexpr Size logo{300, 104};

const std::map<int, Size> expectedImages = {
    {16500, logo},                                                           // About box
    {17000, icon}, {17001, doubleIcon}, {17002, icon}, {17003, doubleIcon},  // line tool
    {17010, icon}, {17011, doubleIcon}, {17012, icon}, {17013, doubleIcon},  // mover
};

fs::path moduleFolder() {
    return fs::path(TREVALE_MODULE_PATH).parent_path();
}

struct Entry {
    int id;
    std::string file;
};

// One "ID FILE" pair a line; anything else on a line is an error of the table.
std::vector<Entry> readIdTable(const fs::path& table) {
    std::ifstream in(table);
    if (!in) throw std::runtime_error("cannot open " + table.string());
    std::vector<Entry> entries;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        Entry entry{};
        std::string rest;
        if (!(fields >> entry.id >> entry.file) || (fields >> rest))
            throw std::runtime_error("malformed line in " + table.string() + ": " + line);
        entries.push_back(entry);
    }
    return entries;
}

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// The picture size from a PNG file's header chunk, which must come first after the signature.
Size pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        throw std::runtime_error(file.string() + " is too short for a PNG file");
    constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature.begin(), signature.end(), head.begin()))
        throw std::runtime_error(file.string() + " is not a PNG file");
    if (bigEndian32(&head[8]) != 13 || std::string(&head[12], &head[16]) != "IHDR")
        throw std::runtime_error(file.string() + " does not start with its header chunk");
    return {bigEndian32(&head[16]), bigEndian32(&head[20])};
}

TEST(ShippedImages, TableListsExactlyThePluginsImageIds) {
    std::vector<int> listed;
    for (const Entry& entry : readIdTable(moduleFolder() / "IDTOFILE")) listed.push_back(entry.id);
    std::sort(listed.begin(), listed.end());
    std::vector<int> expected;
    for (const auto& [id, size] : expectedImages) expected.push_back(id);
    // Sorted, not deduplicated: an id listed twice shows here too.
    EXPECT_EQ(listed, expected);
}

TEST(ShippedImages, EveryIdResolvesToAPngOfItsSize) {
    for (const Entry& entry : readIdTable(moduleFolder() / "IDTOFILE")) {
        SCOPED_TRACE("image " + std::to_string(entry.id) + ": " + entry.file);
        const auto expected = expectedImages.find(entry.id);
        ASSERT_NE(expected, expectedImages.end());
        const fs::path file = moduleFolder() / entry.file;
        ASSERT_TRUE(fs::is_regular_file(file));
        const Size size = pngSize(file);
        EXPECT_EQ(size.width, expected->second.width);
        EXPECT_EQ(size.height, expected->second.height);
    }
}

}  // namespace
