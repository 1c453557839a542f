#include "trevale/prefs.h"

namespace mv {
namespace {
constexpr const char* pluginName = "Trevale";
}

void mvPrefs::initialize() {
    mvBasePrefs::initialize();
    addMakerMenu(pluginName);
    loadPrefsFile();
    readPrefs();
    writePrefs();
}

}  // namespace mv
