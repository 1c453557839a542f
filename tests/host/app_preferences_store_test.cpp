// Application preferences last from one start of the host to the next, and a failed write leaves
// the old file or the new one, never a mix.
#include "host/app_preferences_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AppPreferencesStore, KeepsIntegersForTheNextStart) {
    TempFolder profile;
    {
        host::AppPreferencesStore store(profile.path());
        EXPECT_EQ(store.get("Mv", "baseT"), std::nullopt);
        EXPECT_TRUE(store.put("Mv", "baseT", 7));
        EXPECT_TRUE(store.put("MvTrevale-23", "launchThisVersion", -2));
    }
    host::AppPreferencesStore again(profile.path());
    EXPECT_EQ(again.get("Mv", "baseT"), 7);
    EXPECT_EQ(again.get("MvTrevale-23", "launchThisVersion"), -2);
    // Texts the file cannot hold are refused rather than stored wrongly.
    EXPECT_FALSE(again.put("Mv\tx", "baseT", 1));
    EXPECT_FALSE(again.put("Mv", "base\nT", 1));
}

TEST(AppPreferencesStore, ABrokenFileIsReportedWithItsLine) {
    TempFolder profile;
    std::ofstream(profile.path() / "AppPreferences.txt") << "Mv\tbaseT\t1\nMv\tbaseT\tone\n";
    try {
        host::AppPreferencesStore store(profile.path());
        FAIL() << "the broken line was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("AppPreferences.txt:2"), std::string::npos);
    }
}

class FailingStep : public atomicfile::FileSystemSeam {
  public:
    explicit FailingStep(atomicfile::FileStep step) : step_(step) {}
    bool allow(atomicfile::FileStep step) override { return step != step_; }

  private:
    atomicfile::FileStep step_;
};

TEST(AppPreferencesStore, AFailureAtAnyStepLeavesTheOldFileOrTheNewOne) {
    const atomicfile::FileStep steps[] = {atomicfile::FileStep::create, atomicfile::FileStep::write,
                                          atomicfile::FileStep::flush, atomicfile::FileStep::rename,
                                          atomicfile::FileStep::flushFolder};
    for (const auto step : steps) {
        TempFolder profile;
        host::AppPreferencesStore store(profile.path());
        ASSERT_TRUE(store.put("Mv", "baseT", 1));
        const std::string before = contents(store.file());
        FailingStep seam(step);
        store.setSeam(&seam);
        EXPECT_FALSE(store.put("Mv", "baseT", 2));
        const std::string after = contents(store.file());
        EXPECT_TRUE(after == before || after == "Mv\tbaseT\t2\n") << static_cast<int>(step);
        // What the host answers is what the file holds.
        EXPECT_EQ(store.get("Mv", "baseT"), after == before ? 1 : 2) << static_cast<int>(step);
        // No temporary file is left beside it.
        int files = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(profile.path())) {
            ++files;
        }
        EXPECT_EQ(files, 1) << static_cast<int>(step);
    }
}

}  // namespace
