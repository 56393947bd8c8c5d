#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The system's registry of keys and values, as a small file-backed store: one file per hive in a
// folder under $XDG_CONFIG_HOME (default ~/.config), so tests can point it at a temporary folder.
// Key paths use backslashes ("software\\Quorrin\\") and, as on the desktop this replaces, compare
// without regard to case; a trailing backslash is ignored.
enum class Hive { LocalMachine, CurrentUser, ClassesRoot };

using KeyValue = std::variant<std::string, std::uint32_t>;

class KeyStore {
  public:
    // A store kept in `folder`.
    explicit KeyStore(std::filesystem::path folder);

    // The user's store: $XDG_CONFIG_HOME/gridlark/keystore, or ~/.config/gridlark/keystore.
    static KeyStore Default();

    const std::filesystem::path& folder() const { return folder_; }

    bool KeyExists(Hive hive, const std::string& key) const;
    std::optional<KeyValue> QueryValue(Hive hive, const std::string& key,
                                       const std::string& name) const;
    std::vector<std::string> SubKeys(Hive hive, const std::string& key) const;

    // Writers create missing keys on the way and replace the hive's file only once the new one is
    // complete, so a failure leaves the store as it was. They answer whether the change was stored.
    bool SetValue(Hive hive, const std::string& key, const std::string& name,
                  const KeyValue& value);
    bool DeleteValue(Hive hive, const std::string& key, const std::string& name);
    // Removes the key with its values and every key below it.
    bool DeleteKey(Hive hive, const std::string& key);

  private:
    std::filesystem::path folder_;
};

} // namespace platform
