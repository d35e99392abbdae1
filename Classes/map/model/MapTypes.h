#pragma once

#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Geometry.h"

/// A side of a cell. Rows count upwards, so Up is y + 1.
enum class Direction { None = -1, Up, Down, Right, Left };

inline constexpr std::array kDirections{Direction::Up, Direction::Down, Direction::Right, Direction::Left};

/// The ground of a cell. Saved floors store these numbers.
enum class TileType {
    Unset = -1,  ///< solid rock outside the floor; not drawn
    Wall = 0,
    Floor = 1,
    Entrance = 2,
    Exit = 3,
    None = 999,  ///< there is no such cell; as a filter it matches nothing
};

/// What stands on a cell. Saved floors store these numbers.
enum class OccupyType {
    None = 0,
    Monster = 1,
    MonsterPart = 2,  ///< treated like BossPart
    Chest = 3,
    Gold = 4,
    Crystal = 5,
    Light = 6,
    Npc = 7,      ///< merchant or smithy
    NpcPart = 8,  ///< the cell right of a two-cell NPC
    Barrier = 9,
    Boss = 10,
    BossPart = 11,
    Decoration = 12,
    DecorationPart = 13,
    Carpet = 14,
    TavernNpc = 15,
    TavernKeeper = 16,
    TavernKeeperPart = 17,
    TavernLamp = 18,
    TavernTable = 19,
    TavernTablePart = 20,
    TavernBarrel = 21,
    TavernBarrelPart = 22,
    TavernPiano = 23,
    TavernPianoPart = 24,
    TavernStool = 25,
    TavernCounter = 26,
    TavernFixture = 27,
    TavernFixturePart = 28,
    TavernCarpet = 29,
    TavernDoor = 30,
    TavernDoorPart = 31,
    GoldenTouch = 32,
    Enchantment = 33,
    Explorer = 34,
    FishPond = 35,
    EventDialogue = 36,
    EventMonster = 37,
    StoryPage = 39,
    BossIntro = 40,          ///< shows the boss, or sends the flying boss off
    StoryTrigger = 41,       ///< in front of the furniture that holds a main story page
    DecorationTrigger = 42,  ///< sets off the furniture beside it
    MonsterArea = 43,        ///< wakes a hidden monster
    BossMusic = 44,
    ReturnPortal = 45,
    TrapArea = 46,  ///< sets off a trap from a distance
    RebirthPool = 47,
    RebirthPoolPart = 48,
    Relic = 49,
    RelicPart = 50,
    DreamEssence = 100,
};

enum class BackRoomType {
    None = 0,
    Entrance = 1,  ///< the wall cell that hides the way into the secret room
    Room = 2,
};

enum class BackRoomStyle { Layout = 2 };

/// The "belong" column of a saved cell.
enum class TileDataBelong { Floor = 0 };

/// Object ids of the service NPCs that the generator places by itself.
namespace NpcId {
inline constexpr int kGoldenTouch = 7000;
inline constexpr int kEnchantment = 8000;
inline constexpr int kExplorer = 8500;
inline constexpr int kSmithy = 9000;
inline constexpr int kFishPond = 9100;
inline constexpr int kRebirthPool = 9200;
inline constexpr int kRelic = 9300;
inline constexpr int kTavernNpc = 9400;
inline constexpr int kTavernKeeper = 9500;
}  // namespace NpcId

/// The ids of floor events lie between these two.
inline constexpr int kEventIDBase = 2000000;
inline constexpr int kLastEventID = 2999999;

struct TileData;
using TileDatas = std::vector<TileData*>;

/// Cells are points whose two floats hold whole numbers; (0, 0) is the bottom-left cell.
using Coords = std::vector<engine::Vec2>;

/// Orders cells by column, then row.
struct CoordOrder {
    bool operator()(const engine::Vec2& a, const engine::Vec2& b) const {
        return std::tie(a.x, a.y) < std::tie(b.x, b.y);
    }
};

template <class T>
using CoordMap = std::map<engine::Vec2, T, CoordOrder>;
