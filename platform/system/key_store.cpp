// The key store's hive files: loading and saving them, the machine's store read beneath the
// user's, and the checks that decide whether the machine's files can be trusted.

#include "platform/system/key_store.h"

#include "platform/system/config_folder.h"
#include "platform/system/file_replacement.h"
#include "platform/system/key_store_format.h"
#include "platform/system/trusted_path.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::inline system {

namespace {

using keystore::FoldCase;
using keystore::HiveContents;
using keystore::NormalizeKeyPath;

const char* HiveFileName(Hive hive) {
    switch (hive) {
    case Hive::LocalMachine:
        return "local_machine.hive";
    case Hive::CurrentUser:
        return "current_user.hive";
    case Hive::ClassesRoot:
        return "classes_root.hive";
    }
    return "unknown.hive";
}

enum class LoadState { Missing, Loaded, Unreadable };

struct LoadedHive {
    LoadState state;
    HiveContents contents;
};

// A hive file is small text; anything larger than this is not one of ours.
constexpr std::size_t HIVE_FILE_LIMIT = 4 << 20;

#ifndef GRIDLARK_MACHINE_KEYSTORE_DEFAULT
#error "GRIDLARK_MACHINE_KEYSTORE_DEFAULT: the machine's store in the installation's configuration"
#endif

LoadedHive LoadHive(const std::filesystem::path& file) {
    std::string text;
    switch (ReadRegularFile(file, HIVE_FILE_LIMIT, text)) {
    case ReadResult::Read:
        return {LoadState::Loaded, keystore::ParseHive(text)};
    case ReadResult::Missing:
        return {LoadState::Missing, {}};
    default:
        return {LoadState::Unreadable, {}};
    }
}

// A folder or file of the machine's store that some other user could change, or a link, which
// could lead anywhere, does not count as the machine's. With the folder guarded this way, no one
// else can swap the file between this check and the read.
bool Guarded(const std::filesystem::path& path, bool folder) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 ||
        !(folder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode))) {
        return false;
    }
    return OnlyOwnerMayChange(status);
}

HiveContents LoadMachineHive(const std::filesystem::path& folder, Hive hive) {
    const auto file = folder / HiveFileName(hive);
    if (!Guarded(folder, true) || !Guarded(file, false)) {
        return {};
    }
    return LoadHive(file).contents;
}

// The hive as each store holds it: the store's own first, then the machine's when it has one.
std::vector<HiveContents> Layers(const std::filesystem::path& folder,
                                 const std::optional<std::filesystem::path>& machine, Hive hive) {
    std::vector<HiveContents> layers{LoadHive(folder / HiveFileName(hive)).contents};
    if (machine) {
        layers.push_back(LoadMachineHive(*machine, hive));
    }
    return layers;
}

// Runs `change` on the hive's contents and stores the result, holding a lock on the folder so two
// programs writing at once cannot lose each other's changes. `change` answers whether there is
// anything to store.
bool ModifyHive(const std::filesystem::path& folder, Hive hive,
                const std::function<bool(HiveContents&)>& change) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    FileDescriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock.get() < 0) {
        return false;
    }
    while (flock(lock.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    auto file = folder / HiveFileName(hive);
    auto loaded = LoadHive(file);
    // A file that exists but cannot be read must not be replaced by one that lacks its contents.
    if (loaded.state == LoadState::Unreadable || !change(loaded.contents)) {
        return false;
    }
    return static_cast<bool>(ReplaceFileContents(file, keystore::FormatHive(loaded.contents)));
}

const keystore::StoredKey* FindKey(const HiveContents& hive, const std::string& path) {
    auto it = hive.find(FoldCase(path));
    return it == hive.end() ? nullptr : &it->second;
}

} // namespace

KeyStore::KeyStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

KeyStore::KeyStore(std::filesystem::path folder, std::filesystem::path machine)
    : folder_(std::move(folder)), machine_(std::move(machine)) {}

KeyStore KeyStore::Default() {
    if (const char* scope = std::getenv("GRIDLARK_KEYSTORE_SCOPE");
        scope && std::string_view(scope) == "machine") {
        return Machine();
    }
    return KeyStore(GridlarkConfigFolder() / "keystore", MachineFolder());
}

KeyStore KeyStore::Machine() {
    return KeyStore(MachineFolder());
}

std::filesystem::path KeyStore::MachineFolder() {
    return AbsolutePathFromEnvironment("GRIDLARK_MACHINE_KEYSTORE")
        .value_or(GRIDLARK_MACHINE_KEYSTORE_DEFAULT);
}

bool KeyStore::KeyExists(Hive hive, const std::string& key) const {
    auto path = NormalizeKeyPath(key);
    if (!path) {
        return false;
    }
    // The hive's root always exists.
    if (path->empty()) {
        return true;
    }
    for (const auto& layer : Layers(folder_, machine_, hive)) {
        if (FindKey(layer, *path)) {
            return true;
        }
    }
    return false;
}

std::optional<KeyValue> KeyStore::QueryValue(Hive hive, const std::string& key,
                                             const std::string& name) const {
    auto found = FindValue(hive, key, name);
    return found ? std::optional<KeyValue>(std::move(found->value)) : std::nullopt;
}

std::optional<FoundValue> KeyStore::FindValue(Hive hive, const std::string& key,
                                              const std::string& name) const {
    auto path = NormalizeKeyPath(key);
    if (!path) {
        return std::nullopt;
    }
    const auto layers = Layers(folder_, machine_, hive);
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const auto* stored = FindKey(layers[layer], *path);
        if (stored == nullptr) {
            continue;
        }
        auto value = stored->values.find(FoldCase(name));
        if (value != stored->values.end()) {
            // The machine's store is the layer beneath the store's own.
            return FoundValue{.value = value->second.value, .fromMachine = layer > 0};
        }
    }
    return std::nullopt;
}

std::vector<std::string> KeyStore::SubKeys(Hive hive, const std::string& key) const {
    auto path = NormalizeKeyPath(key);
    if (!path) {
        return {};
    }
    std::string prefix = path->empty() ? std::string() : FoldCase(*path) + '\\';
    // By folded name, so a subkey both stores hold is named once, as the first layer spells it.
    std::map<std::string, std::string> found;
    for (const auto& layer : Layers(folder_, machine_, hive)) {
        for (const auto& [folded, stored] : layer) {
            if (folded.starts_with(prefix) &&
                folded.find('\\', prefix.size()) == std::string::npos) {
                found.try_emplace(folded, stored.path.substr(prefix.size()));
            }
        }
    }
    std::vector<std::string> names;
    for (auto& [folded, name] : found) {
        names.push_back(std::move(name));
    }
    return names;
}

bool KeyStore::SetValue(Hive hive, const std::string& key, const std::string& name,
                        const KeyValue& value) {
    auto path = NormalizeKeyPath(key);
    if (!path || path->empty()) {
        return false;
    }
    return ModifyHive(folder_, hive, [&](HiveContents& contents) {
        auto& values = keystore::EnsureKey(contents, *path).values;
        auto [it, inserted] =
            values.try_emplace(FoldCase(name), keystore::StoredValue{name, value});
        if (!inserted) {
            it->second.value = value;
        }
        return true;
    });
}

bool KeyStore::DeleteValue(Hive hive, const std::string& key, const std::string& name) {
    auto path = NormalizeKeyPath(key);
    if (!path || path->empty()) {
        return false;
    }
    return ModifyHive(folder_, hive, [&](HiveContents& contents) {
        auto it = contents.find(FoldCase(*path));
        return it != contents.end() && it->second.values.erase(FoldCase(name)) > 0;
    });
}

bool KeyStore::DeleteKey(Hive hive, const std::string& key) {
    auto path = NormalizeKeyPath(key);
    // The hive's root cannot be deleted.
    if (!path || path->empty()) {
        return false;
    }
    return ModifyHive(folder_, hive, [&](HiveContents& contents) {
        std::string folded = FoldCase(*path);
        auto first = contents.find(folded);
        if (first == contents.end()) {
            return false;
        }
        std::erase_if(contents, [&](const auto& entry) {
            return entry.first == folded || entry.first.starts_with(folded + '\\');
        });
        return true;
    });
}

} // namespace platform::inline system
