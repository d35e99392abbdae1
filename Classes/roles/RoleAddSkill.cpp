// What happens when a running effect is put on a role: it is refused, stacked onto one already held, or added.

#include <limits>

#include "data/GoodsData.h"
#include "data/SkillData.h"
#include "foundation/Percent.h"
#include "map/model/TriggerObjectData.h"
#include "roles/HeroSkills.h"
#include "roles/RoleBase.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/Skill.h"
#include "roles/SuitKind.h"

using namespace engine;

namespace {

/// Ids in the skill effect table.
enum VisualRecord : int {
    kSlayVisual = 107,
    kHalveVisual = 108,
    kHealVisual = 109,
    kHeavyBlowVisual = 110,
    kPoisonedWoundVisual = 201,
    kBurningWoundVisual = 202,
    kBleedingWoundVisual = 203,
    kFervourVisual = 209,
    kUnbalanceVisual = 210,
    kShieldVisual = 212,
    kFirstBoostVisual = 301,
};

// Limits Unbalance and Fervour; Open Wound works out its own limit.
constexpr int kMaxSkillStacks = 3;

/// Surviving this suit's blow with little damage earns an achievement.
constexpr int kDeathGazeSuit = 40010;
constexpr int kDeathGazeMaxDamage = 99;
constexpr int kDeathGazeAchievement = 203009;

/// Adds `fresh` to `held` while that has fewer than `limit` stacks. True when `fresh` is itself the first stack.
bool stack(Skill* held, Skill* fresh, int limit) {
    Skill* counted = held ? held : fresh;
    // Only a held effect can be full; without one, `fresh` always becomes the first stack.
    if (held && held->triggerNum >= limit) return false;
    // The held effect takes over the attack of the new one, which the callers then refuse, so one
    // entry stands for all stacks.
    if (held) held->atkNum += fresh->atkNum;
    counted->triggerOne();
    counted->setSuperPositionNum(held ? held->psitionNum + 1 : 1);
    return !held;
}

// When runes for both burning and poison are in effect, the later line decides.
int woundVisual() {
    switch (RuneEffects::ofSkill(kSkillOpenWound).last({RuneEffect::kWoundBurns, RuneEffect::kWoundPoisons}).code) {
        case RuneEffect::kWoundBurns: return kBurningWoundVisual;
        case RuneEffect::kWoundPoisons: return kPoisonedWoundVisual;
        default: return kBleedingWoundVisual;
    }
}

void grantFullFervourBuffs() {
    // Goes rune by rune so that each buff id meets the value of its own rune; a merged list would
    // grant only the last buff.
    for (const RuneEffects& rune : RuneEffects::eachRuneOf(kSkillFervour))
        rune.grantBuff({RuneEffect::kDefenceOrBuffValue, RuneEffect::kComboBuffValue, RuneEffect::kFervourBuffValue});
}

void takeShareOfHeroHp(const EquipmentSuitData& suit) {
    RoleBase* hero = roleHero().hero();
    // With a Value1 of 30, rolls of 0 to 29 strike and 30 or more do nothing.
    if (!hero || random::between(0, 100) >= suit.Value1) return;
    const int damage = percentOf(roleHero().getHp(), suit.Value2);
    hero->beAttack(damage, kNoDamage, ATTACK_TYPE::Skill, ATTACK_TYPE_LITTLE::None, false);
    if (damage <= kDeathGazeMaxDamage && suit.suitId == kDeathGazeSuit)
        roleRun().count(Feat::SpecialBossKill, kDeathGazeAchievement);
}

}  // namespace

bool RoleBase::acceptsEffects() { return judgeAlive(); }

// An effect joins the running ones only at the end. Every early return leaves it out, including
// when it was merged into a held one, so the caller can't take for granted that it is listed.
void RoleBase::addSkill(Skill* skill) {
    if (!skill || !acceptsEffects()) return;
    switch (skill->skillType) {
        case SKILL_EFFECT_TYPE::HeroSkill:
            if (!skill->skillData || !admitHeroSkill(skill)) return;
            break;
        case SKILL_EFFECT_TYPE::Suit:
            if (!skill->suitData || !admitSuitEffect(skill)) return;
            break;
        case SKILL_EFFECT_TYPE::Trap:
            if (!skill->triggerObjectData) return;
            showTrapVisual(skill);
            break;
        case SKILL_EFFECT_TYPE::ItemBonus:
            // The visuals follow the order of the boost types: ExpBoost shows 301 and the type
            // numbered one higher 302. An item that is no boost is still added, without a visual.
            if (const GoodsData* boost = skill->bonusData; boost && isBoost(boost->itemType))
                showRecord(skill, kFirstBoostVisual + static_cast<int>(boost->itemType) -
                                      static_cast<int>(ItemType::ExpBoost));
            break;
        default: break;
    }
    runningSkills.push_back(skill);
}

void RoleBase::addSkillToEnemy(Skill* skill, RoleBase* target) {
    if (!skill || !target) return;
    // Must come before the effect is added, since the choice between the hero's and the monster's
    // visual reads it.
    skill->isOwn = false;
    target->addSkill(skill);
}

// Brings back only traps, and skips the check that the role accepts effects.
void RoleBase::recoverSkill(const SkillList& saved) {
    for (Skill* effect : saved) {
        if (!effect || effect->skillType != SKILL_EFFECT_TYPE::Trap || !effect->triggerObjectData) continue;
        showTrapVisual(effect);
        runningSkills.push_back(effect);
    }
}

// True tells `addSkill` to list the effect; false means that it was absorbed or refused.
bool RoleBase::admitHeroSkill(Skill* skill) {
    const int id = skill->skillData->skill_id;
    Skill* held = getSkill(SKILL_EFFECT_TYPE::HeroSkill, id);
    const auto shown = [&](int record) {
        showRecord(skill, record);
        return true;
    };
    switch (id) {
        case kSkillDrain:
        case kSkillHeal: return shown(kHealVisual);
        case kSkillSacrifice:
        case kSkillRage:
        case kSkillPrecision: return shown(kHeavyBlowVisual);
        case kSkillHalve: return shown(kHalveVisual);
        case kSkillSlay: return shown(kSlayVisual);
        // A second shield is also added, but the visual is shown only for the first.
        case kSkillShield: return held || shown(kShieldVisual);
        // Later stacks end at `stack`, so the visual appears once, with the first.
        case kSkillUnbalance: return stack(held, skill, kMaxSkillStacks) && shown(kUnbalanceVisual);
        case kSkillFervour: {
            // Read before stacking raises the number. Going from 2 to 3 grants the buffs; at 3 a
            // further cast finds this false and grants nothing.
            const bool fillsUp = held && held->psitionNum == kMaxSkillStacks - 1;
            if (stack(held, skill, kMaxSkillStacks)) return shown(kFervourVisual);
            if (fillsUp) grantFullFervourBuffs();
            return false;
        }
        case kSkillOpenWound: {
            RoleBuffs& buffs = roleBuffs();
            const int limit = skill->skillData->skill_attr.attribute2 + buffs.getSplittingSuperpositionNumber();
            const bool added = stack(held, skill, limit) && shown(woundVisual());
            // Runs after stacking whether the wound was added, absorbed or refused at the limit.
            buffs.updateBuffAttribute(false);
            return added;
        }
        default: return false;
    }
}

bool RoleBase::admitSuitEffect(Skill* skill) {
    const EquipmentSuitData* suit = skill->suitData;
    const SuitKind kind = kindOf(suit);
    Skill* held = activeSuitEffect(kind);
    // The range checks here and below depend on the order of the kinds in `SuitKind`.
    if (kind >= SuitKind::StackingPoison && kind <= SuitKind::StackingWeakness) {
        (held ? held : skill)->triggerInterval = 1.0f;
        // The new effect starts its count from zero, so that stacking counts it as one; a held
        // effect keeps its count.
        skill->triggerNum = 0;
        if (!stack(held, skill, std::numeric_limits<int>::max())) return false;
    } else if (kind >= SuitKind::AttackDown && kind <= SuitKind::DarkDefenceDown && held) {
        // A repeated reduction doesn't add up: it starts the held one's count and wait over, and
        // the new effect is dropped.
        held->triggerNum = 0;
        held->waitingTime = 0;
        return false;
    } else if (kind == SuitKind::ShareOfHp) {
        // The blow falls at once, and the effect is then shown and listed whether or not the roll
        // succeeded.
        takeShareOfHeroHp(*suit);
    }
    addOneSkillEffect(skill, skill->isOwn ? suit->heroeffect : suit->monsterseffect);
    return true;
}

void RoleBase::showRecord(Skill* skill, int recordId) {
    addOneSkillEffect(skill, SkillEffectData::analysisOne(recordId));
}

void RoleBase::showTrapVisual(Skill* skill) {
    const TriggerObjectData* trap = skill->triggerObjectData;
    // A record of 0 means that the trap has no visual for this side.
    if (const int record = skill->isOwn ? trap->heroeffect : trap->monsterseffect) showRecord(skill, record);
}
