/*
 * Puts the module and its ".pipl" property list under a new name by copying each file to a
 * ".partial" file beside the target and renaming that file into place, the property list first.
 */
#include "module_copy.h"

namespace runner {
namespace {

void copyThenRename(const std::filesystem::path& from, const std::filesystem::path& to) {
    auto partial = to;
    partial += ".partial";
    // Removes a ".partial" file left by an earlier run, because copy_file fails by default when
    // its target exists.
    std::filesystem::remove(partial);
    std::filesystem::copy_file(from, partial);
    std::filesystem::rename(partial, to);
}

}  // namespace

void copyModuleFiles(const std::filesystem::path& module, const std::filesystem::path& copy) {
    std::filesystem::create_directories(copy.parent_path());
    auto list = module;
    list.replace_extension(".pipl");
    auto copyList = copy;
    copyList.replace_extension(".pipl");
    copyThenRename(list, copyList);
    copyThenRename(module, copy);
}

}  // namespace runner
