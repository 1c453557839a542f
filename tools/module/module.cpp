// The module's one source file of its own: the archives it links supply everything, and this
// file only makes sure the linker has a reason to keep the entry point.
#include "hdi/core/plugin_main.h"

namespace {
[[maybe_unused]] const auto entryPoint = &PluginMain;
}
