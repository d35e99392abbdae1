#pragma once

#include <string>
#include <vector>

#include "foundation/GameModes.h"

// Before its first floor, a run decides on which floors its special contents will appear.

/// The floors that get one rarity of monster.
struct RareMonsterMaker {
    int difficulty;
    int monsterID;
    std::vector<int> levels;
    std::vector<int> counts;  ///< parallel to levels
};

/// The events of one floor, or of its event secret room.
struct MapEventMaker {
    bool inBackRoom;
    TOLM_MODE mode;
    int floor;
    int roomNumber = 0;
    std::vector<std::string> eventIDs = {};
};

/// The floors that get one element: a story page, a secret room or a service.
struct MapElementMaker {
    std::string name;
    std::vector<int> levels;
    int difficulty;
    std::vector<bool> eventRoomFlags = {};  ///< parallel to levels, or empty
    std::vector<std::string> values = {};   ///< story ids parallel to levels, or empty
};
