// The maker's common base of a plug-in's preferences object. The plug-in derives its own and
// calls each base operation first.
//
// Not yet built: the preferences folder and file, the welcome message, the update settings and
// the Preferences submenu item. Until then these operations change nothing.
#pragma once

namespace mv {

class mvBasePrefs {
  public:
    mvBasePrefs() = default;
    mvBasePrefs(const mvBasePrefs&) = delete;
    mvBasePrefs& operator=(const mvBasePrefs&) = delete;
    virtual ~mvBasePrefs() = default;

    virtual void setDefaults() {}
    virtual void initialize() {}
    virtual void postStartup() {}
    virtual void preShutdown() {}
    virtual void shutdown() {}
    virtual void readPrefs() {}
    virtual void writePrefs() {}
    virtual void loadPrefsFile() {}
    virtual void save() {}
    virtual void postStartupHook() {}
    virtual void showWelcome() {}
};

}  // namespace mv
