// The companion CAD plug-in through sessions: one request failing at a time, replies a real
// companion could give, and the companion present under both its names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session_run.h"

namespace {

const std::string version = "PUB_MSG_GET_VERSION";
const std::string scale = "PUB_MSG_GET_CURR_SCALE";
const std::string view = "PUB_MSG_GET_CURR_AXO_VIEW";

// The option on, the companion loaded as "Hot Door CADtools" with a view of Z 35; then the case's
// own lines, the line tool chosen, and the preferences dialog read to see the Z axis it left.
std::string querySession(const std::string& setUp) {
    return "load\nstart\nnew document 400 300\n"
           "dialog \"Trevale Preferences\": click \"Use CADtools settings\"; click \"OK\"\n"
           "menu \"Morvane Plugins\" \"Trevale...\"\n"
           "companion load \"Hot Door CADtools\"\ncompanion view 35 145\n" +
           setUp +
           "tool Orthavel\n"
           "dialog \"Trevale Preferences\": read field 2; press escape\n"
           "menu \"Morvane Plugins\" \"Trevale...\"\nquit\n";
}

// The Z axis the preferences dialog shows after the query.
const std::string viewTaken = "field 2: \"35\"";
const std::string defaultsBack = "field 2: \"30\"";

struct RequestCase {
    const char* name;
    std::string setUp;
    std::vector<std::string> sent;  // "SELECTOR ... : OUTCOME", in order
    std::vector<std::string> notSent;
    bool taken;  // the view's axes rather than the defaults
};

class CompanionRequests : public testing::TestWithParam<RequestCase> {};

TEST_P(CompanionRequests, FailOneAtATimeAndEndTheQuery) {
    const RequestCase& c = GetParam();
    const SessionOutcome outcome = runSessionText(querySession(c.setUp));
    ASSERT_EQ(outcome.status, 0) << outcome.text();
    std::vector<std::string> parts;
    for (const auto& line : c.sent) parts.push_back(line);
    parts.push_back(c.taken ? viewTaken : defaultsBack);
    EXPECT_TRUE(holdsInOrder(outcome, parts));
    for (const auto& selector : c.notSent) {
        EXPECT_FALSE(outcome.has("/ " + selector + " from")) << selector << "\n" << outcome.text();
    }
    // Every block lent for the query came back, whatever failed.
    EXPECT_FALSE(outcome.has("unfreed")) << outcome.text();
}

const std::string delivered = " bytes: result 0";

INSTANTIATE_TEST_SUITE_P(
    Sessions, CompanionRequests,
    testing::Values(
        RequestCase{"AllAnswered", "", {version, scale, view}, {}, true},
        // The host's error for the scale only: the version went through, the view is not asked.
        RequestCase{"ScaleNotDelivered",
                    "companion fail send 5 scale\n",
                    {version + " from", scale + " from"},
                    {view},
                    false},
        RequestCase{"ViewsOwnResult",
                    "companion result 9 view\n",
                    {version, scale,
                     view + " from Trevale (Trevale.aip) to \"Hot Door CADtools\" "
                            "in a block of 1136 bytes: result 9"},
                    {},
                    false},
        RequestCase{"ViewNotPrepared",
                    "companion fail prepare view\n",
                    {version, scale, "prepareMessage refused for a message to"},
                    {view},
                    false},
        RequestCase{"VersionNotReleased",
                    "companion fail release version\n",
                    {version, "releaseMessage refused"},
                    {scale, view},
                    false},
        // A valid view reply counts for nothing when its block cannot be released.
        RequestCase{"ViewNotReleasedAfterAValidReply",
                    "companion fail release view\n",
                    {version, scale,
                     view + " from Trevale (Trevale.aip) to \"Hot Door CADtools\" "
                            "in a block of 1136 bytes: result 0",
                     "releaseMessage refused"},
                    {},
                    false},
        // The valid byte is any byte but 0, also one with its high bit set.
        RequestCase{"ValidByte128", "companion valid view 128\n", {version, scale, view}, {}, true},
        RequestCase{
            "ValidByte255", "companion valid version 255\n", {version, scale, view}, {}, true},
        RequestCase{
            "ScaleValidByte0", "companion valid scale 0\n", {version, scale}, {view}, false},
        RequestCase{
            "ViewZNotANumber", "companion view nan 145\n", {version, scale, view}, {}, false},
        RequestCase{"ViewXInfinite", "companion view 35 inf\n", {version, scale, view}, {}, false},
        RequestCase{
            "ViewZMinusInfinity", "companion view -inf 145\n", {version, scale, view}, {}, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Both names present: the plug-in asks for "Hot Door CADtools" first and takes it, whichever was
// loaded first; under the other name alone (a tab, then "HDICADtools") it is asked too.
TEST(CompanionNames, TheFirstNameAskedWinsWhenBothArePresent) {
    const std::string other = "companion load \"\tHDICADtools\"\ncompanion view 20 145\n";
    const struct {
        const char* name;
        std::string setUp;
        std::string askedName;
        std::string zAxis;
    } cases[] = {
        {"other loaded last", other, "\"Hot Door CADtools\"", viewTaken},
        {"other loaded first",
         "companion unload\n" + other +
             "companion load \"Hot Door CADtools\"\ncompanion view 35 145\n",
         "\"Hot Door CADtools\"", viewTaken},
        {"other alone", "companion unload\n" + other, "\"\\tHDICADtools\"", "field 2: \"20\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SessionOutcome outcome = runSessionText(querySession(c.setUp));
        ASSERT_EQ(outcome.status, 0) << outcome.text();
        EXPECT_TRUE(holdsInOrder(
            outcome, {view + " from Trevale (Trevale.aip) to " + c.askedName, c.zAxis}));
        const std::string notAsked = c.askedName == "\"Hot Door CADtools\""
                                         ? "\"\\tHDICADtools\" in a block"
                                         : "\"Hot Door CADtools\" in a block";
        EXPECT_FALSE(outcome.has(notAsked)) << outcome.text();
    }
}

// What the host does for the query, call by call, as the transcript shows it.
TEST(CompanionTranscript, ShowsEveryHostCallOfTheQueryInOrder) {
    const SessionOutcome outcome = runSessionText(querySession(""));
    ASSERT_EQ(outcome.status, 0) << outcome.text();
    EXPECT_TRUE(holdsInOrder(
        outcome,
        {"tool Orthavel",
         "cursor 20 set by Trevale (Trevale.aip)",
         "documents open, asked: 1",
         "loaded plug-ins asked: \"Trevale\", \"Hot Door CADtools\"",
         "memory block of 48 bytes lent to Trevale (Trevale.aip)",
         "message block of 48 bytes prepared for \"Hot Door CADtools\" by Trevale (Trevale.aip)",
         "message HDI_CADTOOLS / " + version +
             " from Trevale (Trevale.aip) to \"Hot Door CADtools\" in a block of 48" + delivered,
         "message block released from \"Hot Door CADtools\" by Trevale (Trevale.aip)",
         "memory block of 48 bytes freed by Trevale (Trevale.aip)",
         "memory block of 1240 bytes lent",
         "current layer of document 1, asked: layer group",
         "message block of 1240 bytes prepared",
         "/ " + scale,
         "message block released",
         "memory block of 1240 bytes freed",
         "memory block of 1136 bytes lent",
         "message block of 1136 bytes prepared",
         "/ " + view,
         "message block released",
         "memory block of 1136 bytes freed"}));
}

}  // namespace
