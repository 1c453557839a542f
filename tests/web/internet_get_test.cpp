// The kit's GET request against a real HTTPS server on 127.0.0.1: answers reach the plug-in on the
// main thread when the host turns its loop, failures of every kind reach the error callback, and
// shutting down cancels what is in flight at once.
#include <gtest/gtest.h>

#include <fstream>

#include "hdi/core/plugin_main.h"
#include "http_requests.h"
#include "http_transfer.h"
#include "mv/maker_site.h"
#include "support/kit_scope.h"
#include "support/module_host.h"
#include "web/web_fixture.h"

namespace {

using namespace testing_support;
using hdi::core::internal::largestBody;

// Members are built in declaration order. The server and folder come before the app that takes its
// profile folder and certificate from them, and the KitScope comes after the app. The receiver is
// built last, so it and its request are destroyed first, then the scope, then the app.
class InternetGetTest : public testing::Test {
  protected:
    HttpsTestServer server;
    TempFolder folder;
    host::HostApp app{webHostOptions(folder.path() / "profile", server.certificate())};
    KitScope scope{app};
    Receiver receiver;

    // ASSERT inside a helper returns only from the helper, so a timeout is reported but the
    // calling test's later checks still run.
    void finish() { ASSERT_TRUE(app.waitForPendingWork(waitLimit)); }
};

TEST_F(InternetGetTest, AnAnswerArrivesOnTheMainThreadOnlyWhenTheHostTurnsItsLoop) {
    // The answer is posted to the app's queue but must not reach the receiver until
    // pumpMainThreadQueue runs it.
    receiver.get(server.address("/answer?body=16.22%0A%00%FF"));
    ASSERT_TRUE(app.queue().waitForPosted(std::chrono::steady_clock::now() + waitLimit));
    EXPECT_EQ(receiver.responses + receiver.errors, 0);
    // The request's own body stays empty until its callback is delivered, even though the answer
    // has already been posted.
    EXPECT_TRUE(receiver.request->responseBody().empty());  // not before its callback
    // Exactly one queued item, the answer, runs here on the test's thread, the thread that
    // receiver.thread is compared with.
    EXPECT_EQ(app.pumpMainThreadQueue(), 1u);
    EXPECT_EQ(receiver.responses, 1);
    EXPECT_EQ(receiver.errors, 0);
    EXPECT_EQ(receiver.thread, std::this_thread::get_id());
    // The explicit length 8 keeps the NUL and the 0xFF byte in the expected string; built from a
    // plain char pointer it would stop at the NUL.
    EXPECT_EQ(receiver.body, std::string("16.22\n\0\xFF", 8));  // bytes as received
    EXPECT_EQ(receiver.errorText, "");
    EXPECT_EQ(hdi::core::internal::requestsInFlight(), 0u);
    EXPECT_FALSE(app.queue().hasPending());
}

// One parameter set: the server query, whether the response or the error callback should run, the
// body length for an answer and a piece of the error text for a failure.
struct Outcome {
    const char* query;
    bool answered;
    std::size_t bodySize;   // of an answer
    const char* errorPart;  // of a failure's text
};

class InternetGetOutcomes : public InternetGetTest, public testing::WithParamInterface<Outcome> {};

// Exactly one of the two callbacks runs. A failure leaves the body empty even when the server sent
// one.
TEST_P(InternetGetOutcomes, OnlyAWhole2xxAnswerIsAnAnswer) {
    const Outcome& expected = GetParam();
    receiver.get(server.address(std::string("/answer?") + expected.query));
    finish();
    EXPECT_EQ(receiver.responses, expected.answered ? 1 : 0);
    EXPECT_EQ(receiver.errors, expected.answered ? 0 : 1);
    if (expected.answered) {
        EXPECT_EQ(receiver.body.size(), expected.bodySize);
        EXPECT_EQ(receiver.errorText, "");
    } else {
        EXPECT_EQ(receiver.body, "");
        EXPECT_NE(receiver.errorText.find(expected.errorPart), std::string::npos)
            << receiver.errorText;
    }
}

// The body limit is tested at its edge: repeat=65536 answers with largestBody bytes, while 65537
// and 300000 fail with the length message. Statuses 299 and 204 count as answers, 204 with an
// empty body. 300, 302, 404 and 503 fail, and 302 is not followed. The error text carries the
// status code and the reason the server sent, as the last case's own reason shows.
INSTANTIATE_TEST_SUITE_P(
    Statuses, InternetGetOutcomes,
    testing::Values(Outcome{"status=200&body=x&repeat=65536", true, largestBody, ""},
                    Outcome{"status=299&body=7", true, 1, ""}, Outcome{"status=204", true, 0, ""},
                    Outcome{"status=200&body=x&repeat=65537", false, 0, "longer than 65536 bytes"},
                    Outcome{"status=200&body=x&repeat=300000", false, 0, "longer than 65536 bytes"},
                    Outcome{"status=503&body=16.22", false, 0, "503 Service Unavailable"},
                    Outcome{"status=302&body=16.22", false, 0, "302 Found"},
                    Outcome{"status=300&body=16.22", false, 0, "300"},
                    Outcome{"status=404&body=x", false, 0, "The server answered 404 Not Found."},
                    // The server's own words reach the error text.
                    Outcome{"status=503&reason=Internet+appears+to+be+offline.", false, 0,
                            "The server answered 503 Internet appears to be offline."}));

// Two distrusting hosts: one trusts a freshly made certificate from another folder, and one has no
// trusted file at all. Each must fail with an error mentioning the certificate.
TEST_F(InternetGetTest, ACertificateTheHostDoesNotTrustFails) {
    TempFolder other;
    HttpsTestServer::makeCertificate(other.path() / "other.pem", other.path() / "other-key.pem");
    for (const std::filesystem::path& trusted :
         {other.path() / "other.pem", std::filesystem::path()}) {
        host::HostApp distrusting(webHostOptions(other.path() / "profile", trusted));
        KitScope distrustingScope(distrusting);
        Receiver stranger;
        stranger.get(server.address("/answer?body=16.22"));
        ASSERT_TRUE(distrusting.waitForPendingWork(waitLimit));
        EXPECT_EQ(stranger.responses, 0) << trusted;
        EXPECT_EQ(stranger.errors, 1) << trusted;
        EXPECT_NE(stranger.errorText.find("certificate"), std::string::npos) << stranger.errorText;
    }
    // The server recorded no request at all, so each failure came before any request reached it.
    EXPECT_TRUE(server.requests().empty());  // nothing was sent to a server not trusted
}

// The mapping sends requests for mv::updateServer to the test server. The echo answer returns the
// path and query, showing that the rest of the address is kept.
TEST_F(InternetGetTest, TheHostSendsAMappedAddressToItsReplacement) {
    host::HostApp mapping(webHostOptions(folder.path() / "mapped", server.certificate(),
                                         {{mv::updateServer, server.address("")}}));
    KitScope mappingScope(mapping);
    receiver.get(std::string(mv::updateServer) + "/echo/check?p=TRVL");
    ASSERT_TRUE(mapping.waitForPendingWork(waitLimit));
    EXPECT_EQ(receiver.responses, 1) << receiver.errorText;
    EXPECT_EQ(receiver.body, "/echo/check?p=TRVL");
}

TEST_F(InternetGetTest, ARequestThatCannotConnectFails) {
    // Nothing listens on port 1 of the loopback address.
    receiver.get("https://127.0.0.1:1/answer");
    finish();
    // A connection failure goes to the error callback; only that some error text was given is
    // checked.
    EXPECT_EQ(receiver.errors, 1);
    EXPECT_FALSE(receiver.errorText.empty());
}

TEST_F(InternetGetTest, OnlyWebAddressesAreFetched) {
    const auto file = folder.path() / "secret";
    std::ofstream(file) << "16.22";
    receiver.get("file://" + file.string());
    finish();
    EXPECT_EQ(receiver.responses, 0);
    EXPECT_EQ(receiver.errors, 1);
}

// get has already started the request, so a second start returns false, both while it runs and
// after it has answered. The server sees one request.
TEST_F(InternetGetTest, ARequestStartsOnceAndAnswersOnce) {
    receiver.get(server.address("/answer?body=16.22"));
    EXPECT_FALSE(receiver.request->start());
    finish();
    EXPECT_EQ(receiver.responses, 1);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(receiver.request->start());
}

// An empty address yields no request object at all, not one that fails later.
TEST_F(InternetGetTest, NoRequestForNoAddress) {
    EXPECT_EQ(hdi::core::InternetGET::create(
                  "", hdi::core::__Callback<Receiver>(&receiver, &Receiver::onResponse),
                  hdi::core::__Callback<Receiver>(&receiver, &Receiver::onError)),
              nullptr);
}

// record reads the body and error text before it resets the request, so the values are kept
// although the request is destroyed inside its own callback.
TEST_F(InternetGetTest, ACallbackMayDestroyItsOwnRequest) {
    receiver.dropInCallback = true;
    receiver.get(server.address("/answer?body=16.22"));
    finish();
    EXPECT_EQ(receiver.responses, 1);
    EXPECT_EQ(receiver.body, "16.22");
    EXPECT_EQ(receiver.request, nullptr);
}

// /hang gets no answer, so waitForRequest makes sure the request has reached the server before the
// unique_ptr is reset. After that nothing is in flight, nothing is queued, and pumping delivers
// nothing to either callback.
TEST_F(InternetGetTest, DestroyingARequestInFlightCancelsIt) {
    receiver.get(server.address("/hang"));
    ASSERT_TRUE(server.waitForRequest("/hang"));
    receiver.request.reset();
    EXPECT_EQ(hdi::core::internal::requestsInFlight(), 0u);
    EXPECT_FALSE(app.queue().hasPending());
    EXPECT_EQ(app.pumpMainThreadQueue(), 0u);
    EXPECT_EQ(receiver.responses + receiver.errors, 0);
    // A module that stays in memory over a restart of the host fetches again after it.
    host::HostApp restarted(webHostOptions(folder.path() / "profile", server.certificate()));
    restarted.loadLinkedModule(&PluginMain, "TrevalePlugin");
    restarted.startUp();
    receiver.get(server.address("/answer?body=16.23"));
    ASSERT_TRUE(restarted.waitForPendingWork(waitLimit));
    EXPECT_EQ(receiver.body, "16.23");
}

// The plug-in linked into this program, started and quit by the host as a real one is.
class InternetGetShutDownTest : public testing::Test {
  protected:
    HttpsTestServer server;
    TempFolder folder;
    host::HostApp app{webHostOptions(folder.path() / "profile", server.certificate())};
    Receiver receiver;

    // Unlike InternetGetTest there is no KitScope here. The plug-in module is loaded and started
    // so that each test can call app.shutDown itself.
    void SetUp() override {
        app.loadLinkedModule(&PluginMain, "TrevalePlugin");
        app.startUp();
    }
};

// shutDown must return in under half of connectTimeLimit while the request still hangs, with no
// callback run and nothing left queued.
TEST_F(InternetGetShutDownTest, AServerThatNeverAnswersDoesNotDelayQuitting) {
    receiver.get(server.address("/hang"));
    ASSERT_TRUE(server.waitForRequest("/hang"));
    const auto begun = std::chrono::steady_clock::now();
    app.shutDown();
    const auto took = std::chrono::steady_clock::now() - begun;
    // Far below the request's own time limits: quitting cancelled it rather than waiting.
    EXPECT_LT(took, hdi::core::internal::connectTimeLimit / 2);
    EXPECT_EQ(hdi::core::internal::requestsInFlight(), 0u);
    EXPECT_FALSE(app.queue().hasPending());
    EXPECT_EQ(receiver.responses + receiver.errors, 0);
}

TEST_F(InternetGetShutDownTest, AnAnswerThatArrivedBeforeQuittingIsNeverDelivered) {
    receiver.get(server.address("/answer?body=16.22"));
    // Waits until the answer is posted but does not pump it. shutDown must then drop the posted
    // item, so pumping afterwards runs nothing.
    ASSERT_TRUE(app.queue().waitForPosted(std::chrono::steady_clock::now() + waitLimit));
    app.shutDown();
    EXPECT_EQ(app.pumpMainThreadQueue(), 0u);
    EXPECT_EQ(receiver.responses + receiver.errors, 0);
    // A module that stays in memory over a restart of the host fetches again after it.
    host::HostApp restarted(webHostOptions(folder.path() / "profile", server.certificate()));
    restarted.loadLinkedModule(&PluginMain, "TrevalePlugin");
    restarted.startUp();
    receiver.get(server.address("/answer?body=16.23"));
    ASSERT_TRUE(restarted.waitForPendingWork(waitLimit));
    EXPECT_EQ(receiver.body, "16.23");
}

// One case gets an answer and one cannot connect. With throwInCallback the receiver counts and
// records before it throws, so each callback is still counted once. The last line of the host's
// transcript names the callback, the address and the exception's message.
TEST_F(InternetGetShutDownTest, ACallbackThatThrowsEndsThereAndGoesToTheHostsLog) {
    struct Case {
        std::string address;
        const char* callback;
    };
    const Case cases[] = {{server.address("/answer?body=16.22"), "response"},
                          {"https://127.0.0.1:1/answer", "error"}};
    receiver.throwInCallback = true;
    for (const Case& c : cases) {
        // get replaces the previous case's request, destroying it, before starting the next one.
        receiver.get(c.address);
        ASSERT_TRUE(app.waitForPendingWork(waitLimit)) << c.address;
        EXPECT_EQ(app.transcript().back(), "Trevale ((linked)) logs: InternetGET: the " +
                                               std::string(c.callback) + " callback of " +
                                               c.address + " failed: the receiver broke");
    }
    EXPECT_EQ(receiver.responses, 1);
    EXPECT_EQ(receiver.errors, 1);
}

}  // namespace
