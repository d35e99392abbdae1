#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"

/// A batch of nodes that lie still on a grid. It draws only those that can be seen, top row first, so a large floor
/// costs no more than a small one. Place a child before adding it.
class CellBatch : public engine::SpriteBatch {
public:
    /// `reach` is how many cells a child may stick out beyond the one it stands on.
    static CellBatch* create(const std::string& textureFile, engine::Size cell, int reach = 0);

    CellBatch(engine::Texture* texture, engine::Size cell, int reach);

    void removeChild(engine::Node* child, bool cleanUp = true) override;
    void removeAllChildren(bool cleanUp = true) override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

protected:
    void attachChild(engine::Node* child) override;

private:
    using RowAndColumn = std::pair<int, int>;

    RowAndColumn cellAt(engine::Vec2 position) const;
    engine::Rect visibleWorld() const;

    engine::Size cell_;
    int reach_;
    std::multimap<RowAndColumn, engine::Node*> childrenByCell_;
};
