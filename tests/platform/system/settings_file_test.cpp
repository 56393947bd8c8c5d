/*
 * Checks SettingsFile: reading flags and words from the [options] section of an ini-like file,
 * writing them back sorted, and refusing bad names and values. It also checks that a link, folder
 * or FIFO in the file's place is neither read through nor written through. Read cases are a table,
 * and each runs in a fresh TempDir so no file carries over. Writes are checked by opening a second
 * SettingsFile on the same path and by comparing the file's exact bytes. Default() is checked with
 * ScopedEnv changing HOME and XDG_CONFIG_HOME.
 */
#include "platform/system/settings_file.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using platform::SettingsFile;
using namespace std::string_literals;

// What the file holds before the game reads option "ShadeSameSymbols" (falling back to false) and
// "RemoveNotes" (falling back to true). Expected values follow from the file's rules: only
// "name=true|false" lines of [options] count.
struct ReadCase {
    const char* what;
    std::string contents; // empty: no file at all
    bool shadeSame;
    bool removeNotes;
};

// Each case reads one flag falling back to false and one falling back to true, so a flag left at
// its fallback shows the line was not counted. The garbage case uses the s suffix so that the
// leading \x00 byte is kept, not taken as the string's end.
const ReadCase kReadCases[] = {
    {"no file: both fall back", "", false, true},
    {"both stored", "[options]\nShadeSameSymbols=true\nRemoveNotes=false\n", true, false},
    {"spaces and CR line ends are trimmed", "[options]\r\n  ShadeSameSymbols = true \r\n", true,
     true},
    {"unknown keys are ignored", "[options]\nSomethingNew=true\nShadeSameSymbols=true\n", true,
     true},
    {"lines outside [options] do not count", "ShadeSameSymbols=true\n[window]\nRemoveNotes=false\n",
     false, true},
    {"values other than true and false are ignored",
     "[options]\nShadeSameSymbols=yes\nRemoveNotes=0\n", false, true},
    {"garbage", "\x00\xff[opt\n=\n==true\n[options\nShadeSameSymbols\n"s, false, true},
    {"a bad name is ignored", "[options]\nShade Same Symbols=true\nRemove/Notes=false\n", false,
     true},
    {"the last line wins", "[options]\nShadeSameSymbols=true\nShadeSameSymbols=false\n", false,
     true},
};

TEST(SettingsFileRead, TableOfFiles) {
    for (const ReadCase& c : kReadCases) {
        tests::support::TempDir dir;
        const fs::path file = dir / "settings.ini";
        // An empty case writes nothing, so the path stays absent and the missing-file branch is
        // exercised.
        if (!c.contents.empty()) {
            tests::support::WriteFile(file, c.contents);
        }
        const SettingsFile settings(file);
        EXPECT_EQ(settings.Flag("ShadeSameSymbols", false), c.shadeSame) << c.what;
        EXPECT_EQ(settings.Flag("RemoveNotes", true), c.removeNotes) << c.what;
    }
}

TEST(SettingsFileRead, AFileFarTooLargeIsNotRead) {
    tests::support::TempDir dir;
    // Far past what a few options take (64 KiB is the bound).
    tests::support::WriteFile(dir / "settings.ini",
                              "[options]\nShadeSameSymbols=true\n" + std::string(70000, '#'));
    // The flag line is valid, but the whole file exceeds the bound, so none of it is read and the
    // flag falls back to false.
    EXPECT_FALSE(SettingsFile(dir / "settings.ini").Flag("ShadeSameSymbols", false));
}

TEST(SettingsFileWrite, ValuesReadBackAndOthersStay) {
    tests::support::TempDir dir;
    // The folder does not exist yet: storing creates it.
    const fs::path file = dir / "config" / "gridlark" / "settings.ini";
    SettingsFile settings(file);
    ASSERT_TRUE(settings.SetFlag("ShadeSameSymbols", true));
    ASSERT_TRUE(settings.SetFlag("RemoveNotes", false));
    // Setting the same name again replaces its value; the file ends with one ShadeSameSymbols line
    // holding false.
    ASSERT_TRUE(settings.SetFlag("ShadeSameSymbols", false));
    const SettingsFile again(file);
    EXPECT_FALSE(again.Flag("ShadeSameSymbols", true));
    EXPECT_FALSE(again.Flag("RemoveNotes", true));
    // Sorted by name, one line each, under the one section.
    EXPECT_EQ(tests::support::ReadFile(file),
              "[options]\nRemoveNotes=false\nShadeSameSymbols=false\n");
}

TEST(SettingsFileWrite, KeepsUnknownOptionsAndDropsGarbage) {
    tests::support::TempDir dir;
    // After one write, the comment line, the "nonsense" line and the whole [other] section are
    // gone. FromANewerGame=true stays because it is a valid line of [options], sorted before
    // ShadeSameSymbols.
    tests::support::WriteFile(
        dir / "settings.ini",
        "# mine\n[options]\nFromANewerGame=true\nnonsense\n[other]\nX=true\n");
    SettingsFile settings(dir / "settings.ini");
    ASSERT_TRUE(settings.SetFlag("ShadeSameSymbols", true));
    EXPECT_EQ(tests::support::ReadFile(dir / "settings.ini"),
              "[options]\nFromANewerGame=true\nShadeSameSymbols=true\n");
}

TEST(SettingsFileWrite, WordsReadBackBesideFlagsAndABadWordIsRefused) {
    tests::support::TempDir dir;
    const fs::path file = dir / "settings.ini";
    SettingsFile settings(file);
    ASSERT_TRUE(settings.SetFlag("ShadeSameSymbols", true));
    ASSERT_TRUE(settings.SetWord("Window1920x1080", "normal,-8,30,1280,720"));
    // Each bad word is refused: empty, containing '=', containing a space, holding a newline that
    // would open a section, or non-ASCII UTF-8. A refused word leaves the stored word unchanged,
    // as the read below shows.
    for (const char* bad : {"", "a=b", "two words", "line\n[x]", "caf\xc3\xa9"}) {
        EXPECT_FALSE(settings.SetWord("Window1920x1080", bad)) << bad;
    }
    const SettingsFile again(file);
    EXPECT_EQ(again.Word("Window1920x1080"), "normal,-8,30,1280,720");
    EXPECT_TRUE(again.Flag("ShadeSameSymbols", false));
    // A word is no flag: the flag falls back.
    EXPECT_TRUE(again.Flag("Window1920x1080", true));
    // A name never stored gives an empty word.
    EXPECT_EQ(again.Word("Missing"), "");
    EXPECT_EQ(tests::support::ReadFile(file),
              "[options]\nShadeSameSymbols=true\nWindow1920x1080=normal,-8,30,1280,720\n");
}

TEST(SettingsFileWrite, ABadNameIsRefused) {
    tests::support::TempDir dir;
    SettingsFile settings(dir / "settings.ini");
    EXPECT_FALSE(settings.SetFlag("a=b\n[x]", true));
    EXPECT_FALSE(settings.SetFlag("", true));
    // A refused name writes nothing, so the file is not even created.
    EXPECT_FALSE(fs::exists(dir / "settings.ini"));
}

// A link planted where the file belongs is neither read nor written through: the file it points
// at keeps its bytes and the link stays a link.
TEST(SettingsFileHostile, ALinkInPlaceOfTheFileIsNotFollowed) {
    tests::support::TempDir dir;
    const std::string victim = "[options]\nShadeSameSymbols=true\n";
    tests::support::WriteFile(dir / "victim", victim);
    fs::create_symlink(dir / "victim", dir / "settings.ini");
    SettingsFile settings(dir / "settings.ini");
    // The victim holds ShadeSameSymbols=true, yet the read gives the fallback false, so the link
    // was not followed.
    EXPECT_FALSE(settings.Flag("ShadeSameSymbols", false));
    EXPECT_FALSE(settings.SetFlag("ShadeSameSymbols", false));
    EXPECT_EQ(tests::support::ReadFile(dir / "victim"), victim);
    EXPECT_TRUE(fs::is_symlink(dir / "settings.ini"));
}

TEST(SettingsFileHostile, AFolderOrFifoInPlaceOfTheFileIsIgnored) {
    tests::support::TempDir dir;
    fs::create_directory(dir / "folder.ini");
    ASSERT_EQ(mkfifo((dir / "fifo.ini").c_str(), 0600), 0);
    for (const char* name : {"folder.ini", "fifo.ini"}) {
        SettingsFile settings(dir / name);
        // A FIFO with no writer would block a plain read for ever.
        EXPECT_TRUE(settings.Flag("ShadeSameSymbols", true)) << name;
        // Writing fails for both, so neither is replaced by a regular file.
        EXPECT_FALSE(settings.SetFlag("ShadeSameSymbols", false)) << name;
    }
}

TEST(SettingsFileDefault, FollowsAnAbsoluteXdgConfigHomeOnly) {
    tests::support::ScopedEnv home("HOME", "/home/player");
    {
        tests::support::ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/config");
        EXPECT_EQ(SettingsFile::Default().file(), "/tmp/config/gridlark/settings.ini");
    }
    {
        tests::support::ScopedEnv xdg("XDG_CONFIG_HOME", "relative/config");
        // A relative XDG_CONFIG_HOME is treated like an unset one, giving HOME's .config folder.
        EXPECT_EQ(SettingsFile::Default().file(), "/home/player/.config/gridlark/settings.ini");
    }
    {
        tests::support::ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        EXPECT_EQ(SettingsFile::Default().file(), "/home/player/.config/gridlark/settings.ini");
    }
}

} // namespace
