// Application preferences last from one start of the host to the next, and a failed write leaves
// the old file or the new one, never a mix.
#include "host/app_preferences_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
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

namespace {

// A file that is there but cannot be read is never replaced: the store says why, answers nothing
// stored and keeps nothing this run.
TEST(AppPreferencesStore, AFileThatCannotBeReadIsLeftAsItIs) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* why;
    } cases[] = {
        {"a FIFO", [](const auto& file) { ::mkfifo(file.c_str(), 0600); },
         "it is not a regular file"},
        {"a folder", [](const auto& file) { std::filesystem::create_directory(file); },
         "it is not a regular file"},
        {"a file over 1 MiB",
         [](const auto& file) {
             std::ofstream(file) << "Mv\tbaseT\t1\n"
                                 << std::string(host::AppPreferencesStore::maximumFileSize, '\n');
         },
         "it is larger than 1048576 bytes"},
        {"a file without read permission",
         [](const auto& file) {
             std::ofstream(file) << "Mv\tbaseT\t1\n";
             std::filesystem::permissions(file, std::filesystem::perms::none);
         },
         "Permission denied"},
    };
    for (const auto& tested : cases) {
        if (std::string(tested.why) == "Permission denied" && ::geteuid() == 0) continue;
        TempFolder profile;
        const auto file = profile.path() / "AppPreferences.txt";
        tested.make(file);
        const auto before = std::filesystem::status(file);
        std::ostringstream errors;
        host::AppPreferencesStore store(profile.path(), nullptr, errors);
        ASSERT_TRUE(store.unreadable()) << tested.what;
        EXPECT_NE(store.unreadable()->find(tested.why), std::string::npos) << *store.unreadable();
        EXPECT_NE(errors.str().find("cannot read " + file.string()), std::string::npos)
            << errors.str();
        EXPECT_EQ(store.get("Mv", "baseT"), std::nullopt) << tested.what;
        EXPECT_FALSE(store.put("Mv", "baseT", 2)) << tested.what;
        EXPECT_NE(errors.str().find("Mv baseT = 2 not kept in " + file.string() +
                                    ": the file could not be read at start-up"),
                  std::string::npos)
            << errors.str();
        const auto after = std::filesystem::status(file);
        EXPECT_EQ(after.type(), before.type()) << tested.what;
        EXPECT_EQ(after.permissions(), before.permissions()) << tested.what;
    }
}

// A stored value that does not fit 32 bits is not read as some other number, and stays in the
// file as it was when another value is kept.
TEST(AppPreferencesStore, AStoredValueOutsideThirtyTwoBitsIsAFailedRead) {
    TempFolder profile;
    std::ofstream(profile.path() / "AppPreferences.txt")
        << "Mv\tbaseT\t4294967298\nMv\tlow\t-2147483649\nMv\tmax\t2147483647\n";
    host::AppPreferencesStore store(profile.path());
    EXPECT_EQ(store.get("Mv", "baseT"), std::nullopt);
    EXPECT_EQ(store.get("Mv", "low"), std::nullopt);
    EXPECT_EQ(store.get("Mv", "max"), 2147483647);
    EXPECT_TRUE(store.put("Mv", "other", 3));
    EXPECT_EQ(contents(store.file()),
              "Mv\tbaseT\t4294967298\nMv\tlow\t-2147483649\nMv\tmax\t2147483647\nMv\tother\t3\n");
    // Putting the key itself replaces what did not fit.
    EXPECT_TRUE(store.put("Mv", "baseT", 5));
    EXPECT_EQ(store.get("Mv", "baseT"), 5);
    EXPECT_EQ(contents(store.file()),
              "Mv\tbaseT\t5\nMv\tlow\t-2147483649\nMv\tmax\t2147483647\nMv\tother\t3\n");
}

// A profile folder that cannot hold the file: what was not kept, and why, is said.
TEST(AppPreferencesStore, SaysWhatCouldNotBeKeptAndWhy) {
    TempFolder folder;
    const auto profile = folder.path() / "profile";
    std::ofstream(profile) << "a file, not a folder\n";
    std::ostringstream errors;
    host::AppPreferencesStore store(profile, nullptr, errors);
    EXPECT_FALSE(store.put("MvTrevale-23", "launchThisVersion", -2));
    EXPECT_NE(errors.str().find("MvTrevale-23 launchThisVersion = -2 not kept in " +
                                (profile / "AppPreferences.txt").string() + ": "),
              std::string::npos)
        << errors.str();
    EXPECT_NE(errors.str().find("cannot create directories: Not a directory"), std::string::npos)
        << errors.str();
    // Failing at the rename says so too.
    TempFolder writable;
    std::ostringstream said;
    host::AppPreferencesStore failing(writable.path(), nullptr, said);
    FailingStep seam(atomicfile::FileStep::rename);
    failing.setSeam(&seam);
    EXPECT_FALSE(failing.put("Mv", "baseT", 1));
    EXPECT_NE(said.str().find("Mv baseT = 1 not kept in"), std::string::npos) << said.str();
}

}  // namespace
