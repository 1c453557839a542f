// The host application as the plug-in sees it.
#pragma once

#include <memory>
#include <string>

namespace hdi::core {

class AppPreferences;
class CurrentDocument;

class Illustrator {
  public:
    static Illustrator* instance();

    int majorVersion() const;
    int bitness() const;
    // The host's application preferences; owned by the kit.
    AppPreferences* appPreferences();
    // The current document as a new wrapper owned by the caller; null when none is open.
    std::unique_ptr<CurrentDocument> currentDocument() const;
    int documentCount() const;
    // Opens the address in the user's web browser through the host; false when it could not.
    bool openUrl(const std::string& address) const;

  private:
    Illustrator() = default;
};

}  // namespace hdi::core
