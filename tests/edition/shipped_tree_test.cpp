#include "edition/shipped_tree.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Which folders the edition command accepts as a shipped tree, as a recorded installation hands
// it one: only an edition's own tree beside its program folder, however the path is written.
struct Case {
    const char* name;
    const char* tree; // relative to the shipped trees' folder, or "/..." relative to the temp dir
    std::optional<std::string> expected;
};

const Case kCases[] = {
    {"QuorrinsTree", "Quorrin", "Quorrin"},
    {"TallomarsTree", "Tallomar", "Tallomar"},
    {"TrailingSlash", "Quorrin/", "Quorrin"},
    {"WrittenTheLongWay", "Tallomar/../Quorrin", "Quorrin"},
    {"NameSpeltOtherwise", "quorrin", std::nullopt},
    {"NotAnEdition", "Other", std::nullopt},
    {"NoDirectoryName", "Bare/../Tallomar2", std::nullopt},
    {"SameNameElsewhere", "/elsewhere/Quorrin", std::nullopt},
    {"TheShippedFolderItself", ".", std::nullopt},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ShippedTreeCases : public ::testing::TestWithParam<Case> {};

TEST_P(ShippedTreeCases, NamesTheEditionOfItsOwnTreesOnly) {
    const Case& c = GetParam();
    tests::support::TempDir dir;
    const fs::path programs = dir / "usr/lib/gridlark";
    fs::create_directories(programs);
    const fs::path shipped = edition::ShippedTreesFolder(programs);
    for (const fs::path& tree : {shipped / "Quorrin", shipped / "Tallomar", shipped / "Other",
                                 dir / "elsewhere/Quorrin"}) {
        fs::create_directories(tree / "code");
        tests::support::WriteFile(tree / "code/directoryname.txt", "#DIRECTORY=\"x\"\r\n@");
    }
    fs::create_directories(shipped / "Tallomar2/code");
    const std::string tree = c.tree;
    const fs::path path =
        tree.starts_with('/') ? fs::path(dir.path().string() + tree) : shipped / tree;
    EXPECT_EQ(edition::EditionOfShippedTree(programs, path), c.expected) << path;
}

INSTANTIATE_TEST_SUITE_P(Edition, ShippedTreeCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
