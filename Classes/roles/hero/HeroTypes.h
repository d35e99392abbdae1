#pragma once

/// What the hero is doing; it gates input, movement and fighting.
enum class HERO_STATUS {
    Free = 0,
    Waiting = 1,  ///< the controls are closed for an animation
    Moving = 2,
    Fighting = 3,
    Fleeing = 4,
    Held = 5,  ///< by a screen, a dialog or the stairs
    Dead = 6,
    Returning = 7,
    Fishing = 8,
    Transforming = 9,
};

/// Whether something else has hold of the hero, so that no item or skill can be used.
constexpr bool isOccupied(HERO_STATUS status) {
    return status == HERO_STATUS::Waiting || (status >= HERO_STATUS::Fleeing && status <= HERO_STATUS::Returning);
}

enum class HERO_ATTR_TYPE { Hp = 1, Mp = 2, Attack = 3, Defence = 4, Mage = 5, Coin = 6, Exp = 7 };

enum class ADD_COIN_TYPE { Monster = 0, Chest = 1, Drop = 2 };

/// The last three stay on the hero for one fight: double damage, no physical damage, no magic damage taken.
enum class DREAM_ESSENCE_TYPE { None = 0, Heal = 1, Mana = 2, Red = 3, Yellow = 4, Purple = 5 };

/// The gait of another player's hero in town.
enum class NPC_MOVE_TYPE { Fast = 1, Normal = 2, Slow = 3 };

/// How the player steers in the dungeon. Confused tapping is never a setting; it stands in for tapping.
enum class OperationType { Rocker = 0, Click = 1, ConfusedClick = 2 };

/// What came of one step input.
enum class MoveResult { Nothing = 0, Acted = 1, Fighting = 2 };

/// What came of walking against a cell.
enum class BumpResult { Blocked = 0, Stepped = 1, TakenOver = 2 };

/// An item or assist skill that acts on the floor; the skills go by their ids.
enum class ItemSkillUsageType {
    BreakWall = 0,
    OpenChest = 2019,
    LocateTreasure = 2020,
    DisarmTrap = 2022,
    MoveToCell = 2023,
    RandomMove = 2024,
};

/// The three parts of a face by model number; 0 leaves a part as the skin has it.
struct FaceModel {
    int eye = 0;
    int mouth = 0;
    int helm = 0;

    bool operator==(const FaceModel&) const = default;
};

inline constexpr FaceModel kStandardFace{.eye = 1001, .mouth = 2001, .helm = 2983};
