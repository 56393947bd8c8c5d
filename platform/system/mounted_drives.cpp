// Reads the kernel's mount table into drives, tells the floppy by its device number, and asks
// the label sources for a volume's name.

#include "platform/system/mounted_drives.h"

#include "platform/system/regular_file.h"

#include <optional>
#include <set>
#include <sys/statvfs.h>

namespace platform::inline system {

namespace {

constexpr unsigned FLOPPY_MAJOR = 2;

bool IsOctal(char c) {
    return c >= '0' && c <= '7';
}

// The mount table writes a space, tab, newline or backslash in a path as "\" and three octal
// digits.
std::string DecodeMountField(std::string_view field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) &&
            IsOctal(field[i + 2]) && IsOctal(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (start < line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string_view::npos) {
            end = line.size();
        }
        if (end > start) {
            fields.push_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    return fields;
}

std::optional<unsigned> DeviceMajor(std::string_view majorMinor) {
    size_t colon = majorMinor.find(':');
    if (colon == 0 || colon == std::string_view::npos) {
        return std::nullopt;
    }
    unsigned major = 0;
    for (char c : majorMinor.substr(0, colon)) {
        if (c < '0' || c > '9' || major > 0xFFFFFF) {
            return std::nullopt;
        }
        major = major * 10 + static_cast<unsigned>(c - '0');
    }
    return major;
}

// One line: id parent major:minor root mount-point options [optional fields] - type source
// super-options.
std::optional<Drive> ParseMountLine(std::string_view line) {
    auto fields = SplitFields(line);
    size_t separator = 6;
    while (separator < fields.size() && fields[separator] != "-") {
        ++separator;
    }
    if (fields.size() < 6 || separator + 2 >= fields.size()) {
        return std::nullopt;
    }
    auto major = DeviceMajor(fields[2]);
    std::string root = DecodeMountField(fields[3]);
    Drive drive;
    drive.path = DecodeMountField(fields[4]);
    drive.source = DecodeMountField(fields[separator + 2]);
    if (!major || root != "/" || drive.path.empty() || drive.source.empty() ||
        drive.source.front() != '/') {
        return std::nullopt;
    }
    drive.floppy = *major == FLOPPY_MAJOR;
    return drive;
}

} // namespace

std::vector<Drive> ParseMountInfo(std::string_view text) {
    std::vector<Drive> drives;
    std::set<std::string> sources;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        auto drive = ParseMountLine(text.substr(start, end - start));
        start = end + 1;
        // A volume mounted in several places is still one drive.
        if (drive && sources.insert(drive->source).second) {
            drives.push_back(std::move(*drive));
        }
    }
    return drives;
}

MountedDrives::MountedDrives(std::vector<VolumeLabels*> labels, std::filesystem::path mountTable)
    : labels_(std::move(labels)), mountTable_(std::move(mountTable)) {}

std::vector<Drive> MountedDrives::Drives() {
    // A mount table longer than this is not one the system wrote: no drives are read from it.
    constexpr std::size_t MOUNT_TABLE_LIMIT = 4 << 20;
    std::string text;
    ReadRegularFile(mountTable_, MOUNT_TABLE_LIMIT, text);
    return ParseMountInfo(text);
}

bool MountedDrives::IsReady(const Drive& drive) {
    struct statvfs info;
    return statvfs(drive.path.c_str(), &info) == 0;
}

std::string MountedDrives::VolumeName(const Drive& drive) {
    for (VolumeLabels* source : labels_) {
        if (auto label = source->LabelOf(drive.source)) {
            return *label;
        }
    }
    return {};
}

} // namespace platform::inline system
