// The user-interface agent: answers what a module asks of the user from what the session
// prepared, and writes every alert, question and dialog into the transcript.
#pragma once

#include <deque>
#include <string>

#include "host/dialog_script.h"
#include "host/module_directory.h"
#include "host/transcript.h"
#include "hostapi/user_interface_suite.h"

namespace host {

class UiAgent final : public hostapi::UserInterfaceSuite {
  public:
    UiAgent(Transcript& transcript, const ModuleDirectory& modules)
        : transcript_(transcript), modules_(modules) {}

    // The button text the next question is answered with.
    void prepareAnswer(std::string button) { answers_.push_back(std::move(button)); }
    std::size_t preparedAnswers() const { return answers_.size(); }

    // What the user does in the next modal dialog; scripts are used in the order prepared.
    void prepareDialog(DialogScript script) { scripts_.push_back(std::move(script)); }
    std::size_t preparedDialogs() const { return scripts_.size(); }

    // Acts on the dialog that has just been shown, from the next prepared script, until the
    // dialog has ended. Throws HostFailure when no script was prepared, when it was prepared for
    // another title, names no widget or one the user cannot use, acts after the dialog has ended,
    // or ends with the dialog still open.
    void runDialog(Dialogs& dialogs, hostapi::DialogHandle dialog, const std::string& plugin);

    // --- hostapi::UserInterfaceSuite -------------------------------------------------------------
    // An alert has one OK button: written down and closed.
    void showAlert(hostapi::PluginRef plugin, const std::string& message) override;
    // Returns 1 or 2, the button chosen. A question the session prepared no answer for, or an
    // answer that names neither button, stops the session.
    int askQuestion(hostapi::PluginRef plugin, const std::string& message, const std::string& first,
                    const std::string& second) override;

  private:
    Transcript& transcript_;
    const ModuleDirectory& modules_;
    std::deque<std::string> answers_;
    std::deque<DialogScript> scripts_;
};

}  // namespace host
