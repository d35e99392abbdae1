#pragma once

#include <cstddef>
#include <vector>

/// One value for every cell of a floor. Cells outside the grid read as `T{}` and ignore writes.
template <class T>
class CellGrid {
public:
    CellGrid(int width, int height)
        : width_(width), height_(height), values_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    T get(int x, int y) const { return contains(x, y) ? values_[index(x, y)] : T{}; }
    void set(int x, int y, T value) {
        if (contains(x, y)) values_[index(x, y)] = value;
    }

    bool operator==(const CellGrid&) const = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_;
    int height_;
    std::vector<T> values_;
};
