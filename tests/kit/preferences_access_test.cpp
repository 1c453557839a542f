// Loading the preferences file, binding values to its members, and saving it.
#include <gtest/gtest.h>

#include <limits>

#include "hdi/core/preferences.h"
#include "kit/prefs_file_fixture.h"

namespace hdi::core {
namespace {

constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();

// A load with no file on disk still gives a document holding SaveCount, __vn and __vs. The first
// save raises SaveCount to 1. Keys are written in byte order, so "SaveCount" comes before "__vn"
// because 'S' (0x53) sorts below '_' (0x5F).
TEST(PreferencesLoad, AFreshDocumentGetsTheThreeMembersOfItsOwn) {
    PrefsFile file;
    Preferences prefs;
    EXPECT_TRUE(prefs.isEmpty());
    file.load(prefs);
    EXPECT_FALSE(prefs.isEmpty());
    EXPECT_TRUE(file.bytes().empty());  // a load writes nothing
    ASSERT_TRUE(prefs.save(file.path()));
    EXPECT_EQ(file.bytes(), storedLines({"{", "\t\"Prefs\":", "\t{", "\t\t\"SaveCount\":1,",
                                         "\t\t\"__vn\":0,", "\t\t\"__vs\":\"\"", "\t}", "}"}));
}

// Own members of the wrong kind are neither replaced nor counted. The string "many" is not raised
// as SaveCount, and __vn keeps "x". Only the absent __vs is added, with an empty string.
TEST(PreferencesLoad, MembersOfItsOwnOfAnyKindStayAsTheyAre) {
    PrefsFile file;
    file.write(R"({"Prefs":{"__vn":"x","SaveCount":"many"}})");
    Preferences prefs;
    file.load(prefs);
    ASSERT_TRUE(prefs.save(file.path()));
    EXPECT_EQ(file.bytes(), storedLines({"{", "\t\"Prefs\":", "\t{", "\t\t\"SaveCount\":\"many\",",
                                         "\t\t\"__vn\":\"x\",", "\t\t\"__vs\":\"\"", "\t}", "}"}));
}

// The four texts are a non-JSON byte prefix, an unclosed object, an array root and a bare string
// root. Each one fails to parse and is left on disk untouched by the load. The key "k" then binds
// to its default, and the save writes a fresh document over the bad text.
TEST(PreferencesLoad, AnUnreadableFileGivesAFreshDocumentAndIsReplacedAtTheNextSave) {
    for (const std::string& text :
         {std::string("\xEF\xBB\xBF{\"Prefs\":{\"k\":\"v\"}}"),
          std::string("{\"Prefs\":{\"k\":\"v\"}"), std::string("[{\"Prefs\":{\"k\":\"v\"}}]"),
          std::string("\"Prefs\"")}) {
        PrefsFile file;
        file.write(text);
        Preferences prefs;
        file.load(prefs);
        EXPECT_EQ(file.bytes(), text);
        StringPref k;
        prefs.stringPref("k", "default", k);
        EXPECT_EQ(k.value(), "default") << text;
        ASSERT_TRUE(prefs.save(file.path()));
        EXPECT_NE(file.bytes().find("\"SaveCount\":1,"), std::string::npos) << text;
        EXPECT_NE(file.bytes().find("\"k\":\"default\""), std::string::npos) << text;
    }
}

// The root member "Other" survives and sorts before "Prefs". The absent key "flag" is added with
// its default, and boolPref returns true because a Prefs object exists to hold it.
TEST(PreferencesLoad, ARootWithoutPrefsKeepsItsMembersAndGetsPrefs) {
    PrefsFile file;
    file.write(R"({"Other":1})");
    Preferences prefs;
    file.load(prefs);
    BoolPref flag;
    EXPECT_TRUE(prefs.boolPref("flag", true, flag));
    ASSERT_TRUE(prefs.save(file.path()));
    EXPECT_EQ(file.bytes(), storedLines({"{", "\t\"Other\":1,", "\t\"Prefs\":", "\t{",
                                         "\t\t\"SaveCount\":1,", "\t\t\"__vn\":0,",
                                         "\t\t\"__vs\":\"\",", "\t\t\"flag\":true", "\t}", "}"}));
}

// Because Prefs holds a number, binding returns false and leaves the default 7 in the node. The
// save writes the root exactly as read, adding no SaveCount or other own members.
TEST(PreferencesLoad, PrefsThatIsNoObjectTakesNoValuesAndStaysAsItIs) {
    PrefsFile file;
    file.write(R"({"Prefs":5})");
    Preferences prefs;
    file.load(prefs);
    NumberPref frequency;
    EXPECT_FALSE(prefs.integerPref("vCheckFreq", 7, frequency));
    EXPECT_EQ(frequency.intValue(), 7);
    ASSERT_TRUE(prefs.save(file.path()));
    EXPECT_EQ(file.bytes(), storedLines({"{", "\t\"Prefs\":5", "}"}));
}

// Each node is a view onto its member, and saving writes whatever the setters left there. Members
// whose nodes were never set, like "down", keep their text as read.
TEST(PreferencesAccess, ValuesOfTheFileAreReadAndChanged) {
    PrefsFile file;
    file.write(R"({"Prefs":{"up":7.5,"down":-2.5,"whole":3,"text":"abc","flag":false}})");
    Preferences prefs;
    file.load(prefs);
    NumberPref up, down, whole;
    StringPref text;
    BoolPref flag;
    // integerPref accepts a stored double and rounds only its integer view. The doubleValue of
    // "up" stays 7.5, while its intValue becomes 8.
    EXPECT_TRUE(prefs.integerPref("up", 0, up));
    EXPECT_TRUE(prefs.integerPref("down", 0, down));
    EXPECT_TRUE(prefs.numberPref("whole", 0, whole));  // a number of either form binds either way
    EXPECT_TRUE(prefs.stringPref("text", "", text));
    EXPECT_TRUE(prefs.boolPref("flag", true, flag));
    EXPECT_EQ(up.intValue(), 8);  // half away from zero
    EXPECT_EQ(down.intValue(), -3);
    EXPECT_EQ(up.doubleValue(), 7.5);
    EXPECT_EQ(whole.doubleValue(), 3);
    EXPECT_EQ(text.value(), "abc");
    EXPECT_FALSE(flag.value());

    // setIntValue stores an integer, so "up" is written as "9" with no point.
    up.setIntValue(9);
    whole.setDoubleValue(0.25);
    text.setValue("xyz");
    flag.setValue(true);
    ASSERT_TRUE(prefs.save(file.path()));
    EXPECT_EQ(
        file.bytes(),
        storedLines({"{", "\t\"Prefs\":", "\t{", "\t\t\"SaveCount\":1,", "\t\t\"__vn\":0,",
                     "\t\t\"__vs\":\"\",", "\t\t\"down\":-2.5,", "\t\t\"flag\":true,",
                     "\t\t\"text\":\"xyz\",", "\t\t\"up\":9,", "\t\t\"whole\":0.25", "\t}", "}"}));
}

// A member of another kind still makes the binding return true, but the node is detached. It holds
// the default, and its setters never reach the file. Keys are case sensitive, so "AUTOVCHECK" is a
// separate member.
TEST(PreferencesAccess, AMemberOfAnotherKindKeepsItsDefaultInUseAndStaysInTheFile) {
    PrefsFile file;
    file.write(R"({"Prefs":{"vCheckFreq":"7","autoVCheck":1,"AUTOVCHECK":false,"due":true}})");
    // The second run loads the file the first run saved. Finding the same mismatched values again
    // shows the first save left them as read.
    for (int run = 0; run < 2; ++run) {
        Preferences prefs;
        file.load(prefs);
        NumberPref frequency;
        BoolPref autoCheck;
        StringPref due;
        EXPECT_TRUE(prefs.integerPref("vCheckFreq", 7, frequency));
        EXPECT_TRUE(prefs.boolPref("autoVCheck", true, autoCheck));
        EXPECT_TRUE(prefs.stringPref("due", "2019-03-01", due));
        EXPECT_EQ(frequency.intValue(), 7);
        EXPECT_TRUE(autoCheck.value());  // AUTOVCHECK is another key
        EXPECT_EQ(due.value(), "2019-03-01");
        frequency.setIntValue(30);
        autoCheck.setValue(false);
        due.setValue("2020-01-01");
        EXPECT_EQ(frequency.intValue(), 30);
        ASSERT_TRUE(prefs.save(file.path()));
    }
    const std::string bytes = file.bytes();
    EXPECT_NE(bytes.find("\"vCheckFreq\":\"7\""), std::string::npos);
    EXPECT_NE(bytes.find("\"autoVCheck\":1"), std::string::npos);
    EXPECT_NE(bytes.find("\"AUTOVCHECK\":false"), std::string::npos);
    EXPECT_NE(bytes.find("\"due\":true"), std::string::npos);
}

// With duplicate keys, the first value (120) is bound. The second member is dropped by the save,
// so "150" appears nowhere in the bytes.
TEST(PreferencesAccess, OfTwoMembersWithOneKeyOnlyTheFirstIsUsedAndWritten) {
    PrefsFile file;
    file.write(R"({"Prefs":{"xAxis":120,"xAxis":150}})");
    Preferences prefs;
    file.load(prefs);
    NumberPref x;
    prefs.numberPref("xAxis", 0, x);
    EXPECT_EQ(x.doubleValue(), 120);
    ASSERT_TRUE(prefs.save(file.path()));
    const std::string bytes = file.bytes();
    EXPECT_NE(bytes.find("\"xAxis\":120"), std::string::npos);
    EXPECT_EQ(bytes.find("150"), std::string::npos);
}

// A reload replaces the document, so a node bound earlier stays usable but is cut off from it.
// Setting that node to 5 leaves the file's n at 1, and a fresh binding reads 1.
TEST(PreferencesAccess, AValueBoundBeforeAReloadNoLongerReachesTheFile) {
    PrefsFile file;
    Preferences prefs;
    file.load(prefs);
    NumberPref old;
    prefs.integerPref("n", 1, old);
    ASSERT_TRUE(prefs.save(file.path()));
    ASSERT_TRUE(prefs.reload(file.path()));
    old.setIntValue(5);
    EXPECT_EQ(old.intValue(), 5);  // still usable
    ASSERT_TRUE(prefs.save(file.path()));
    EXPECT_NE(file.bytes().find("\"n\":1"), std::string::npos);
    NumberPref bound;
    prefs.integerPref("n", 0, bound);
    EXPECT_EQ(bound.intValue(), 1);
}

// Values read from the file are held apart from the document too: they outlive it, and the
// Preferences, untouched by a reload.
TEST(PreferencesAccess, AValueReadFromTheFileOutlivesItsDocument) {
    // Two reloads in a row, followed by the end of the Preferences' scope, free every document the
    // nodes could point into. The nodes still keep 7 and "kept" and accept new values, including a
    // 100-character string.
    PrefsFile file;
    file.write(R"({"Prefs":{"n":7,"s":"kept","z":true}})");
    NumberPref n;
    StringPref s;
    {
        Preferences prefs;
        file.load(prefs);
        prefs.integerPref("n", 0, n);
        prefs.stringPref("s", "", s);
        file.write(R"({"Prefs":{"n":8}})");
        ASSERT_TRUE(prefs.reload(file.path()));
        ASSERT_TRUE(prefs.reload(file.path()));
    }
    EXPECT_EQ(n.intValue(), 7);
    EXPECT_EQ(s.value(), "kept");
    n.setIntValue(9);
    s.setValue(std::string(100, 'x'));
    EXPECT_EQ(n.intValue(), 9);
    EXPECT_EQ(s.value(), std::string(100, 'x'));
}

// Before any load there is no document. Every binding returns false and gives its default. The
// save fails without creating the file.
TEST(PreferencesAccess, WithoutADocumentValuesHoldTheirDefaultsAndNothingIsSaved) {
    PrefsFile file;
    Preferences prefs;
    StringPref text;
    NumberPref number;
    BoolPref flag;
    EXPECT_FALSE(prefs.stringPref("t", "d", text));
    EXPECT_FALSE(prefs.numberPref("n", 2.5, number));
    EXPECT_FALSE(prefs.boolPref("b", true, flag));
    EXPECT_EQ(text.value(), "d");
    EXPECT_EQ(number.doubleValue(), 2.5);
    EXPECT_TRUE(flag.value());
    EXPECT_FALSE(prefs.save(file.path()));
    EXPECT_FALSE(std::filesystem::exists(file.path()));
    // A node never bound holds an empty value of its kind.
    EXPECT_EQ(StringPref().value(), "");
    EXPECT_EQ(NumberPref().intValue(), 0);
    EXPECT_FALSE(BoolPref().value());
}

// A stored NaN reads as 0. Minus infinity reads as the lowest finite double, and its integer view
// clamps to the int64 minimum. 1e300 clamps to most, while -2^63 is exactly the int64 minimum, so
// it needs no clamp.
TEST(PreferencesAccess, NumbersStoredAsNaNOrInfinityStayWritable) {
    NumberPref n;
    n.setDoubleValue(5);
    n.setDoubleValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(n.doubleValue(), 0);
    n.setDoubleValue(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(n.doubleValue(), -std::numeric_limits<double>::max());
    EXPECT_EQ(n.intValue(), std::numeric_limits<std::int64_t>::min());
    n.setDoubleValue(1e300);
    EXPECT_EQ(n.intValue(), most);
    n.setDoubleValue(-9223372036854775808.0);
    EXPECT_EQ(n.intValue(), std::numeric_limits<std::int64_t>::min());
    n.setIntValue(-4);
    EXPECT_EQ(n.doubleValue(), -4);
}

// Each save rounds the stored SaveCount and adds one, stopping at most. For example, "2.5" rounds
// half away from zero to 3 and becomes 4, then 5. "9223372036854775806" reaches most and stays
// there. "-1" goes to 0, then 1.
TEST(PreferencesSave, SaveCountRisesByOneAndStopsAtTheLimit) {
    const struct {
        std::string stored;
        std::int64_t afterOne;
        std::int64_t afterTwo;
    } cases[] = {
        {"4", 5, 6},
        {"2.5", 4, 5},  // a double is rounded first
        {"9223372036854775806", most, most},
        {"-1", 0, 1},
    };
    for (const auto& c : cases) {
        PrefsFile file;
        file.write(R"({"Prefs":{"SaveCount":)" + c.stored + "}}");
        Preferences prefs;
        file.load(prefs);
        NumberPref count;
        prefs.integerPref("SaveCount", 0, count);
        ASSERT_TRUE(prefs.save(file.path()));
        EXPECT_EQ(count.intValue(), c.afterOne) << c.stored;
        ASSERT_TRUE(prefs.save(file.path()));
        EXPECT_EQ(count.intValue(), c.afterTwo) << c.stored;
    }
}

// An empty path fails for load and reload. Neither one drops a document already held. A save to an
// empty path fails before SaveCount is raised, so the bound count stays 0.
TEST(PreferencesSave, AnEmptyPathLoadsAndSavesNothing) {
    PrefsFile file;
    Preferences prefs;
    EXPECT_FALSE(prefs.load(""));
    EXPECT_FALSE(prefs.reload(""));
    EXPECT_TRUE(prefs.isEmpty());
    file.load(prefs);
    NumberPref count;
    prefs.integerPref("SaveCount", 0, count);
    EXPECT_FALSE(prefs.save(""));
    EXPECT_EQ(count.intValue(), 0);
    EXPECT_FALSE(prefs.load(""));
    EXPECT_FALSE(prefs.isEmpty());  // the document held stays
}

// A document saved to a path where a folder stands fails, and the folder stays as it was.
TEST(PreferencesSave, AFolderInTheFilesPlaceIsNotReplaced) {
    // A directory at the file's path makes the save fail, with or without a trailing backslash. No
    // temporary file is left inside the directory.
    PrefsFile file;
    Preferences prefs;
    file.load(prefs);
    std::filesystem::create_directory(file.path());
    EXPECT_FALSE(prefs.save(file.path()));
    EXPECT_FALSE(prefs.save(file.path() + "\\"));
    EXPECT_TRUE(std::filesystem::is_directory(file.path()));
    EXPECT_TRUE(std::filesystem::is_empty(file.path()));
}

// Backslashes split the path into folders. Loading a file that does not exist yet, in a folder
// that does, still succeeds with a fresh document. The save then creates sub/Preferences.
TEST(PreferencesSave, BackslashesOfThePathAreFolderSeparators) {
    PrefsFile file;
    const std::string path = file.folder().string() + "\\sub\\Preferences";
    std::filesystem::create_directory(file.folder() / "sub");
    Preferences prefs;
    ASSERT_TRUE(prefs.load(path));
    ASSERT_TRUE(prefs.save(path));
    EXPECT_TRUE(std::filesystem::exists(file.folder() / "sub" / "Preferences"));
    // A folder that is missing is not made.
    EXPECT_FALSE(prefs.save(file.folder().string() + "\\missing\\Preferences"));
}

}  // namespace
}  // namespace hdi::core
