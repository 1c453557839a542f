// The user's folders as the kit finds and makes them.
#include "hdi/core/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "host/host_app.h"
#include "support/kit_scope.h"
#include "support/temp_folder.h"

namespace hdi::core {
namespace {

// Masking with 07777 keeps only the permission and special bits and drops the file-type bits of
// st_mode.
mode_t permissionsOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

mode_t umaskNow() {
    // umask can only be read by setting it, so it is set to 0 and the old mask is put back at
    // once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

TEST(Files, TheApplicationDataFolderLiesInTheHostsProfile) {
    TempFolder temp;
    const auto profile = temp.path() / "profile";  // not made yet
    host::HostApp app(host::HostOptions{.profileDir = profile});
    KitScope kit(app);

    // The path is joined with a backslash, and with false nothing is created on disk.
    EXPECT_EQ(userAppDataPath("Morvane", false), profile.string() + "\\Morvane");
    EXPECT_FALSE(std::filesystem::exists(profile / "Morvane"));

    const std::string maker = userAppDataPath("Morvane", true);
    EXPECT_EQ(maker, profile.string() + "\\Morvane");
    ASSERT_TRUE(std::filesystem::is_directory(profile / "Morvane"));
    // A new folder is asked for with 0770, which the process umask then narrows.
    EXPECT_EQ(permissionsOf(profile / "Morvane"), 0770 & ~umaskNow());
    EXPECT_TRUE(pathExists(maker));

    // An existing folder is taken as it is.
    std::filesystem::permissions(profile / "Morvane", std::filesystem::perms::owner_all);
    // Finding the folder already there leaves its 0700 bits alone instead of applying 0770 again.
    EXPECT_EQ(userAppDataPath("Morvane", true), maker);
    EXPECT_EQ(permissionsOf(profile / "Morvane"), 0700u);
}

TEST(Files, CreateFolderMakesOneFolderWithItsBits) {
    TempFolder temp;
    const std::string product = temp.path().string() + "\\Morvane\\Trevale 16";
    // Only one level is made: a missing parent makes this fail, and so does a target that already
    // exists, as the last line shows.
    EXPECT_FALSE(createFolder(product, 0777));  // the parent is missing
    EXPECT_FALSE(pathExists(product));
    ASSERT_TRUE(createFolder(temp.path().string() + "\\Morvane", 0777));
    ASSERT_TRUE(createFolder(product, 0777));
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "Morvane" / "Trevale 16"));
    EXPECT_EQ(permissionsOf(temp.path() / "Morvane" / "Trevale 16"), 0777 & ~umaskNow());
    EXPECT_FALSE(createFolder(product, 0777));  // it is there already
}

TEST(Files, PathExistsIgnoresBlanksAndTrailingSeparators) {
    TempFolder temp;
    std::filesystem::create_directory(temp.path() / "Morvane");
    std::ofstream(temp.path() / "Morvane" / "Preferences") << "x";
    const std::string folder = temp.path().string() + "\\Morvane";
    const struct {
        std::string path;
        bool exists;
    } cases[] = {
        {folder, true},
        {"  " + folder + "\\\\/ \t", true},
        {folder + "\\Preferences", true},
        {folder + "\\Preferences\\", true},
        {folder + "\\preferences", false},
        {folder + "\\Missing", false},
        {"", false},
        {" \t ", false},
        {"/", true},
        {"\\", true},
    };
    // Leading blanks and trailing blanks or separators are ignored. Names must match case exactly,
    // an empty or blank-only path does not exist, and both "/" and "\" name the root.
    for (const auto& c : cases) EXPECT_EQ(pathExists(c.path), c.exists) << '"' << c.path << '"';
}

}  // namespace
}  // namespace hdi::core
