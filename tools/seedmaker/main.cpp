// seedmaker seeds <file>            writes the game's seed table source
// seedmaker stored <content folder> writes the fixed-pack edition's stored puzzles and their list
#include "tools/seedmaker/seed_table_writer.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "seeds" && argc == 3) {
        std::ofstream source(argv[2], std::ios::binary);
        seedmaker::WriteSeedTable(source, std::cout);
        return source ? 0 : 1;
    }
    std::cerr << "usage: seedmaker seeds <file>\n";
    return 2;
}
