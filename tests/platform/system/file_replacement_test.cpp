// The one safe replacement every writer uses: whatever stops a save (a kill at any stage, a full
// or read-only disk, a folder that takes no new file, something else at the name), the file is
// the old one or the whole new one, never a part, and the caller learns why.

#include "platform/system/file_replacement.h"
#include "platform/system/leftover_saves.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tiny_file_system.h"

#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::FileReplacement;
namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Runs `body` in a child process and gives how it ended: its exit code, or 128 + the signal.
int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

const std::string OLD(10000, 'o');
const std::string NEW(20000, 'n');

TEST(ReplaceFileContents, CreatesAndReplacesKeepingTheMode) {
    tests::support::TempDir dir;
    ASSERT_TRUE(platform::ReplaceFileContents(dir / "new.txt", "first"));
    EXPECT_EQ(tests::support::ReadFile(dir / "new.txt"), "first");

    fs::permissions(dir / "new.txt", fs::perms(0664));
    ASSERT_TRUE(platform::ReplaceFileContents(dir / "new.txt", "second, longer"));
    EXPECT_EQ(tests::support::ReadFile(dir / "new.txt"), "second, longer");
    EXPECT_EQ(fs::status(dir / "new.txt").permissions() & fs::perms::all, fs::perms(0664));
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"new.txt"});
}

TEST(ReplaceFileContents, ALinkMadeOnPurposeIsUpdatedAtItsTarget) {
    tests::support::TempDir dir;
    fs::create_directory(dir / "shared");
    tests::support::WriteFile(dir / "shared/scores.txt", "old");
    fs::create_symlink("shared/scores.txt", dir / "scores.txt");
    ASSERT_TRUE(platform::ReplaceFileContents(dir / "scores.txt", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "scores.txt"));
    EXPECT_EQ(tests::support::ReadFile(dir / "shared/scores.txt"), "new");
}

TEST(ReplaceFileContents, PlantedLinksAtTemporaryNamesAreNeverWrittenThrough) {
    tests::support::TempDir dir;
    tests::support::TempDir outside;
    tests::support::WriteFile(outside / "victim", "untouched");
    tests::support::WriteFile(dir / "list.txt", "old");
    // Every name a writer might have used for its temporary file.
    for (const char* suffix : {".saving", ".new", ".tmp", ".saving-1", ".saving-1-1"}) {
        fs::create_symlink(outside / "victim", dir / (std::string("list.txt") + suffix));
    }
    ASSERT_TRUE(platform::ReplaceFileContents(dir / "list.txt", "new"));
    EXPECT_EQ(tests::support::ReadFile(dir / "list.txt"), "new");
    EXPECT_FALSE(fs::is_symlink(dir / "list.txt"));
    EXPECT_EQ(tests::support::ReadFile(outside / "victim"), "untouched");
}

// A temporary name someone already holds (a save of this process killed earlier, or a name
// planted to catch the bytes) is passed over for the next: the save goes through and the file
// holding the name is left as it was. This process's first saves would use the lowest numbers.
TEST(ReplaceFileContents, TakenTemporaryNamesArePassedOver) {
    tests::support::TempDir dir;
    const std::string taken = "list.txt.saving-" + std::to_string(getpid()) + "-";
    for (int number = 1; number <= 50; ++number) {
        tests::support::WriteFile(dir / (taken + std::to_string(number)), "someone else's");
    }
    ASSERT_TRUE(platform::ReplaceFileContents(dir / "list.txt", "new"));
    EXPECT_EQ(tests::support::ReadFile(dir / "list.txt"), "new");
    EXPECT_EQ(Names(dir.path()).size(), 51u);
    for (int number = 1; number <= 50; ++number) {
        EXPECT_EQ(tests::support::ReadFile(dir / (taken + std::to_string(number))),
                  "someone else's");
    }
}

TEST(ReplaceFileContents, RefusalsLeaveEverythingAsItWas) {
    tests::support::TempDir dir;
    tests::support::TempDir outside;
    tests::support::WriteFile(dir / "readonly.txt", "kept");
    // No write permission for anyone: the user means it to stay as it is, root included.
    fs::permissions(dir / "readonly.txt", fs::perms(0444));
    EXPECT_FALSE(platform::ReplaceFileContents(dir / "readonly.txt", "changed"));
    EXPECT_EQ(tests::support::ReadFile(dir / "readonly.txt"), "kept");

    // A link to nothing: nothing is created where it points.
    fs::create_symlink(outside / "absent", dir / "dangling.txt");
    EXPECT_FALSE(platform::ReplaceFileContents(dir / "dangling.txt", "bytes"));
    EXPECT_FALSE(fs::exists(outside / "absent"));

    fs::create_directory(dir / "folder.txt");
    EXPECT_FALSE(platform::ReplaceFileContents(dir / "folder.txt", "bytes"));

    tests::support::WriteFile(dir / "full.txt", "old contents");
    {
        tests::support::FileSizeLimit full(4); // as a disk with four bytes free
        EXPECT_FALSE(platform::ReplaceFileContents(dir / "full.txt", "new contents"));
    }
    EXPECT_EQ(tests::support::ReadFile(dir / "full.txt"), "old contents");
    EXPECT_EQ(Names(dir.path()),
              (std::vector<std::string>{"dangling.txt", "folder.txt", "full.txt", "readonly.txt"}));
}

TEST(CreateNewFile, NeverReplacesWhatIsThere) {
    tests::support::TempDir dir;
    tests::support::TempDir outside;
    ASSERT_TRUE(platform::CreateNewFile(dir / "sk9E000001.dat", "puzzle"));
    EXPECT_EQ(tests::support::ReadFile(dir / "sk9E000001.dat"), "puzzle");
    EXPECT_FALSE(platform::CreateNewFile(dir / "sk9E000001.dat", "another"));
    EXPECT_EQ(tests::support::ReadFile(dir / "sk9E000001.dat"), "puzzle");

    fs::create_symlink(outside / "planted", dir / "sk9E000002.dat");
    EXPECT_FALSE(platform::CreateNewFile(dir / "sk9E000002.dat", "puzzle"));
    EXPECT_FALSE(fs::exists(outside / "planted"));

    {
        tests::support::FileSizeLimit full(2);
        EXPECT_FALSE(platform::CreateNewFile(dir / "sk9E000003.dat", "puzzle"));
    }
    EXPECT_FALSE(fs::exists(dir / "sk9E000003.dat")) << "a failed write leaves nothing";
}

// A save killed at each stage before its rename leaves the old file whole and a temporary file,
// which the sweep of dead processes' saves removes; killed after it, the new file whole. The name
// is as long as names go, in two-byte characters, so the temporary name has to be cut short.
TEST(FileReplacement, AKillAtAnyStageLeavesAWholeFile) {
    enum class Stage { Opened, PartWritten, AllWritten, Committed };
    const struct {
        Stage stage;
        const std::string& expected;
    } cases[] = {
        {Stage::Opened, OLD},
        {Stage::PartWritten, OLD},
        {Stage::AllWritten, OLD},
        {Stage::Committed, NEW},
    };
    std::string name;
    for (int i = 0; i < 127; ++i) {
        name += "\xC3\xA9"; // é: 254 bytes in all
    }
    for (const auto& c : cases) {
        tests::support::TempDir dir;
        const fs::path file = dir / name;
        tests::support::WriteFile(file, OLD);
        const int ended = InChild([&] {
            FileReplacement replacement(file);
            if (!replacement.opened()) {
                return 1;
            }
            if (c.stage >= Stage::PartWritten) {
                replacement.Write(std::string_view(NEW).substr(0, NEW.size() / 2));
            }
            if (c.stage >= Stage::AllWritten) {
                replacement.Write(std::string_view(NEW).substr(NEW.size() / 2));
            }
            if (c.stage == Stage::Committed && !replacement.Commit()) {
                return 2;
            }
            kill(getpid(), SIGKILL);
            return 3;
        });
        EXPECT_EQ(ended, 128 + SIGKILL);
        EXPECT_EQ(tests::support::ReadFile(file), c.expected);
        const std::vector<std::string> names = Names(dir.path());
        if (c.stage != Stage::Committed) {
            ASSERT_EQ(names.size(), 2u) << "the killed save's temporary file";
            const std::string& temporary = names[0] == name ? names[1] : names[0];
            EXPECT_LE(temporary.size(), 255u);
            EXPECT_TRUE(temporary.find(".saving-") != std::string::npos) << temporary;
            EXPECT_EQ(temporary.substr(0, 2), "\xC3\xA9") << "cut between characters";
            EXPECT_EQ(temporary.find(".saving-") % 2, 0u) << "cut between characters";
        }
        platform::RemoveLeftoverSaves(dir.path());
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{name});
    }
}

// Names up to the system's limit can be saved, whatever the temporary name's suffix adds.
TEST(FileReplacement, NamesUpToTheLimitAreSaved) {
    tests::support::TempDir dir;
    for (std::size_t length : {249u, 255u}) {
        const fs::path file = dir / std::string(length, 'a');
        ASSERT_TRUE(platform::ReplaceFileContents(file, OLD)) << length;
        ASSERT_TRUE(platform::ReplaceFileContents(file, NEW)) << length;
        EXPECT_EQ(tests::support::ReadFile(file), NEW);
    }
    EXPECT_EQ(platform::ReplaceFileContents(dir / std::string(256, 'a'), NEW).error, ENAMETOOLONG);
}

// What stops a save is told by its reason, at once, and leaves what had the name as it was.
TEST(FileReplacement, FaultsAreRefusedWithTheirReasonAndLeaveTheOldFile) {
    const struct {
        const char* what;
        std::function<void(const fs::path& file)> plant;
        int error;
    } cases[] = {
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
         platform::NOT_A_FILE},
        {"a link to a device", [](const fs::path& f) { fs::create_symlink("/dev/null", f); },
         platform::NOT_A_FILE},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, EISDIR},
        {"a link to nothing", [](const fs::path& f) { fs::create_symlink("absent", f); }, ENOENT},
        {"a file no one may write",
         [](const fs::path& f) {
             tests::support::WriteFile(f, OLD);
             fs::permissions(f, fs::perms(0444));
         },
         platform::FILE_READ_ONLY},
    };
    for (const auto& c : cases) {
        tests::support::TempDir dir;
        const fs::path file = dir / "scores.txt";
        c.plant(file);
        const fs::file_type type = fs::symlink_status(file).type();
        EXPECT_EQ(platform::ReplaceFileContents(file, NEW).error, c.error) << c.what;
        EXPECT_EQ(fs::symlink_status(file).type(), type) << c.what;
        if (type == fs::file_type::regular) {
            EXPECT_EQ(tests::support::ReadFile(file), OLD) << c.what;
        }
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"scores.txt"}) << c.what;
    }
}

// A real full disk, then the same disk read-only: the old file stays whole, and nothing is left.
TEST(FileReplacement, AFullOrReadOnlyDiskLeavesTheOldFile) {
    tests::support::TempDir dir;
    tests::support::TinyFileSystem disk(dir / "disk");
    if (!disk.mounted()) {
        GTEST_SKIP() << "this machine does not let the test mount a file system";
    }
    const fs::path file = dir / "disk" / "scores.txt";
    tests::support::WriteFile(file, OLD); // three of the disk's sixteen pages
    // Room for one page more: not for the new version's five.
    tests::support::WriteFile(dir / "disk" / "filler", std::string(12 * 4096, 'f'));
    EXPECT_EQ(platform::ReplaceFileContents(file, NEW).error, ENOSPC);
    EXPECT_EQ(tests::support::ReadFile(file), OLD);
    EXPECT_EQ(Names(dir / "disk"), (std::vector<std::string>{"filler", "scores.txt"}));

    ASSERT_TRUE(disk.MakeReadOnly());
    EXPECT_EQ(platform::ReplaceFileContents(file, NEW).error, EROFS);
    EXPECT_EQ(tests::support::ReadFile(file), OLD);
}

// A folder that takes no new file while its file may be written: the file is never written over
// in place (a kill or a full disk would leave it cut short); the save is refused and says why.
// Root may write in any folder, so the save then runs as another user in a child process.
TEST(FileReplacement, AFolderThatTakesNoNewFileRefusesTheSave) {
    tests::support::TempDir dir;
    const fs::path folder = dir / "shared";
    fs::create_directory(folder);
    const fs::path file = folder / "scores.txt";
    tests::support::WriteFile(file, OLD);
    const bool root = geteuid() == 0;
    constexpr uid_t NOBODY = 65534;
    if (root) {
        fs::permissions(dir.path(), fs::perms(0755));
        ASSERT_EQ(chown(file.c_str(), NOBODY, NOBODY), 0);
    }
    fs::permissions(folder, fs::perms(0555));
    fs::permissions(file, fs::perms(0644));
    const int ended = InChild([&] {
        if (root && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) {
            return 10;
        }
        if (access(file.c_str(), W_OK) != 0) {
            return 11; // the fixture failed: the file must be writable
        }
        return platform::ReplaceFileContents(file, NEW).error == platform::FOLDER_READ_ONLY ? 0 : 1;
    });
    fs::permissions(folder, fs::perms(0755));
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(tests::support::ReadFile(file), OLD);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"scores.txt"});
}

TEST(FileReplacement, ReasonsAreInThePlayersWords) {
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {ENOSPC, "the disk is full"},
        {EROFS, "the disk is read-only"},
        {ENAMETOOLONG, "the name is too long"},
        {platform::FOLDER_READ_ONLY, "the folder is read-only"},
        {platform::FILE_READ_ONLY, "the file is read-only"},
        {platform::NOT_A_FILE, "it is not a regular file"},
        {EISDIR, "it is a folder"},
        {EIO, "Input/output error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ErrorText(c.error), c.text) << c.error;
    }
}

} // namespace
