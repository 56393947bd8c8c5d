// Every #include of the product's folders against the table in docs/architecture.md, and every
// test in the folder under tests/ that mirrors the product folder it tests.

#include "tests/structure/source_files.h"
#include "tests/support/source_paths.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Folder -> what it may include: folders, single headers, "Qt" and "POSIX".
using Rules = std::map<std::string, std::vector<std::string>>;

const std::vector<std::string> CHECKED_ROOTS{"game",    "pdfwriter", "platform",
                                             "edition", "launch",    "tools"};

std::string Unquoted(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '`'), text.end());
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The rows "| `folder` | `a`, `b`, Qt |" of the table.
Rules ReadRules(const fs::path& document) {
    Rules rules;
    std::ifstream in(document);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("| `", 0) != 0) {
            continue;
        }
        const auto middle = line.find('|', 1);
        const std::string folder = Unquoted(line.substr(1, middle - 1));
        const std::string allowed = line.substr(middle + 1, line.rfind('|') - middle - 1);
        std::vector<std::string>& entries = rules[folder];
        std::stringstream items(allowed);
        std::string item;
        while (std::getline(items, item, ',')) {
            if (!Unquoted(item).empty()) {
                entries.push_back(Unquoted(item));
            }
        }
    }
    return rules;
}

bool Under(const std::string& path, const std::string& folder) {
    return path.rfind(folder + "/", 0) == 0;
}

// The row a file belongs to: the longest folder it lies under, or "" when no row names it.
std::string RowOf(const Rules& rules, const std::string& file) {
    std::string row;
    for (const auto& [folder, allowed] : rules) {
        if (Under(file, folder) && folder.size() > row.size()) {
            row = folder;
        }
    }
    return row;
}

// The quote or bracket and the name of an #include line, or nothing for any other line.
std::optional<std::pair<char, std::string>> IncludeOf(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') {
        return std::nullopt;
    }
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) {
        return std::nullopt;
    }
    at = line.find_first_of("<\"", at + 7);
    const std::size_t close = at == std::string::npos ? at : line.find_first_of(">\"", at + 1);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    return std::make_pair(line[at], line.substr(at + 1, close - at - 1));
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The library outside the standard ones that a bracketed header belongs to, or "" for none.
std::string LibraryOf(const std::string& name) {
    static const std::vector<std::pair<std::string, std::string>> prefixes{
        {"zlib.h", "zlib"},         {"png.h", "libpng"},
        {"jpeglib.h", "libjpeg"},   {"jerror.h", "libjpeg"},
        {"hb.h", "HarfBuzz"},       {"hb-", "HarfBuzz"},
        {"ft2build.h", "FreeType"}, {"freetype/", "FreeType"},
        {"nettle/", "nettle"},      {"fontconfig/", "fontconfig"},
        {"blkid.h", "libblkid"},    {"blkid/", "libblkid"},
    };
    for (const auto& [prefix, library] : prefixes) {
        if (name.rfind(prefix, 0) == 0) {
            return library;
        }
    }
    return "";
}

// What an include names: a repository path, "Qt", "POSIX", a library's name, or "" for anything
// else (the standard libraries).
std::string Target(char opening, const std::string& name) {
    if (opening == '"') {
        return name;
    }
    if (std::string library = LibraryOf(name); !library.empty()) {
        return library;
    }
    const bool qtClass =
        name.size() > 1 && name[0] == 'Q' &&
        std::all_of(name.begin(), name.end(), [](char c) { return std::isalpha(c); });
    if (qtClass || StartsWith(name, "Qt")) {
        return "Qt";
    }
    static const std::vector<std::string> posix{"unistd.h", "fcntl.h", "dlfcn.h",
                                                "spawn.h",  "pwd.h",   "dirent.h"};
    const bool isPosix =
        StartsWith(name, "sys/") || std::find(posix.begin(), posix.end(), name) != posix.end();
    return isPosix ? "POSIX" : "";
}

bool Allowed(const std::vector<std::string>& entries, const std::string& row,
             const std::string& target) {
    if (target.empty() || Under(target, row)) {
        return true;
    }
    return std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
        return target == entry || Under(target, entry);
    });
}

// "file: includes target" for every include the table does not allow, and "file: no row" for a
// file of a checked folder that no row names.
std::vector<std::string> Violations(const Rules& rules, const fs::path& root) {
    std::vector<std::string> found;
    for (const std::string& file : tests::structure::SourceFiles(root, CHECKED_ROOTS)) {
        const std::string row = RowOf(rules, file);
        if (row.empty()) {
            found.push_back(file + ": no row");
            continue;
        }
        std::ifstream in(root / file);
        std::string line;
        while (std::getline(in, line)) {
            const auto include = IncludeOf(line);
            if (include && !Allowed(rules.at(row), row, Target(include->first, include->second))) {
                found.push_back(file + ": includes " + include->second);
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Folders of tests/ that serve every test or run whole programs rather than one product folder.
const std::vector<std::string> SHARED_TEST_FOLDERS{"tests/examples", "tests/install",
                                                   "tests/structure", "tests/support"};

// The quoted includes of `file` and, through the test headers among them, of those headers.
void CollectIncludes(const fs::path& root, const std::string& file, std::set<std::string>& seen,
                     std::vector<std::string>& includes) {
    if (!seen.insert(file).second) {
        return;
    }
    std::ifstream in(root / file);
    std::string line;
    while (std::getline(in, line)) {
        const auto include = IncludeOf(line);
        if (!include || include->first != '"') {
            continue;
        }
        includes.push_back(include->second);
        if (StartsWith(include->second, "tests/")) {
            CollectIncludes(root, include->second, seen, includes);
        }
    }
}

// Whether the test `file` reaches the product folder `row` it mirrors: it includes one of the
// folder's headers (itself or through its fixtures), or, for a tool, runs the tool by name.
bool TestsFolder(const fs::path& root, const std::string& file, const std::string& row) {
    std::set<std::string> seen;
    std::vector<std::string> includes;
    CollectIncludes(root, file, seen, includes);
    if (std::any_of(includes.begin(), includes.end(),
                    [&](const std::string& include) { return Under(include, row); })) {
        return true;
    }
    if (!StartsWith(row, "tools/")) {
        return false;
    }
    std::ifstream in(root / file);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return text.find(row.substr(row.find('/') + 1)) != std::string::npos;
}

// "file: mirrors no product folder" for a file of tests/ outside the shared folders and outside
// every tests/<folder> of a row, and "file: tests nothing of <folder>" for a test that sits in the
// mirror of a folder it does not reach.
std::vector<std::string> MisplacedTests(const Rules& rules, const fs::path& root) {
    std::vector<std::string> found;
    if (!fs::is_directory(root / "tests")) {
        return found;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root / "tests")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() ||
            (extension != ".cpp" && extension != ".h" && extension != ".c")) {
            continue;
        }
        const std::string file = fs::relative(entry.path(), root).generic_string();
        if (std::any_of(SHARED_TEST_FOLDERS.begin(), SHARED_TEST_FOLDERS.end(),
                        [&](const std::string& folder) { return Under(file, folder); })) {
            continue;
        }
        const std::string row = RowOf(rules, file.substr(std::string("tests/").size()));
        if (row.empty()) {
            found.push_back(file + ": mirrors no product folder");
        } else if (file.ends_with("_test.cpp") && !TestsFolder(root, file, row)) {
            found.push_back(file + ": tests nothing of " + row);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(Layering, EveryIncludeOfTheProductFollowsTheTable) {
    const fs::path root = tests::support::SourceDir();
    const Rules rules = ReadRules(root / "docs/architecture.md");
    ASSERT_TRUE(rules.count("game/engine")) << "the table was not found";
    EXPECT_TRUE(rules.at("game/engine").empty());
    const std::vector<std::string> violations = Violations(rules, root);
    EXPECT_TRUE(violations.empty()) << ::testing::PrintToString(violations);
}

TEST(Layering, EveryTestSitsInTheMirrorOfTheFolderItTests) {
    const fs::path root = tests::support::SourceDir();
    const std::vector<std::string> misplaced =
        MisplacedTests(ReadRules(root / "docs/architecture.md"), root);
    EXPECT_TRUE(misplaced.empty()) << ::testing::PrintToString(misplaced);
}

// A small tree of tests, each placed well or badly.
TEST(Layering, ReportsEveryMisplacedTest) {
    tests::support::TempDir temp;
    const fs::path root = temp.path();
    tests::support::WriteFile(root / "docs/architecture.md", "| Folder | May include |\n|---|---|\n"
                                                             "| `game/engine` | |\n"
                                                             "| `game/menu` | `game/engine` |\n"
                                                             "| `tools/maker` | `game/engine` |\n");
    tests::support::WriteFile(root / "tests/game/engine/grid_test.cpp",
                              "#include \"game/engine/grid.h\"\n");
    tests::support::WriteFile(root / "tests/game/engine/rig.h",
                              "#include \"game/engine/grid.h\"\n");
    tests::support::WriteFile(root / "tests/game/engine/rig_test.cpp",
                              "#include \"tests/game/engine/rig.h\"\n");
    tests::support::WriteFile(root / "tests/game/engine/menu_test.cpp",
                              "#include \"game/menu/port.h\"\n#include \"game/engine_grid.h\"\n");
    tests::support::WriteFile(
        root / "tests/game/menu/port_test.cpp",
        "#include \"tests/game/engine/rig.h\"\n#include <game/menu/port.h>\n");
    tests::support::WriteFile(root / "tests/engine/grid_test.cpp",
                              "#include \"game/engine/grid.h\"\n");
    tests::support::WriteFile(root / "tests/game/print_test.cpp",
                              "#include \"game/engine/grid.h\"\n");
    tests::support::WriteFile(root / "tests/tools/maker/maker_test.cpp",
                              "const char* PROGRAM = \"maker\";\n");
    tests::support::WriteFile(root / "tests/tools/maker/other_test.cpp",
                              "const char* PROGRAM = \"baker\";\n");
    tests::support::WriteFile(root / "tests/support/anything.h", "#include \"game/menu/port.h\"\n");

    const std::vector<std::string> expected{
        "tests/engine/grid_test.cpp: mirrors no product folder",
        "tests/game/engine/menu_test.cpp: tests nothing of game/engine",
        "tests/game/menu/port_test.cpp: tests nothing of game/menu",
        "tests/game/print_test.cpp: mirrors no product folder",
        "tests/tools/maker/other_test.cpp: tests nothing of tools/maker",
    };
    EXPECT_EQ(MisplacedTests(ReadRules(root / "docs/architecture.md"), root), expected);
}

// A small tree with the arrows the table forbids: each is reported, and the allowed ones are not.
TEST(Layering, ReportsEveryForbiddenArrow) {
    tests::support::TempDir temp;
    const fs::path root = temp.path();
    tests::support::WriteFile(root / "docs/architecture.md",
                              "| Folder | May include |\n|---|---|\n"
                              "| `game/engine` | |\n"
                              "| `game/play` | `game/engine`, `game/menu/port.h` |\n"
                              "| `platform/qt` | Qt |\n"
                              "| `pdfwriter/writer` | zlib |\n"
                              "| `tools/maker` | `game/engine` |\n");
    tests::support::WriteFile(root / "game/engine/grid.cpp", "#include \"game/engine/grid.h\"\n"
                                                             "#include <vector>\n"
                                                             "#include \"platform/qt/window.h\"\n"
                                                             "#include <QWidget>\n"
                                                             "#include <unistd.h>\n"
                                                             "#include <zlib.h>\n");
    tests::support::WriteFile(root / "pdfwriter/writer/flate.cpp",
                              "#include <zlib.h>\n#include <png.h>\n"
                              "#include <hb-subset.h>\n");
    tests::support::WriteFile(root / "tools/maker/main.cpp",
                              "#include \"game/engine/grid.h\"\n#include \"game/play/screen.h\"\n");
    tests::support::WriteFile(root / "game/play/screen.h",
                              "#include \"game/engine/grid.h\"\n"
                              "#include \"game/menu/port.h\"\n"
                              "  #  include \"game/menu/menu_screen.h\"\n");
    tests::support::WriteFile(root / "platform/qt/window.cpp",
                              "#include <QWidget>\n#include <QtCore/QString>\n");
    tests::support::WriteFile(root / "launch/main.cpp", "int main() {}\n");

    const std::vector<std::string> expected{
        "game/engine/grid.cpp: includes QWidget",
        "game/engine/grid.cpp: includes platform/qt/window.h",
        "game/engine/grid.cpp: includes unistd.h",
        "game/engine/grid.cpp: includes zlib.h",
        "game/play/screen.h: includes game/menu/menu_screen.h",
        "launch/main.cpp: no row",
        "pdfwriter/writer/flate.cpp: includes hb-subset.h",
        "pdfwriter/writer/flate.cpp: includes png.h",
        "tools/maker/main.cpp: includes game/play/screen.h",
    };
    EXPECT_EQ(Violations(ReadRules(root / "docs/architecture.md"), root), expected);
}

} // namespace
