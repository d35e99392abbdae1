#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "map/model/MapTypes.h"

class MapData;

/// Draws a floor: its terrain, ornaments and lights. The hero and everything he meets are its children.
class MapLayer : public engine::Layer {
public:
    /// A light, which only moves while the hero sees it.
    struct AnimatedObject {
        engine::Vec2 coord;
        engine::RefPtr<engine::Node> node;
    };

    static MapLayer* create(MapData* floor);
    virtual bool init(MapData* floor);

    /// Starts over with another floor; every child is removed.
    void updateMap(MapData* floor, bool);
    void updateMap(const TileDatas& tiles, bool animated, float duration, bool force);
    void updateMap(TileData* tile, bool);
    /// Sets off the ornaments on the cell and on the wall above it.
    void triggerAtCoordinate(engine::Vec2 coord, const std::function<void()>& = {});

    engine::Size getTileSize() const { return tileSize_; }
    const std::vector<AnimatedObject>& getAnimatedObjects() const { return animatedObjects_; }

private:
    engine::Size tileSize_;
    std::vector<AnimatedObject> animatedObjects_;
};
