// The host's services as suites: one small interface per service, one header each, and the table
// of them that every message carries.
//
// Host and module share one C++ standard library. The suites pass std::string and std::vector,
// and the host's Misuse exception crosses them: a module built against another standard library
// (another compiler's, or another version's layout) must not be loaded.
//
// Calls that name a thing (art, tool, document) that does not exist are misuse: the host reports
// them loudly (it throws hostapi::Misuse, whose text names the suite operation and the rule)
// instead of guessing.
//
// A new suite is one new header, one member here, and one line in the host that fills it in.
#pragma once

#include "hostapi/application_suite.h"
#include "hostapi/art_suite.h"
#include "hostapi/dialog_suite.h"
#include "hostapi/document_suite.h"
#include "hostapi/menu_suite.h"
#include "hostapi/misuse.h"
#include "hostapi/path_suite.h"
#include "hostapi/plugin_message_suite.h"
#include "hostapi/preferences_suite.h"
#include "hostapi/queue_suite.h"
#include "hostapi/tool_suite.h"
#include "hostapi/user_interface_suite.h"
#include "hostapi/web_suite.h"

namespace hostapi {

// Filled in once by the host; lives as long as the host. A null member is a suite this host does
// not offer.
struct Suites {
    ApplicationSuite* application = nullptr;
    PreferencesSuite* preferences = nullptr;
    UserInterfaceSuite* userInterface = nullptr;
    ToolSuite* tools = nullptr;
    DocumentSuite* documents = nullptr;
    ArtSuite* art = nullptr;
    PathSuite* paths = nullptr;
    MainThreadQueueSuite* mainThreadQueue = nullptr;
    WebSuite* web = nullptr;
    PluginMessageSuite* pluginMessages = nullptr;
    DialogSuite* dialogs = nullptr;
    MenuSuite* menus = nullptr;
};

}  // namespace hostapi
