#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "map/model/MapTypes.h"

/// Furniture or a carpet of a secret room. A bed or a desk may hold a story page.
class DecorationNode : public engine::Node {
public:
    static DecorationNode* create(int mapNumber, int type, int backRoomCategory, int dramaID);

    void setVec(engine::Vec2 coord);
    engine::Vec2 getVec() const { return coordinate; }
    void setOccupySize(engine::Size cells);
    void setAnchor(engine::Vec2 anchor);
    void setCanRepeat(bool canRepeat);
    void setDramaID(int dramaID);
    void setTriggered(bool triggered);

    void trigger(std::function<void()> done = {});
    void showDrama();
    void cleanUpRelated();

    int index = 0;  ///< its place in the run's list
    engine::Vec2 coordinate;
    Coords relatedCoordinates;
};
