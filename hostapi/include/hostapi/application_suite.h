// The application suite: which host is running, what a module is called, the user's profile
// folder, and the host's transcript.
#pragma once

#include <string>

#include "hostapi/types.h"

namespace hostapi {

class ApplicationSuite {
  public:
    virtual int majorVersion() const = 0;
    virtual int bitness() const = 0;
    // The module tells the host the name it goes by; the host writes it in its transcript.
    virtual void setPluginName(PluginRef plugin, const std::string& name) = 0;
    // The folder of the user's profile, made when missing: a module keeps its own files below it,
    // as it would in the user's local application-data folder.
    virtual std::string profileFolder() const = 0;
    // Today's calendar date for the module as "YYYY-MM-DD", or empty for the system clock's UTC
    // date. A test host can set the day it is; the clocks that check certificates are not moved.
    virtual std::string today() const = 0;
    // A line the module wants the host's log to keep: what went wrong inside the module, where
    // no user sees it otherwise.
    virtual void log(PluginRef plugin, const std::string& text) = 0;

  protected:
    virtual ~ApplicationSuite() = default;
};

}  // namespace hostapi
