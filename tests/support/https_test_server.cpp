/*
 * Starts the test's HTTPS server as a child process. The constructor makes a certificate and key
 * in the temp folder with openssl, spawns the Python server with them, waits for the server to
 * write its port to a file and then reads the port from that file. The server writes each request
 * line to a log file, which requests() rereads on every call and waitForRequest polls. The
 * destructor stops the child with SIGTERM and reaps it.
 */
#include "support/https_test_server.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "support/run_command.h"

extern char** environ;

namespace testing_support {
namespace {

// Single quotes keep a path with spaces as one word for the shell that popen in runCommand goes
// through.
std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Waiting for another process is bounded, so a broken server fails the test instead of hanging it.
template <typename Condition>
bool waitUntil(Condition condition) {
    // Checks every 10 ms for at most 30 seconds; a condition that is already true returns at once
    // without sleeping.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace

void HttpsTestServer::makeCertificate(const std::filesystem::path& certificate,
                                      const std::filesystem::path& key) {
    const auto made = runCommand(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
        quoted(key) + " -out " + quoted(certificate));
    if (made.status != 0) throw std::runtime_error("openssl made no certificate: " + made.errors);
}

HttpsTestServer::HttpsTestServer() : certificate_(folder_.path() / "server.pem") {
    const auto key = folder_.path() / "server-key.pem";
    makeCertificate(certificate_, key);
    const auto portFile = folder_.path() / "port";
    std::vector<std::string> words = {TREVALE_PYTHON, TREVALE_HTTPS_SERVER,
                                      "--cert",       certificate_.string(),
                                      "--key",        key.string(),
                                      "--port-file",  portFile.string(),
                                      "--log-file",   (folder_.path() / "log").string()};
    std::vector<char*> argv;
    // argv points into the strings held by words, so words must outlive the spawn call;
    // posix_spawn needs the list to end with nullptr.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&server_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("the test server could not be started");
    }
    // Readiness is judged only by whether the port file exists.
    if (!waitUntil([&] { return std::filesystem::exists(portFile); })) {
        throw std::runtime_error("the test server did not start listening");
    }
    std::ifstream(portFile) >> port_;
}

HttpsTestServer::~HttpsTestServer() {
    // Only a positive process id is signalled, and waitpid reaps the child so that it does not
    // linger after the test.
    if (server_ > 0) {
        ::kill(server_, SIGTERM);
        ::waitpid(server_, nullptr, 0);
    }
}

std::string HttpsTestServer::address(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> HttpsTestServer::requests() const {
    std::vector<std::string> lines;
    std::ifstream log(folder_.path() / "log");
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    return lines;
}

bool HttpsTestServer::waitForRequest(const std::string& path) const {
    return waitUntil([&] {
        // Each poll rereads the whole log and compares whole lines, so the path must equal a
        // logged line exactly.
        for (const auto& line : requests()) {
            if (line == path) return true;
        }
        return false;
    });
}

}  // namespace testing_support
