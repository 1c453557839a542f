// Messages the host sends to a module's PluginMain(caller, selector, message).
//
// Every message starts with MessageHeader; the caller and selector texts tell which struct the
// message is.
#pragma once

#include <string>

#include "hostapi/menu_suite.h"
#include "hostapi/suites.h"
#include "hostapi/types.h"

namespace hostapi {

// Caller and selector texts.
inline constexpr const char* callerInterface = "SP Interface";
inline constexpr const char* selectorStartup = "Startup";
inline constexpr const char* selectorShutdown = "Shutdown";

inline constexpr const char* callerNotifier = "AI Notifier";
inline constexpr const char* selectorNotify = "Notify";
inline constexpr const char* notifierAppStarted = "AI Application Started Notifier";
inline constexpr const char* notifierAppShutdown = "AI Application Shutdown Notifier";

inline constexpr const char* callerTool = "AI Tool";
inline constexpr const char* selectorTrackCursor = "AI Track Cursor";
inline constexpr const char* selectorMouseDown = "AI Mouse Down";
inline constexpr const char* selectorMouseDrag = "AI Mouse Drag";
inline constexpr const char* selectorMouseUp = "AI Mouse Up";
inline constexpr const char* selectorSelect = "AI Select";
inline constexpr const char* selectorReselect = "AI Reselect";
inline constexpr const char* selectorDeselect = "AI Deselect";
inline constexpr const char* selectorEditOptions = "AI Edit Options";

inline constexpr const char* callerMenu = "AI Menu";
inline constexpr const char* selectorGoMenuItem = "AI Go Menu Item";

// Status a module returns from PluginMain.
enum Status : int {
    statusOk = 0,
    statusUnhandled = 1,     // the module did not handle the message
    statusGeneralError = 2,  // the module failed, or let an error out of its handler
};

struct MessageHeader {
    const Suites* suites = nullptr;  // the host's suites; outlive the message
    PluginRef plugin = 0;
};

// "SP Interface" / "Startup" and "Shutdown".
struct InterfaceMessage {
    MessageHeader header;
    // The plug-in name from the module's property list.
    std::string pluginName;
};

// "AI Notifier" / "Notify".
struct NotifierMessage {
    MessageHeader header;
    std::string notifier;
};

// "AI Tool" / any tool selector.
struct ToolMessage {
    MessageHeader header;
    ToolHandle tool = 0;
    DocumentHandle document = 0;
    Point cursor;                 // artboard coordinates of the event
    std::uint32_t modifiers = 0;  // ModifierBits held at the event
};

// "AI Menu" / "AI Go Menu Item": the user chose one of the module's menu items.
struct MenuMessage {
    MessageHeader header;
    MenuItemHandle item = 0;
};

// The entry point every module exports.
using PluginMainFunction = int (*)(const char* caller, const char* selector, void* message);
inline constexpr const char* entryPointSymbol = "PluginMain";

}  // namespace hostapi
