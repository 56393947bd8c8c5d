#pragma once

#include <cstdint>
#include <vector>

namespace gridlark {

// A square grid of `size` cells a side with boxes `boxWidth` x `boxHeight`; its 3 x size units
// (rows, columns, boxes) and each cell's peers. Cells are numbered row-major (compact index).
class GridGeometry {
  public:
    GridGeometry(int size, int boxWidth, int boxHeight);

    int size() const { return size_; }
    int boxWidth() const { return boxWidth_; }
    int boxHeight() const { return boxHeight_; }
    int cells() const { return size_ * size_; }
    std::uint16_t allValues() const { return static_cast<std::uint16_t>((1u << size_) - 1); }

    // Units 0..size-1 are rows, then columns, then boxes (boxes in reading order); each lists its
    // cells in reading order.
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

} // namespace gridlark
