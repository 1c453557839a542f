// The update check against the test's own HTTPS server: when it asks, what it makes of the answer,
// the update dialog and its day field, and what reaches the preferences file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/update_fixture.h"

namespace {

using testing_support::checkFailedAlert;
using testing_support::dayFromToday;
using testing_support::recommendationAlert;
using testing_support::updateDialogShown;

// With no preferences file, the first start-up asks at once, sending the answer query and the
// product code. The answer equals this version, so no dialog shows and the welcome is the only
// alert. The file is captured after start-up and must be unchanged after the answer, so the due
// date stays today.
TEST_F(UpdateTest, AFreshInstallationAsksAtItsFirstStartUpAndASilentAnswerChangesNothing) {
    makeHost("body=16.21");
    host_->load();
    app().startUp();
    const std::string before = fileBytes();
    waitForAnswer();
    EXPECT_TRUE(server_->waitForRequest("/answer?body=16.21&p=TRVL"));
    EXPECT_EQ(lines(updateDialogShown), 0);
    EXPECT_EQ(alerts(),
              std::vector<std::string>{"Welcome to Trevale! \\nPlugin successfully installed."});
    // Not rescheduled: the next start-up asks again.
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(stored().dueDate, dayFromToday(0));
}

// Leading spaces and tabs are skipped, and text after the number is ignored, so " \t16.3x" counts
// as newer. Answers that start with a sign, a dot, letters or markup are not newer. A value just
// above 16.21, such as 16.210001, is newer, so the comparison is not rounded. Only a newer answer
// moves the due date 7 days out; otherwise it stays today.
TEST_F(UpdateTest, OnlyANumberAboveThisVersionAtTheStartOfTheAnswerIsNewer) {
    struct Case {
        std::string body;
        bool newer;
    };
    const std::vector<Case> cases = {
        {"16.21", false},
        {"16.22", true},
        {"16.3", true},
        {"17", true},
        {"16.2.1", false},
        {" \t16.3x", true},
        {"inf", false},
        {"nan", false},
        {"1e5", false},
        {"0x17", false},
        {"+17", false},
        {"<html>17", false},
        {".17e3", false},
        {"16.210001", true},
        {std::string(400, '9'), true},
        {"0." + std::string(400, '0') + "1", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.body);
        makeHost("body=" + escapedQuery(test.body));
        host_->load();
        app().startUp();
        // Only a newer answer opens the update dialog, so a script to close it is queued only
        // then.
        if (test.newer) script("\"Update Trevale\": press escape");
        waitForAnswer();
        EXPECT_EQ(lines(updateDialogShown), test.newer ? 1 : 0);
        EXPECT_EQ(stored().dueDate, dayFromToday(test.newer ? 7 : 0));
        app().shutDown();
    }
}

// The answer "17.0\n" goes into the label unchanged, line break and all, which the transcript
// writes as an escaped \n before " for". The day field holds the default 7, with the box ticked.
TEST_F(UpdateTest, TheAnswerIsShownAsReceivedTrailingLineBreakIncluded) {
    makeHost("body=" + escapedQuery("17.0\n"));
    host_->load();
    app().startUp();
    script("\"Update Trevale\": read label 1; read field 1; read box 1; press escape");
    waitForAnswer();
    EXPECT_EQ(lines("label 1: \"An update to version 17.0\\n for Trevale plugin is available.\""),
              1)
        << transcript();
    EXPECT_EQ(lines("field 1: \"7\", enabled, focused"), 1) << transcript();
    EXPECT_EQ(lines("box 1: \"Check for updates every\", state 1"), 1) << transcript();
}

// The dialog is 320x150. The box spans x 20 to 185, the field 184 to 224 and "days" starts at 228.
// The two 135-wide buttons sit at 20 and 165, 10 apart, and end at 300. Only the widget lines
// indented by two spaces are compared, so their order must match too.
TEST_F(UpdateTest, TheDialogShowsItsWidgetsWhereTheyBelong) {
    startNotDue("body=17");
    checkManually();
    script("\"Update Trevale\": read; press escape");
    waitForAnswer();
    const std::vector<std::string> expected = {
        "  dialog \"Update Trevale\", 320x150",
        "  label 1: \"An update to version 17 for Trevale plugin is available.\", enabled, frame "
        "20,20 270x36, bold",
        "  box 1: \"Check for updates every\", state 1, enabled, frame 20,76 165x18",
        "  field 1: \"7\", enabled, focused, frame 184,74 40x22, centred",
        "  label 2: \"days\", enabled, frame 228,76 36x14",
        "  button 1: \"Not Now\", cancel, enabled, frame 20,108 135x24",
        "  button 2: \"Get Update\", default, enabled, frame 165,108 135x24",
    };
    std::vector<std::string> shown;
    for (const auto& line : app().transcript()) {
        if (line.rfind("  ", 0) == 0) shown.push_back(line);
    }
    EXPECT_EQ(shown, expected);
}

// With automatic checks off the day field is greyed beside the cleared box from the first
// showing on, and nothing has the focus.
TEST_F(UpdateTest, WithAutomaticChecksOffTheDayFieldIsGreyedAtTheFirstShowing) {
    // A due date far ahead keeps start-up from checking. With autoVCheck false in the file the box
    // starts cleared and the field starts disabled, without "focused".
    makeHost("body=17");
    writeFile("{\"Prefs\": {\"vCheckDue\": \"2999-12-31\", \"autoVCheck\": false}}");
    host_->load();
    app().startUp();
    checkManually();
    script("\"Update Trevale\": read box 1; read field 1; press escape");
    waitForAnswer();
    EXPECT_EQ(lines("  box 1: \"Check for updates every\", state 0, enabled, frame"), 1)
        << transcript();
    EXPECT_EQ(lines("  field 1: \"7\", disabled, frame"), 1) << transcript();
}

// An empty or one-character answer is treated as a failed check. It alerts only when the check was
// manual, shows no dialog, and leaves the file's bytes exactly as they were before the wait.
TEST_F(UpdateTest, AnAnswerShorterThanTwoBytesFailsAManualCheckOnlyAndMovesNothing) {
    for (const std::string body : {"", "9"}) {
        for (const bool manual : {false, true}) {
            SCOPED_TRACE(body + (manual ? " manual" : " automatic"));
            if (manual) {
                startNotDue("body=" + body);
                checkManually();
            } else {
                makeHost("body=" + body);
                host_->load();
                app().startUp();
            }
            const std::string before = fileBytes();
            waitForAnswer();
            EXPECT_EQ(lines(checkFailedAlert), manual ? 1 : 0);
            EXPECT_EQ(lines(updateDialogShown), 0);
            EXPECT_EQ(fileBytes(), before);
            app().shutDown();
        }
    }
}

// For host major 24 the host first asks about a plug-in built for another version, and "Yes, load
// it" is queued to accept. The download address ends with the host's major, as in
// Trevale16-24x64.zip. Even with nothing newer, Get Update opens it, and the next check moves 7
// days out.
TEST_F(UpdateTest, AManualCheckThatFindsNothingSaysSoAndGetUpdateStillOpensTheDownload) {
    for (const int major : {23, 24}) {
        SCOPED_TRACE(major);
        if (major != 23) {
            makeHost("body=16.21", major);
            app().ui().prepareAnswer("Yes, load it");  // built for another host version
            writeFile("{\"Prefs\": {\"vCheckDue\": \"2999-12-31\"}}");
            host_->load();
            app().startUp();
        } else {
            startNotDue("body=16.21");
        }
        checkManually();
        script("\"Update Trevale\": read label 1; click \"Get Update\"");
        waitForAnswer();
        EXPECT_EQ(lines("label 1: \"Your Trevale plugin is up to date.\""), 1) << transcript();
        EXPECT_EQ(lines("browser opens https://download.morvane.example/software/plugins/win/"
                        "Trevale16-" +
                        std::to_string(major) + "x64.zip"),
                  1)
            << transcript();
        EXPECT_EQ(stored().dueDate, dayFromToday(7));
        app().shutDown();
    }
}

// The field is read when "Not Now" is clicked. The count is clamped into 1..90, stored as the
// frequency and used to set the due date that many days out: "120" gives 90 and "0" gives 1. The
// recommendation warning follows any count above 7. A count of 7 gets none, and an emptied field
// keeps the 7 that held. After DEL or the U+F700 lead byte the typed "2" never reaches the count,
// while "~" is dropped and "12" kept.
TEST_F(UpdateTest, TheDayCountIsReadWhenAButtonIsPressedAndClampedTo1To90) {
    struct Case {
        const char* typing;  // the script's actions in the day field
        std::int64_t stored;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"type field 1 \"7\"", 7, false},
        {"type field 1 \"8\"", 8, true},
        {"type field 1 \"120\"", 90, true},
        {"type field 1 \"0\"", 1, false},
        {"press field 1 delete", 7, false},
        {"type field 1 \"90\"", 90, true},
        {"type field 1 \"1\"", 1, false},
        {"type field 1 \"99999999999\"", 90, true},
        {"type field 1 \"2\"", 2, false},
        // A negative count that reached the field (a paste after a typed digit) is the fewest.
        {"type field 1 \"3\"; focus \"Not Now\"; paste field 1 \"-5\"", 1, false},
        {"type field 1 \"3\"; focus \"Not Now\"; paste field 1 \"+8\"", 8, true},
        // Before any key only a paste of digits is kept.
        {"paste field 1 \"12\"", 12, true},
        {"paste field 1 \"3x\"", 7, false},
        {"paste field 1 \"-5\"", 7, false},
        // DEL and the lead byte of U+F000 .. U+FFFF are taken as edits; a letter is not.
        {"type field 1 \"1\x7f"
         "2\"",
         1, false},
        {"type field 1 \"1\uF700"
         "2\"",
         1, false},
        {"type field 1 \"1\x7e"
         "2\"",
         12, true},
    };
    // Each case starts a new host, so every count and stored value belongs to that case alone.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typing);
        startNotDue("body=17");
        checkManually();
        script(std::string("\"Update Trevale\": ") + test.typing + "; click \"Not Now\"");
        waitForAnswer();
        EXPECT_EQ(lines(recommendationAlert), test.warns ? 1 : 0);
        const auto settings = stored();
        EXPECT_EQ(settings.frequency, test.stored);
        EXPECT_EQ(settings.dueDate, dayFromToday(test.stored));
        EXPECT_TRUE(settings.autoCheck);
        app().shutDown();
    }
}

// Enter and Escape end the dialog without running either button: the field is not read, and
// the next check is scheduled from the count that held.
TEST_F(UpdateTest, EnterAndEscapeEndTheDialogWithoutReadingTheField) {
    // Neither key reads the typed 30, so the frequency stays 7. The due date still moves 7 days
    // out, so ending the dialog reschedules even without a button.
    for (const char* key : {"enter", "escape"}) {
        SCOPED_TRACE(key);
        startNotDue("body=17");
        checkManually();
        script(std::string("\"Update Trevale\": type field 1 \"30\"; press ") + key);
        waitForAnswer();
        EXPECT_EQ(lines("dialog \"Update Trevale\" ended"), 1) << transcript();
        EXPECT_EQ(lines(recommendationAlert), 0);
        EXPECT_EQ(lines("browser opens"), 0);
        EXPECT_EQ(stored().frequency, 7);
        EXPECT_EQ(stored().dueDate, dayFromToday(7));
        app().shutDown();
    }
}

// The typed "120" is stored as 90, yet the next showing in the same session shows the text "120".
// Only after a restart does the field show the stored 90.
TEST_F(UpdateTest, TheFieldShowsTheLastAcceptedTextUntilTheHostRestarts) {
    startNotDue("body=17");
    checkManually();
    script("\"Update Trevale\": type field 1 \"120\"; click \"Not Now\"");
    waitForAnswer();
    checkManually();
    script("\"Update Trevale\": read field 1; press escape");
    waitForAnswer();
    EXPECT_EQ(lines("field 1: \"120\""), 1) << transcript();
    app().shutDown();

    host_->restart();
    host_->load();
    app().startUp();
    checkManually();
    script("\"Update Trevale\": read field 1; press escape");
    waitForAnswer();
    EXPECT_EQ(lines("field 1: \"90\""), 1) << transcript();
}

// The letter in "1a" is undone, leaving "1". The backspace is undone too, since typing "4" then
// gives "14", which is the count that gets stored.
TEST_F(UpdateTest, TheDayFieldUndoesALetterOrBackspaceAndKeepsDigits) {
    startNotDue("body=17");
    checkManually();
    script(
        "\"Update Trevale\": type field 1 \"1a\"; read field 1; press field 1 backspace; "
        "type field 1 \"4\"; read field 1; click \"Not Now\"");
    waitForAnswer();
    EXPECT_EQ(lines("field 1: \"1\""), 1) << transcript();
    EXPECT_EQ(lines("field 1: \"14\""), 1) << transcript();
    EXPECT_EQ(stored().frequency, 14);
}

// Clearing the box warns at once, and Escape keeps automatic checks off. The typed 30 is not
// stored: the frequency stays 7 and the due date moves 7 days out. The next showing still has "30"
// in the field, and ticking the box with "Not Now" stores 30.
TEST_F(UpdateTest, ClearingTheBoxWarnsAtOnceAndEscapeKeepsItButNoEditedDayCount) {
    startNotDue("body=17");
    checkManually();
    script(
        "\"Update Trevale\": type field 1 \"30\"; click \"Check for updates every\"; "
        "read field 1; press escape");
    waitForAnswer();
    const std::string warning =
        "Are you sure you want to disable this? Update checks to this version of Trevale are "
        "recommended at least every 7 days.";
    const auto& all = app().transcript();
    const auto clicked = std::find_if(all.begin(), all.end(), [](const std::string& line) {
        return line.find(": click \"Check for updates every\"") != std::string::npos;
    });
    ASSERT_NE(clicked, all.end());
    // The field hands the focus back (once as it is left, once as the box disables it), then the
    // warning shows, before anything else the user does.
    ASSERT_GT(all.end() - clicked, 3);
    // The assertion above guarantees three lines after the click. That makes clicked + 3 safe to
    // dereference here and below.
    for (const auto back : {clicked + 1, clicked + 2}) {
        EXPECT_EQ(back->find("focus handed back from field 1 of \"Update Trevale\""), 0u)
            << transcript();
    }
    EXPECT_NE((clicked + 3)->find(warning), std::string::npos) << transcript();
    EXPECT_EQ(lines("field 1: \"30\", disabled"), 1) << transcript();
    const auto settings = stored();
    EXPECT_FALSE(settings.autoCheck);
    EXPECT_EQ(settings.frequency, 7);
    EXPECT_EQ(settings.dueDate, dayFromToday(7));

    // The next showing: the box is clear and the field disabled; ticking it gives the field back.
    checkManually();
    script(
        "\"Update Trevale\": read box 1; click \"Check for updates every\"; read field 1; "
        "click \"Not Now\"");
    waitForAnswer();
    EXPECT_EQ(lines("box 1: \"Check for updates every\", state 0"), 1) << transcript();
    EXPECT_EQ(lines("field 1: \"30\", enabled, focused"), 1) << transcript();
    EXPECT_TRUE(stored().autoCheck);
    EXPECT_EQ(stored().frequency, 30);
}

// Only a manual check against the offline 503 reason is reported. A 503 with another reason, or a
// 404 with body "17", shows no dialog and no alert, so the body of a failed answer is never taken
// as a version. The automatic cases also show the welcome, as each is a fresh installation.
TEST_F(UpdateTest, AFailedRequestIsNoAnswerAndOnlyAnOfflineHostIsReported) {
    struct Case {
        std::string query;
        bool manual;
        bool reported;
    };
    const std::string offline =
        "status=503&reason=" + escapedQuery("Internet appears to be offline.");
    const std::vector<Case> cases = {
        {offline, true, true},
        {offline, false, false},
        {"status=503&reason=Unavailable&body=503", true, false},
        {"status=404&body=17", false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.query);
        if (test.manual) {
            startNotDue(test.query);
            checkManually();
        } else {
            makeHost(test.query);
            host_->load();
            app().startUp();
        }
        waitForAnswer();
        EXPECT_EQ(lines(updateDialogShown), 0);
        // The server's reason phrase ends the message; it already has its full stop.
        std::vector<std::string> expected;
        if (!test.manual)
            expected.push_back("Welcome to Trevale! \\nPlugin successfully installed.");
        if (test.reported) {
            expected.push_back(
                "Unable to establish internet connection to check for Trevale plugin update: The "
                "server answered 503 Internet appears to be offline.");
        }
        EXPECT_EQ(alerts(), expected) << transcript();
        app().shutDown();
    }
}

// The delay keeps the automatic request pending while the manual check starts. A single dialog
// shows, saying the plug-in is up to date, and no failure alert follows for the request it
// replaced.
TEST_F(UpdateTest, AManualCheckWhileTheAutomaticOneIsPendingTakesItsPlace) {
    // The automatic check is still waiting for its answer when the user asks.
    makeHost("body=16.21&delay=1");
    host_->load();
    app().startUp();
    checkManually();
    script("\"Update Trevale\": read label 1; click \"Not Now\"");
    waitForAnswer();
    EXPECT_EQ(lines(updateDialogShown), 1);
    EXPECT_EQ(lines("Your Trevale plugin is up to date."), 1) << transcript();
    EXPECT_EQ(lines(checkFailedAlert), 0);
}

}  // namespace
