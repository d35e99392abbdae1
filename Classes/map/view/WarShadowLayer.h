#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/ColorLayer.h"
#include "map/model/MapTypes.h"

class CellBatch;

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

/// One tile of the fog. Each corner holds its weight while it is open, and 0 while it is closed.
struct ShadowTileData {
    static constexpr int kBottomRight = 1, kBottomLeft = 2, kTopRight = 4, kTopLeft = 8;
    static constexpr int kAllOpen = 15;

    int variant() const { return bottomLeft + bottomRight + topLeft + topRight; }

    float x = 0;
    float y = 0;
    int bottomLeft = 0, bottomRight = 0, topLeft = 0, topRight = 0;
};

/// The fog of war over a minimap.
///
/// Fog is opened by points. Point (x, y) is the top right corner of tile (x, y) and lies on the centre of the floor
/// cell (x, y) + offset. Either every tile has a sprite, or a square window of sprites follows the hero.
class WarShadowLayer : public engine::ColorLayer {
public:
    /// A vision size of zero gives every tile its sprite.
    static WarShadowLayer* create(const std::string& name, engine::Size size, engine::Size tileSize,
                                  engine::Vec2 offset, engine::Size visionSize);
    bool init(const std::string& name, engine::Size size, engine::Size tileSize, engine::Vec2 offset,
              engine::Size visionSize);
    ~WarShadowLayer() override;

    void setVisionSize(engine::Size size);
    /// Starts over with a closed grid of this many tiles.
    void setSize(engine::Size size);
    /// Adds the picture that stands for the fog beyond the grid.
    void setShouldExtendShadow(bool extend);
    /// Moves the window to a cell and repaints it.
    void setCenteralCoordinate(engine::Vec2 cell);

    // Opening, by floor cells.
    void updateShadowAroundCoord(engine::Vec2 cell, int radius);
    void updateShadowAroundPosition(engine::Vec2 position, int radius);  ///< The game never calls it.
    void updateShadowWithCoords(const Coords& cells);
    void ISeeDeadPeople();  ///< The game never calls it.
    void reset();

    // By points and tiles of the grid.
    void updateShadowAtCoord(engine::Vec2 point, bool open);
    /// Both refresh the look of one tile; a window is only repainted when it moves.
    void updateShadowAtCoord(engine::Vec2 point);  ///< The game never calls it.
    void updateShadowAtCoord(engine::Vec2 point, const ShadowTileData* tile);
    bool isCoordInBound(engine::Vec2 point) const;
    bool isCoordCanBeOpen(engine::Vec2 point) const { return isCoordInBound(point); }
    /// Null outside the grid.
    ShadowTileData* getDataAtCoord(engine::Vec2 point);
    /// A window's sprites go by their place in the window.
    engine::Sprite* getShadowTileAtCoord(engine::Vec2 point) const;
    engine::SpriteFrame* getSpriteFrameByID(int variant) const;

private:
    bool isWindow() const { return visionSize_ != engine::Size(); }
    void layOutSprites(engine::Size cells);
    void show(engine::Sprite* sprite, const ShadowTileData& tile) const;

    std::string sheetFile_;
    std::string textureFile_;
    std::array<engine::RefPtr<engine::SpriteFrame>, ShadowTileData::kAllOpen + 1> framesByVariant_;
    engine::Vec2 offset_;
    engine::Size size_;
    engine::Size tileSize_;
    engine::Size visionSize_;

    std::vector<ShadowTileData> grid_;
    CellBatch* batch_ = nullptr;
    std::vector<engine::Sprite*> sprites_;
    engine::Sprite* extension_ = nullptr;
    bool shouldExtendShadow = false;
};
