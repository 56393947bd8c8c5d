// Every #include of the product's folders against the table in docs/architecture.md.

#include "tests/support/source_paths.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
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
    for (const std::string& top : CHECKED_ROOTS) {
        if (!fs::is_directory(root / top)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
                continue;
            }
            const std::string file = fs::relative(entry.path(), root).generic_string();
            const std::string row = RowOf(rules, file);
            if (row.empty()) {
                found.push_back(file + ": no row");
                continue;
            }
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                const auto include = IncludeOf(line);
                if (include &&
                    !Allowed(rules.at(row), row, Target(include->first, include->second))) {
                    found.push_back(file + ": includes " + include->second);
                }
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

void WriteFixture(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(Layering, EveryIncludeOfTheProductFollowsTheTable) {
    const fs::path root = testsupport::SourceDir();
    const Rules rules = ReadRules(root / "docs/architecture.md");
    ASSERT_TRUE(rules.count("game/engine")) << "the table was not found";
    EXPECT_TRUE(rules.at("game/engine").empty());
    const std::vector<std::string> violations = Violations(rules, root);
    EXPECT_TRUE(violations.empty()) << ::testing::PrintToString(violations);
}

// A small tree with the arrows the table forbids: each is reported, and the allowed ones are not.
TEST(Layering, ReportsEveryForbiddenArrow) {
    testsupport::TempDir temp;
    const fs::path root = temp.path();
    WriteFixture(root / "docs/architecture.md",
                 "| Folder | May include |\n|---|---|\n"
                 "| `game/engine` | |\n"
                 "| `game/play` | `game/engine`, `game/menu/port.h` |\n"
                 "| `platform/qt` | Qt |\n"
                 "| `pdfwriter/writer` | zlib |\n"
                 "| `tools/maker` | `game/engine` |\n");
    WriteFixture(root / "game/engine/grid.cpp", "#include \"game/engine/grid.h\"\n"
                                                "#include <vector>\n"
                                                "#include \"platform/qt/window.h\"\n"
                                                "#include <QWidget>\n"
                                                "#include <unistd.h>\n"
                                                "#include <zlib.h>\n");
    WriteFixture(root / "pdfwriter/writer/flate.cpp", "#include <zlib.h>\n#include <png.h>\n"
                                                      "#include <hb-subset.h>\n");
    WriteFixture(root / "tools/maker/main.cpp",
                 "#include \"game/engine/grid.h\"\n#include \"game/play/screen.h\"\n");
    WriteFixture(root / "game/play/screen.h", "#include \"game/engine/grid.h\"\n"
                                              "#include \"game/menu/port.h\"\n"
                                              "  #  include \"game/menu/master_page.h\"\n");
    WriteFixture(root / "platform/qt/window.cpp",
                 "#include <QWidget>\n#include <QtCore/QString>\n");
    WriteFixture(root / "launch/main.cpp", "int main() {}\n");

    const std::vector<std::string> expected{
        "game/engine/grid.cpp: includes QWidget",
        "game/engine/grid.cpp: includes platform/qt/window.h",
        "game/engine/grid.cpp: includes unistd.h",
        "game/engine/grid.cpp: includes zlib.h",
        "game/play/screen.h: includes game/menu/master_page.h",
        "launch/main.cpp: no row",
        "pdfwriter/writer/flate.cpp: includes hb-subset.h",
        "pdfwriter/writer/flate.cpp: includes png.h",
        "tools/maker/main.cpp: includes game/play/screen.h",
    };
    EXPECT_EQ(Violations(ReadRules(root / "docs/architecture.md"), root), expected);
}

} // namespace
