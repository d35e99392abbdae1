#pragma once

#include "engine/scene/Node.h"
#include "map/model/MapTypes.h"

class MapData;
class MiniMapLayer;
class WarShadowLayer;

enum class MiniMapType { Small = 0, Large = 1 };
enum class MiniMapScaleLevel { Overview = 0, FullSize = 2 };

/// A minimap in its frame: the small one in the corner, or the large one that the player opens.
class MiniMap : public engine::Node {
public:
    static MiniMap* create(MapData* floor, engine::Size viewSize, engine::Size tileSize, MiniMapType type);
    virtual bool init(MapData* floor, engine::Size viewSize, engine::Size tileSize, MiniMapType type);

    using Node::update;
    /// Shows another floor; `reset` closes the fog.
    void update(MapData* floor, bool reset);
    void update(TileData* tile);
    void update(const TileDatas& tiles);

    void setHeroCoord(engine::Vec2 coord);
    void openShadowAtCoord(engine::Vec2 centre, int radius);
    void openShadowWithCoords(const Coords& coords);
    void ISeeDeadPeople();
    void setMiniMapScaleLevel(MiniMapScaleLevel level);
    void setEnableBackRoomEntranceIndicator(bool enabled);

    void show();
    void hide();

    /// The icon painted on a cell, or null.
    engine::Node* getTileAtCoord(engine::Vec2 coord) const;
    /// Puts a node on the tile layer, where it scrolls with the cells.
    void addMarker(engine::Node* marker);
    MiniMapLayer* getTileLayer() const { return tileLayer_; }
    WarShadowLayer* getShadowLayer() const { return shadowLayer_; }

private:
    MiniMapLayer* tileLayer_ = nullptr;
    WarShadowLayer* shadowLayer_ = nullptr;
};
