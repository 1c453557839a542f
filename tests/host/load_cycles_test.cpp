// Hundreds of load, start-up and shut-down cycles of the plug-in, some in the same host and some
// in a new host on the same profile folder, each ending as it began. Under the sanitizers the
// leak checker then finds nothing kept from any of them.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define TREVALE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TREVALE_LEAK_CHECK 1
#endif
#endif
#ifdef TREVALE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "support/module_host.h"

namespace {

TEST(LoadCycles, HundredsOfCyclesEachEndAsTheyBeganAndLeakNothing) {
    ModuleHost host;
    for (int cycle = 0; cycle < 200; ++cycle) {
        host.loadLinked();
        host.app().startUp();
        ASSERT_EQ(host.app().toolbox().tools().size(), 2u) << "cycle " << cycle;
        host.app().shutDown();
        ASSERT_TRUE(host.app().toolbox().tools().empty()) << "cycle " << cycle;
        if (cycle % 2 == 1) host.restart();
    }
#ifdef TREVALE_LEAK_CHECK
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the leak checker found memory kept";
#endif
}

}  // namespace
