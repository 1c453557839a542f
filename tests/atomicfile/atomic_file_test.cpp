// The replaced file's permissions: the old file's whatever the process's umask, or those of any
// new file where there was none.
#include "atomicfile/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Sets the process's umask for one test and puts the old one back.
class Umask {
  public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

  private:
    mode_t old_;
};

mode_t modeOf(const fs::path& file) {
    struct stat status {};
    ::stat(file.c_str(), &status);
    return status.st_mode & 07777;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AtomicFile, TheNewFileKeepsTheOldOnesModeWhateverTheUmask) {
    const Umask mask(027);
    for (const mode_t old : {0664, 0600, 0604, 0000, 0755}) {
        TempFolder folder;
        const fs::path file = folder.path() / "Preferences";
        std::ofstream(file) << "old";
        ASSERT_EQ(::chmod(file.c_str(), old), 0);
        atomicfile::replaceFileAtomically(file, "new");
        EXPECT_EQ(modeOf(file), old) << std::oct << old;
        ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
        EXPECT_EQ(contents(file), "new");
    }
}

TEST(AtomicFile, AFileWhereThereWasNoneGetsTheModeOfAnyNewFile) {
    for (const mode_t mask : {022, 027, 077}) {
        const Umask set(mask);
        TempFolder folder;
        const fs::path file = folder.path() / "Preferences";
        atomicfile::replaceFileAtomically(file, "new");
        EXPECT_EQ(modeOf(file), 0666 & ~mask) << std::oct << mask;
        EXPECT_EQ(contents(file), "new");
        // The umask is the process's as it was: nothing was changed on the way.
        const mode_t now = ::umask(mask);
        EXPECT_EQ(now, mask);
    }
}

}  // namespace
