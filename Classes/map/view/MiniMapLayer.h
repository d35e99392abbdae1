#pragma once

#include <string>

#include "engine/render/ColorLayer.h"
#include "map/model/MapTypes.h"

class CellBatch;
class MapData;

namespace engine {
class DrawNode;
class Sprite;
}  // namespace engine

enum class MiniMapType { Small = 0, Large = 1 };

/// The hero's mark on a minimap.
class HeroIndicator : public engine::Node {
public:
    static HeroIndicator* create();
    bool init();
};

/// Paints a floor for a minimap: a small picture of each cell's ground, and an icon for what stands on it.
class MiniMapLayer : public engine::ColorLayer {
public:
    static MiniMapLayer* create(MapData* floor, engine::Size tileSize, MiniMapType type);
    virtual bool init(MapData* floor, engine::Size tileSize, MiniMapType type);
    ~MiniMapLayer() override;

    void updateMap(MapData* floor);
    void brushTileDatas(const TileDatas& tiles);
    void brush(const TileData* tile);
    void setHeroCoord(engine::Vec2 coord);
    /// The icon painted on a cell, or null.
    engine::Sprite* getTileAtCoord(engine::Vec2 coord) const;

    void setEnableBackRoomEntranceIndicator(bool enabled);
    void updateBackRoomEntranceIndicator();

    /// For testers: cells painted from now on show the rarity of their monsters.
    bool showRareMonster = false;

private:
    using Sprites = CoordMap<engine::Sprite*>;

    engine::Sprite* addPicture(CellBatch* batch, const std::string& frame, engine::Vec2 coord, bool fillsTile);
    void repaint(Sprites& painted, CellBatch* batch, const std::string& frame, engine::Vec2 coord, bool fillsTile);
    void markRarity(const TileData& tile);

    MiniMapType type_ = MiniMapType::Small;
    MapData* floor_ = nullptr;
    engine::Size tileSize_;
    bool showsBackRoom_ = false;

    CellBatch* terrainBatch_ = nullptr;
    CellBatch* iconBatch_ = nullptr;
    Sprites terrains_;
    Sprites icons_;
    engine::DrawNode* raritySquares_ = nullptr;
    HeroIndicator* heroMarker_ = nullptr;
    engine::Sprite* backRoomMarker_ = nullptr;
};
