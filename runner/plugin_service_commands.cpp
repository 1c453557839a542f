// Session commands on the services the host offers beyond documents and tools: the main-thread
// queue, menus, modal dialogs, a tool's options and the companion plug-in stand-in.
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "session_runner.h"

namespace runner {

// Blocks until the host reports no module work pending, for at most the limit; a false result
// means work was still queued when the limit passed, and the command fails naming that limit.
void SessionRunner::operator()(const command::Wait&) {
    // Longer than any web request of the kit may take, so a request always ends in time.
    constexpr std::chrono::seconds limit{40};
    if (!host_->waitForPendingWork(limit)) {
        throw std::runtime_error("work of a module was still pending after " +
                                 std::to_string(limit.count()) + " seconds");
    }
}

void SessionRunner::operator()(const command::WebFail& command) {
    host_->web().failNextRequest(command.text);
}

// What a module's threads do meanwhile stays queued until the loop turns (wait).
void SessionRunner::operator()(const command::Sleep& command) {
    // duration<double> keeps fractional seconds, so a value of 0.25 sleeps a quarter of a second
    // instead of being truncated to zero.
    std::this_thread::sleep_for(std::chrono::duration<double>(command.seconds));
}

void SessionRunner::operator()(const command::Menu& command) {
    host_->chooseMenuItem(command.group, command.item);
}

void SessionRunner::operator()(const command::Menus&) {
    host_->listMenus();
}

void SessionRunner::operator()(const command::OtherMenu& command) {
    host_->addOtherPluginMenu(command.hostGroup, command.title);
    // Kept so that a restart can add the same menus to the new host before it loads the modules
    // again.
    otherMenus_.push_back(command);
}

void SessionRunner::operator()(const command::Dialog& command) {
    host_->ui().prepareDialog(command.script);
}

void SessionRunner::operator()(const command::Options& command) {
    host_->doubleClickTool(command.title);
}

namespace {

// Maps a request name to the companion request; for any other name the result is empty, and
// setters that take it as `only` receive that.
std::optional<host::CompanionRequest> requestNamed(const std::string& name) {
    if (name == "version") return host::CompanionRequest::version;
    if (name == "scale") return host::CompanionRequest::scale;
    if (name == "view") return host::CompanionRequest::view;
    return std::nullopt;  // every request
}

}  // namespace

void SessionRunner::operator()(const command::Companion& command) {
    using Setting = command::Companion::Setting;
    const auto& values = command.values;
    // Read for every setting, but only the result and fail settings pass it on.
    const auto only = requestNamed(command.only);
    switch (command.setting) {
        case Setting::load:
            host_->loadCompanion(command.text);
            break;
        case Setting::unload:
            host_->unloadCompanion();
            break;
        case Setting::version:
            // The indexing relies on values holding three entries here, two for view, and one for
            // result, valid and send; each is narrowed to the width the setter takes.
            host_->companion().setVersion(static_cast<std::int16_t>(values[0]),
                                          static_cast<std::int16_t>(values[1]),
                                          static_cast<std::int16_t>(values[2]));
            break;
        case Setting::view:
            host_->companion().setViewAngles(values[0], values[1]);
            break;
        case Setting::result:
            host_->companion().setOwnResult(static_cast<std::int32_t>(values[0]), only);
            break;
        case Setting::invalid:
            // Dereferencing relies on command.text being version, scale or view, the only names
            // requestNamed maps.
            host_->companion().setReplyValid(*requestNamed(command.text), false);
            break;
        case Setting::valid:
            host_->companion().setValidByte(*requestNamed(command.text),
                                            static_cast<std::uint8_t>(values[0]));
            break;
        case Setting::fail:
            // The checks are separate ifs, so a text that matches none of the four switches on no
            // failure and the command does nothing.
            if (command.text == "allocate") host_->setBlockAllocationFails(true, only);
            if (command.text == "prepare") host_->setPrepareMessageFails(true, only);
            if (command.text == "release") host_->setReleaseMessageFails(true, only);
            if (command.text == "send") {
                host_->setSendMessageError(static_cast<int>(values[0]), only);
            }
            break;
    }
}

}  // namespace runner
