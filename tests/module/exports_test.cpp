// The module exports PluginMain and nothing else: everything else stays inside it.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The names of the symbols the module defines in its dynamic symbol table.
std::set<std::string> exportedSymbols(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // Every header, symbol and name below is copied out of these bytes by offset.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    if (bytes.size() < sizeof(Elf64_Ehdr)) throw std::runtime_error("not an ELF file");
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    // Section `index` starts at e_shoff + index × e_shentsize: index 3 with 64-byte section
    // headers is at e_shoff + 192.
    auto section = [&](std::size_t index) {
        Elf64_Shdr s;
        std::memcpy(&s, bytes.data() + header.e_shoff + index * header.e_shentsize, sizeof s);
        return s;
    };
    std::set<std::string> names;
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = section(i);
        // Only the dynamic symbol table counts, as that is what the loader resolves against; its
        // sh_link gives the index of its string table.
        if (symbols.sh_type != SHT_DYNSYM) continue;
        const Elf64_Shdr strings = section(symbols.sh_link);
        for (std::size_t offset = 0; offset < symbols.sh_size; offset += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, bytes.data() + symbols.sh_offset + offset, sizeof symbol);
            const int binding = ELF64_ST_BIND(symbol.st_info);
            // Undefined entries are imports, and name offset 0 has no name.
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_name == 0) continue;
            // Local symbols are not visible outside the module.
            if (binding != STB_GLOBAL && binding != STB_WEAK) continue;
            // st_name is an offset into the string table, and the name runs up to its NUL.
            names.insert(bytes.data() + strings.sh_offset + symbol.st_name);
        }
    }
    return names;
}

TEST(ModuleBoundary, ExportsOnlyPluginMain) {
    EXPECT_EQ(exportedSymbols(TREVALE_MODULE_PATH), std::set<std::string>{"PluginMain"});
}

}  // namespace
