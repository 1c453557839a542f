// The dialog pictures a session writes (--dialogs) show what a user would see: the About box's
// logo from the module's own PNG file, and static text wrapped inside its frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/session_run.h"
#include "support/temp_folder.h"

namespace {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string aboutSession =
    "load\nstart\ndialog \"About Trevale\": click \"OK\"\n"
    "menu \"About Morvane Plugins\" \"Trevale...\"\nquit\n";
// A PNG file's first bytes, base64-encoded.
const std::string embeddedPng =
    "<image x=\"0\" y=\"0\" width=\"300\" height=\"104\" "
    "preserveAspectRatio=\"none\" href=\"data:image/png;base64,iVBORw0KGgo";

TEST(DialogPictures, TheAboutBoxShowsTheLogoEmbeddedFromItsPngFile) {
    TempFolder folder;
    const SessionOutcome outcome =
        runSessionText(aboutSession, "--dialogs " + (folder.path() / "pictures").string());
    ASSERT_EQ(outcome.status, 0) << outcome.text();
    const std::string svg = fileText(folder.path() / "pictures" / "001 About Trevale.svg");
    EXPECT_NE(svg.find(embeddedPng), std::string::npos) << svg.substr(0, 2000);
    EXPECT_EQ(svg.find("image 16500"), std::string::npos);
    // The title bar above the content.
    EXPECT_NE(svg.find("font-weight=\"bold\" fill=\"#000\">About Trevale</text>"),
              std::string::npos);
}

// The image table is read only for plain file names inside the module's folder, and only PNG
// files are drawn: otherwise the label shows its image ids.
TEST(DialogPictures, OnlyAPngFileNamedInsideTheModulesFolderIsDrawn) {
    const std::filesystem::path built = TREVALE_MODULE_PATH;
    const std::string logo = fileText(built.parent_path() / "logo-bg.png");
    const struct {
        const char* name;
        std::string table;
        std::string fileContents;  // of "logo-bg.png" in the module's folder
        bool drawn;
    } cases[] = {
        {"listed", "16500 logo-bg.png\n", logo, true},
        {"outside the folder", "16500 ../logo-bg.png\n", logo, false},
        {"not a PNG file", "16500 logo-bg.png\n", "GIF89a", false},
        {"not listed", "17000 logo-bg.png\n", logo, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto modules = folder.path() / "module";
        std::filesystem::create_directories(modules);
        std::filesystem::copy_file(built, modules / "Trevale.aip");
        std::filesystem::copy_file(built.parent_path() / "Trevale.pipl", modules / "Trevale.pipl");
        std::ofstream(modules / "IDTOFILE") << c.table;
        std::ofstream(modules / "logo-bg.png", std::ios::binary) << c.fileContents;
        std::ofstream(folder.path() / "logo-bg.png", std::ios::binary) << logo;
        const SessionOutcome outcome =
            runSessionText(aboutSession, "--module " + (modules / "Trevale.aip").string() +
                                             " --dialogs " + (folder.path() / "pictures").string());
        ASSERT_EQ(outcome.status, 0) << outcome.text();
        const std::string svg = fileText(folder.path() / "pictures" / "001 About Trevale.svg");
        EXPECT_EQ(svg.find(embeddedPng) != std::string::npos, c.drawn);
        EXPECT_EQ(svg.find(">image 16500 16500 16500 16500<") != std::string::npos, !c.drawn);
    }
}

// The Preferences dialog's labels fit their frames on one line each.
TEST(DialogPictures, ShortLabelsStayOnOneLine) {
    TempFolder folder;
    const SessionOutcome outcome = runSessionText(
        "load\nstart\ndialog \"Trevale Preferences\": press escape\n"
        "menu \"Morvane Plugins\" \"Trevale...\"\nquit\n",
        "--dialogs " + (folder.path() / "pictures").string());
    ASSERT_EQ(outcome.status, 0) << outcome.text();
    const std::string svg = fileText(folder.path() / "pictures" / "001 Trevale Preferences.svg");
    EXPECT_NE(svg.find("<tspan x=\"16\" y=\"29\">X (left) axis angle:</tspan></text>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<tspan x=\"16\" y=\"53\">Z (right) axis angle:</tspan></text>"),
              std::string::npos)
        << svg;
}

}  // namespace
