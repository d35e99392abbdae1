/*
 * Builds a floor's traps, either from two table entries or from another trap. The first entry
 * gives the values of the single trap, the second what its type has in common, with defaults for
 * keys that may be left out.
 */
#include "map/model/TriggerObjectData.h"

#include "engine/core/Table.h"
#include "foundation/XqUtils.h"

using namespace engine;

TriggerObjectData* TriggerObjectData::create(const Table& trapEntry, const Table& typeEntry) {
    auto* trap = make<TriggerObjectData>();
    trap->value1 = static_cast<float>(trapEntry["value1"].asInt());
    trap->type = trapEntry["type"].asInt();
    trap->heroeffect = trapEntry["heroeffect"].asInt();
    trap->monsterseffect = trapEntry["monsterseffect"].asInt();

    trap->effect_type = static_cast<TrapEffect>(typeEntry["effect_type"].asInt());
    // The range test relies on the order of TrapEffect: 2 to 5 read value2, while None and
    // InstantHit leave it at 0.
    const bool lasts = trap->effect_type >= TrapEffect::Standing && trap->effect_type <= TrapEffect::Confusion;
    if (lasts) trap->value2 = static_cast<float>(trapEntry["value2"].asInt());

    trap->damage_type = typeEntry["damage_type"].asInt();
    trap->trigger = typeEntry["trigger"].asBool();
    trap->repeat = typeEntry["repeat"].asBool();
    trap->relation = typeEntry["relation"].asInt();
    trap->bound = typeEntry["bound"].asInt();
    trap->skin = typeEntry["skin"].asString();
    trap->skinOffset = XqUtils::stringToVec(typeEntry["skinOffset"].stringOr("(0,0)"));
    trap->removable = typeEntry["removable"].asBool();
    trap->not_hide = typeEntry["not_hide"].asBool();
    trap->onGround = typeEntry["onGround"].boolOr(true);
    trap->triggerRange = XqUtils::stringToSize(typeEntry["triggerRange"].stringOr("(1,1)"));
    trap->damageRange = XqUtils::stringToSize(typeEntry["damageRange"].stringOr("(0,0)"));
    trap->triggerDelay = typeEntry["triggerDelay"].floatOr(0);
    trap->removeAfterTrigger = typeEntry["removeAfterTrigger"].boolOr(true);
    return trap;
}

TriggerObjectData* TriggerObjectData::create(const TriggerObjectData* original) {
    auto* copy = make<TriggerObjectData>();
    // The cast limits the assignment to the definition, so id stays 0 and isAreaOwner false in the
    // copy. The original must not be null.
    static_cast<TrapDefinition&>(*copy) = *original;
    // Has to follow the assignment, which brings the original's range along.
    copy->damageRange = {};
    return copy;
}
