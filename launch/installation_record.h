#pragma once

#include "platform/system/key_store.h"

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

} // namespace launch
