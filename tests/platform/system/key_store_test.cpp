/*
 * Tests a folder-backed key store that keeps one text hive file per hive. The tests cover string
 * and 32-bit number values; key and value names that ignore case but keep their first spelling;
 * path normalisation; deletion; and tolerance of hand-edited or damaged files. Most tests share a
 * fixture whose store works on a fresh temporary folder. Several open a second store on the same
 * folder, showing that the data lives in the files rather than in the object. Later tests cover
 * failed writes, parallel writers, the default folder taken from the environment, and special
 * files in place of a hive.
 */
#include "platform/system/key_store.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using platform::Hive;
using platform::KeyStore;
using platform::KeyValue;

// The trailing backslash leaves an empty final segment, which paths ignore, so this names the same
// key as software\Quorrin.
const std::string kProductKey = "software\\Quorrin\\";

class KeyStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path HiveFile(const std::string& name) const { return dir_ / name; }

    tests::support::TempDir dir_;
    // Members are built in declaration order, so dir_ must stay above store_ for the folder to
    // exist when the store receives its path.
    KeyStore store_{dir_.path()};
};

TEST_F(KeyStoreTest, StringsAndNumbersSurviveANewStoreOnTheSameFolder) {
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, kProductKey, "installstatus", "2"));
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, kProductKey, "count", std::uint32_t{42}));
    // 0xFFFFFFFF checks that the top of the unsigned 32-bit range survives writing and reading
    // back.
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, kProductKey, "big", std::uint32_t{0xFFFFFFFF}));

    // A second store on the same folder can only see what reached the hive file.
    KeyStore reopened(dir_.path());
    EXPECT_EQ(reopened.QueryValue(Hive::LocalMachine, kProductKey, "installstatus"),
              KeyValue(std::string("2")));
    EXPECT_EQ(reopened.QueryValue(Hive::LocalMachine, kProductKey, "count"),
              KeyValue(std::uint32_t{42}));
    EXPECT_EQ(reopened.QueryValue(Hive::LocalMachine, kProductKey, "big"),
              KeyValue(std::uint32_t{0xFFFFFFFF}));
}

TEST_F(KeyStoreTest, KeyAndValueNamesIgnoreCaseAndKeepTheirFirstSpelling) {
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, "Software\\Quorrin", "InstallPath", "/a"));
    // The same key and value in other cases: the value is replaced, while the names keep the
    // spelling given first.
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, "SOFTWARE\\QUORRIN\\", "INSTALLPATH", "/b"));

    EXPECT_EQ(store_.QueryValue(Hive::LocalMachine, "software\\quorrin", "installpath"),
              KeyValue(std::string("/b")));
    EXPECT_EQ(store_.SubKeys(Hive::LocalMachine, "sOfTwArE"), std::vector<std::string>{"Quorrin"});
    // An empty path lists the hive's top-level keys.
    EXPECT_EQ(store_.SubKeys(Hive::LocalMachine, ""), std::vector<std::string>{"Software"});
    // The file itself shows the first spelling of the value name beside the newer value.
    EXPECT_NE(
        tests::support::ReadFile(HiveFile("local_machine.hive")).find("\"InstallPath\"=\"/b\""),
        std::string::npos);
}

TEST_F(KeyStoreTest, EmptySegmentsOfAPathAreIgnored) {
    ASSERT_TRUE(store_.SetValue(Hive::CurrentUser, "\\a\\\\b\\", "v", "x"));
    EXPECT_TRUE(store_.KeyExists(Hive::CurrentUser, "a\\b"));
    EXPECT_EQ(store_.QueryValue(Hive::CurrentUser, "a\\b\\\\", "v"), KeyValue(std::string("x")));
}

TEST_F(KeyStoreTest, MissingKeysAndValuesAreAbsentAndParentsExist) {
    EXPECT_FALSE(store_.KeyExists(Hive::LocalMachine, kProductKey));
    EXPECT_FALSE(store_.QueryValue(Hive::LocalMachine, kProductKey, "installstatus"));
    EXPECT_TRUE(store_.SubKeys(Hive::LocalMachine, "software").empty());

    // Setting a value three levels down makes every ancestor exist, yet the ancestors hold no
    // values of their own.
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, "software\\Quorrin\\deep", "v", "x"));
    EXPECT_TRUE(store_.KeyExists(Hive::LocalMachine, "software"));
    EXPECT_TRUE(store_.KeyExists(Hive::LocalMachine, kProductKey));
    EXPECT_FALSE(store_.QueryValue(Hive::LocalMachine, kProductKey, "v"));
    EXPECT_FALSE(store_.QueryValue(Hive::LocalMachine, "software\\Quorrin\\deep", "w"));
}

TEST_F(KeyStoreTest, HivesAreKeptApart) {
    // The empty value name is the key's default value.
    ASSERT_TRUE(store_.SetValue(Hive::ClassesRoot, "Folivex.Control", "", "Folivex"));
    EXPECT_FALSE(store_.KeyExists(Hive::LocalMachine, "Folivex.Control"));
    EXPECT_FALSE(store_.KeyExists(Hive::CurrentUser, "Folivex.Control"));
    EXPECT_EQ(store_.QueryValue(Hive::ClassesRoot, "folivex.control", ""),
              KeyValue(std::string("Folivex")));
}

TEST_F(KeyStoreTest, ReplacingAValueMayChangeItsKind) {
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, kProductKey, "installstatus", "2"));
    ASSERT_TRUE(
        store_.SetValue(Hive::LocalMachine, kProductKey, "installstatus", std::uint32_t{2}));
    EXPECT_EQ(store_.QueryValue(Hive::LocalMachine, kProductKey, "installstatus"),
              KeyValue(std::uint32_t{2}));
}

TEST_F(KeyStoreTest, AwkwardCharactersRoundTrip) {
    // The NUL is appended as a char because a std::string built from a plain literal stops at its
    // first NUL.
    const std::string text = std::string("quote\" back\\slash\nline\ttab\r\x01 nul:") + '\0' +
                             " end \xc3\xa9 [x] =dword:1 #;@";
    const std::string name = "na\"me\\ with = and\n";
    // The key holds brackets, an equals sign, a hash, a semicolon and an at sign, which the hive
    // text also uses for its own syntax; its last segment is x].
    const std::string key = "software\\Game [Gold] = #1; @home\\x]";
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, key, name, text));
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, key, "", "default"));

    KeyStore reopened(dir_.path());
    EXPECT_EQ(reopened.QueryValue(Hive::LocalMachine, key, name), KeyValue(text));
    EXPECT_EQ(reopened.QueryValue(Hive::LocalMachine, key, ""), KeyValue(std::string("default")));
    EXPECT_EQ(reopened.SubKeys(Hive::LocalMachine, "software\\Game [Gold] = #1; @home"),
              std::vector<std::string>{"x]"});
}

// A refused write leaves nothing behind, not even the parent key software.
TEST_F(KeyStoreTest, KeyNamesWithControlCharactersAreRefused) {
    EXPECT_FALSE(store_.SetValue(Hive::LocalMachine, "software\\bad\nkey", "v", "x"));
    EXPECT_FALSE(store_.KeyExists(Hive::LocalMachine, "software\\bad\nkey"));
    EXPECT_FALSE(store_.KeyExists(Hive::LocalMachine, "software"));
}

TEST_F(KeyStoreTest, DeleteValueRemovesOnlyThatValue) {
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, kProductKey, "installstatus", "2"));
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, kProductKey, "installpath", "/opt"));
    // Names match whatever their case. A second delete of the same value, and a delete under a
    // missing key, both report false.
    EXPECT_TRUE(store_.DeleteValue(Hive::LocalMachine, "SOFTWARE\\quorrin", "InstallStatus"));
    EXPECT_FALSE(store_.DeleteValue(Hive::LocalMachine, kProductKey, "installstatus"));
    EXPECT_FALSE(store_.DeleteValue(Hive::LocalMachine, "software\\nothing", "installstatus"));
    EXPECT_FALSE(store_.QueryValue(Hive::LocalMachine, kProductKey, "installstatus"));
    EXPECT_EQ(store_.QueryValue(Hive::LocalMachine, kProductKey, "installpath"),
              KeyValue(std::string("/opt")));
}

TEST_F(KeyStoreTest, DeleteKeyRemovesItsSubtreeButNotSiblingsSharingAPrefix) {
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, "software\\Quorrin\\sub\\deeper", "v", "1"));
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, "software\\Quorrin2", "v", "2"));
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, "software\\Quorrin 2", "v", "3"));

    EXPECT_TRUE(store_.DeleteKey(Hive::LocalMachine, "SOFTWARE\\QUORRIN"));
    EXPECT_FALSE(store_.DeleteKey(Hive::LocalMachine, "software\\Quorrin"));
    // Deleting the empty path, the hive's root, is refused.
    EXPECT_FALSE(store_.DeleteKey(Hive::LocalMachine, ""));

    EXPECT_FALSE(store_.KeyExists(Hive::LocalMachine, "software\\Quorrin\\sub\\deeper"));
    EXPECT_FALSE(store_.KeyExists(Hive::LocalMachine, "software\\Quorrin"));
    // Only the exact key and its descendants go; names that merely start with Quorrin stay. They
    // sort with the space (0x20) before the digit 2 (0x32).
    EXPECT_EQ(store_.SubKeys(Hive::LocalMachine, "software"),
              (std::vector<std::string>{"Quorrin 2", "Quorrin2"}));
}

// The file uses a semicolon comment, CRLF line ends, blanks around the header and the equals sign,
// and a trailing backslash in a header. It also has a mixed-case hex dword (0000FFff is 65535) and
// @ for the default value.
TEST_F(KeyStoreTest, HandWrittenFileIsRead) {
    tests::support::WriteFile(HiveFile("local_machine.hive"), "; written by hand\r\n"
                                                              "  [Software\\Quorrin\\]  \r\n"
                                                              "\"installstatus\" = \"2\"\r\n"
                                                              "\"Count\"=dword:0000FFff\r\n"
                                                              "\r\n"
                                                              "[software\\tallomar]\n"
                                                              "@=\"default\"\n");
    EXPECT_EQ(store_.QueryValue(Hive::LocalMachine, kProductKey, "installstatus"),
              KeyValue(std::string("2")));
    EXPECT_EQ(store_.QueryValue(Hive::LocalMachine, kProductKey, "count"),
              KeyValue(std::uint32_t{0xFFFF}));
    EXPECT_EQ(store_.QueryValue(Hive::LocalMachine, "software\\Tallomar", ""),
              KeyValue(std::string("default")));
    // Subkeys keep the file's own spelling, so tallomar stays lower case.
    EXPECT_EQ(store_.SubKeys(Hive::LocalMachine, "software"),
              (std::vector<std::string>{"Quorrin", "tallomar"}));
}

// Each damaged file keeps the value "good" = "yes" under software\Quorrin readable.
struct DamagedFile {
    // The label shown in the trace when a case fails.
    const char* what;
    std::string text;
};

// Each bad line is dropped on its own; for example, nine hex digits overflow a dword. The header
// cases check that values under a broken or empty header are dropped rather than joining the
// previous key, which would turn good into no.
const std::vector<DamagedFile> kDamagedFiles = {
    {"values before any key", "\"orphan\"=\"x\"\n[software\\Quorrin]\n\"good\"=\"yes\"\n"},
    {"unterminated string",
     "[software\\Quorrin]\n\"good\"=\"yes\"\n\"bad\"=\"no end\n\"worse\"=\"\\"},
    {"unknown escape", "[software\\Quorrin]\n\"bad\"=\"\\q\"\n\"good\"=\"yes\"\n"},
    {"short hex escape", "[software\\Quorrin]\n\"good\"=\"yes\"\n\"bad\"=\"\\x4\""},
    {"number too long", "[software\\Quorrin]\n\"bad\"=dword:123456789\n\"good\"=\"yes\"\n"},
    {"number not hex",
     "[software\\Quorrin]\n\"bad\"=dword:12g4\n\"bad2\"=dword:\n\"good\"=\"yes\""},
    {"unknown kind", "[software\\Quorrin]\n\"bad\"=hex:00,01\n\"good\"=\"yes\"\n"},
    {"text after a string", "[software\\Quorrin]\n\"bad\"=\"a\" \"b\"\n\"good\"=\"yes\"\n"},
    {"missing equals", "[software\\Quorrin]\n\"bad\" \"a\"\n\"good\"=\"yes\"\n"},
    {"broken header drops its values", "[software\\Quorrin]\n\"good\"=\"yes\"\n["
                                       "software\\Other\n\"good\"=\"no\"\n[]\n\"good\"=\"no\"\n"},
    {"binary garbage", std::string("\0\xff\xfe[\x01]\n\x80\"\\", 10) +
                           "\n[software\\Quorrin]\n\"good\"=\"yes\"\n" + std::string("\0\0[", 3)},
    {"no final newline", "[software\\Quorrin]\n\"good\"=\"yes\""},
};

// The same file is overwritten for each case while store_ lives on, so each query must read the
// hive file anew.
TEST_F(KeyStoreTest, DamagedFileKeepsWhatStillParses) {
    for (const auto& damaged : kDamagedFiles) {
        SCOPED_TRACE(damaged.what);
        tests::support::WriteFile(HiveFile("local_machine.hive"), damaged.text);
        EXPECT_EQ(store_.QueryValue(Hive::LocalMachine, kProductKey, "good"),
                  KeyValue(std::string("yes")));
        EXPECT_FALSE(store_.QueryValue(Hive::LocalMachine, kProductKey, "bad"));
        EXPECT_FALSE(store_.KeyExists(Hive::LocalMachine, "software\\Other"));

        // Writing to a damaged hive keeps its readable contents.
        ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, kProductKey, "added", "1"));
        // SetValue rewrote the file, and good must survive that rewrite.
        EXPECT_EQ(store_.QueryValue(Hive::LocalMachine, kProductKey, "good"),
                  KeyValue(std::string("yes")));
        EXPECT_EQ(store_.QueryValue(Hive::LocalMachine, kProductKey, "added"),
                  KeyValue(std::string("1")));
    }
}

TEST_F(KeyStoreTest, UnreadableHiveIsNeitherReadNorReplaced) {
    // A folder where the hive file should be cannot be read, whatever our privileges.
    std::filesystem::create_directories(HiveFile("local_machine.hive") / "inside");
    EXPECT_FALSE(store_.KeyExists(Hive::LocalMachine, kProductKey));
    // The write fails rather than replace a hive it could not read, and the folder in its place
    // stays as it was.
    EXPECT_FALSE(store_.SetValue(Hive::LocalMachine, kProductKey, "installstatus", "2"));
    EXPECT_TRUE(std::filesystem::is_directory(HiveFile("local_machine.hive") / "inside"));
    // No replacement file named local_machine.hive.new is left behind either.
    EXPECT_FALSE(std::filesystem::exists(HiveFile("local_machine.hive.new")));
}

TEST_F(KeyStoreTest, FailedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(store_.SetValue(Hive::LocalMachine, kProductKey, "installstatus", "2"));
    std::string before = tests::support::ReadFile(HiveFile("local_machine.hive"));
    {
        // The replacement cannot be written in full, as on a full disk.
        tests::support::FileSizeLimit full(8);
        EXPECT_FALSE(store_.SetValue(Hive::LocalMachine, kProductKey, "installstatus", "0"));
    }
    EXPECT_EQ(
        std::vector<std::filesystem::path>(std::filesystem::directory_iterator(dir_.path()), {}),
        std::vector<std::filesystem::path>{HiveFile("local_machine.hive")})
        << "no temporary file left behind";
    // The file keeps its earlier bytes and value, so the partly written replacement never took its
    // place.
    EXPECT_EQ(tests::support::ReadFile(HiveFile("local_machine.hive")), before);
    EXPECT_EQ(store_.QueryValue(Hive::LocalMachine, kProductKey, "installstatus"),
              KeyValue(std::string("2")));
}

TEST_F(KeyStoreTest, WritersCreateTheFolder) {
    KeyStore nested(dir_ / "a/b/keystore");
    // Folders a and b do not exist; the first write creates the whole chain.
    ASSERT_TRUE(nested.SetValue(Hive::CurrentUser, "k", "v", std::uint32_t{7}));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "a/b/keystore/current_user.hive"));
}

// Four threads, each with its own store on one folder, write 25 values each under their own keys
// in the same hive file. Each write rewrites that whole file, so two writers working from the same
// old contents would lose each other's values; all 100 must be found afterwards.
TEST_F(KeyStoreTest, ConcurrentWritersLoseNothing) {
    constexpr int WRITERS = 4;
    constexpr int VALUES_EACH = 25;
    std::vector<std::thread> writers;
    for (int w = 0; w < WRITERS; ++w) {
        writers.emplace_back([this, w] {
            KeyStore own(dir_.path());
            for (int i = 0; i < VALUES_EACH; ++i) {
                // The result of SetValue is not checked here; the loop after the joins checks
                // every value.
                own.SetValue(Hive::LocalMachine, "k" + std::to_string(w), std::to_string(i),
                             std::uint32_t(i));
            }
        });
    }
    for (auto& writer : writers) {
        writer.join();
    }
    for (int w = 0; w < WRITERS; ++w) {
        for (int i = 0; i < VALUES_EACH; ++i) {
            EXPECT_EQ(
                store_.QueryValue(Hive::LocalMachine, "k" + std::to_string(w), std::to_string(i)),
                KeyValue(std::uint32_t(i)))
                << w << "/" << i;
        }
    }
}

TEST(KeyStoreDefault, FollowsXdgConfigHomeOrFallsBackToHome) {
    // HOME is set so that the fallback path is known.
    tests::support::ScopedEnv home("HOME", "/home/player");
    {
        tests::support::ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/config");
        EXPECT_EQ(KeyStore::Default().folder(), "/tmp/config/gridlark/keystore");
    }
    {
        // A relative XDG_CONFIG_HOME is treated as unset, and the folder falls back to
        // HOME/.config.
        tests::support::ScopedEnv xdg("XDG_CONFIG_HOME", "relative/config");
        EXPECT_EQ(KeyStore::Default().folder(), "/home/player/.config/gridlark/keystore");
    }
    {
        tests::support::ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        EXPECT_EQ(KeyStore::Default().folder(), "/home/player/.config/gridlark/keystore");
    }
}

} // namespace

namespace {

// A hive that is not a plain file is neither read without end nor waited on, and never replaced.
TEST(KeyStoreHostile, ADeviceOrFifoInPlaceOfAHiveIsUnreadable) {
    for (const char* kind : {"device", "fifo"}) {
        tests::support::TempDir dir;
        const auto hive = dir / "local_machine.hive";
        if (std::string(kind) == "device") {
            std::filesystem::create_symlink("/dev/zero", hive);
        } else {
            ASSERT_EQ(mkfifo(hive.c_str(), 0600), 0);
        }
        KeyStore store(dir.path());
        // kProductKey comes from the first unnamed namespace, which is the same namespace within
        // this file.
        EXPECT_EQ(store.QueryValue(Hive::LocalMachine, kProductKey, "installpath"), std::nullopt)
            << kind;
        EXPECT_FALSE(store.SetValue(Hive::LocalMachine, kProductKey, "installpath", "/opt/q"))
            << kind;
        // The link or fifo is still there, so the failed write did not replace it with a regular
        // file.
        EXPECT_EQ(std::filesystem::symlink_status(hive).type(),
                  std::string(kind) == "device" ? std::filesystem::file_type::symlink
                                                : std::filesystem::file_type::fifo)
            << kind;
    }
}

} // namespace
