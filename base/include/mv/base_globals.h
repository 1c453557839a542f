// The maker's common base of a plug-in's single global state object: the active flag and the
// host-version check that sets it once per plug-in load.
#pragma once

#include <string>

class mvBaseGlobals {
  public:
    mvBaseGlobals() = default;
    mvBaseGlobals(const mvBaseGlobals&) = default;
    // Copies every member, active included; the plug-in resets its global state this way.
    mvBaseGlobals& operator=(const mvBaseGlobals&) = default;
    virtual ~mvBaseGlobals() = default;

    // Sets active. On a host of another major version than the one the plug-in was built for, asks
    // the user once whether to load anyway and remembers the answer in the host's application
    // preferences; "No, don't load it" leaves the plug-in inactive for this and later loads.
    void checkHostVersion(const std::string& name);

    // Whether the plug-in runs in this start of the host. Nothing reads it before
    // checkHostVersion has set it.
    bool active = false;
};
