#pragma once

#include <functional>
#include <string>

#include "map/model/MapObjectData.h"
#include "map/objects/FloorFigure.h"

namespace engine {
class Sprite;
}

/// An ornament on a wall or on the ground: a sprite, or a skeleton that may react to the hero.
class MapObjectNode : public FloorFigure {
public:
    using Callback = std::function<void(MapObjectNode*)>;

    static MapObjectNode* create(MapObjectData* definition);
    /// One without a definition, which never reacts.
    static MapObjectNode* create(const std::string& name, const std::string& animation);  ///< The game never calls it.
    virtual bool init(MapObjectData* definition);
    virtual bool init(const std::string& name, const std::string& animation);

    /// False when it does not react, is reacting already or is used up. The callback runs when the reaction ends.
    bool trigger(Callback callback);
    bool isFinished() const { return finished_; }

    const MapObjectData* getData() const { return definition_; }
    /// Not a child, so that it can join a batch; null for a skeleton.
    engine::Sprite* getSprite() const { return sprite_; }
    /// What to add to the floor: the sprite, or else this node.
    engine::Node* getDrawing();

private:
    void finishReaction();

    engine::RefPtr<MapObjectData> definition_;
    engine::RefPtr<engine::Sprite> sprite_;
    Callback callback_;
    bool playing_ = false;
    bool finished_ = false;
};
