// Which paths the machine's store may name for every user to run: each case builds its files in a
// temporary folder and expects the reason worked out by the rule (owner root or this user, no
// folder on the way writable by others unless sticky, the file itself a regular one writable by
// its owner alone).
#include "platform/system/trusted_path.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::PathKind;
using platform::WhyNotTrusted;

void MakeFolder(const fs::path& folder, mode_t mode) {
    fs::create_directories(folder);
    ASSERT_EQ(chmod(folder.c_str(), mode), 0);
}

void MakeFile(const fs::path& file, mode_t mode) {
    tests::support::WriteFile(file, "library");
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
}

struct TrustCase {
    const char* name;
    // Builds the case under `root` (a folder only this user may change) and gives the path to ask
    // about.
    fs::path (*build)(const fs::path& root);
    PathKind kind;
    // The reason, with "ROOT" for the case's folder; nullptr when the path is trusted.
    const char* reason;
};

const TrustCase kCases[] = {
    {"OwnFileInOwnFolders",
     [](const fs::path& root) {
         MakeFolder(root / "lib", 0755);
         MakeFile(root / "lib/a.so", 0644);
         return root / "lib/a.so";
     },
     PathKind::File, nullptr},
    {"FolderOthersMayWrite",
     [](const fs::path& root) {
         MakeFolder(root / "open", 0777);
         MakeFile(root / "open/a.so", 0644);
         return root / "open/a.so";
     },
     PathKind::File, "ROOT/open is writable by other users"},
    {"FolderTheGroupMayWrite",
     [](const fs::path& root) {
         MakeFolder(root / "shared/lib", 0755);
         chmod((root / "shared").c_str(), 0775);
         MakeFile(root / "shared/lib/a.so", 0644);
         return root / "shared/lib/a.so";
     },
     PathKind::File, "ROOT/shared is writable by other users"},
    {"StickyFolderWithOwnFile",
     [](const fs::path& root) {
         MakeFolder(root / "tmp", 01777);
         MakeFile(root / "tmp/a.so", 0644);
         return root / "tmp/a.so";
     },
     PathKind::File, nullptr},
    {"StickyFolderIsNoInstallation",
     [](const fs::path& root) {
         MakeFolder(root / "tmp", 01777);
         return root / "tmp";
     },
     PathKind::Folder, "ROOT/tmp is writable by other users"},
    {"FileOthersMayWrite",
     [](const fs::path& root) {
         MakeFile(root / "a.so", 0666);
         return root / "a.so";
     },
     PathKind::File, "ROOT/a.so is writable by other users"},
    {"FileTheGroupMayWrite",
     [](const fs::path& root) {
         MakeFile(root / "a.so", 0664);
         return root / "a.so";
     },
     PathKind::File, "ROOT/a.so is writable by other users"},
    {"Fifo",
     [](const fs::path& root) {
         mkfifo((root / "a.so").c_str(), 0600);
         return root / "a.so";
     },
     PathKind::File, "ROOT/a.so is not a regular file"},
    {"FolderForAFile",
     [](const fs::path& root) {
         MakeFolder(root / "a.so", 0755);
         return root / "a.so";
     },
     PathKind::File, "ROOT/a.so is not a regular file"},
    {"FileForAFolder",
     [](const fs::path& root) {
         MakeFile(root / "Quorrin", 0644);
         return root / "Quorrin";
     },
     PathKind::Folder, "ROOT/Quorrin is not a folder"},
    {"Missing", [](const fs::path& root) { return root / "gone.so"; }, PathKind::File,
     "ROOT/gone.so: No such file or directory"},
    {"LinkToOwnFile",
     [](const fs::path& root) {
         MakeFile(root / "a.so.1", 0644);
         fs::create_symlink("a.so.1", root / "a.so");
         return root / "a.so";
     },
     PathKind::File, nullptr},
    {"LinkIntoAFolderOthersMayWrite",
     [](const fs::path& root) {
         MakeFolder(root / "open", 0777);
         MakeFile(root / "open/a.so", 0644);
         fs::create_symlink(root / "open/a.so", root / "a.so");
         return root / "a.so";
     },
     PathKind::File, "ROOT/open is writable by other users"},
    {"RelativePath", [](const fs::path&) { return fs::path("lib/a.so"); }, PathKind::File,
     "\"lib/a.so\" is not an absolute path"},
};

void PrintTo(const TrustCase& trustCase, std::ostream* os) {
    *os << trustCase.name;
}

std::string WithRoot(std::string text, const fs::path& root) {
    for (auto at = text.find("ROOT"); at != std::string::npos; at = text.find("ROOT", at)) {
        text.replace(at, 4, root.string());
        at += root.string().size();
    }
    return text;
}

class TrustedPath : public ::testing::TestWithParam<TrustCase> {};

TEST_P(TrustedPath, GivesTheReasonTheRuleGives) {
    const TrustCase& trustCase = GetParam();
    tests::support::TempDir dir;
    const fs::path path = trustCase.build(dir.path());
    const auto reason = WhyNotTrusted(path, trustCase.kind);
    if (trustCase.reason) {
        EXPECT_EQ(reason, WithRoot(trustCase.reason, dir.path()));
    } else {
        EXPECT_EQ(reason, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Platform, TrustedPath, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Root can hand a file to another user; that user could then change what every user runs.
TEST(TrustedPath, AFileOfAnotherUserIsNotTrusted) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    tests::support::TempDir dir;
    const fs::path file = dir / "a.so";
    MakeFile(file, 0644);
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    EXPECT_EQ(WhyNotTrusted(file, PathKind::File),
              file.string() + " is owned by another user (uid 65534)");
}

} // namespace
