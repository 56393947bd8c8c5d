#include "game/app/start_folder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Which folder the game runs in, for each place directoryname.txt may be: the working folder
// wins, the program's folder is the fallback, and with neither the working folder stays (the game
// reports the missing file there).
struct Case {
    const char* name;
    bool inWorking;
    bool inProgram;
    bool folderInWorking; // a folder named directoryname.txt, which is no file
    const char* expected; // "working" or "program"
};

class StartFolderCases : public ::testing::TestWithParam<Case> {};

TEST_P(StartFolderCases, ChoosesTheFolderHoldingDirectoryname) {
    const Case& c = GetParam();
    tests::support::TempDir dir;
    const fs::path working = dir / "working";
    const fs::path program = dir / "program";
    fs::create_directories(working);
    fs::create_directories(program);
    if (c.inWorking) {
        tests::support::WriteFile(working / "directoryname.txt", "#DIRECTORY=\r\n\"Quorrin\"\r\n");
    }
    if (c.inProgram) {
        tests::support::WriteFile(program / "directoryname.txt", "#DIRECTORY=\r\n\"Quorrin\"\r\n");
    }
    if (c.folderInWorking) {
        fs::create_directories(working / "directoryname.txt");
    }
    const fs::path expected = std::string(c.expected) == "working" ? working : program;
    EXPECT_EQ(game::StartFolder(working, program), expected);
}

INSTANTIATE_TEST_SUITE_P(Places, StartFolderCases,
                         ::testing::Values(Case{"both", true, true, false, "working"},
                                           Case{"working_only", true, false, false, "working"},
                                           Case{"program_only", false, true, false, "program"},
                                           Case{"neither", false, false, false, "working"},
                                           Case{"folder_in_working", false, true, true, "program"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
