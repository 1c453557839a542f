// Replays a session against a fresh host and collects what it produced.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/host_app.h"
#include "session.h"

namespace runner {

struct RunnerOptions {
    std::filesystem::path module;      // the module that "load" loads
    std::filesystem::path profileDir;  // application preferences live here
    std::filesystem::path scratchDir;  // copies of the module go here
    host::WebSettings web;             // where the modules' web requests go
};

class SessionRunner {
  public:
    explicit SessionRunner(RunnerOptions options);
    ~SessionRunner();

    // Runs every command; throws SessionError naming the file and line of the one that failed,
    // or of the mouse-down of a gesture the session leaves open.
    void run(const Session& session);

    std::vector<std::string> transcript() const;
    // Whether a document is open, and the current one as SVG and as the exact text dump (only
    // when one is open).
    bool hasDocument() const;
    std::string svg() const;
    std::string dump() const;

  private:
    void execute(const std::vector<std::string>& words);
    void newHost();
    void loadModule(const std::filesystem::path& file);
    hostapi::ArtHandle artNumber(const std::string& word) const;
    hostapi::ArtHandle container() const;

    RunnerOptions options_;
    std::unique_ptr<host::HostApp> host_;
    int majorVersion_ = 23;
    std::vector<std::filesystem::path> loadedModules_;
    std::vector<std::string> earlierTranscripts_;  // of hosts before a restart
    std::vector<hostapi::ArtHandle> groups_;       // open "group begin"s
};

}  // namespace runner
