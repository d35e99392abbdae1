#pragma once

#include "engine/core/Ref.h"
#include "map/model/MapTypes.h"

namespace engine {
class Skeleton;
}

/// A cell that does something when the hero reaches it: a door, a boss intro, or the area of a monster or trap.
class EventObject : public engine::Ref {
public:
    /// Draws the object, if its type has a picture.
    void initShow();
    void trigerEventObject();
    /// Also unlinks the cells that it is related to.
    void removeEventObject();

    engine::Vec2 getVec() const { return coordinate; }  ///< The game never calls it.

    int eventIndex = 0;
    Coords relatedCoordinates;
    engine::Vec2 coordinate;
    OccupyType type = OccupyType::None;

private:
    void show(const char* stem, engine::Vec2 cell, engine::Vec2 offset, int zOrder);
    void sendFlyingBossOff();
    void setOffDecorations(bool afterStep);
    void wakeMonsters();
    void fireTraps();
    void unlinkPartners();

    engine::WeakRef<engine::Skeleton> skeleton_;
};
