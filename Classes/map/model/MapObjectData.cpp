/*
 * Turns one table row into an ornament definition; name and probability are read without a
 * fallback, and id keeps its initial 0.
 */
#include "map/model/MapObjectData.h"

#include "engine/core/Table.h"
#include "foundation/XqUtils.h"

using namespace engine;

MapObjectData* MapObjectData::create(const Table& entry) {
    auto* object = make<MapObjectData>();
    object->name = entry["name"].asString();
    object->probability = entry["probability"].asInt();
    object->type = entry["type"].intOr(kNoType);
    // A row without offset or size gives an unshifted, one-cell ornament.
    object->offset = XqUtils::stringToVec(entry["offset"].stringOr("(0,0)"));
    object->size = XqUtils::stringToSize(entry["size"].stringOr("(1,1)"));
    object->repeat = entry["repeat"].boolOr(false);
    object->trigger = entry["trigger"].boolOr(false);
    object->onGround = entry["onGround"].boolOr(false);
    return object;
}
