/*
 * Draws a batch of still children by looking up only the grid cells in view. Children are indexed
 * by row and column as they are attached; visit turns the visible area into cell bounds and walks
 * that part of the index. A child moved later keeps its old cell, so it may be drawn or skipped
 * wrongly.
 */
#include "map/view/CellBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

CellBatch* CellBatch::create(const std::string& textureFile, Size cell, int reach) {
    return make<CellBatch>(TextureCache::load(textureFile), cell, reach);
}

CellBatch::CellBatch(Texture* texture, Size cell, int reach) : SpriteBatch(texture), cell_(cell), reach_(reach) {}

CellBatch::RowAndColumn CellBatch::cellAt(Vec2 position) const {
    // Floor puts -0.5 into cell -1, where a bare cast would give 0; the clamp keeps the cast
    // within int's range.
    const auto index = [](float cells) { return static_cast<int>(std::clamp(std::floor(cells), -1e6f, 1e6f)); };
    return {index(position.y / cell_.height), index(position.x / cell_.width)};
}

void CellBatch::attachChild(Node* child) {
    // This has to run before the base class attaches the child, while it still has no parent.
    if (!child->getParent()) childrenByCell_.emplace(cellAt(child->getPosition()), child);
    SpriteBatch::attachChild(child);
}

void CellBatch::removeChild(Node* child, bool cleanUp) {
    std::erase_if(childrenByCell_, [child](const auto& entry) { return entry.second == child; });
    SpriteBatch::removeChild(child, cleanUp);
}

void CellBatch::removeAllChildren(bool cleanUp) {
    childrenByCell_.clear();
    SpriteBatch::removeAllChildren(cleanUp);
}

Rect CellBatch::visibleWorld() const {
    for (const Node* node = getParent(); node; node = node->getParent())
        if (const auto* view = dynamic_cast<const ScrollView*>(node); view && view->isClipping())
            return view->getViewRect();
    return {{}, windowSize()};
}

void CellBatch::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible() || childrenByCell_.empty()) return;
    const Affine toWorld = parentToWorld * getNodeToParent();
    const Rect seen = toWorld.inverse().apply(visibleWorld());
    const auto [bottom, left] = cellAt(seen.origin);
    const auto [top, right] = cellAt({seen.maxX(), seen.maxY()});

    // Limits the walk to rows that hold children: with rows 2 to 8 seen, a reach of 1 and children
    // in rows 0 to 5, it runs from 5 down to 1. The empty check above makes begin and rbegin
    // valid.
    const int lastRow = std::max(bottom - reach_, childrenByCell_.begin()->first.first);
    for (int row = std::min(top + reach_, childrenByCell_.rbegin()->first.first); row >= lastRow; --row) {
        const auto end = childrenByCell_.upper_bound({row, right + reach_});
        for (auto entry = childrenByCell_.lower_bound({row, left - reach_}); entry != end; ++entry)
            entry->second->visit(renderer, toWorld);
    }
}
