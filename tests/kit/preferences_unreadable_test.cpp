// Whatever stands in the preferences file's place, a load ends at once and reads at most the
// size limit; something there that could not be read is never saved over, so nothing is lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "hdi/core/preferences.h"
#include "kit/prefs_file_fixture.h"
#include "support/other_user.h"

namespace hdi::core {
namespace {

namespace fs = std::filesystem;

// A valid document of exactly `size` bytes whose "Prefs" holds "n": 5.
std::string documentOfSize(std::uintmax_t size) {
    const std::string head = "{\"Prefs\":{\"n\":5,\"pad\":\"";
    const std::string tail = "\"}}";
    return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

// What stands at a path, to show it was left as it was.
struct Standing {
    fs::file_type type;
    fs::perms permissions;
    std::uintmax_t size;

    explicit Standing(const fs::path& path) {
        const auto status = fs::symlink_status(path);
        type = status.type();
        permissions = status.permissions();
        std::error_code noSize;
        size = type == fs::file_type::regular ? fs::file_size(path, noSize) : 0;
    }
    bool operator==(const Standing&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Standing& standing) {
        return out << "type " << static_cast<int>(standing.type) << ", permissions "
                   << static_cast<int>(standing.permissions) << ", size " << standing.size;
    }
};

int entriesIn(const fs::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

TEST(PreferencesUnreadable, WhatCannotBeReadGivesTheDefaultsAndIsNeverSavedOver) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a FIFO without a writer", [](const fs::path& at) { ::mkfifo(at.c_str(), 0600); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"a sparse file of 1 GiB",
         [](const fs::path& at) {
             std::ofstream{at};
             fs::resize_file(at, std::uintmax_t{1} << 30);
         }},
        {"a valid document one byte over the limit",
         [](const fs::path& at) {
             std::ofstream(at, std::ios::binary)
                 << documentOfSize(Preferences::maximumFileSize + 1);
         }},
    };
    for (const auto& tested : cases) {
        PrefsFile file;
        tested.make(file.path());
        const Standing before(file.path());

        Preferences prefs;
        ASSERT_TRUE(prefs.load(file.path())) << tested.what;
        EXPECT_FALSE(prefs.isEmpty()) << tested.what;
        NumberPref n;
        prefs.integerPref("n", 7, n);
        EXPECT_EQ(n.intValue(), 7) << tested.what;  // the default: nothing was read
        EXPECT_FALSE(prefs.save(file.path())) << tested.what;
        ASSERT_TRUE(prefs.reload(file.path())) << tested.what;
        EXPECT_FALSE(prefs.save(file.path())) << tested.what;

        EXPECT_EQ(Standing(file.path()), before) << tested.what;
        EXPECT_EQ(entriesIn(file.folder()), 1) << tested.what;  // nothing left beside it

        // Once it is gone, the document is saved again.
        fs::remove(file.path());
        ASSERT_TRUE(prefs.load(file.path())) << tested.what;
        EXPECT_TRUE(prefs.save(file.path())) << tested.what;
    }
}

TEST(PreferencesUnreadable, AFileUpToTheLimitIsRead) {
    PrefsFile file;
    file.write(documentOfSize(Preferences::maximumFileSize));
    Preferences prefs;
    file.load(prefs);
    NumberPref n;
    prefs.integerPref("n", 7, n);
    EXPECT_EQ(n.intValue(), 5);
    EXPECT_TRUE(prefs.save(file.path()));
}

// A file its user may not read is left as it is: its values are not lost to the defaults.
TEST(PreferencesUnreadable, AFileWithoutReadPermissionIsNeverReplaced) {
    PrefsFile file;
    file.write("{\"Prefs\":{\"n\":5}}");
    fs::permissions(file.path(), fs::perms::none);
    // The folder lets anyone make and rename files: only the plug-in's own care keeps the file.
    fs::permissions(file.folder(), fs::perms::all);
    const std::string other = (file.folder() / "Other").string();
    const int failedStep = runAsOtherUser([&] {
        Preferences prefs;
        if (!prefs.load(file.path())) return 1;
        NumberPref n;
        prefs.integerPref("n", 7, n);
        if (n.intValue() != 7) return 2;
        if (prefs.save(file.path())) return 3;
        if (!prefs.save(other)) return 4;  // the folder itself takes files from this user
        return 0;
    });
    EXPECT_EQ(failedStep, 0);
    EXPECT_EQ(Standing(file.path()).permissions, fs::perms::none);
    fs::permissions(file.path(), fs::perms::owner_read);
    EXPECT_EQ(file.bytes(), "{\"Prefs\":{\"n\":5}}");
}

// A save past the process's file-size limit is a failed write like any other, in a process that
// takes such writes as failures (as the host does): the old file stays, nothing is left beside it.
TEST(PreferencesUnreadable, ASavePastTheFileSizeLimitFailsAndLeavesTheOldFile) {
    PrefsFile file;
    const std::string old = "{\"Prefs\":{\"n\":5}}";
    file.write(old);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(1);
        Preferences prefs;
        if (!prefs.load(file.path())) ::_exit(2);
        StringPref pad;
        prefs.stringPref("pad", std::string(8192, 'x'), pad);
        if (prefs.save(file.path())) ::_exit(3);
        pad.setValue("short");  // a save within the limit goes through
        if (!prefs.save(file.path())) ::_exit(4);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(file.bytes().find("\"pad\":\"short\""), std::string::npos);
    EXPECT_EQ(entriesIn(file.folder()), 1);
}

}  // namespace
}  // namespace hdi::core
