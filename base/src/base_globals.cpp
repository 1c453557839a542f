/*
 * Decides once per load whether the plug-in runs on the host it finds, and keeps the user's answer
 * per plug-in name in the host's preferences.
 */
#include "mv/base_globals.h"

#include <cstdint>

#include "hdi/core/alerts.h"
#include "hdi/core/app_preferences.h"
#include "hdi/core/illustrator.h"
#include "mv/maker_site.h"
#include "mv/text.h"

namespace {
constexpr int targetHostVersion = 23;
constexpr const char* launchThisVersion = "launchThisVersion";
// What the user answered, kept under launchThisVersion; 0 or nothing: not asked yet.
constexpr std::int32_t answerLoad = 1;
constexpr std::int32_t answerDontLoad = 2;
}  // namespace

void mvBaseGlobals::checkHostVersion(const std::string& name) {
    active = true;
    hdi::core::Illustrator* host = hdi::core::Illustrator::instance();
    // On the target version, active stays true and no preference is read or written.
    if (host->majorVersion() == targetHostVersion) return;

    // The prefix carries the version the plug-in was built for, not the running one.
    const std::string prefix = "Mv" + name + "-" + numberToText(targetHostVersion, -1);
    std::int32_t answer = 0;
    // If nothing is stored, answer keeps its 0, which counts as not asked.
    host->appPreferences()->getInteger(prefix, launchThisVersion, answer);

    if (answer == 0) {
        std::string question =
            std::string(
                "This $PluginName plugin was built for $targetVer and is not recommended "
                "for this version. You can download the correct version at ") +
            mv::pluginDownloadPage() + ". Would you like to load this plugin anyway?";
        question = replaceAll(question, "$PluginName", name);
        question = replaceAll(question, "$targetVer", "a newer version of Illustrator");
        const int chosen = hdi::core::askQuestion(question, "Yes, load it", "No, don't load it");
        // Any answer other than the first button is stored as don't load.
        answer = chosen == hdi::core::firstButtonAnswer ? answerLoad : answerDontLoad;
        host->appPreferences()->putInteger(prefix, launchThisVersion, answer);
    }
    // A stored value other than 2 leaves the plug-in active.
    if (answer == answerDontLoad) active = false;
}
