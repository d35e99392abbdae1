#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/PreparedInserts.h"
#include "map/model/MapObjectData.h"
#include "map/model/MapTypes.h"
#include "map/model/TriggerObjectData.h"

/// One cell of a floor: its ground, what stands on it and what has happened to it.
struct TileData {
    TileData(int column, int row) : x(column), y(row) {}

    engine::Vec2 coord() const { return {x, y}; }

    /// Floor, entrance or exit: the ground that walls are drawn around.
    bool isFloorLike() const { return isWalkable() || type == TileType::Exit; }
    /// Floor or entrance, whatever stands on it.
    bool isWalkable() const { return type == TileType::Floor || type == TileType::Entrance; }
    /// Plain floor with nothing on it.
    bool isFreeFloor() const { return type == TileType::Floor && occupyType == OccupyType::None; }
    /// Walkable, and holding nothing that stays in the way for good. A monster can be fought, so its cell counts.
    bool isReachableTile() const;
    /// Whether the hero may not enter the cell right now. Unlike above, monsters and closed fog count.
    bool isObstruct() const;

    void occupy(OccupyType occupant, int id) {
        occupyType = occupant;
        objectID = id;
    }
    /// Lists the two cells in each other's relatedCoordinates.
    void link(TileData& other);
    /// Makes `part` a further cell of the object that stands here.
    void extendOnto(TileData& part, OccupyType partType);
    /// Marks this cell as part of the area around `owner`, unless something else stands on it.
    void joinArea(TileData& owner, OccupyType mark);

    static std::vector<std::string> makeInitSql(bool temp, TileDataBelong belong);
    std::vector<std::string> makeSaveSql(bool temp, TileDataBelong belong) const;    ///< The game never calls it.
    std::vector<std::string> makeUpdateSql(bool temp, TileDataBelong belong) const;  ///< The game never calls it.
    std::vector<std::string> makeDeleteSql(bool temp, TileDataBelong belong) const;  ///< The game never calls it.
    /// The columns of a saved cell, its place first, in the order of `savedValues`.
    static const std::vector<std::string>& savedColumns();
    std::vector<sql::Value> savedValues(TileDataBelong belong) const;
    /// The fields that `savedValues` stores, in its order but for the belonging, as they stand.
    auto savedFields() const {
        return std::tie(x, y, type, occupyType, backRoomType, category, objectID, mapObjectID, triggerObjectID,
                        relatedCoordinates, isTriggered, rare, fishingNumber, fishPondRefreshNumber, needBack,
                        transmitNPCObject, transmitEventObject, expandField);
    }
    /// A copy of them, which tells without making the row whether a cell changed since it was saved.
    using SavedCopy = std::tuple<int, int, TileType, OccupyType, BackRoomType, int, int, std::vector<int>,
                                 std::vector<int>, Coords, bool, int, int, int, bool, int, int, std::string>;
    SavedCopy savedCopy() const { return savedFields(); }

    int x;
    int y;
    TileType type = TileType::Unset;
    OccupyType occupyType = OccupyType::None;
    BackRoomType backRoomType = BackRoomType::None;
    int objectID = 0;
    int category = 1;  ///< variant of the terrain picture
    std::vector<int> mapObjectID;
    std::vector<int> triggerObjectID;
    Coords relatedCoordinates;  ///< the other cells of a large object, or an event area and its owner
    bool isTriggered = false;
    bool isElite = false;  ///< an elite or event monster placed during play; not saved
    int rare = 0;
    int fishingNumber = 0;
    int fishPondRefreshNumber = 0;
    bool needBack = false;        ///< the hero stays where he is after beating this cell's monster
    int transmitNPCObject = 0;    ///< NPC that the cell's monster leaves behind
    int transmitEventObject = 0;  ///< event that the cell's monster leaves behind
    std::string expandField;

    // Not saved.
    int currentResult = 0;  ///< while not 0, the event dialogue shows this in place of objectID
    std::vector<int> terrainIDs;
    std::vector<int> miniTerrainIDs;
    std::vector<engine::RefPtr<MapObjectData>> mapObjectDatas;
    std::vector<engine::RefPtr<TriggerObjectData>> triggerObjectDatas;
};
