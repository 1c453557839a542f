// Quitting the host while the module's libcurl is still looking a name up: the lookup cannot be
// cancelled and goes on in a thread of libcurl's own after the module has been unloaded. The host
// program that does it links no libcurl itself (support program quit_during_lookup).
#include <gtest/gtest.h>

#include "support/run_command.h"

namespace {

TEST(QuitDuringLookup, TheLookupEndsSafelyAfterTheModuleIsGone) {
    const testing_support::CommandResult run =
        runCommand(std::string(TREVALE_QUIT_DURING_LOOKUP) + " " + TREVALE_MODULE_PATH);
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_EQ(run.output,
              "quit and unloaded during the lookup\n"
              "the lookup ended and its thread with it\n");
}

}  // namespace
