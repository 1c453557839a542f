// The update check through sessions: the day the host says it is, web requests that fail unsent,
// time that passes without the loop turning, and a certificate authority trusted for the tests'
// own server (whose certificate is still verified).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "support/https_test_server.h"
#include "support/session_run.h"
#include "support/temp_folder.h"

namespace {

class WebSessions : public testing::Test {
  protected:
    static void SetUpTestSuite() { server_ = std::make_unique<HttpsTestServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    // The plug-in's update server answers with this body, over HTTPS from the tests' server.
    static std::string answering(const std::string& body, bool trusted = true) {
        std::string options = "--map-address https://update.morvane.example '" +
                              server_->address("/answer?body=" + body + "&from=") + "'";
        if (trusted) options += " --trust-ca " + server_->certificate().string();
        return options;
    }

    static std::string stored(const std::filesystem::path& profile) {
        std::ifstream in(profile / "Morvane" / "Trevale 16" / "Preferences");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::unique_ptr<HttpsTestServer> server_;
};

std::unique_ptr<HttpsTestServer> WebSessions::server_;

// A fresh installation checks at once; the dialog's day count then puts the next check that many
// days after the host's today, across month and year ends and onto leap days.
TEST_F(WebSessions, TheNextCheckIsDueDaysAfterTheHostsToday) {
    const struct {
        const char* today;
        const char* days;
        const char* due;
    } cases[] = {
        {"2028-02-28", "1", "2028-02-29"}, {"2027-02-28", "1", "2027-03-01"},
        {"2028-12-31", "1", "2029-01-01"}, {"2028-01-31", "30", "2028-03-01"},
        {"2100-02-28", "1", "2100-03-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today);
        TempFolder profile;
        const SessionOutcome outcome =
            runSessionText(std::string("today ") + c.today + "\nload\nstart\n" +
                               "dialog \"Update Trevale\": type field 1 \"" + c.days +
                               "\"; click \"Not Now\"\n" + "wait\nquit\n",
                           answering("16.30"), profile.path());
        ASSERT_EQ(outcome.status, 0) << outcome.text();
        EXPECT_NE(stored(profile.path()).find(std::string("\"vCheckDue\":\"") + c.due + "\""),
                  std::string::npos)
            << stored(profile.path());
    }
}

// The day set carries over a restart: a check that failed stays due from that day on, so a host
// whose today lies before it checks nothing at its next start.
TEST_F(WebSessions, TodayCarriesOverARestart) {
    for (const char* before : {"2019-12-31", "2020-01-01"}) {
        SCOPED_TRACE(before);
        const SessionOutcome outcome =
            runSessionText(std::string("today 2020-01-01\nload\nstart\nwait\n") + "today " +
                           before + "\nweb fail \"Not asked for.\"\nrestart\nquit\n");
        ASSERT_EQ(outcome.status, 0) << outcome.text();
        EXPECT_EQ(outcome.has("failed unsent: Not asked for."), std::string(before) == "2020-01-01")
            << outcome.text();
    }
}

// A manual check that fails reports it only when the failure's words hold the offline phrase.
TEST_F(WebSessions, AFailedManualCheckIsShownOnlyWhenOffline) {
    const std::string alert =
        "Unable to establish internet connection to check for Trevale plugin update: ";
    for (const std::string text :
         {"The Internet appears to be offline.", "Internet appears to be offline.",
          "Could not resolve host.", "internet appears to be offline."}) {
        SCOPED_TRACE(text);
        const SessionOutcome outcome =
            runSessionText("load\nstart\nwait\nweb fail \"" + text +
                           "\"\ndialog \"About Trevale\": click \"Check for updates\"\n"
                           "menu \"About Morvane Plugins\" \"Trevale...\"\nwait\nquit\n");
        ASSERT_EQ(outcome.status, 0) << outcome.text();
        EXPECT_TRUE(outcome.has("failed unsent: " + text)) << outcome.text();
        EXPECT_EQ(outcome.has(alert + text),
                  text.find("Internet appears to be offline.") != std::string::npos)
            << outcome.text();
    }
}

// An answer that has arrived waits for the loop to turn; a host that quits first delivers nothing,
// so no update dialog shows (the session prepared none: showing one would stop it).
TEST_F(WebSessions, TimePassingWithoutTheLoopDeliversNothing) {
    const SessionOutcome outcome =
        runSessionText("load\nstart\nsleep 1\nquit\n", answering("16.31"));
    ASSERT_EQ(outcome.status, 0) << outcome.text();
    bool asked = false;
    for (const auto& path : server_->requests()) asked |= path.starts_with("/answer?body=16.31");
    EXPECT_TRUE(asked);
    EXPECT_FALSE(outcome.has("dialog \"Update Trevale\"")) << outcome.text();
}

// Without the tests' authority the server's certificate fails verification: the automatic check
// ends silently and no dialog shows.
TEST_F(WebSessions, CertificatesAreVerifiedWithoutTheTrustedAuthority) {
    const SessionOutcome trusted =
        runSessionText("load\nstart\ndialog \"Update Trevale\": click \"Not Now\"\nwait\nquit\n",
                       answering("16.30"));
    ASSERT_EQ(trusted.status, 0) << trusted.text();
    EXPECT_TRUE(trusted.has("dialog \"Update Trevale\" from")) << trusted.text();

    const SessionOutcome untrusted =
        runSessionText("load\nstart\nwait\nquit\n", answering("16.30", false));
    ASSERT_EQ(untrusted.status, 0) << untrusted.text();
    EXPECT_FALSE(untrusted.has("dialog \"Update Trevale\"")) << untrusted.text();
}

TEST(TrustOption, NamesAFileThatCanBeRead) {
    const SessionOutcome outcome = runSessionText("load\n", "--trust-ca /nonexistent/ca.pem");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("--trust-ca: cannot read /nonexistent/ca.pem"), std::string::npos)
        << outcome.errors;
}

}  // namespace
