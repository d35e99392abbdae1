#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "map/model/MapTypes.h"

class CellBatch;
class MapData;
class MapObjectNode;
class MapTileTerrain;

/// Draws a floor: its terrain, ornaments and lights. The hero and everything he meets are its children.
class MapLayer : public engine::Layer {
public:
    using Terrains = std::vector<engine::RefPtr<MapTileTerrain>>;

    /// A light, which only moves while the hero sees it.
    struct AnimatedObject {
        engine::Vec2 coord;
        engine::RefPtr<engine::Node> node;
    };

    /// The z-order of whatever lies flat on the ground. What stands on it goes by `depthOnMap`.
    static constexpr int kGroundZOrder = 11;

    static MapLayer* create(MapData* floor);
    virtual bool init(MapData* floor);
    ~MapLayer() override;
    void onEnter() override;

    // Drawing (MapLayer.cpp, MapLayerCells.cpp).
    /// Starts over with another floor; every child is removed.
    void updateMap(MapData* floor, bool);
    /// Without `force` a triggered cell keeps its ornament.
    void updateMap(const TileDatas& tiles, bool animated, float duration, bool force);
    void updateMap(TileData* tile, bool);  ///< The game never calls it.
    void updateTerrain(TileData* tile, bool animated, float);
    void updateMapObject(TileData* tile, bool, float, bool force);
    /// The cell's exit sign, light or carpet.
    void updateDecorationObject(TileData* tile, bool animated, float duration);
    /// A picture that the level lacks comes from the next lower one. Empty when one is missing at every level.
    static Terrains createTileTerrains(const std::string& mapName, const std::vector<int>& terrainIds, int level,
                                       engine::Vec2 coord);
    /// Unloads the sheets of the floor's style.
    void removeResource();

    /// Sets off the ornaments on the cell and on the wall above it.
    void triggerAtCoordinate(engine::Vec2 coord, const std::function<void()>& = {});

    const std::vector<AnimatedObject>& getAnimatedObjects() const { return animatedObjects_; }
    Terrains getTerrainsAt(engine::Vec2 coord) const;
    MapObjectNode* getMapObjectAt(engine::Vec2 coord) const;
    engine::Node* getDecorationAt(engine::Vec2 coord) const;

    // For testers (MapLayerDebug.cpp).
    /// While on, the coordinates show and a tap on a cell opens its record.
    void setDebugMode(bool on);
    bool getDebugMode() const { return debugMode_; }
    void setCoodinateVisible(bool visible);
    void showCoordLayer();
    void hideCoordLayer();
    /// Both log the cells whose terrain has dropped out of its batch: once a cell, and once a sprite.
    void findExceptionTile();  ///< The game never calls it.
    void findErrorTileInMap();

private:
    std::vector<std::string> styleSheets() const;
    void buildContainers();
    CellBatch* addObjectBatch(bool used, const char* suffix);
    void placeMapObject(MapObjectNode* object, engine::Vec2 coord);
    engine::Node* addExitSign(const TileData& tile);
    engine::Node* addAnimatedPiece(const TileData& tile);
    engine::Node* addWallLight(const TileData& tile);
    engine::Node* addCarpet(const TileData& tile);
    void inspectCellAt(engine::Vec2 worldPoint);
    void logCell(engine::Vec2 coord) const;

    MapData* floor_ = nullptr;
    std::string mapName_;
    bool hasGroundObjects_ = false;
    bool hasWallObjects_ = false;
    engine::Size gridSize_;
    engine::Size tileSize_;

    CellBatch* terrainBatch_ = nullptr;
    CellBatch* groundObjectBatch_ = nullptr;
    CellBatch* wallObjectBatch_ = nullptr;
    engine::Node* objectsLayer_ = nullptr;
    engine::Node* topLayer_ = nullptr;

    CoordMap<Terrains> terrains_;
    CoordMap<engine::RefPtr<MapObjectNode>> mapObjects_;
    CoordMap<engine::RefPtr<engine::Node>> decorations_;
    std::vector<AnimatedObject> animatedObjects_;

    bool debugMode_ = false;
    bool coordinatesShown_ = false;
    engine::RefPtr<engine::Node> coordLayer_;
};
