// The host checks what a module does with it and stops the session, naming the rule broken.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/failure.h"
#include "host/host_app.h"
#include "support/temp_folder.h"

namespace {

// A hand-written module that breaks one rule, chosen by the test, at start-up.
enum class Breach {
    leaveToolBehind,
    disposeUnknownArt,
    undoOutsideGesture,
    removeUnknownTool,
    numberOfUnknownTool,
    nameUnknownModule,
    addToolForUnknownModule,
    logForUnknownModule,
};
// Set by each test before the module is loaded. misbehavingModule is a plain entry-point function
// with no state of its own, so this global is how the chosen breach reaches it.
Breach breach;

int misbehavingModule(const char* caller, const char* selector, void* message) {
    auto* header = static_cast<hostapi::MessageHeader*>(message);
    // Only the start-up message from the host's interface caller triggers a breach. Every other
    // message, shut-down included, is answered with success.
    if (std::string(caller) != hostapi::callerInterface) return hostapi::statusOk;
    if (std::string(selector) != hostapi::selectorStartup) return hostapi::statusOk;
    try {
        switch (breach) {
            case Breach::leaveToolBehind: {
                hostapi::ToolDefinition tool;
                tool.uniqueName = "Stray Tool";
                tool.title = "Stray";
                // The tool is never removed, so this breach is caught at shut-down rather than at
                // start-up, and the rule names the tool by its title.
                header->suites->tools->addTool(header->plugin, tool);
                break;
            }
            case Breach::disposeUnknownArt:
                // 987654 names no art, and 4242 and 77 below name no tool or module, in this
                // session.
                header->suites->art->disposeArt(987654);
                break;
            case Breach::undoOutsideGesture:
                // Start-up does not happen inside a mouse gesture, so an undo request here breaks
                // the gesture rule.
                header->suites->tools->undoPreviousToolEvent(header->plugin);
                break;
            case Breach::removeUnknownTool:
                header->suites->tools->removeTool(header->plugin, 4242);
                break;
            case Breach::numberOfUnknownTool:
                header->suites->tools->toolNumber(4242);
                break;
            case Breach::nameUnknownModule:
                header->suites->application->setPluginName(77, "Stranger");
                break;
            case Breach::addToolForUnknownModule:
                header->suites->tools->addTool(77, hostapi::ToolDefinition{});
                break;
            case Breach::logForUnknownModule:
                header->suites->application->log(77, "hello");
                break;
        }
    } catch (...) {
        // The host's check throws into the module, and this catch swallows it. The test still
        // expects a HostFailure, so the host has to stop the session from its own record of the
        // misuse, not from this exception.
        return hostapi::statusGeneralError;
    }
    return hostapi::statusOk;
}

struct CheckCase {
    Breach breach;
    const char* rule;
};

class HostChecks : public testing::TestWithParam<CheckCase> {};

// startUp and shutDown share one try because the stray tool is only found at shut-down. FAIL
// covers the case where neither call threw, and it returns from the test, so the transcript check
// runs only after a caught failure.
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
        // A substring match, so the host may surround the rule with more context.
        EXPECT_NE(std::string(failure.what()).find(GetParam().rule), std::string::npos)
            << failure.what();
    }
    EXPECT_TRUE(app.transcriptLog().contains(std::string("misuse: ")));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HostChecks,
    testing::Values(
        CheckCase{Breach::leaveToolBehind, "left the tool \"Stray\" in the toolbox"},
        CheckCase{Breach::disposeUnknownArt, "ArtSuite::disposeArt: art 987654 names no art"},
        // Each text names the operation that broke the rule first.
        CheckCase{Breach::undoOutsideGesture,
                  "ToolSuite::undoPreviousToolEvent: Misbehaving ((linked)) asked to undo a tool "
                  "event outside "
                  "a mouse gesture"},
        CheckCase{Breach::removeUnknownTool, "ToolSuite::removeTool: tool 4242 names no tool"},
        CheckCase{Breach::numberOfUnknownTool, "ToolSuite::toolNumber: tool 4242 names no tool"},
        CheckCase{
            Breach::nameUnknownModule,
            "ApplicationSuite::setPluginName: the module reference 77 names no loaded module"},
        CheckCase{Breach::addToolForUnknownModule,
                  "ToolSuite::addTool: the module reference 77 names no loaded module"},
        CheckCase{Breach::logForUnknownModule,
                  "ApplicationSuite::log: the module reference 77 names no loaded module"}));

// With no module loaded, no document open and no button pressed, a drag, a release and choosing a
// tool by an unknown name each throw at once.
TEST(HostChecks, ToolEventsOutOfOrderStopTheSession) {
    TempFolder profile;
    host::HostApp app(host::HostOptions{.profileDir = profile.path()});
    EXPECT_THROW(app.mouseDrag({0, 0}), host::HostFailure);
    EXPECT_THROW(app.mouseUp({0, 0}), host::HostFailure);
    EXPECT_THROW(app.selectTool("Orthavel"), host::HostFailure);
}

// A module with one tool that writes down what it is sent, and misuses the host at a drag when
// asked to.
std::vector<std::string> received;
// Kept from start-up so that shut-down removes the same tool; leaving it would trip the
// left-in-the-toolbox check.
hostapi::ToolHandle scriptedTool = 0;
bool misuseAtDrag = false;

int scriptedModule(const char* caller, const char* selector, void* message) {
    auto* header = static_cast<hostapi::MessageHeader*>(message);
    // Every selector is recorded, shut-down included. received is a global, so it outlives the
    // HostApp that a test destroys.
    received.push_back(selector);
    try {
        if (std::string(selector) == hostapi::selectorStartup) {
            hostapi::ToolDefinition tool;
            tool.uniqueName = "Scripted Tool";
            tool.title = "Scripted";
            scriptedTool = header->suites->tools->addTool(header->plugin, tool);
        } else if (std::string(selector) == hostapi::selectorShutdown) {
            header->suites->tools->removeTool(header->plugin, scriptedTool);
        } else if (std::string(caller) == hostapi::callerTool &&
                   std::string(selector) == hostapi::selectorMouseDrag && misuseAtDrag) {
            header->suites->art->disposeArt(987654);
        }
    } catch (...) {
        return hostapi::statusGeneralError;
    }
    return hostapi::statusOk;
}

class ScriptedHost : public testing::Test {
  protected:
    // misuseAtDrag is reset because it is a global that an earlier test may have set. The tool
    // exists only after start-up has run addTool, and it is selected once a document is open.
    void SetUp() override {
        received.clear();
        misuseAtDrag = false;
        app->loadLinkedModule(&scriptedModule, "Scripted");
        app->startUp();
        app->newDocument(100, 100);
        app->selectTool("Scripted");
    }
    TempFolder profile;
    // Declared after profile, so the folder exists when the host is built and outlives it. The
    // unique_ptr lets a test destroy the host early.
    std::unique_ptr<host::HostApp> app =
        std::make_unique<host::HostApp>(host::HostOptions{.profileDir = profile.path()});
};

// Closing the host lets go of the button: its modules are still shut down and unloaded.
TEST_F(ScriptedHost, ClosingMidGestureStillShutsTheModulesDown) {
    app->mouseDown({10, 10});
    app->mouseDrag({20, 20});
    // Destroys the host while the button is still down. Its destructor still has to shut the
    // module down, which the module records last.
    app.reset();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back(), hostapi::selectorShutdown);
}

TEST_F(ScriptedHost, AMisuseWhileHandlingADragStopsTheSession) {
    // The module's catch swallows the art suite's exception, yet mouseDrag is expected to throw
    // the host's failure with the rule.
    misuseAtDrag = true;
    app->mouseDown({10, 10});
    try {
        app->mouseDrag({20, 20});
        FAIL() << "no check fired";
    } catch (const host::HostFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("disposeArt: art 987654 names no art"),
                  std::string::npos)
            << failure.what();
    }
}

}  // namespace
