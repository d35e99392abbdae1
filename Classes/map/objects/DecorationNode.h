#pragma once

#include <functional>
#include <string>

#include "map/model/MapTypes.h"
#include "map/objects/FloorFigure.h"

/// Furniture or a carpet of a secret room. A bed or a desk may hold a story page.
class DecorationNode : public FloorFigure {
public:
    // The types are object ids.
    static constexpr int kFireplace = 100001, kBookrack = 100002, kBed = 100003, kDesk = 100004;
    static constexpr int kCarpet = 200001, kEventCarpet = 300001, kEventBookrack = 400001;

    /// An unknown type shows nothing.
    static DecorationNode* create(int mapNumber, int type, int backRoomCategory, int dramaID);
    bool init(int mapNumber, int type, int backRoomCategory, int dramaID);

    void setVec(engine::Vec2 coord);
    engine::Vec2 getVec() const { return coordinate; }  ///< The game never calls it.
    void setOccupySize(engine::Size cells);             ///< The game never calls it.
    void setAnchor(engine::Vec2 anchor);
    void setCanRepeat(bool canRepeat) { canRepeat_ = canRepeat; }  ///< The game never calls it.
    /// Lays the page on it, unless the id is no page's or the page has been collected.
    void setDramaID(int dramaID);
    void setTriggered(bool triggered);
    bool isTriggered() const { return triggered_; }  ///< The game never calls it.

    /// Opens its page, or else plays its reaction.
    void trigger(std::function<void()> done = {});
    void showDrama();
    void cleanUpRelated();

    int index = 0;  ///< its place in the run's list
    engine::Vec2 coordinate;
    Coords relatedCoordinates;

private:
    void buildFurniture(int mapNumber, int dramaID);
    void buildCarpet(int mapNumber);
    bool holdsPage() const;
    engine::Vec2 pagePosition() const;

    int type_ = 0;
    int backRoomCategory_ = 0;
    int dramaID_ = 0;
    bool canRepeat_ = false;
    bool triggered_ = false;
    engine::Size occupySize_{1, 1};
    engine::Vec2 cellAnchor_{0.5, 0};
    engine::Skeleton* storyPaper_ = nullptr;
};
