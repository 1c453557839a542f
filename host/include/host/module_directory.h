// What the host's suites need to know of the loaded modules: whether a reference names one, and
// the name it goes by in the transcript.
#pragma once

#include <string>

#include "hostapi/types.h"

namespace host {

class ModuleDirectory {
  public:
    virtual bool isLoaded(hostapi::PluginRef plugin) const = 0;
    // The module's name and file, or "module N" for a reference that names none.
    virtual std::string displayName(hostapi::PluginRef plugin) const = 0;

  protected:
    virtual ~ModuleDirectory() = default;
};

}  // namespace host
