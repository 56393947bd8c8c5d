// A product's installation as the key store records it, and the game it holds.

#pragma once

#include "platform/system/key_store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace launch {

// Where an installation of a product is recorded: the machine hive, key "software\" + the product
// name + "\", with the values "installstatus" ("2" when installed) and "installpath" (the folder
// holding "code" and "content").
inline constexpr platform::Hive INSTALLATION_HIVE = platform::Hive::LocalMachine;
inline constexpr const char* INSTALL_STATUS = "installstatus";
inline constexpr const char* INSTALL_PATH = "installpath";
inline constexpr const char* INSTALLED = "2";

std::string InstallationKey(const std::string& productName);

// Records `installPath` as an installed copy of the product. False when the store refused.
bool RecordInstallation(platform::KeyStore& keys, const std::string& productName,
                        const std::string& installPath);

// A value of the installation record as text: a number is written in decimal, a missing value or
// key gives "".
std::string ReadInstallationValue(const platform::KeyStore& keys, const std::string& productName,
                                  const std::string& name);

// The game an installation in `installPath` holds: code/Gridlark, run in its code folder.
std::filesystem::path InstalledGame(const std::filesystem::path& installPath);

// Why what the launcher would start from the installation in `installPath` may not be started for
// every user of the machine, or nothing when it may (platform::WhyNotTrusted): the installation's
// game when it holds one, otherwise the folder itself, a shipped tree the edition command reads.
std::optional<std::string> WhyNotTrustedInstallation(const std::filesystem::path& installPath);

// The product's recorded installation folder ("" for none). A folder the machine's store records is
// given only when WhyNotTrustedInstallation has nothing against it; otherwise "" is given and
// `refusal` receives the folder and the reason.
std::string ReadInstallPath(const platform::KeyStore& keys, const std::string& productName,
                            std::string& refusal);

} // namespace launch
