// The tool suite: the module's tools in the toolbox, the cursor, and what a tool event may ask
// of the host.
#pragma once

#include <cstdint>

#include "hostapi/types.h"

namespace hostapi {

class ToolSuite {
  public:
    // Adds a tool; returns its handle. Throws Misuse for a name the module already used.
    virtual ToolHandle addTool(PluginRef plugin, const ToolDefinition& definition) = 0;
    // The tool's 16-bit number, unique among the tools of this run.
    virtual std::int16_t toolNumber(ToolHandle tool) const = 0;
    virtual void removeTool(PluginRef plugin, ToolHandle tool) = 0;
    // Makes one of the host's built-in cursors the current cursor.
    virtual void setCursor(PluginRef plugin, int cursorId) = 0;
    // The modifier keys held now (ModifierBits).
    virtual std::uint32_t modifierKeys() const = 0;
    // Asks the host to take back the document changes the module made while it handled the
    // previous tool event of the current gesture (its preview).
    virtual void undoPreviousToolEvent(PluginRef plugin) = 0;

  protected:
    virtual ~ToolSuite() = default;
};

}  // namespace hostapi
