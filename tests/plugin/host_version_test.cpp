// The question asked when the running host is not the version the plug-in was built for.
#include <gtest/gtest.h>

#include <optional>

#include "host/failure.h"
#include "support/module_host.h"

namespace {

constexpr const char* prefix = "MvTrevale-23";
constexpr const char* key = "launchThisVersion";
constexpr const char* question =
    "This Trevale plugin was built for a newer version of Illustrator and is not recommended for "
    "this version. You can download the correct version at "
    "https://www.morvane.example/downloads/plugins. Would you like to load this plugin anyway?";

struct VersionCase {
    int host;
    std::optional<int> stored;
    const char* answer;  // the button chosen, or null when no question may come
    std::optional<int> storedAfter;
    bool active;
};

class HostVersionCheck : public testing::TestWithParam<VersionCase> {};

TEST_P(HostVersionCheck, AsksOnceAndRemembersTheAnswer) {
    const VersionCase& c = GetParam();
    ModuleHost host(c.host);
    if (c.stored) host.app().preferences().put(prefix, key, *c.stored);
    if (c.answer != nullptr) host.app().ui().prepareAnswer(c.answer);
    host.load();
    host.app().startUp();

    const bool asked = host.app().transcriptLog().contains(std::string(question) +
                                                           " [Yes, load it | No, don't load it]");
    EXPECT_EQ(asked, c.answer != nullptr);
    EXPECT_EQ(host.app().ui().preparedAnswers(), 0u);
    EXPECT_EQ(host.app().preferences().get(prefix, key), c.storedAfter);
    // Only a new answer is written; a stored one is not written again.
    const bool written =
        host.app().transcriptLog().contains(std::string("preference ") + prefix + " " + key);
    EXPECT_EQ(written, c.answer != nullptr);
    // An active plug-in has its two tools; an inactive one has none.
    EXPECT_EQ(host.app().toolbox().tools().size(), c.active ? 2u : 0u);
    host.app().shutDown();
}

INSTANTIATE_TEST_SUITE_P(
    RunningHostsAndStoredAnswers, HostVersionCheck,
    testing::Values(
        // The target version neither reads nor writes the answer, whatever is stored.
        VersionCase{23, std::nullopt, nullptr, std::nullopt, true},
        VersionCase{23, 2, nullptr, 2, true},
        // Another version with no answer yet asks, older or newer alike.
        VersionCase{22, std::nullopt, "Yes, load it", 1, true},
        VersionCase{24, std::nullopt, "No, don't load it", 2, false},
        VersionCase{22, 0, "No, don't load it", 2, false},
        VersionCase{24, 0, "Yes, load it", 1, true},
        // A stored answer is taken without a question.
        VersionCase{22, 1, nullptr, 1, true}, VersionCase{24, 2, nullptr, 2, false},
        VersionCase{22, 5, nullptr, 5, true}));

TEST(HostVersionCheck, TheAnswerHoldsAtTheNextStartOfTheHost) {
    ModuleHost host(22);
    host.app().ui().prepareAnswer("No, don't load it");
    host.load();
    host.app().startUp();
    host.app().shutDown();

    host.restart(22);
    host.load();
    host.app().startUp();  // no answer prepared: a second question would stop the host
    EXPECT_TRUE(host.app().toolbox().tools().empty());
}

TEST(HostVersionCheck, AQuestionTheSessionDidNotPrepareStopsTheHostButNotByAnEscapedError) {
    ModuleHost host(24);
    host.load();
    EXPECT_THROW(host.app().startUp(), host::HostFailure);
    // The module turned the host's refusal into an error status at its boundary.
    EXPECT_EQ(host.app().lastStatus(), hostapi::statusGeneralError);
}

}  // namespace
