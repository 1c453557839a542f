// What trevale-host reads and writes on disk: the module by its absolute path, copies of it made
// once, outputs written all or none and never over an input or a file that is not a regular one,
// and a preferences file it cannot read left alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string runner() {
    return TREVALE_RUNNER_PATH;
}
std::string session(const std::string& name) {
    return std::string(TREVALE_SESSIONS_DIR) + "/" + name;
}
std::string fileText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
fs::path writeSession(const TempFolder& folder, const std::string& text) {
    const auto file = folder.path() / "run.session";
    std::ofstream(file) << text;
    return file;
}
int filesIn(const fs::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

TEST(RunnerFiles, ACopyLoadsAgainAfterAQuitAndARestartLoadsTheSameModules) {
    const auto result = runCommand(runner() + " " + session("load_after_quit.session"));
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string after = result.output.substr(result.output.find("restart"));
    EXPECT_NE(after.find("loaded from Again.aip"), std::string::npos) << after;
    EXPECT_NE(after.find("loaded from Trevale.aip"), std::string::npos) << after;
}

// A bare name is the file in the current folder, never one the loader's search path finds.
TEST(RunnerFiles, AModuleGivenByABareNameIsTheFileInTheCurrentFolder) {
    TempFolder folder;
    fs::path module = TREVALE_MODULE_PATH;
    fs::copy_file(module, folder.path() / "Trevale.aip");
    fs::copy_file(module.replace_extension(".pipl"), folder.path() / "Trevale.pipl");
    const auto file = writeSession(folder, "load\nstart\nquit\n");
    const auto result = runCommand("cd " + folder.path().string() + " && " + runner() + " " +
                                   file.string() + " --module Trevale.aip");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_NE(result.output.find("module TrevalePlugin loaded from Trevale.aip"),
              std::string::npos);
}

// --svg is written, then --dump cannot be: neither is, and the old drawing stays.
TEST(RunnerFiles, OutputsAreWrittenAllOrNone) {
    TempFolder folder;
    const auto svg = folder.path() / "out.svg";
    std::ofstream(svg) << "the old drawing";
    const auto dump = folder.path() / "missing" / "out.dump";
    const auto result =
        runCommand(runner() + " --svg " + svg.string() + " --dump " + dump.string());
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("--dump " + dump.string() + ": No such file or directory"),
              std::string::npos)
        << result.errors;
    EXPECT_EQ(fileText(svg), "the old drawing");
    EXPECT_EQ(filesIn(folder.path()), 1);  // no temporary file left beside it
    EXPECT_TRUE(result.output.empty());
}

TEST(RunnerFiles, AnOutputThatIsAnInputOrNotARegularFileIsRefused) {
    TempFolder folder;
    const auto sessionFile = writeSession(folder, "new document 10 10\n");
    const auto fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder.path() / "profile");
    const auto preferences = folder.path() / "profile" / "AppPreferences.txt";
    std::ofstream(preferences) << "Mv\tbaseT\t1\n";
    fs::path list = TREVALE_MODULE_PATH;
    list.replace_extension(".pipl");
    const struct {
        fs::path output;
        const char* why;
    } cases[] = {
        {sessionFile, "is an input of this run"},
        {folder.path() / "." / "run.session", "is an input of this run"},
        {TREVALE_MODULE_PATH, "is an input of this run"},
        {list, "is an input of this run"},
        {preferences, "lies inside the profile folder"},
        {fifo, "is not a regular file"},
        {folder.path(), "is not a regular file"},
    };
    const std::string moduleBefore = fileText(TREVALE_MODULE_PATH);
    for (const auto& tested : cases) {
        for (const char* option : {"--svg", "--dump"}) {
            const auto result = runCommand(runner() + " " + sessionFile.string() + " --profile " +
                                           (folder.path() / "profile").string() + " " + option +
                                           " " + tested.output.string());
            EXPECT_EQ(result.status, 1) << tested.output;
            EXPECT_NE(result.errors.find(std::string(option) + " " + tested.output.string() + ": " +
                                         tested.why),
                      std::string::npos)
                << result.errors;
        }
    }
    EXPECT_EQ(fileText(sessionFile), "new document 10 10\n");
    EXPECT_EQ(fileText(preferences), "Mv\tbaseT\t1\n");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(fileText(TREVALE_MODULE_PATH), moduleBefore);
}

// Two outputs naming one file would keep only one; an output in the profile folder would replace
// what the host or the plug-in keeps there, or leave a file the next run refuses. Each is refused
// before anything runs, whether the profile folder exists yet or not.
TEST(RunnerFiles, OutputsThatNameOneFileOrLieInTheProfileAreRefusedBeforeAnythingRuns) {
    TempFolder folder;
    const fs::path fresh = folder.path() / "fresh";
    const fs::path kept = folder.path() / "kept";
    const fs::path preferences = kept / "Morvane" / "Trevale 16" / "Preferences";
    fs::create_directories(preferences.parent_path());
    std::ofstream(preferences) << "{}";
    fs::create_directory_symlink(kept, folder.path() / "link");
    const fs::path out = folder.path() / "out";
    const struct {
        fs::path profile;
        std::string options;
        std::string error;
    } cases[] = {
        {fresh, "--svg " + out.string() + " --dump " + out.string(),
         "--dump " + out.string() + ": is the file --svg writes too"},
        {fresh, "--dump " + out.string() + " --svg " + (folder.path() / "." / "out").string(),
         "--dump " + out.string() + ": is the file --svg writes too"},
        {fresh, "--dump " + (fresh / "AppPreferences.txt").string(),
         "--dump " + (fresh / "AppPreferences.txt").string() + ": lies inside the profile folder " +
             fresh.string()},
        {kept, "--svg " + out.string() + " --dump '" + preferences.string() + "'",
         "--dump " + preferences.string() + ": lies inside the profile folder"},
        {kept, "--svg " + (folder.path() / "link" / "new" / "drawing.svg").string(),
         "lies inside the profile folder"},
        {fresh, "--dialogs " + (fresh / "pictures").string(),
         "--dialogs " + (fresh / "pictures").string() + ": lies inside the profile folder"},
        {kept, "--dialogs " + (folder.path() / "link").string(), "lies inside the profile folder"},
    };
    for (const auto& tested : cases) {
        const auto result =
            runCommand(runner() + " --profile " + tested.profile.string() + " " + tested.options);
        EXPECT_EQ(result.status, 1) << tested.options;
        EXPECT_NE(result.errors.find(tested.error), std::string::npos) << result.errors;
        EXPECT_TRUE(result.output.empty()) << result.output;
        EXPECT_FALSE(fs::exists(fresh));
        EXPECT_FALSE(fs::exists(out));
        EXPECT_EQ(fileText(preferences), "{}");
    }
    // A folder beside the profile whose name starts the same is not inside it.
    const auto beside = runCommand(runner() + " --profile " + fresh.string() + " --svg " +
                                   folder.path().string() + "/fresh.svg");
    EXPECT_EQ(beside.status, 0) << beside.errors;
}

// The plug-in's file names are Windows path texts whose backslashes the kit turns into folder
// separators: under a profile folder named with a backslash it would write beside the folder.
TEST(RunnerFiles, AProfileFolderNamedWithABackslashIsRefused) {
    TempFolder folder;
    const fs::path profile = folder.path() / "a\\b";
    const auto result = runCommand(runner() + " --profile '" + profile.string() + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("the profile folder " + profile.string() +
                                 " holds a backslash, which the plug-in's file names would read "
                                 "as a folder separator"),
              std::string::npos)
        << result.errors;
    EXPECT_TRUE(result.output.empty()) << result.output;
    EXPECT_EQ(filesIn(folder.path()), 0);
}

// The host goes on without what it cannot read, says so, and replaces nothing.
TEST(RunnerFiles, APreferencesFileThatCannotBeReadIsLeftAloneAndSaidSo) {
    TempFolder profile;
    const auto file = profile.path() / "AppPreferences.txt";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);  // once, this blocked the host for good
    const auto result = runCommand(runner() + " --profile " + profile.path().string());
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.output.rfind("application preferences not read, none kept this run: cannot "
                                  "read " +
                                      file.string() + ": it is not a regular file\n",
                                  0),
              0u)
        << result.output;
    EXPECT_NE(result.output.find("preference Mv baseT = 1 (not kept)"), std::string::npos);
    EXPECT_NE(result.errors.find("cannot read " + file.string()), std::string::npos);
    EXPECT_NE(result.errors.find("Mv baseT = 1 not kept in " + file.string()), std::string::npos)
        << result.errors;
    EXPECT_TRUE(fs::is_fifo(file));
}

// A save past the process's file-size limit fails like any failed write: the host goes on, the old
// file stays, and no temporary file is left beside it.
TEST(RunnerFiles, ASavePastTheFileSizeLimitLeavesTheOldFileAndTheHostGoesOn) {
    TempFolder folder;
    const auto product = folder.path() / "profile" / "Morvane" / "Trevale 16";
    fs::create_directories(product);
    const std::string old =
        "{\"Prefs\":{\"autoConcat\":true,\"pad\":\"" + std::string(4000, 'x') + "\"}}";
    std::ofstream(product / "Preferences") << old;
    const auto sessionFile = writeSession(folder, "load\nstart\nquit\n");
    // The shell's limit is in blocks of 512 bytes: the saves go past it, the host's own small
    // files do not.
    const auto result = runCommand("ulimit -f 2; " + runner() + " " + sessionFile.string() +
                                   " --profile " + (folder.path() / "profile").string());
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_NE(result.output.find("unload Trevale"), std::string::npos) << result.output;
    EXPECT_EQ(fileText(product / "Preferences"), old);
    EXPECT_EQ(filesIn(product), 1);
}

}  // namespace
