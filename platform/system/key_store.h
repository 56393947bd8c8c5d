// The key store, a file-backed registry of keys and values in hives, with the machine's store read
// beneath each user's.

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::inline system {

// The system's registry of keys and values, as a small file-backed store: one file per hive in a
// folder under $XDG_CONFIG_HOME (default ~/.config), so tests can point it at a temporary folder.
// Key paths use backslashes ("software\\Quorrin\\") and, as on the desktop this replaces, compare
// without regard to case; a trailing backslash is ignored.
//
// As the desktop's system-wide registry stands beneath each user's, a store may read a machine's
// store beneath its own: a value the store's own hive holds wins, and a value it lacks is looked up
// in the same hive of the machine's store. Writes only ever change the store's own folder. The
// machine's hives are read only when no one but their owner (root, or the user reading them) can
// change them or their folder, and never through a link, since whatever they name (a library to
// load, a game to start) is trusted by every user of the machine.
enum class Hive { LocalMachine, CurrentUser, ClassesRoot };

using KeyValue = std::variant<std::string, std::uint32_t>;

// A value and which store held it.
struct FoundValue {
    KeyValue value;
    // Held by the machine's store beneath the store's own: what it names, every user runs.
    bool fromMachine = false;
};

class KeyStore {
  public:
    // A store kept in `folder`, alone.
    explicit KeyStore(std::filesystem::path folder);
    // A store kept in `folder`, read above the machine's store kept in `machine`.
    KeyStore(std::filesystem::path folder, std::filesystem::path machine);

    // The store a program uses: the user's, $XDG_CONFIG_HOME/gridlark/keystore or
    // ~/.config/gridlark/keystore, above the machine's. A process whose environment sets
    // GRIDLARK_KEYSTORE_SCOPE=machine (as `folivex-regsvr --machine` does for the library it
    // registers) uses the machine's store alone, so what it writes is the machine's.
    static KeyStore Default();
    // The machine's store alone, for the tools that write it.
    static KeyStore Machine();
    // Where the machine's store is kept: $GRIDLARK_MACHINE_KEYSTORE when it is an absolute path,
    // otherwise gridlark/keystore in the xdg folder of the installation's configuration folder
    // (/etc/xdg/gridlark/keystore for a package).
    static std::filesystem::path MachineFolder();

    const std::filesystem::path& folder() const { return folder_; }
    const std::optional<std::filesystem::path>& machineFolder() const { return machine_; }

    bool KeyExists(Hive hive, const std::string& key) const;
    std::optional<KeyValue> QueryValue(Hive hive, const std::string& key,
                                       const std::string& name) const;
    // The same value, saying whether the machine's store held it.
    std::optional<FoundValue> FindValue(Hive hive, const std::string& key,
                                        const std::string& name) const;
    // The names of the key's subkeys in both stores, each once, in the spelling of the store's own
    // where both hold it.
    std::vector<std::string> SubKeys(Hive hive, const std::string& key) const;

    // Writers change the store's own folder, never the machine's beneath it. They create missing
    // keys on the way and replace the hive's file only once the new one is complete, so a failure
    // leaves the store as it was. They answer whether the change was stored.
    bool SetValue(Hive hive, const std::string& key, const std::string& name,
                  const KeyValue& value);
    bool DeleteValue(Hive hive, const std::string& key, const std::string& name);
    // Removes the key with its values and every key below it.
    bool DeleteKey(Hive hive, const std::string& key);

  private:
    std::filesystem::path folder_;
    std::optional<std::filesystem::path> machine_;
};

} // namespace platform::inline system
