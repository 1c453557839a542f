// Modal messages. Each returns only when the user has closed it.
#pragma once

#include <string>

namespace hdi::core {

// What askQuestion returns for the first and the second button.
inline constexpr int firstButtonAnswer = 3;
inline constexpr int secondButtonAnswer = 4;

void showMessage(const std::string& message);
void showAlert(const std::string& message);
// A question with two buttons; firstButtonAnswer when the first was chosen.
int askQuestion(const std::string& message, const std::string& firstButton,
                const std::string& secondButton);

}  // namespace hdi::core
