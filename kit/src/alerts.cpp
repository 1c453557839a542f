/*
 * Passes messages and two-button questions to the host's user-interface suite on behalf of this
 * plug-in, giving each suite lookup the calling function's name.
 */
#include "hdi/core/alerts.h"

#include "host_access.h"

namespace hdi::core {

void showMessage(const std::string& message) {
    internal::userInterface("showMessage").showAlert(internal::pluginRef(), message);
}

void showAlert(const std::string& message) {
    internal::userInterface("showAlert").showAlert(internal::pluginRef(), message);
}

int askQuestion(const std::string& message, const std::string& firstButton,
                const std::string& secondButton) {
    const int chosen = internal::userInterface("askQuestion")
                           .askQuestion(internal::pluginRef(), message, firstButton, secondButton);
    // Only a reply of 1 means the first button; any other reply counts as the second.
    return chosen == 1 ? firstButtonAnswer : secondButtonAnswer;
}

}  // namespace hdi::core
