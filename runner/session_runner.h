// Replays a session against a fresh host and collects what it produced.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/host_app.h"
#include "session.h"

namespace runner {

struct RunnerOptions {
    std::filesystem::path module;      // the module that "load" loads
    std::filesystem::path profileDir;  // application preferences live here
    std::filesystem::path scratchDir;  // copies of the module go here
    std::filesystem::path dialogsDir;  // every dialog shown is drawn here as SVG; empty: none
    host::WebSettings web;             // where the modules' web requests go, and whom they trust
    // When set, `load` loads the plug-in linked into this program instead of the module file
    // (the session-running fuzz target, where the code under test must be instrumented).
    hostapi::PluginMainFunction linkedModule = nullptr;
};

class SessionRunner {
  public:
    explicit SessionRunner(RunnerOptions options);
    ~SessionRunner();

    // Runs every command, then closes the host (shutting down and unloading what is still loaded);
    // throws SessionError naming the file and line of the command that failed, of the mouse-down
    // of a gesture the session leaves open, or of the last command when closing failed.
    void run(const Session& session);

    std::vector<std::string> transcript() const;
    // Whether a document is open, and the current one as SVG and as the exact text dump (only
    // when one is open).
    bool hasDocument() const;
    std::string svg() const;
    std::string dump() const;

    // What each command does.
    void operator()(const command::HostVersion& command);
    void operator()(const command::Load& command);
    void operator()(const command::LoadCopy& command);
    void operator()(const command::Start& command);
    void operator()(const command::StartUpOnly& command);
    void operator()(const command::PostStartUp& command);
    void operator()(const command::Today& command);
    void operator()(const command::Quit& command);
    void operator()(const command::Restart& command);
    void operator()(const command::Answer& command);
    void operator()(const command::NewDocument& command);
    void operator()(const command::Zoom& command);
    void operator()(const command::Tool& command);
    void operator()(const command::Keys& command);
    void operator()(const command::Mouse& command);
    void operator()(const command::Path& command);
    void operator()(const command::Rect& command);
    void operator()(const command::Placed& command);
    void operator()(const command::GroupBegin& command);
    void operator()(const command::GroupEnd& command);
    void operator()(const command::Deselect& command);
    void operator()(const command::SelectAll& command);
    void operator()(const command::SelectArt& command);
    void operator()(const command::SelectPoint& command);
    // plugin_service_commands.cpp
    void operator()(const command::Wait& command);
    void operator()(const command::WebFail& command);
    void operator()(const command::Sleep& command);
    void operator()(const command::Menu& command);
    void operator()(const command::Menus& command);
    void operator()(const command::OtherMenu& command);
    void operator()(const command::Dialog& command);
    void operator()(const command::Options& command);
    void operator()(const command::Companion& command);

  private:
    void newHost();
    void loadModule(const std::filesystem::path& file);
    std::filesystem::path copyOfModule(const std::string& name);
    hostapi::DocumentHandle document() const;
    hostapi::ArtHandle art(const command::ArtNumber& number) const;
    hostapi::ArtHandle container() const;

    RunnerOptions options_;
    std::unique_ptr<host::HostApp> host_;
    int majorVersion_ = 23;
    std::string today_;  // the modules' today, also after a restart; empty: the system's
    std::vector<std::filesystem::path> loadedModules_;  // what a restart loads again
    std::set<std::filesystem::path> inHost_;            // what the running host has loaded
    std::set<std::string> copiesMade_;                  // names of the copies in the scratch folder
    std::vector<std::string> earlierTranscripts_;       // of hosts before a restart
    std::vector<hostapi::ArtHandle> groups_;            // open "group begin"s
    std::vector<command::OtherMenu> otherMenus_;        // other plug-ins make them at each start
};

}  // namespace runner
