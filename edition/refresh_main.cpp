// gridlark-refresh SHIPPED TREE: brings TREE up to date with the shipped tree SHIPPED, by the rule
// the edition commands apply to a player's own tree. The build stages its content this way.
#include "edition/tree_refresh.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gridlark-refresh SHIPPED TREE\n";
        return 2;
    }
    const edition::RefreshReport report = edition::RefreshTree(argv[1], argv[2]);
    for (const std::string& problem : report.problems) {
        std::cerr << problem << "\n";
    }
    return report.problems.empty() ? 0 : 1;
}
