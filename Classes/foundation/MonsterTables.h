/*
 * Gathers the names under which monster data is read and stored, and the lists of monster ids that
 * are treated specially. The constants are inline, so all files that include them share one
 * definition.
 */
#pragma once

#include <algorithm>
#include <span>
#include <string>

#include "foundation/GameModes.h"

/// The monster configuration file; empty for a difficulty that the mode lacks. An unknown mode counts as the dream.
std::string monsterFile(TOLM_MODE mode, int difficulty);

/// Keys of a monster record in those files.
namespace monster_key {
inline constexpr char kName[] = "name";
inline constexpr char kLevel[] = "level";
inline constexpr char kHp[] = "hp";
inline constexpr char kAtkMin[] = "atk_min";
inline constexpr char kAtkMax[] = "atk_max";
inline constexpr char kDefence[] = "defence";
inline constexpr char kExp[] = "exp";
inline constexpr char kCoin[] = "coin";
// The attack and defence keys use the same five endings: fire, water, wood, light and dark.
inline constexpr char kAtkFire[] = "atk_fire";
inline constexpr char kAtkWater[] = "atk_water";
inline constexpr char kAtkWood[] = "atk_wood";
inline constexpr char kAtkLight[] = "atk_light";
inline constexpr char kAtkDark[] = "atk_dark";
inline constexpr char kDefFire[] = "def_fire";
inline constexpr char kDefWater[] = "def_water";
inline constexpr char kDefWood[] = "def_wood";
inline constexpr char kDefLight[] = "def_light";
inline constexpr char kDefDark[] = "def_dark";
inline constexpr char kSpeed[] = "speed";
inline constexpr char kWeakpoint[] = "weakpoint";
inline constexpr char kIcon[] = "icon";
inline constexpr char kDes1[] = "des1";
}  // namespace monster_key

// The table of the monsters that the player has met
inline constexpr char TABLE_MONSTERS[] = "table_Monsters";
inline constexpr char COL_NAME_MONSTER_ID[] = "_monsterId";
// The spelling is part of the column's name; a table created with it would not be found under
// another.
inline constexpr char COL_NAME_MONSTER_DIFFCULTY1[] = "_monster_diffculty1";
inline constexpr char COL_NAME_MONSTER_DIFFCULTY2[] = "_monster_diffculty2";
inline constexpr char COL_NAME_MONSTER_DIFFCULTY3[] = "_monster_diffculty3";
inline constexpr char COL_NAME_MONSTER_DIFFCULTY4[] = "_monster_diffculty4";

/// Monsters with a behaviour of their own.
namespace special_monsters {

// Each id of the first ten has a partner 299000 higher, such as 1009 and 300009.
inline constexpr int treasureMonsterIDs[] = {1009,   1023,   1031,   1040,   1055,   1112,   1123,
                                             1128,   1145,   1151,   300009, 300023, 300031, 300040,
                                             300055, 300112, 300123, 300128, 300145, 300151};
// Here only the first five ids have such partners, so the ids from 300063 on cannot be worked out
// from the others. The lists also overlap: 300112 is a treasure monster too.
inline constexpr int triggerMonsterIDs[] = {1015,   1034,   1047,   1054,   1060,   1103,   1122,   1125,   1144,  1152,
                                            300015, 300034, 300047, 300054, 300060, 300063, 300082, 300085, 300112};
// 1034 and 1060 are trigger monsters as well, so a match in one list does not rule out another.
inline constexpr int branchMonsterIDs[] = {1018, 1034, 1060, 300018, 300034, 300060};
inline constexpr int additionalAnimMonsterIDs[] = {300019, 300032, 300022, 300021, 300020, 300017, 300016, 300014,
                                                   300011, 300010, 300008, 300027, 300007, 300006, 300005, 300004,
                                                   300003, 300002, 300001, 5001,   5002,   5003,   5004,   5005,
                                                   5101,   5102,   5103,   5104,   5105,   300104};

// Searches from front to back, since not all lists are sorted; a binary search could miss an id.
// An id that is not listed gives false.
constexpr bool contains(std::span<const int> list, int monsterId) {
    return std::ranges::find(list, monsterId) != list.end();
}

}  // namespace special_monsters
