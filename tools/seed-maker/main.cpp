// seedmaker seeds <file>                       writes the game's seed table source
// seedmaker stored <shipped edition> <staged>  writes the fixed-pack edition's stored puzzles
#include "tools/seed-maker/seed_table_writer.h"
#include "tools/seed-maker/stored_writer.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "seeds" && argc == 3) {
        std::ofstream source(argv[2], std::ios::binary);
        tools::seed_maker::WriteSeedTable(source, std::cout);
        return source ? 0 : 1;
    }
    if (mode == "stored" && argc == 4) {
        return tools::seed_maker::WriteStoredPuzzles(argv[2], argv[3], std::cout) ? 0 : 1;
    }
    std::cerr << "usage: seedmaker seeds <file>\n"
                 "       seedmaker stored <shipped edition folder> <staged edition folder>\n";
    return 2;
}
