// The user's store read above the machine's: which value a lookup finds, and which machine hives
// are not believed at all.
#include "platform/system/key_store.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using platform::Hive;
using platform::KeyStore;
using platform::KeyValue;

const std::string kProductKey = "software\\Quorrin";

// A hive file of the machine's store as a package writes it: the owner may write, no one else.
void WriteMachineHive(const fs::path& folder, const std::string& text) {
    // The modes are set explicitly so the result does not depend on the umask: the folder ends up
    // 0755 and the hive 0644. Each hostile case below adds one group or other write bit, or a
    // link, to this baseline.
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    tests::support::WriteFile(folder / "local_machine.hive", text);
    fs::permissions(folder / "local_machine.hive", fs::perms::owner_read | fs::perms::owner_write |
                                                       fs::perms::group_read |
                                                       fs::perms::others_read);
}

// One parameter row: the two hive texts and the value looked up, with the outcome the layering
// rule predicts.
struct Lookup {
    const char* name;
    const char* user;    // the user's local_machine.hive, or nullptr for none
    const char* machine; // the machine's, or nullptr for no machine store at all
    const char* value;   // the value "installpath" of software\Quorrin looked up
    std::optional<std::string> expected;
};

// Expected values are read off the two files by the rule: the user's value when the user's hive
// has it, otherwise the machine's.
const Lookup kLookups[] = {
    {"UserWins", "[software\\Quorrin]\n\"installpath\"=\"/home/u/q\"\n",
     "[software\\Quorrin]\n\"installpath\"=\"/usr/share/gridlark/Quorrin\"\n", "installpath",
     "/home/u/q"},
    {"UserWinsWhateverTheCase", "[SOFTWARE\\QUORRIN]\n\"InstallPath\"=\"/home/u/q\"\n",
     "[software\\Quorrin]\n\"installpath\"=\"/m\"\n", "installpath", "/home/u/q"},
    {"MissingKeyFallsThrough", "[software\\Tallomar]\n\"installpath\"=\"/t\"\n",
     "[software\\Quorrin]\n\"installpath\"=\"/m\"\n", "installpath", "/m"},
    {"MissingValueOfAPresentKeyFallsThrough", "[software\\Quorrin]\n\"installstatus\"=\"0\"\n",
     "[Software\\quorrin]\n\"INSTALLPATH\"=\"/m\"\n", "installpath", "/m"},
    {"NoUserHiveFallsThrough", nullptr, "[software\\Quorrin]\n\"installpath\"=\"/m\"\n",
     "installpath", "/m"},
    {"MachineAbsent", "[software\\Quorrin]\n\"installpath\"=\"/u\"\n", nullptr, "installpath",
     "/u"},
    {"NeitherHasIt", "[software\\Quorrin]\n\"installstatus\"=\"2\"\n",
     "[software\\Quorrin]\n\"installstatus\"=\"2\"\n", "installpath", std::nullopt},
};

// Lets googletest name a failing parameter by its name rather than dump its raw bytes.
void PrintTo(const Lookup& lookup, std::ostream* os) {
    *os << lookup.name;
}

class MachineLookup : public ::testing::TestWithParam<Lookup> {};

TEST_P(MachineLookup, FindsTheUsersValueElseTheMachines) {
    const Lookup& lookup = GetParam();
    tests::support::TempDir dir;
    // The user's store folder is the temporary folder itself, so the user's hive sits beside the
    // machine folder, not inside it.
    if (lookup.user) {
        tests::support::WriteFile(dir / "local_machine.hive", lookup.user);
    }
    const fs::path machine = dir / "machine";
    // With no machine text the machine folder is never created, and the lookup must still work
    // from the user's store alone.
    if (lookup.machine) {
        WriteMachineHive(machine, lookup.machine);
    }
    KeyStore store(dir.path(), machine);
    auto found = store.QueryValue(Hive::LocalMachine, kProductKey, lookup.value);
    // An expected nullopt means neither store holds the value.
    EXPECT_EQ(found, lookup.expected ? std::optional<KeyValue>(*lookup.expected) : std::nullopt);
}

// Test names come from Lookup::name, so each name must be a valid test identifier.
INSTANTIATE_TEST_SUITE_P(KeyStore, MachineLookup, ::testing::ValuesIn(kLookups),
                         [](const auto& info) { return std::string(info.param.name); });

struct HostileMachine {
    const char* name;
    // Spoils a machine store that holds installpath "/m" under software\Quorrin.
    void (*spoil)(const fs::path& folder);
};

// The link's relative target resolves inside the same folder, so it leads to the unchanged good
// hive; the store must refuse it for being a link, not for what it contains.
void MakeLink(const fs::path& folder) {
    fs::rename(folder / "local_machine.hive", folder / "real.hive");
    fs::create_symlink("real.hive", folder / "local_machine.hive");
}

const HostileMachine kHostileMachines[] = {
    {"HiveIsALinkToAGoodHive", MakeLink},
    {"HiveWritableByTheGroup",
     [](const fs::path& folder) {
         // Adding to the existing 0644 mode sets the group write bit and nothing else.
         fs::permissions(folder / "local_machine.hive", fs::perms::group_write,
                         fs::perm_options::add);
     }},
    {"HiveWritableByAnyone",
     [](const fs::path& folder) {
         fs::permissions(folder / "local_machine.hive", fs::perms::others_write,
                         fs::perm_options::add);
     }},
    {"FolderWritableByAnyone",
     [](const fs::path& folder) {
         fs::permissions(folder, fs::perms::others_write, fs::perm_options::add);
     }},
    {"FolderIsALink",
     [](const fs::path& folder) {
         // The real folder becomes machine.real beside it, and a relative link named machine leads
         // to it, so the path the store was given now passes through a link.
         fs::rename(folder, folder.string() + ".real");
         fs::create_directory_symlink(folder.filename().string() + ".real", folder);
     }},
    {"HiveIsAFifo",
     [](const fs::path& folder) {
         // The fifo has no writer, so opening it for reading could block. ASSERT_EQ is usable here
         // because the lambda returns void.
         fs::remove(folder / "local_machine.hive");
         ASSERT_EQ(mkfifo((folder / "local_machine.hive").c_str(), 0644), 0);
     }},
    {"HiveTooLarge",
     [](const fs::path& folder) {
         // Past the 4 MiB a hive file may hold, the good record at its start is not read.
         std::string text = tests::support::ReadFile(folder / "local_machine.hive");
         // (4 << 20) + 1 is 4194305 bytes of padding, one more than 4 MiB, so the file is too
         // large whatever the length of the good text before it.
         tests::support::WriteFile(folder / "local_machine.hive",
                                   text + std::string((4 << 20) + 1, '#'));
     }},
};

void PrintTo(const HostileMachine& machine, std::ostream* os) {
    *os << machine.name;
}

class HostileMachineStore : public ::testing::TestWithParam<HostileMachine> {};

TEST_P(HostileMachineStore, IsNotRead) {
    tests::support::TempDir dir;
    const fs::path machine = dir / "machine";
    WriteMachineHive(machine, "[software\\Quorrin]\n\"installpath\"=\"/m\"\n");
    // The user folder dir/user is never created, so any value found must come from the machine's
    // store.
    KeyStore store(dir / "user", machine);
    // Unspoilt, the machine's value is found: the spoiling is what hides it.
    ASSERT_EQ(store.QueryValue(Hive::LocalMachine, kProductKey, "installpath"),
              KeyValue(std::string("/m")));

    // The store already read the machine hive once before the spoiling, so the refusal must come
    // from checks made again at each read, not only when the store was built.
    GetParam().spoil(machine);
    EXPECT_EQ(store.QueryValue(Hive::LocalMachine, kProductKey, "installpath"), std::nullopt);
    // Key existence and subkey listing must ignore the spoilt store just as value lookups do.
    EXPECT_FALSE(store.KeyExists(Hive::LocalMachine, kProductKey));
    EXPECT_TRUE(store.SubKeys(Hive::LocalMachine, "software").empty());
}

INSTANTIATE_TEST_SUITE_P(KeyStore, HostileMachineStore, ::testing::ValuesIn(kHostileMachines),
                         [](const auto& info) { return std::string(info.param.name); });

// The user's hive has Quorrin and Mine, and the machine's has quorrin and Tallomar\deep. Tallomar
// exists only through the machine's deeper key, and Quorrin, present in both, is listed once,
// giving three names rather than four.
TEST(KeyStoreMachine, KeysAndSubkeysOfBothStoresAreSeenOnce) {
    tests::support::TempDir dir;
    tests::support::WriteFile(dir / "local_machine.hive",
                              "[Software\\Quorrin]\n[software\\Mine]\n");
    WriteMachineHive(dir / "machine", "[software\\quorrin]\n[software\\Tallomar\\deep]\n");
    KeyStore store(dir.path(), dir / "machine");
    EXPECT_TRUE(store.KeyExists(Hive::LocalMachine, "software\\tallomar\\deep"));
    // ClassesRoot is a separate hive, so LocalMachine keys are not seen there.
    EXPECT_FALSE(store.KeyExists(Hive::ClassesRoot, "software\\tallomar"));
    // Sorted by folded name; Quorrin in the user's spelling.
    EXPECT_EQ(store.SubKeys(Hive::LocalMachine, "software"),
              (std::vector<std::string>{"Mine", "Quorrin", "Tallomar"}));
}

TEST(KeyStoreMachine, WritesChangeOnlyTheUsersStore) {
    tests::support::TempDir dir;
    const std::string machineText = "[software\\Quorrin]\n\"installpath\"=\"/m\"\n";
    WriteMachineHive(dir / "machine", machineText);
    // The user folder dir/user does not exist yet; the first write creates it.
    KeyStore store(dir / "user", dir / "machine");

    ASSERT_TRUE(store.SetValue(Hive::LocalMachine, kProductKey, "installpath", "/u"));
    EXPECT_EQ(store.QueryValue(Hive::LocalMachine, kProductKey, "installpath"),
              KeyValue(std::string("/u")));
    // The machine's key is not the user's to delete; the user's own goes and the machine's shows.
    ASSERT_TRUE(store.DeleteKey(Hive::LocalMachine, kProductKey));
    // After the user's key is gone only the machine's copy remains, and that is not deleted, so
    // the second delete reports false.
    EXPECT_FALSE(store.DeleteKey(Hive::LocalMachine, kProductKey));
    EXPECT_EQ(store.QueryValue(Hive::LocalMachine, kProductKey, "installpath"),
              KeyValue(std::string("/m")));
    // The machine file is byte for byte as written, so none of the calls above touched it.
    EXPECT_EQ(tests::support::ReadFile(dir / "machine/local_machine.hive"), machineText);
}

TEST(KeyStoreMachine, DefaultReadsTheMachineStoreNamedByTheEnvironment) {
    tests::support::ScopedEnv config("XDG_CONFIG_HOME", "/tmp/config");
    // Unsetting the scope variable gives the default user scope, whatever the environment running
    // the test holds.
    tests::support::ScopedEnv scope("GRIDLARK_KEYSTORE_SCOPE", nullptr);
    {
        tests::support::ScopedEnv machine("GRIDLARK_MACHINE_KEYSTORE", "/tmp/machine");
        KeyStore store = KeyStore::Default();
        // The user folder is XDG_CONFIG_HOME with gridlark/keystore appended.
        EXPECT_EQ(store.folder(), "/tmp/config/gridlark/keystore");
        EXPECT_EQ(store.machineFolder(), fs::path("/tmp/machine"));
    }
    {
        // A relative folder is not a valid one: the installation's own is used.
        tests::support::ScopedEnv machine("GRIDLARK_MACHINE_KEYSTORE", "machine");
        // The static MachineFolder applies the same rule on its own, so the check happens when the
        // environment is read, not inside a store.
        fs::path folder = KeyStore::MachineFolder();
        EXPECT_TRUE(folder.is_absolute()) << folder;
        EXPECT_TRUE(folder.string().ends_with("/xdg/gridlark/keystore")) << folder;
    }
}

TEST(KeyStoreMachine, MachineScopeMakesTheMachineStoreTheOneWritten) {
    tests::support::TempDir dir;
    tests::support::ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").c_str());
    tests::support::ScopedEnv machine("GRIDLARK_MACHINE_KEYSTORE", (dir / "machine").c_str());
    // With the machine scope, Default makes the machine folder the store's own folder, so that is
    // where writes go.
    tests::support::ScopedEnv scope("GRIDLARK_KEYSTORE_SCOPE", "machine");
    KeyStore store = KeyStore::Default();
    // The empty value name is the key's default value.
    ASSERT_TRUE(store.SetValue(Hive::ClassesRoot, "FOLIVEX.FolivexCtrl.1", "", "Folivex Control"));
    EXPECT_TRUE(fs::exists(dir / "machine/classes_root.hive"));
    // The user folder under XDG_CONFIG_HOME is not even created.
    EXPECT_FALSE(fs::exists(dir / "config"));
    // No second machine layer is kept beneath the store in this scope.
    EXPECT_EQ(store.machineFolder(), std::nullopt);
}

} // namespace
