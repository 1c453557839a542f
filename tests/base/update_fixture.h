// The plug-in in a stand-in host whose maker's update server is the test's own HTTPS server on
// 127.0.0.1, answering every check as the test says; helpers to read what the user saw and what
// the preferences file holds.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "hdi/core/date.h"
#include "hdi/core/duration.h"
#include "hdi/core/preferences.h"
#include "host/dialog_script.h"
#include "support/https_test_server.h"
#include "support/module_host.h"

namespace testing_support {

// A query value as it stands in an address: every byte but letters and digits escaped.
inline std::string escapedQuery(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) != 0) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

inline std::string dayFromToday(std::int64_t days) {
    hdi::core::Date date = hdi::core::Date::today();
    date += hdi::core::Duration(days);
    return date.format("Y-m-d");
}

struct StoredUpdateSettings {
    std::string dueDate;
    std::int64_t frequency = 0;
    bool autoCheck = false;
};

class UpdateTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { server_ = new HttpsTestServer(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    // A new host, not started, whose update server answers as /answer?QUERY does.
    void makeHost(const std::string& query, int majorVersion = 23) {
        host::WebSettings web;
        web.trustedCertificatesFile = server_->certificate();
        web.addressMappings = {{"https://update.morvane.example/check/currentversion.php?",
                                server_->address("/answer?" + query + "&")}};
        host_ = std::make_unique<ModuleHost>(majorVersion, web);
    }
    // Starts a host whose automatic check is not due, so only the test's checks ask.
    void startNotDue(const std::string& query, int majorVersion = 23) {
        makeHost(query, majorVersion);
        writeFile("{\"Prefs\": {\"vCheckDue\": \"2999-12-31\"}}");
        host_->load();
        app().startUp();
    }
    host::HostApp& app() { return host_->app(); }
    std::filesystem::path file() const {
        return host_->profile() / "Morvane" / "Trevale 16" / "Preferences";
    }
    void writeFile(const std::string& bytes) {
        std::filesystem::create_directories(file().parent_path());
        std::ofstream(file(), std::ios::binary) << bytes;
    }
    std::string fileBytes() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    StoredUpdateSettings stored() const {
        hdi::core::Preferences prefs;
        if (!prefs.load(file().string())) throw std::runtime_error("no preferences file");
        hdi::core::StringPref due;
        hdi::core::NumberPref frequency;
        hdi::core::BoolPref autoCheck;
        prefs.stringPref("vCheckDue", "missing", due);
        prefs.integerPref("vCheckFreq", -1, frequency);
        prefs.boolPref("autoVCheck", false, autoCheck);
        return {due.value(), frequency.intValue(), autoCheck.value()};
    }

    void script(const std::string& line) {
        app().ui().prepareDialog(host::parseDialogScript(line));
    }
    // The user opens the About box and presses "Check for updates".
    void checkManually() {
        script("\"About Trevale\": click \"Check for updates\"");
        app().chooseMenuItem("About Morvane Plugins", "Trevale...");
    }
    void waitForAnswer() { ASSERT_TRUE(app().waitForPendingWork(std::chrono::seconds(60))); }

    std::vector<std::string> alerts() const {
        std::vector<std::string> shown;
        for (const auto& line : host_->app().transcript()) {
            if (line.rfind("alert from ", 0) == 0)
                shown.push_back(line.substr(line.find(": ") + 2));
        }
        return shown;
    }
    // How many transcript lines hold the text.
    int lines(const std::string& text) const {
        int count = 0;
        for (const auto& line : host_->app().transcript()) {
            if (line.find(text) != std::string::npos) ++count;
        }
        return count;
    }
    std::string transcript() const {
        std::string all;
        for (const auto& line : host_->app().transcript()) all += line + "\n";
        return all;
    }

    static inline HttpsTestServer* server_ = nullptr;
    std::unique_ptr<ModuleHost> host_;
};

inline constexpr const char* updateDialogShown = "dialog \"Update Trevale\" from";
inline constexpr const char* checkFailedAlert =
    "Software update check for Trevale plugin failed. Please check www.morvane.example web site "
    "for a product update, then contact support@morvane.example if this problem persists.";
inline constexpr const char* recommendationAlert =
    "Update checks to this version of Trevale are recommended at least every 7 days.";

}  // namespace testing_support

using testing_support::escapedQuery;
using testing_support::UpdateTest;
