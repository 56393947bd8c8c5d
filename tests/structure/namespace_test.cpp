// Every namespace the code opens against the one rule of docs/architecture.md: a folder's
// namespace is its path, each level below the top one inline; a test folder's helpers live in the
// namespace of the folder it mirrors, under `test`.

#include "tests/structure/source_files.h"
#include "tests/support/source_paths.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> PRODUCT_ROOTS{"bench",     "edition",  "game", "launch",
                                             "pdfwriter", "platform", "tools"};

// "game/engine/hints" -> "game::inline engine::inline hints"; "tools/seed-maker" ->
// "tools::inline seed_maker".
std::string NamespaceOf(const std::string& folder) {
    std::string spelled;
    std::size_t start = 0;
    while (start <= folder.size()) {
        const std::size_t slash = std::min(folder.find('/', start), folder.size());
        std::string part = folder.substr(start, slash - start);
        std::replace(part.begin(), part.end(), '-', '_');
        spelled += spelled.empty() ? part : "::inline " + part;
        start = slash + 1;
    }
    return spelled;
}

// The name a line opens with "namespace NAME {" at its start, or "" for any other line (an
// anonymous namespace, an alias, a closing brace).
std::string OpenedNamespace(const std::string& line) {
    const std::string keyword = "namespace ";
    if (line.rfind(keyword, 0) != 0 || !line.ends_with(" {") || line.size() <= keyword.size() + 2) {
        return "";
    }
    return line.substr(keyword.size(), line.size() - keyword.size() - 2);
}

// The folder whose namespace `name` spells, if it spells one: "game::inline engine" ->
// "game/engine".
std::string FolderSpelled(const std::string& name) {
    std::string folder = name;
    for (std::size_t at; (at = folder.find("::inline ")) != std::string::npos;) {
        folder.replace(at, 9, "/");
    }
    std::replace(folder.begin(), folder.end(), '_', '-');
    return folder;
}

// The namespaces a file in `folder` may open: its own, or one nested in it; and another folder's
// own, to declare that folder's names ahead, unless that folder holds its own (an enclosing
// namespace would hide where the file's names live).
bool MayOpen(const fs::path& root, const std::string& folder, const std::string& name) {
    std::string own = NamespaceOf(folder);
    const std::string mirrored =
        folder.rfind("tests/", 0) == 0 ? folder.substr(std::string("tests/").size()) : "";
    if (!mirrored.empty() && fs::is_directory(root / mirrored)) {
        own = NamespaceOf(mirrored) + "::test";
    }
    if (name == own || name.rfind(own + "::", 0) == 0) {
        return true;
    }
    const std::string other = FolderSpelled(name);
    return NamespaceOf(other) == name && fs::is_directory(root / other) &&
           own.rfind(name + "::", 0) != 0;
}

// "file: namespace NAME" for every namespace a file opens against the rule.
std::vector<std::string> Violations(const fs::path& root) {
    std::vector<std::string> found;
    std::vector<std::string> roots = PRODUCT_ROOTS;
    roots.push_back("tests");
    for (const std::string& file : tests::structure::SourceFiles(root, roots)) {
        const std::string folder = fs::path(file).parent_path().generic_string();
        std::ifstream in(root / file);
        std::string line;
        while (std::getline(in, line)) {
            const std::string name = OpenedNamespace(line);
            if (!name.empty() && !MayOpen(root, folder, name)) {
                found.push_back(file + ": namespace " + name);
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(Namespaces, EveryFolderOpensTheNamespaceOfItsPath) {
    const std::vector<std::string> violations = Violations(tests::support::SourceDir());
    EXPECT_TRUE(violations.empty()) << ::testing::PrintToString(violations);
}

TEST(Namespaces, ASpellingPerFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"launch", "launch"},
        {"game/engine", "game::inline engine"},
        {"game/engine/hints/words", "game::inline engine::inline hints::inline words"},
        {"tools/seed-maker", "tools::inline seed_maker"},
    };
    for (const auto& [folder, spelled] : cases) {
        EXPECT_EQ(NamespaceOf(folder), spelled) << folder;
    }
}

// A small tree with a namespace in its place, nested, declared ahead for another folder, and each
// kind of namespace out of place.
TEST(Namespaces, ReportsEveryNamespaceOutOfPlace) {
    tests::support::TempDir temp;
    const fs::path root = temp.path();
    tests::support::WriteFile(root / "game/engine/grid.h",
                              "namespace game::inline engine {\n"
                              "namespace {\n"
                              "namespace game::inline engine::detail {\n");
    tests::support::WriteFile(root / "game/play/screen.h", "namespace game::inline engine {\n"
                                                           "namespace game::inline play {\n"
                                                           "namespace gridlark {\n"
                                                           "namespace game::play {\n");
    tests::support::WriteFile(root / "game/engine/hints/hint.cpp",
                              "namespace game::inline engine {\n");
    tests::support::WriteFile(root / "platform/qt/window.cpp",
                              "namespace platform::inline nowhere {\n"
                              "namespace fs = std::filesystem;\n");
    tests::support::WriteFile(root / "tests/game/engine/rig.h",
                              "namespace game::inline engine::test {\n"
                              "namespace enginetest {\n");
    tests::support::WriteFile(root / "tests/support/dir.h", "namespace tests::inline support {\n");

    const std::vector<std::string> expected{
        "game/engine/hints/hint.cpp: namespace game::inline engine",
        "game/play/screen.h: namespace game::play",
        "game/play/screen.h: namespace gridlark",
        "platform/qt/window.cpp: namespace platform::inline nowhere",
        "tests/game/engine/rig.h: namespace enginetest",
    };
    EXPECT_EQ(Violations(root), expected);
}

} // namespace
