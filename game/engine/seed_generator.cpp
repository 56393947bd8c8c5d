// Picks a seed and disguises it by relabelling, swapping rows, columns, bands and stacks, and
// transposing.

#include "game/engine/seed_generator.h"

#include "game/engine/grid_geometry.h"

#include <numeric>
#include <utility>

namespace game::inline engine {
namespace {

// Maps each digit '1'..'9' and each letter 'a'..'i' through the same permutation, so a digit and
// its letter move together; any other code, an empty cell's among them, stays as it is.
void Relabel(WorkGrid& work, int cells, const std::array<int, 16>& perm) {
    for (int k = 0; k < cells; ++k) {
        const int code = work[k];
        if (code >= '1' && code <= '9') {
            work[k] = static_cast<std::uint16_t>('1' + perm[code - '1']);
        } else if (code >= 'a' && code <= 'i') {
            work[k] = static_cast<std::uint16_t>('a' + perm[code - 'a']);
        }
    }
}

void SwapRows(WorkGrid& work, int size, int r1, int r2) {
    for (int c = 0; c < size; ++c) {
        std::swap(work[r1 * size + c], work[r2 * size + c]);
    }
}

void SwapColumns(WorkGrid& work, int size, int c1, int c2) {
    for (int r = 0; r < size; ++r) {
        std::swap(work[r * size + c1], work[r * size + c2]);
    }
}

} // namespace

// The grid is shaped by the seed list, which always matches the geometry the caller set from the
// type's template; using the list's own shape keeps a mismatched caller inside the grid.
void SeedGenerator::GeneratePuzzle(const std::string& levelCode, const std::string& folder,
                                   const GridState&, WorkGrid& work) {
    const SeedListId listId = SeedListFor(levelCode, folder);
    const SeedList& list = seeds_[listId];
    const GridShape shape = SeedListShape(listId);
    const int size = shape.size;
    const int cells = size * size;

    // Picks one seed uniformly from the list's count; each code goes through unsigned char, so a
    // code above 127 stays positive in the work grid.
    const char* seed = list.seeds[random_.RandomInt(list.count)];
    for (int k = 0; k < cells; ++k) {
        work[k] = static_cast<unsigned char>(seed[k]);
    }

    // Shuffles the label permutation with 101 random swaps. RandomInt(size - 1) draws 0..size - 2,
    // so for size 9 indices 0..7 mix while perm[8] stays 8 and the highest symbol keeps its label.
    // A swap of an index with itself changes nothing.
    std::array<int, 16> perm{};
    std::iota(perm.begin(), perm.end(), 0);
    for (int i = 0; i < 101; ++i) {
        const int a = random_.RandomInt(size - 1);
        const int b = random_.RandomInt(size - 1);
        std::swap(perm[a], perm[b]);
    }
    Relabel(work, cells, perm);

    const GridGeometry& geometry = GeometryOf(shape);
    const int height = geometry.boxHeight();
    const int width = geometry.boxWidth();
    // Both rows fall inside one band, so every box keeps the same set of values; drawing the same
    // row twice makes that swap a no-op.
    for (int i = 0; i < 11; ++i) {
        const int band = geometry.bandTop(random_.RandomInt(geometry.bands()));
        const int r1 = random_.RandomInt(height);
        const int r2 = random_.RandomInt(height);
        SwapRows(work, size, band + r1, band + r2);
    }
    // Columns likewise stay inside one stack.
    for (int i = 0; i < 11; ++i) {
        const int stack = geometry.stackLeft(random_.RandomInt(geometry.stacks()));
        const int c1 = random_.RandomInt(width);
        const int c2 = random_.RandomInt(width);
        SwapColumns(work, size, stack + c1, stack + c2);
    }
    // Whole bands swap row by row over the box height, and whole stacks below over the box width,
    // keeping every row, column and box intact.
    for (int i = 0; i < 6; ++i) {
        const int b1 = geometry.bandTop(random_.RandomInt(geometry.bands()));
        const int b2 = geometry.bandTop(random_.RandomInt(geometry.bands()));
        for (int r = 0; r < height; ++r) {
            SwapRows(work, size, b1 + r, b2 + r);
        }
    }
    for (int i = 0; i < 6; ++i) {
        const int s1 = geometry.stackLeft(random_.RandomInt(geometry.stacks()));
        const int s2 = geometry.stackLeft(random_.RandomInt(geometry.stacks()));
        for (int c = 0; c < width; ++c) {
            SwapColumns(work, size, s1 + c, s2 + c);
        }
    }
    // Transposing maps boxes onto boxes only when they are square, so grids with rectangular boxes
    // never transpose; it reads from a copy because it writes over cells it still has to read.
    if (width == height && random_.RandomInt(2) == 1) {
        const WorkGrid copy = work;
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                work[r * size + c] = copy[c * size + r];
            }
        }
    }
}

} // namespace game::inline engine
