#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class Table;
}

/// A key of "triggerType.plist".
using TriggerObjectType = int;

/// What a trap does to whoever steps on it.
enum class TrapEffect {
    None = 0,
    InstantHit = 1,
    Standing = 2,  ///< hits again and again while the role stays
    PerStep = 3,   ///< hits on each of the next steps
    Darkness = 4,
    Confusion = 5,
};

/// What a trap's entry and the entry of its type say.
struct TrapDefinition {
    float value1 = 0;  ///< the damage; for confusion, the number of cells
    float value2 = 0;  ///< seconds between the hits of a standing trap, or a number of steps
    TriggerObjectType type = 0;
    TrapEffect effect_type = TrapEffect::None;
    int damage_type = 0;  ///< 1 to 5 the elements, 6 and 7 physical
    bool trigger = false;
    bool repeat = false;
    int relation = 0;  ///< the monster that the trap belongs to
    int bound = 0;     ///< side of the square that it covers
    std::string skin;
    engine::Vec2 skinOffset;
    bool removable = false;
    bool not_hide = false;  ///< in plain sight: paths go round it when they can
    bool onGround = true;
    engine::Size triggerRange{1, 1};
    engine::Size damageRange;
    float triggerDelay = 0;
    bool removeAfterTrigger = true;
    int heroeffect = 0;
    int monsterseffect = 0;
};

/// A trap as the cells of a floor share it.
class TriggerObjectData : public engine::Ref, public TrapDefinition {
public:
    static TriggerObjectData* create(const engine::Table& trapEntry, const engine::Table& typeEntry);
    /// A copy for the other cells of a monster's trap. It has no id and deals no area damage.
    static TriggerObjectData* create(const TriggerObjectData* original);

    int id = 0;
    /// Lies under the monster that owns the trap's area; it has no picture and no effect.
    bool isAreaOwner = false;
};
