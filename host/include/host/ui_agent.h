// The user-interface agent: answers what a module asks of the user from what the session
// prepared, and writes every alert and question into the transcript.
#pragma once

#include <deque>
#include <string>

#include "host/transcript.h"

namespace host {

class UiAgent {
  public:
    explicit UiAgent(Transcript& transcript) : transcript_(transcript) {}

    // The button text the next question is answered with.
    void prepareAnswer(std::string button) { answers_.push_back(std::move(button)); }
    std::size_t preparedAnswers() const { return answers_.size(); }

    // An alert has one OK button: written down and closed.
    void showAlert(const std::string& plugin, const std::string& message);
    // Returns 1 or 2, the button chosen. Throws HostFailure when the session prepared no answer or
    // an answer that names neither button.
    int askQuestion(const std::string& plugin, const std::string& message, const std::string& first,
                    const std::string& second);

  private:
    Transcript& transcript_;
    std::deque<std::string> answers_;
};

}  // namespace host
