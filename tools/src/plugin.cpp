#include "trevale/plugin.h"

#include "hdi/core/callback.h"
#include "mv/about.h"
#include "mv/product.h"
#include "trevale/globals.h"
#include "trevale/prefs.h"
#include "trevale/shared_tool_set.h"

trv::Plugin* thePlugin = nullptr;
mv::About* aboutBox = nullptr;
mv::mvPrefs* thePrefs = nullptr;

namespace trv {
namespace {
using Callback = hdi::core::__Callback<Plugin>;

constexpr std::int16_t newSet = -2;
constexpr std::int32_t toolOptions = 33;
}  // namespace

Plugin::Plugin(hdi::core::Plugin* plugin)
    : hostPlugin(plugin),
      lineCursor(hdi::core::Cursor::crosshair),
      moverCursor(hdi::core::Cursor::solidArrow),
      moverDownCursor(hdi::core::Cursor::hollowArrow) {
    // The kit builds the host's unique tool names from this name, so it comes before start-up.
    hostPlugin->setName(mv::productName);
    {
        const mvGlobals defaults;
        theGlobals = defaults;
    }
    theGlobals.checkHostVersion(mv::productName);
    if (theGlobals.active) {
        aboutBox = new mv::About();
        thePrefs = new mv::mvPrefs();
        aboutBox->prefs = thePrefs;
    }
}

void Plugin::startup() {
    if (!theGlobals.active) return;
    thePrefs->initialize();
    aboutBox->addMenu();

    const std::int32_t group = readSharedToolSet();
    lineTool = hdi::core::Tool(static_cast<std::int16_t>(group), newSet, "Trevale", "Orthavel",
                               17000, 17002, toolOptions);
    lineTool.setMouseDownCallback(Callback(this, &Plugin::lineMouseDown));
    lineTool.setMouseDragCallback(Callback(this, &Plugin::lineMouseDrag));
    lineTool.setMouseUpCallback(Callback(this, &Plugin::lineMouseUp));
    lineTool.setSelectCallback(Callback(this, &Plugin::onToolSelected));
    lineTool.setReselectCallback(Callback(this, &Plugin::onToolSelected));
    lineTool.setTrackCursorCallback(Callback(this, &Plugin::trackLineTool));

    // The mover always shares the line tool's toolbox slot.
    moverTool =
        hdi::core::Tool(lineTool, lineTool, "Trevale2", "Dunmaro", 17010, 17012, toolOptions);
    moverTool.setMouseDownCallback(Callback(this, &Plugin::moverMouseDown));
    moverTool.setMouseDragCallback(Callback(this, &Plugin::moverMouseDrag));
    moverTool.setMouseUpCallback(Callback(this, &Plugin::moverMouseUp));
    moverTool.setSelectCallback(Callback(this, &Plugin::onToolSelected));
    moverTool.setReselectCallback(Callback(this, &Plugin::onToolSelected));
    moverTool.setTrackCursorCallback(Callback(this, &Plugin::trackMoverTool));

    // Only the first of the maker's plug-ins in this start-up names the shared group.
    if (group == -2) writeSharedToolSet(lineTool.toolNumber());
}

void Plugin::postStartup() {
    if (!theGlobals.active) return;
    aboutBox->buildDialog();
    thePrefs->postStartup();
    // The next start-up of the host begins again with a new group.
    clearSharedToolSet();
    // Double-clicking either tool shows the preferences dialog as it was last left.
    lineTool.setOptionsDialog(thePrefs->prefsDialog);
    moverTool.setOptionsDialog(thePrefs->prefsDialog);
}

void Plugin::preShutdown() {
    if (!theGlobals.active) return;
    aboutBox->dialog.destroyWindow();
    thePrefs->preShutdown();
}

void Plugin::shutdown() {
    if (!theGlobals.active) return;
    // The shared About submenu goes only with the last of the maker's items in it.
    aboutBox->removeMenu();
    thePrefs->shutdown();
    delete aboutBox;
    aboutBox = nullptr;
    delete thePrefs;
    thePrefs = nullptr;
    lineTool.release();
    moverTool.release();
}

}  // namespace trv
