// A host program that quits while the plug-in's update check is still looking up its server's
// name. Unlike the test binary it does not link libcurl itself, so the module's libcurl is loaded
// with the module, as in a real host, and would go with it.
//
// It defines getaddrinfo, which the module's libcurl calls in place of the system's: a lookup of
// the name below waits until the program lets it go. The program starts the plug-in (its
// automatic update check begins that lookup on libcurl's resolver thread), quits the host and
// unloads the module while the lookup waits, then lets the lookup end and waits for the resolver
// thread to finish. It ends with status 0 only when the process has lived through all of it.
#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "host/host_app.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* stalledName = "stalled-lookup.invalid";
constexpr auto patience = std::chrono::seconds(30);
// Quitting cancels what is in flight at once; a lookup must not hold it up.
constexpr auto quittingTime = std::chrono::seconds(5);

std::mutex lookupMutex;
std::condition_variable lookupChanged;
pid_t lookupThread = 0;  // set once the lookup has begun
bool released = false;

int stalledLookup() {
    std::unique_lock lock(lookupMutex);
    lookupThread = ::gettid();
    lookupChanged.notify_all();
    lookupChanged.wait(lock, [] { return released; });
    return EAI_NONAME;
}

bool threadIsGone(pid_t thread) {
    return !std::filesystem::exists("/proc/self/task/" + std::to_string(thread));
}

int fail(const std::string& why) {
    std::cout << "failed: " << why << "\n";
    return 2;
}

// Quits the host; ends the process should that take longer than it may.
void quitInTime(host::HostApp& app) {
    std::atomic<bool> quit{false};
    std::thread watch([&quit] {
        const auto giveUp = std::chrono::steady_clock::now() + quittingTime;
        while (!quit) {
            if (std::chrono::steady_clock::now() > giveUp) {
                std::cout << "failed: quitting waited on the lookup" << std::endl;
                std::_Exit(3);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    app.shutDown();  // and the module is unloaded
    quit = true;
    watch.join();
}

}  // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                           addrinfo** result) {
    if (node != nullptr && std::strcmp(node, stalledName) == 0) return stalledLookup();
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto system = reinterpret_cast<Lookup>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    return system(node, service, hints, result);
}

int main(int argc, char** argv) {
    if (argc != 2) return fail("usage: quit_during_lookup MODULE");
    // A proxy would be looked up in place of the server.
    for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        ::unsetenv(proxy);
    testing_support::TempFolder folder;
    host::HostOptions options{.profileDir = folder.path() / "profile"};
    options.web.addressMappings = {{"https://", std::string("https://") + stalledName + "/"}};
    {
        host::HostApp app(options);
        app.loadModule(argv[1]);
        app.startUp();  // a fresh profile: the automatic update check is due and starts
        {
            std::unique_lock lock(lookupMutex);
            if (!lookupChanged.wait_for(lock, patience, [] { return lookupThread != 0; })) {
                return fail("the update check never looked its server up");
            }
        }
        quitInTime(app);
    }
    std::cout << "quit and unloaded during the lookup\n";
    const pid_t thread = lookupThread;
    {
        std::lock_guard lock(lookupMutex);
        released = true;
    }
    lookupChanged.notify_all();
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (!threadIsGone(thread)) {
        if (std::chrono::steady_clock::now() > giveUp) return fail("the lookup never ended");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::cout << "the lookup ended and its thread with it\n";
    return 0;
}
