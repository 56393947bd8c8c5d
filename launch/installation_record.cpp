#include "launch/installation_record.h"

namespace launch {

std::string InstallationKey(const std::string& productName) {
    return "software\\" + productName + "\\";
}

bool RecordInstallation(platform::KeyStore& keys, const std::string& productName,
                        const std::string& installPath) {
    auto key = InstallationKey(productName);
    return keys.SetValue(INSTALLATION_HIVE, key, INSTALL_PATH, installPath) &&
           keys.SetValue(INSTALLATION_HIVE, key, INSTALL_STATUS, std::string(INSTALLED));
}

std::string ReadInstallationValue(const platform::KeyStore& keys, const std::string& productName,
                                  const std::string& name) {
    auto value = keys.QueryValue(INSTALLATION_HIVE, InstallationKey(productName), name);
    if (!value) {
        return {};
    }
    if (const auto* number = std::get_if<std::uint32_t>(&*value)) {
        return std::to_string(*number);
    }
    return std::get<std::string>(*value);
}

} // namespace launch
