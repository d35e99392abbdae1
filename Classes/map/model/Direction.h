#pragma once

#include "map/model/MapTypes.h"

constexpr Direction opposite(Direction direction) {
    switch (direction) {
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
        case Direction::Right: return Direction::Left;
        case Direction::Left: return Direction::Right;
        default: return Direction::None;
    }
}

/// The cell one step away; the cell itself for no direction.
inline engine::Vec2 neighbourCell(engine::Vec2 cell, Direction direction) {
    switch (direction) {
        case Direction::Up: return {cell.x, cell.y + 1};
        case Direction::Down: return {cell.x, cell.y - 1};
        case Direction::Right: return {cell.x + 1, cell.y};
        case Direction::Left: return {cell.x - 1, cell.y};
        default: return cell;
    }
}
