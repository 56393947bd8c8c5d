// Writing and reading a product's installation record, and the trust checks on the folder the
// machine's store names.

#include "launch/installation_record.h"

#include "platform/system/trusted_path.h"

namespace launch {

std::string InstallationKey(const std::string& productName) {
    return "software\\" + productName + "\\";
}

bool RecordInstallation(platform::KeyStore& keys, const std::string& productName,
                        const std::string& installPath) {
    auto key = InstallationKey(productName);
    // Because of &&, the status is written only when the path was stored, so this call never
    // records "2" without a path.
    return keys.SetValue(INSTALLATION_HIVE, key, INSTALL_PATH, installPath) &&
           keys.SetValue(INSTALLATION_HIVE, key, INSTALL_STATUS, std::string(INSTALLED));
}

std::string ReadInstallationValue(const platform::KeyStore& keys, const std::string& productName,
                                  const std::string& name) {
    auto value = keys.QueryValue(INSTALLATION_HIVE, InstallationKey(productName), name);
    if (!value) {
        return {};
    }
    // A number is written in decimal, so a status stored as the number 2 still compares equal to
    // INSTALLED.
    if (const auto* number = std::get_if<std::uint32_t>(&*value)) {
        return std::to_string(*number);
    }
    return std::get<std::string>(*value);
}

std::filesystem::path InstalledGame(const std::filesystem::path& installPath) {
    return installPath / "code" / "Gridlark";
}

std::optional<std::string> WhyNotTrustedInstallation(const std::filesystem::path& installPath) {
    const auto game = InstalledGame(installPath);
    std::error_code error;
    // symlink_status lets a link in the game's place count as present, so the link itself is
    // judged as a file. When the status cannot be read, the check falls to the folder.
    if (std::filesystem::exists(std::filesystem::symlink_status(game, error))) {
        return platform::WhyNotTrusted(game, platform::PathKind::File);
    }
    return platform::WhyNotTrusted(installPath, platform::PathKind::Folder);
}

std::string ReadInstallPath(const platform::KeyStore& keys, const std::string& productName,
                            std::string& refusal) {
    auto found = keys.FindValue(INSTALLATION_HIVE, InstallationKey(productName), INSTALL_PATH);
    // A path stored as a number is treated like a missing one.
    const auto* path = found ? std::get_if<std::string>(&found->value) : nullptr;
    if (!path) {
        return {};
    }
    // Only a record from the machine's store is checked; a record from the user's own store is
    // given as it stands.
    if (found->fromMachine) {
        if (auto reason = WhyNotTrustedInstallation(*path)) {
            // `refusal` is written only here, so a caller's empty string stays empty whenever a
            // folder or nothing is given.
            refusal = "The installation of " + productName + " in " + *path +
                      ", recorded for every user, is not started: " + *reason + ".";
            return {};
        }
    }
    return *path;
}

} // namespace launch
