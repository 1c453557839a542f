// The host loads only a whole module file, and calls only an entry point the module defines.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "host/module.h"
#include "host/property_list.h"
#include "support/temp_folder.h"

namespace {

// Reads the whole file in binary mode, so the string holds the module's bytes unchanged, zero
// bytes included.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The module's bytes, changed, beside a property list with the given entry point.
std::filesystem::path moduleCopy(const TempFolder& folder, const std::string& bytes,
                                 const std::string& entry = "PluginMain") {
    // Every call writes the same two file names, which is why each case below makes its own
    // TempFolder.
    const auto file = folder.path() / "Copy.aip";
    std::ofstream(file, std::ios::binary) << bytes;
    std::ofstream(folder.path() / "Copy.pipl") << "entry " << entry << "\nname CopyPlugin\n";
    return file;
}

// Gives the runtime_error's message, or an empty string when open succeeds; the opened module is
// dropped at once.
std::string refusal(const std::filesystem::path& file) {
    try {
        host::Module::open(file);
    } catch (const std::runtime_error& refused) {
        return refused.what();
    }
    return "";
}

TEST(ModuleLoading, AFileThatIsNotAWholeModuleIsRefusedByName) {
    const std::string module = bytesOf(TREVALE_MODULE_PATH);
    // A module longer than 8192 bytes makes the 4096-byte cut a real truncation and keeps the
    // 60-byte case apart from it.
    ASSERT_GT(module.size(), 8192u);
    Elf64_Ehdr header;
    std::memcpy(&header, module.data(), sizeof header);
    // Changes one field in a copy of the header and writes it over the start of a full copy of the
    // module, so only that field differs from the file that loads.
    auto withHeader = [&](auto change) {
        Elf64_Ehdr changed = header;
        change(changed);
        std::string bytes = module;
        std::memcpy(bytes.data(), &changed, sizeof changed);
        return bytes;
    };
    const struct {
        std::string bytes;
        const char* why;
    } cases[] = {
        {module.substr(0, 4096), "it is cut short"},  // mapped past its end: SIGBUS
        {module.substr(0, 60), "too short for an ELF file"},
        {"#!/bin/sh\nexit 0\n" + std::string(100, ' '), "not a 64-bit ELF shared library"},
        {withHeader([](Elf64_Ehdr& h) { h.e_type = ET_EXEC; }), "not a 64-bit ELF"},
        {withHeader([&](Elf64_Ehdr& h) { h.e_phoff = module.size(); }), "program headers"},
        {withHeader([&](Elf64_Ehdr& h) { h.e_phoff = module.size() - sizeof(Elf64_Phdr); }),
         "program headers"},
        {withHeader([](Elf64_Ehdr& h) { h.e_phentsize = 1; }), "program headers"},
    };
    // Each case must be refused with the file's own path in the message, followed by the reason it
    // gives.
    for (const auto& tested : cases) {
        TempFolder folder;
        const auto file = moduleCopy(folder, tested.bytes);
        const std::string error = refusal(file);
        EXPECT_NE(error.find("the module " + file.string() + " is refused"), std::string::npos)
            << error;
        EXPECT_NE(error.find(tested.why), std::string::npos) << error;
    }
    // The whole file loads.
    TempFolder folder;
    // The unchanged bytes load under the same names, so each refusal above comes from the change
    // alone.
    EXPECT_EQ(refusal(moduleCopy(folder, module)), "");
}

// dlsym also finds what the module's libraries define: a property list naming abort or exit must
// not make the host call it.
TEST(ModuleLoading, AnEntryPointTheModuleDoesNotDefineIsRefused) {
    const std::string module = bytesOf(TREVALE_MODULE_PATH);
    // None of these is defined by the module; libraries it depends on define them.
    for (const char* entry : {"abort", "exit", "puts", "dlopen"}) {
        TempFolder folder;
        const auto file = moduleCopy(folder, module, entry);
        EXPECT_EQ(refusal(file), "the module " + file.string() + " is refused: its entry point \"" +
                                     entry + "\" is not defined by the module");
    }
}

TEST(PropertyList, TheResourceIsAWholeNumber) {
    EXPECT_EQ(host::parsePropertyList("resource 16000\nentry E\nname N\n", "p").resource, 16000);
    // Trailing letters, no digits, a fraction, and a value far past 2147483647 are all refused.
    for (const char* resource : {"12abc", "abc", "1.5", "99999999999"}) {
        try {
            host::parsePropertyList(std::string("entry E\nname N\nresource ") + resource, "p");
            ADD_FAILURE() << resource;
        } catch (const std::runtime_error& refused) {
            // "p" is the source name given and 3 the line of the resource entry; every bad value
            // gets this same message.
            EXPECT_STREQ(refused.what(), "p:3: the resource must be a number");
        }
    }
}

}  // namespace
