/*
 * Loads one suit bonus from the suit table by its id: its texts, its numbers and the skill effects
 * that it names.
 */
#include "data/EquipmentSuitData.h"

#include "data/Definitions.h"
#include "engine/core/Log.h"
#include "foundation/Text.h"

using namespace engine;

namespace {

// A missing entry counts as "0" and gives null, meaning no effect.
SkillEffectData* effectNamedBy(const Table& entry) {
    return entry.stringOr("0") == "0" ? nullptr : SkillEffectData::analysisOne(entry.asInt());
}

}  // namespace

// Null for an id without an entry, which `EquipmentData::analysisSuit` skips.
EquipmentSuitData* EquipmentSuitData::create(int suitId) {
    auto* suit = make<EquipmentSuitData>();
    return suit->analysisOne(suitId) ? suit : nullptr;
}

bool EquipmentSuitData::analysisOne(int id) {
    const Table entry = definitions::suits()[id];
    if (!entry) {
        logError("EquipmentSuitData noe data = suitId={}", id);
        return false;
    }
    // From here on, a number that the entry lacks keeps its default.
    suitId = id;
    if (entry.has("name")) suitName_ = localText(entry["name"].asString());
    if (entry.has("des")) suitDes_ = localText(entry["des"].asString());
    heroeffect = effectNamedBy(entry["heroeffect"]);
    monsterseffect = effectNamedBy(entry["monsterseffect"]);
    type = entry["type"].intOr(type);
    Value1 = entry["Value1"].intOr(Value1);
    Value2 = entry["Value2"].intOr(Value2);
    Value3 = entry["Value3"].intOr(Value3);
    buffid = entry["buffid"].intOr(buffid);
    return true;
}
