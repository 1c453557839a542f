#include "host/module.h"

#include <dlfcn.h>
#include <elf.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "host/property_list.h"

namespace host {
namespace {

[[noreturn]] void refuse(const std::filesystem::path& file, const std::string& why) {
    throw std::runtime_error("the module " + file.string() + " is refused: " + why);
}

// The loader maps what the headers name without asking whether the file holds it: a file cut
// short is read past its end (SIGBUS) inside dlopen. So the ELF header, the program headers and
// every loaded segment must lie within the file before it is handed over.
void checkElfFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) refuse(file, error.message());
    std::ifstream in(file, std::ios::binary);
    Elf64_Ehdr header{};
    if (!in || size < sizeof header || !in.read(reinterpret_cast<char*>(&header), sizeof header)) {
        refuse(file, "it is too short for an ELF file");
    }
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_type != ET_DYN) {
        refuse(file, "it is not a 64-bit ELF shared library");
    }
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phoff > size ||
        header.e_phnum > (size - header.e_phoff) / sizeof(Elf64_Phdr)) {
        refuse(file, "its program headers do not lie within the file");
    }
    in.seekg(static_cast<std::streamoff>(header.e_phoff));
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!in.read(reinterpret_cast<char*>(&segment), sizeof segment)) {
            refuse(file, "its program headers cannot be read");
        }
        if (segment.p_type == PT_LOAD &&
            (segment.p_offset > size || segment.p_filesz > size - segment.p_offset)) {
            refuse(file, "it is cut short: a segment lies past its end");
        }
    }
}

}  // namespace

std::unique_ptr<Module> Module::open(const std::filesystem::path& given) {
    // A bare name would be looked up along the loader's search path, where another file may
    // stand in for the one meant.
    const auto file = std::filesystem::absolute(given);
    std::filesystem::path listFile = file;
    listFile.replace_extension(".pipl");
    const PropertyList list = readPropertyList(listFile);
    checkElfFile(file);

    std::unique_ptr<Module> module(new Module());
    module->fileName_ = file.filename().string();
    module->folder_ = file.parent_path();
    module->pluginName_ = list.pluginName;
    // RTLD_LOCAL: two copies of one module under two file names keep their own static state.
    module->library_ = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module->library_ == nullptr) {
        throw std::runtime_error("cannot load the module " + file.string() + ": " + ::dlerror());
    }
    void* symbol = ::dlsym(module->library_, list.entryPoint.c_str());
    if (symbol == nullptr) {
        throw std::runtime_error("the module " + file.string() + " has no entry point \"" +
                                 list.entryPoint + "\"");
    }
    // dlsym also finds what the module's libraries define (abort, exit, puts): the entry point
    // must be the module's own.
    Dl_info defined{};
    std::error_code error;
    if (::dladdr(symbol, &defined) == 0 || defined.dli_fname == nullptr ||
        !std::filesystem::equivalent(defined.dli_fname, file, error)) {
        refuse(file, "its entry point \"" + list.entryPoint + "\" is not defined by the module");
    }
    module->entry_ = reinterpret_cast<hostapi::PluginMainFunction>(symbol);
    return module;
}

std::unique_ptr<Module> Module::linked(hostapi::PluginMainFunction entry, std::string pluginName) {
    std::unique_ptr<Module> module(new Module());
    module->entry_ = entry;
    module->fileName_ = "(linked)";
    module->pluginName_ = std::move(pluginName);
    return module;
}

Module::~Module() {
    if (library_ != nullptr) ::dlclose(library_);
}

int Module::call(const char* caller, const char* selector, void* message) const {
    return entry_(caller, selector, message);
}

}  // namespace host
