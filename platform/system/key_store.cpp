#include "platform/system/key_store.h"

#include "platform/system/config_folder.h"
#include "platform/system/key_store_format.h"
#include "platform/system/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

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
    return ReplaceFileContents(file, keystore::FormatHive(loaded.contents));
}

const keystore::StoredKey* FindKey(const HiveContents& hive, const std::string& path) {
    auto it = hive.find(FoldCase(path));
    return it == hive.end() ? nullptr : &it->second;
}

} // namespace

KeyStore::KeyStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

KeyStore KeyStore::Default() {
    return KeyStore(GridlarkConfigFolder() / "keystore");
}

bool KeyStore::KeyExists(Hive hive, const std::string& key) const {
    auto path = NormalizeKeyPath(key);
    if (!path) {
        return false;
    }
    // The hive's root always exists.
    return path->empty() || FindKey(LoadHive(folder_ / HiveFileName(hive)).contents, *path);
}

std::optional<KeyValue> KeyStore::QueryValue(Hive hive, const std::string& key,
                                             const std::string& name) const {
    auto path = NormalizeKeyPath(key);
    if (!path) {
        return std::nullopt;
    }
    auto contents = LoadHive(folder_ / HiveFileName(hive)).contents;
    const auto* stored = FindKey(contents, *path);
    if (stored == nullptr) {
        return std::nullopt;
    }
    auto value = stored->values.find(FoldCase(name));
    if (value == stored->values.end()) {
        return std::nullopt;
    }
    return value->second.value;
}

std::vector<std::string> KeyStore::SubKeys(Hive hive, const std::string& key) const {
    std::vector<std::string> names;
    auto path = NormalizeKeyPath(key);
    if (!path) {
        return names;
    }
    std::string prefix = path->empty() ? std::string() : FoldCase(*path) + '\\';
    for (const auto& [folded, stored] : LoadHive(folder_ / HiveFileName(hive)).contents) {
        if (folded.starts_with(prefix) && folded.find('\\', prefix.size()) == std::string::npos) {
            names.push_back(stored.path.substr(prefix.size()));
        }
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

} // namespace platform
