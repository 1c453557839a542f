// The plug-in object: the kit's plug-in, the three cursors and the two tools, and the receiver of
// every lifecycle and tool callback.
#pragma once

#include "hdi/core/cursor.h"
#include "hdi/core/plugin.h"
#include "hdi/core/tool.h"

namespace mv {
class About;
class mvPrefs;
}  // namespace mv

namespace trv {

class Plugin {
  public:
    explicit Plugin(hdi::core::Plugin* plugin);
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // Lifecycle callbacks; each returns at once while the plug-in is inactive.
    void startup();
    void postStartup();
    void preShutdown();
    void shutdown();

    // Tool events.
    void onToolSelected();
    void trackLineTool();
    void lineMouseDown();
    void lineMouseDrag();
    void lineMouseUp();
    void trackMoverTool();
    void moverMouseDown();
    void moverMouseDrag();
    void moverMouseUp();

    hdi::core::Plugin* hostPlugin;  // not owned
    hdi::core::Cursor lineCursor;
    hdi::core::Cursor moverCursor;
    hdi::core::Cursor moverDownCursor;
    hdi::core::Tool lineTool;
    hdi::core::Tool moverTool;
};

}  // namespace trv

// One each per loaded module. aboutBox and thePrefs stay null while the plug-in is inactive.
extern trv::Plugin* thePlugin;
extern mv::About* aboutBox;
extern mv::mvPrefs* thePrefs;
