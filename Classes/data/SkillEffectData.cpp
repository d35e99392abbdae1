/*
 * Builds the record of a skill effect from the effect table; an id that the table lacks is logged
 * and still gives a record, with its other fields at their defaults.
 */
#include "data/SkillEffectData.h"

#include "data/SkillsView.h"
#include "engine/core/Log.h"

using namespace engine;

SkillEffectData* SkillEffectData::analysisOne(int effectId) {
    auto* effect = make<SkillEffectData>();
    // Set ahead of the lookup, because `initData` returns early for an unknown id.
    effect->effect_id = effectId;
    effect->initData(effectId);
    return effect;
}

void SkillEffectData::initData(int effectId) {
    const Table entry = skillsView().getSkillEffectDict()[effectId];
    if (!entry) return logInfo("SkillEffectData  no data effectId={}", effectId);
    effect_id = effectId;
    iconName_ = entry["icon"].stringOr(iconName_);
    spineName_ = entry["spine"].stringOr(spineName_);
    role_node = entry["role_node"].intOr(role_node);
    repeat = entry["repeat"].intOr(repeat);
    buff_type = entry["buff_type"].intOr(buff_type);
}
