// Reads a volume's label with libblkid's superblock probe, from block devices and image files.

#include "platform/system/blkid_labels.h"

#include <blkid.h>
#include <cstring>
#include <filesystem>
#include <memory>

namespace platform::inline system {

namespace {

struct ProbeFree {
    void operator()(blkid_struct_probe* probe) const { blkid_free_probe(probe); }
};

} // namespace

std::optional<std::string> BlkidLabels::LabelOf(const std::string& source) {
    std::error_code error;
    const auto status = std::filesystem::status(source, error);
    // A pipe or a terminal would block the probe's reads.
    if (error || (status.type() != std::filesystem::file_type::block &&
                  status.type() != std::filesystem::file_type::regular)) {
        return std::nullopt;
    }
    std::unique_ptr<blkid_struct_probe, ProbeFree> probe(
        blkid_new_probe_from_filename(source.c_str()));
    if (!probe) {
        return std::nullopt; // not readable by this user
    }
    blkid_probe_enable_superblocks(probe.get(), 1);
    blkid_probe_set_superblocks_flags(probe.get(), BLKID_SUBLKS_LABEL);
    // 1: nothing recognised, so no label; negative: the probe failed or found two file systems.
    const int found = blkid_do_safeprobe(probe.get());
    if (found < 0) {
        return std::nullopt;
    }
    const char* label = nullptr;
    std::size_t size = 0;
    if (found != 0 || blkid_probe_lookup_value(probe.get(), "LABEL", &label, &size) != 0 ||
        !label) {
        return std::string();
    }
    return std::string(label, strnlen(label, size));
}

} // namespace platform::inline system
