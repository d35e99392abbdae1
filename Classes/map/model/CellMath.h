#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "map/model/MapTypes.h"

/// A cell's place as whole numbers, for counting and indexing.
struct Cell {
    int x;
    int y;

    constexpr Cell(engine::Vec2 coord) : x(static_cast<int>(coord.x)), y(static_cast<int>(coord.y)) {}
};

/// Calls `visit(x, y)` for every cell of a rectangle, row by row from the bottom.
template <class Visit>
void forEachCell(const engine::Rect& rect, Visit visit) {
    const Cell first = rect.origin;
    const Cell last = engine::Vec2{rect.maxX() - 1, rect.maxY() - 1};
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) visit(x, y);
}

/// A cell and its eight neighbours.
constexpr engine::Rect blockAround(engine::Vec2 coord) { return {coord.x - 1, coord.y - 1, 3, 3}; }

template <class T, class Wanted>
bool holds(const std::vector<T>& list, const Wanted& wanted) {
    return std::find(list.begin(), list.end(), wanted) != list.end();
}

template <class T>
void appendOnce(std::vector<T>& list, const T& item) {
    if (!holds(list, item)) list.push_back(item);
}

template <class T>
void eraseFirst(std::vector<T>& list, const T& item) {
    if (const auto found = std::find(list.begin(), list.end(), item); found != list.end()) list.erase(found);
}

/// A fixed set of occupant types, written as runs of them.
class OccupantSet {
public:
    struct Run {
        OccupyType first;
        OccupyType last = first;
    };

    constexpr OccupantSet(std::initializer_list<Run> runs) {
        for (const Run run : runs)
            for (int type = static_cast<int>(run.first); type <= static_cast<int>(run.last); ++type)
                members_[static_cast<std::size_t>(type)] = true;
    }

    constexpr bool contains(OccupyType type) const {
        const auto index = static_cast<std::size_t>(type);
        return index < members_.size() && members_[index];
    }

private:
    std::array<bool, static_cast<std::size_t>(OccupyType::DreamEssence) + 1> members_{};
};
