// The user-interface suite: modal alerts and questions.
#pragma once

#include <string>

#include "hostapi/types.h"

namespace hostapi {

class UserInterfaceSuite {
  public:
    // A modal message with one OK button; returns when it is closed.
    virtual void showAlert(PluginRef plugin, const std::string& message) = 0;
    // A modal question with two buttons; returns 1 for the first button, 2 for the second.
    virtual int askQuestion(PluginRef plugin, const std::string& message, const std::string& first,
                            const std::string& second) = 0;

  protected:
    virtual ~UserInterfaceSuite() = default;
};

}  // namespace hostapi
