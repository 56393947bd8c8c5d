#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace seedmaker {

// A square grid of `size` cells a side with boxes `boxWidth` x `boxHeight`; its 3 x size units
// (rows, columns, boxes) and each cell's peers.
class Geometry {
  public:
    Geometry(int size, int boxWidth, int boxHeight);

    int size() const { return size_; }
    int boxWidth() const { return boxWidth_; }
    int boxHeight() const { return boxHeight_; }
    int cells() const { return size_ * size_; }
    std::uint16_t allValues() const { return static_cast<std::uint16_t>((1u << size_) - 1); }

    // Units 0..size-1 are rows, then columns, then boxes; each lists its cells in reading order.
    const std::vector<std::vector<int>>& units() const { return units_; }
    const std::vector<int>& peers(int cell) const { return peers_[cell]; }
    int rowOf(int cell) const { return cell / size_; }
    int columnOf(int cell) const { return cell % size_; }
    int boxOf(int cell) const;
    bool Sees(int a, int b) const;

  private:
    int size_;
    int boxWidth_;
    int boxHeight_;
    std::vector<std::vector<int>> units_;
    std::vector<std::vector<int>> peers_;
};

// Values per cell, 0 for empty; row-major.
using Cells = std::vector<int>;

// A seed string: one character per cell, a digit for a clue, a lower-case letter ('a' = 1) for a
// cell to solve.
std::string SeedString(const Cells& solution, const Cells& clues);
void ParseSeed(const std::string& seed, Cells& solution, Cells& clues);

} // namespace seedmaker
