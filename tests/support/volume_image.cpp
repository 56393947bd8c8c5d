/*
 * Builds an ISO 9660 image in memory from 2048-byte sectors: sixteen zero sectors, a primary
 * descriptor carrying the label, a terminator, then two more zero sectors, which makes twenty
 * sectors or 40960 bytes in all.
 */
#include "tests/support/volume_image.h"

#include "tests/support/temp_dir.h"

namespace tests::inline support {

namespace {

constexpr std::size_t SECTOR = 2048;
constexpr std::size_t FIRST_DESCRIPTOR = 16;
constexpr std::size_t VOLUME_ID_AT = 40;
constexpr std::size_t VOLUME_ID_SIZE = 32;
constexpr std::size_t SYSTEM_ID_AT = 8;

std::string Descriptor(char type) {
    std::string sector(SECTOR, '\0');
    sector[0] = type;
    sector.replace(1, 5, "CD001");
    sector[6] = 1; // descriptor version
    return sector;
}

} // namespace

void WriteIsoLabelImage(const std::filesystem::path& path, const std::string& label) {
    std::string primary = Descriptor(1);
    // The 32-byte system identifier, bytes 8 to 39, is filled with spaces rather than left as
    // zeros.
    primary.replace(SYSTEM_ID_AT, VOLUME_ID_SIZE, std::string(VOLUME_ID_SIZE, ' '));
    // A longer label is cut to 32 bytes; "DATA" becomes DATA followed by 28 spaces.
    std::string volumeId = label.substr(0, VOLUME_ID_SIZE);
    volumeId.resize(VOLUME_ID_SIZE, ' ');
    primary.replace(VOLUME_ID_AT, VOLUME_ID_SIZE, volumeId);
    const std::string terminator = Descriptor(static_cast<char>(255));
    WriteFile(path, std::string(FIRST_DESCRIPTOR * SECTOR, '\0') + primary + terminator +
                        std::string(2 * SECTOR, '\0'));
}

} // namespace tests::inline support
