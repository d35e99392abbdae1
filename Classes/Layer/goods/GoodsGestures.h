#pragma once

#include <vector>

#include "Layer/goods/GoodsView.h"

// How a finger picks up and uses goods, in the bag, the shops and the warehouse alike.

inline constexpr char kLongTap[] = "longTap";  ///< the key of the timer
inline constexpr float kLongTapSeconds = 0.2f;
inline constexpr float kDoubleTapSeconds = 0.5f;
inline constexpr float kDragTravel = 12;

/// The first of the cells that lies at a point of the window; null for none.
inline GoodsView* cellAt(const std::vector<engine::RefPtr<GoodsView>>& cells, engine::Vec2 point) {
    for (GoodsView* cell : cells) {
        if (cell->getCellRect().contains(point)) return cell;
    }
    return nullptr;
}

/// The same among the cells that are still shown in a parent.
inline GoodsView* attachedCellAt(const std::vector<engine::RefPtr<GoodsView>>& cells, engine::Vec2 point) {
    for (GoodsView* cell : cells) {
        if (cell->getParent() && cell->getCellRect().contains(point)) return cell;
    }
    return nullptr;
}

/// The mark of the chosen cell, at a point of the screen, in front of everything on it.
engine::Node* selectionMark(engine::Node* screen, engine::Vec2 point);
/// The arrow that bobs over the slot that dragged goods would take.
engine::Node* slotArrow(engine::Node* screen, engine::Vec2 point);
