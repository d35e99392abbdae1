/*
 * Provides the fixture for running skill tests: its helper makes an effect from a table record and
 * puts it on the stage before returning it, ready to go into a skill's effects list.
 */
#pragma once

#include "data/EquipmentSuitData.h"
#include "data/SkillEffectData.h"
#include "engine/text/Label.h"
#include "roles/Skill.h"
#include "roles/SkillEffect.h"
#include "tests/roles/ArenaTest.h"

/// The arena, with skill effects shown on its stage.
class RunningSkill : public ArenaTest {
protected:
    SkillEffect* shown(int recordId, EFFECT_TYPE where) {
        SkillEffect* effect = SkillEffect::create(SkillEffectData::analysisOne(recordId), where);
        stage->addChild(effect);
        return effect;
    }
};
