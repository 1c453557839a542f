// TEMPORARY: replaced by line_tool.cpp and mover_tool.cpp in this session.
#include "trevale/plugin.h"
namespace trv {
void Plugin::trackLineTool() { lineCursor.enable(); }
void Plugin::lineMouseDown() {}
void Plugin::lineMouseDrag() {}
void Plugin::lineMouseUp() {}
void Plugin::trackMoverTool() { moverCursor.enable(); }
void Plugin::moverMouseDown() {}
void Plugin::moverMouseDrag() {}
void Plugin::moverMouseUp() {}
}  // namespace trv
