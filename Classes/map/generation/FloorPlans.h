#pragma once

#include <string>
#include <vector>

#include "foundation/GameModes.h"

namespace engine {
class Table;
}
class FloorRun;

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

/// The floors and counts of each rare monster, drawn from "rareMonster_<difficulty>.plist" or its endless twin.
std::vector<RareMonsterMaker> planRareMonsters(const engine::Table& rareMonsters, int difficulty);

/// The events of the floors from `firstFloor` to the last ordinary one, drawn from "tolmEventCreate.plist" as far as
/// the run admits them. A run that has used up its events starts over once; `canRetry` remembers whether it may.
std::vector<MapEventMaker> planEvents(const engine::Table& eventCreation, TOLM_MODE mode, int difficulty,
                                      int firstFloor, const FloorRun& run, bool& canRetry);

/// The elements of "mapElement.plist" for one difficulty, and a secret room for each floor whose events want one.
std::vector<MapElementMaker> planElements(const engine::Table& elementsOfDifficulty, int difficulty,
                                          const std::vector<MapEventMaker>& events);
