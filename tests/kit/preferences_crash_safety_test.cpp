// A save that fails at any step leaves the old file whole or the new one, never a mix.
#include <gtest/gtest.h>

#include "atomicfile/atomic_file.h"
#include "hdi/core/preferences.h"
#include "kit/prefs_file_fixture.h"

namespace hdi::core {
namespace {

class FailingStep : public atomicfile::FileSystemSeam {
  public:
    explicit FailingStep(atomicfile::FileStep step) : step_(step) {}
    bool allow(atomicfile::FileStep step) override { return step != step_; }

  private:
    atomicfile::FileStep step_;
};

// A save that fails before the new file has taken the old one's place fails and leaves the old
// file. One whose only failure is the folder's flush after that is done: the file holds every byte.
TEST(PreferencesCrashSafety, AFailedStepLeavesTheOldFileOrTheNewOne) {
    using atomicfile::FileStep;
    const struct {
        FileStep step;
        bool newFileInPlace;
    } cases[] = {
        {FileStep::create, false}, {FileStep::write, false},      {FileStep::flush, false},
        {FileStep::rename, false}, {FileStep::flushFolder, true},  // renamed, not yet durable
    };
    for (const auto& c : cases) {
        const int step = static_cast<int>(c.step);
        PrefsFile file;
        Preferences prefs;
        file.load(prefs);
        StringPref text;
        prefs.stringPref("text", std::string(10000, 'a'), text);
        ASSERT_TRUE(prefs.save(file.path()));
        const std::string before = file.bytes();

        text.setValue("short");
        FailingStep seam(c.step);
        prefs.setFileSystemSeam(&seam);
        EXPECT_EQ(prefs.save(file.path()), c.newFileInPlace) << step;
        const std::string after = file.bytes();
        if (c.newFileInPlace) {
            EXPECT_NE(after.find("\"text\":\"short\""), std::string::npos) << step;
        } else {
            EXPECT_EQ(after, before) << step;
        }
        // No temporary file is left beside it.
        int files = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(file.folder())) {
            ++files;
        }
        EXPECT_EQ(files, 1) << step;

        // The count rose for the failed save too; the next save goes through.
        prefs.setFileSystemSeam(nullptr);
        ASSERT_TRUE(prefs.save(file.path())) << step;
        EXPECT_NE(file.bytes().find("\"SaveCount\":3,"), std::string::npos) << step;
    }
}

}  // namespace
}  // namespace hdi::core
