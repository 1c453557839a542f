/*
 * Turns module alerts and questions into transcript lines. An alert is only written down. A
 * question takes the session's next prepared answer, which must be the text of one of its two
 * buttons. With no answer prepared, or a mismatching one, the exchange is still logged before the
 * module call is stopped.
 */
#include "host/ui_agent.h"

#include "misuse.h"

namespace host {

void UiAgent::showAlert(hostapi::PluginRef plugin, const std::string& message) {
    transcript_.add("alert from " + modules_.displayName(plugin) + ": " + message);
}

int UiAgent::askQuestion(hostapi::PluginRef plugin, const std::string& message,
                         const std::string& first, const std::string& second) {
    const std::string shown = "question from " + modules_.displayName(plugin) + ": " + message +
                              " [" + first + " | " + second + "]";
    if (answers_.empty()) {
        transcript_.add(shown + " -> not prepared");
        detail::stopModuleCall("the session prepared no answer for the question \"" + message +
                               "\"");
    }
    const std::string answer = answers_.front();
    answers_.pop_front();
    // The answer is used up even when it fails here.
    if (answer != first && answer != second) {
        transcript_.add(shown + " -> \"" + answer + "\" is not one of its buttons");
        detail::stopModuleCall("the prepared answer \"" + answer +
                               "\" names no button of the question \"" + message + "\"");
    }
    transcript_.add(shown + " -> " + answer);
    // If both buttons have the same text, the answer always counts as the first.
    return answer == first ? 1 : 2;
}

}  // namespace host
