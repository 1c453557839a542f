// The host checks what a module does with it and stops the session, naming the rule broken.
#include <gtest/gtest.h>

#include "host/failure.h"
#include "host/host_app.h"
#include "support/temp_folder.h"

namespace {

// A hand-written module that breaks one rule, chosen by the test, at start-up.
enum class Breach { leaveToolBehind, disposeUnknownArt, undoOutsideGesture };
Breach breach;

int misbehavingModule(const char* caller, const char* selector, void* message) {
    auto* header = static_cast<hostapi::MessageHeader*>(message);
    if (std::string(caller) != hostapi::callerInterface) return hostapi::statusOk;
    if (std::string(selector) != hostapi::selectorStartup) return hostapi::statusOk;
    try {
        switch (breach) {
            case Breach::leaveToolBehind: {
                hostapi::ToolDefinition tool;
                tool.uniqueName = "Stray Tool";
                tool.title = "Stray";
                header->host->addTool(header->plugin, tool);
                break;
            }
            case Breach::disposeUnknownArt:
                header->host->disposeArt(987654);
                break;
            case Breach::undoOutsideGesture:
                header->host->undoPreviousToolEvent(header->plugin);
                break;
        }
    } catch (...) {
        return hostapi::statusGeneralError;
    }
    return hostapi::statusOk;
}

struct CheckCase {
    Breach breach;
    const char* rule;
};

class HostChecks : public testing::TestWithParam<CheckCase> {};

TEST_P(HostChecks, FireAndNameTheRule) {
    TempFolder profile;
    host::HostApp app(host::HostOptions{.profileDir = profile.path()});
    breach = GetParam().breach;
    app.loadLinkedModule(&misbehavingModule, "Misbehaving");
    try {
        app.startUp();
        app.shutDown();
        FAIL() << "no check fired";
    } catch (const host::HostFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find(GetParam().rule), std::string::npos)
            << failure.what();
    }
    EXPECT_TRUE(app.transcriptLog().contains(std::string("misuse: ")));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HostChecks,
    testing::Values(CheckCase{Breach::leaveToolBehind, "left the tool \"Stray\" in the toolbox"},
                    CheckCase{Breach::disposeUnknownArt, "987654"},
                    CheckCase{Breach::undoOutsideGesture, "outside a mouse gesture"}));

TEST(HostChecks, ToolEventsOutOfOrderStopTheSession) {
    TempFolder profile;
    host::HostApp app(host::HostOptions{.profileDir = profile.path()});
    EXPECT_THROW(app.mouseDrag({0, 0}), host::HostFailure);
    EXPECT_THROW(app.mouseUp({0, 0}), host::HostFailure);
    EXPECT_THROW(app.selectTool("Orthavel"), host::HostFailure);
}

}  // namespace
