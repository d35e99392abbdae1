// Running effects over time and over steps: damage over time, traps and confusion.

#include <algorithm>

#include "data/SkillData.h"
#include "foundation/Percent.h"
#include "map/model/MapManager.h"
#include "map/model/TileData.h"
#include "roles/FloorView.h"
#include "roles/HeroSkills.h"
#include "roles/RoleBase.h"
#include "roles/RoleFloor.h"
#include "roles/RoleViews.h"
#include "roles/Skill.h"
#include "roles/SuitKind.h"

using namespace engine;

namespace {

constexpr int kConfusionBuff = 5090004;

/// A field of these hurts on each of its first three cells, and from then on only over time.
constexpr TriggerObjectType kRepeatingTrap = 10;

// Any answer but None guarantees that triggerObjectData is set, so callers that have matched a
// kind read it without a test of their own.
TrapEffect trapEffectOf(const Skill& effect) {
    const bool isTrap = effect.skillType == SKILL_EFFECT_TYPE::Trap && effect.triggerObjectData;
    return isTrap ? effect.triggerObjectData->effect_type : TrapEffect::None;
}

// The kind is captured by value, so the returned predicate can outlive this call.
auto activeTrap(TrapEffect kind) {
    return [kind](Skill& effect) { return !effect.judgeMove() && trapEffectOf(effect) == kind; };
}

Skill* effectOf(TriggerObjectData* trap) { return Skill::create(SKILL_EFFECT_TYPE::Trap, trap); }

/// Uses up one interval of the time gathered, if there is that much.
bool isDue(Skill* effect, float interval) {
    // Subtracting keeps the remainder, so the ticks do not drift: 1.3 gathered at an interval of 1
    // leaves 0.3. One call uses up a single interval; after a long frame the rest falls due on the
    // following updates.
    if (effect->waitingTime < interval) return false;
    effect->waitingTime -= interval;
    return true;
}

// Only for effects that activeTrap has matched as Confusion, since it reads the trap record
// unchecked. With value1 at 3, counts 0 to 2 still have cells left.
bool hasCellsLeft(const Skill* confusion) { return confusion->triggerNum < confusion->triggerObjectData->value1; }

}  // namespace

void RoleBase::handleTriggerObjectContance(float dt) {
    SkillList runOut;
    // Ticks can hurt or kill the role and so change runningSkills, hence the copy. Suit effects
    // that have ended are gathered in runOut and handed over for removal after the loop.
    for (Skill* effect : SkillList(runningSkills)) {
        effect->triggerTime(dt);
        if (effect->judgeMove()) continue;
        if (effect->skillType == SKILL_EFFECT_TYPE::Suit) {
            if (tickSuitEffect(effect)) runOut.push_back(effect);
        } else if (effect->skillType == SKILL_EFFECT_TYPE::HeroSkill) {
            if (effect->skillData->skill_id == kSkillOpenWound) tickOpenWound(effect);
        } else if (trapEffectOf(*effect) == TrapEffect::Standing && isDue(effect, effect->triggerObjectData->value2)) {
            // For a standing trap, value2 is the time between two hits; for a PerStep trap the
            // same field is a number of steps.
            triggerOneObjectHurt(effect->triggerObjectData);
            effect->triggerOne();
        }
    }
    prepareRemoveSkill(runOut);
}

void RoleBase::tickOpenWound(Skill* wound) {
    if (!isDue(wound, wound->triggerInterval)) return;
    const RuneEffects runes = RuneEffects::ofSkill(kSkillOpenWound);
    // The buff is granted on each due tick, ahead of the damage.
    runes.grantBuff({RuneEffect::kWoundBuffValue1, RuneEffect::kWoundBuffValue2, RuneEffect::kWoundBuffValue3});

    // A rune changes only the sort of the damage. It stays a physical hit of atkNum, and without
    // either rune the sort remains Bleed.
    const int turned = runes.last({RuneEffect::kWoundBurns, RuneEffect::kWoundPoisons}).code;
    ATTACK_TYPE_LITTLE sort = ATTACK_TYPE_LITTLE::Bleed;
    if (turned == RuneEffect::kWoundBurns) sort = ATTACK_TYPE_LITTLE::Burn;
    if (turned == RuneEffect::kWoundPoisons) sort = ATTACK_TYPE_LITTLE::Poison;
    strike(this, wound->atkNum, kNoDamage, ATTACK_TYPE::OverTime, sort);
}

// Answers whether the effect has run out; the caller does the removing. Kinds that answer false
// here are not ended by time.
bool RoleBase::tickSuitEffect(Skill* effect) {
    const SuitKind kind = kindOf(effect->suitData);
    const int value2 = effect->suitData->Value2;
    const auto hurt = [this](float physical, float magic, ATTACK_TYPE_LITTLE sort) {
        strike(this, physical, magic, ATTACK_TYPE::OverTime, sort);
    };
    switch (kind) {
        case SuitKind::Poison:
        case SuitKind::Burn:
        case SuitKind::Bleed:
            // Poison and Burn fill the magic part of the strike, Bleed the physical one.
            if (isDue(effect, effect->triggerInterval)) {
                if (kind == SuitKind::Poison) hurt(kNoDamage, effect->atkNum, ATTACK_TYPE_LITTLE::Poison);
                if (kind == SuitKind::Burn) hurt(kNoDamage, effect->atkNum, ATTACK_TYPE_LITTLE::Burn);
                if (kind == SuitKind::Bleed) hurt(effect->atkNum, kNoDamage, ATTACK_TYPE_LITTLE::Bleed);
                effect->triggerOne();
            }
            // The end is measured in ticks dealt, not in time passed, so resetting triggerNum in
            // startDamageOverTime prolongs the effect.
            return effect->triggerNum * effect->triggerInterval >= effect->duration;
        // Here and in the next group isDue is not called, so waitingTime keeps growing and serves
        // as the effect's age.
        case SuitKind::Freeze: return effect->waitingTime >= kFreezeSeconds;
        case SuitKind::SealMagic:
        case SuitKind::AttackDown:
        case SuitKind::DefenceDown:
        case SuitKind::FireDefenceDown:
        case SuitKind::DarkDefenceDown: return effect->waitingTime >= value2;
        case SuitKind::StackingPoison:
            if (isDue(effect, effect->triggerInterval)) {
                const int damage = percentRoundedUp(effect->atkNum, value2);
                // Adds the damage as computed here, before the strike scales it or the role's
                // defences act.
                dotDamageTaken += damage;
                hurt(kNoDamage, damage, ATTACK_TYPE_LITTLE::Poison);
            }
            return false;
        case SuitKind::StackingBleed:
        case SuitKind::StackingBurn:
            // The cast keeps the fraction: atkNum 50 at 15 percent is 7.5, where whole numbers
            // would give 7. Rounding is left to strike.
            if (isDue(effect, effect->triggerInterval))
                hurt(static_cast<float>(effect->atkNum) * value2 / 100, kNoDamage,
                     kind == SuitKind::StackingBleed ? ATTACK_TYPE_LITTLE::Bleed : ATTACK_TYPE_LITTLE::Burn);
            return false;
        default: return false;
    }
}

void RoleBase::handleTriggerObjectOneStep() {
    for (Skill* effect : skillsWhere([](Skill& it) { return trapEffectOf(it) == TrapEffect::PerStep; })) {
        const float steps = effect->triggerObjectData->value2;
        // An effect that has had all its steps is skipped, so it cannot hurt again if it is still
        // listed. With value2 at 3, the third step both hurts and hands the effect over for
        // removal.
        if (effect->triggerNum >= steps) continue;
        triggerOneObjectHurt(effect->triggerObjectData);
        effect->triggerOne();
        if (effect->triggerNum >= steps) prepareRemoveSkill({effect});
    }
}

/// The effects that last only while the role stands on their trap, set aside until the new cell claims them.
struct RoleBase::CellArrival {
    Skill* find(TrapEffect kind) const {
        const auto found = std::ranges::find_if(held, [=](Skill* effect) { return trapEffectOf(*effect) == kind; });
        return found == held.end() ? nullptr : found->get();
    }
    void putBack(Skill* effect, SkillList& running) {
        // The running list takes its reference first, so the effect still has an owner when held
        // lets go of it.
        running.push_back(effect);
        std::erase(held, running.back());
    }

    SkillList held;
    bool repeatingTrapGoesOn = false;
};

// Standing and darkness effects are first taken off the running list. The traps of the new cell
// then put back those that go on, and whatever is still held at the end is removed for good.
void RoleBase::handleTriggerObject(Vec2 cell, bool hurtNow) {
    CellArrival arrival{skillsWhere([](Skill& effect) {
        return activeTrap(TrapEffect::Standing)(effect) || activeTrap(TrapEffect::Darkness)(effect);
    })};
    for (Skill* effect : arrival.held) unlist(effect);
    // Each arrival takes one off and a repeating trap that goes on adds two, so the count rises by
    // one per cell of such a field.
    --trapStepCount;

    const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(cell);
    if (!tile || !tile->triggerObjectDatas.empty()) {
        roleFloor().springTraps(cell, [&](TriggerObjectData* trap) {
            if (!trap || trap->isAreaOwner) return true;
            // Without hurtNow, an instant trap does nothing and the callback answers false for it.
            if (trap->effect_type == TrapEffect::InstantHit && !hurtNow) return false;
            meetTrap(trap, arrival);
            return true;
        });
        // A field that has just begun, or none at all, starts again from zero; meetStandingTrap
        // relies on this to tell the first three cells apart.
        if (!arrival.repeatingTrapGoesOn || trapStepCount < 0) trapStepCount = 0;
    }

    // Darkness still held here was not claimed by the new cell, so the role has stepped out of it.
    if (arrival.find(TrapEffect::Darkness)) floorView().widenView();
    for (Skill* left : arrival.held) removeSkill(left);
}

void RoleBase::meetTrap(TriggerObjectData* trap, CellArrival& arrival) {
    const SkillList alike = skillsWhere(activeTrap(trap->effect_type));
    switch (trap->effect_type) {
        case TrapEffect::InstantHit: triggerOneObjectHurt(trap); break;
        case TrapEffect::Standing: meetStandingTrap(trap, arrival); break;
        case TrapEffect::PerStep:
            // The old effect goes before the new one comes, so the steps are counted afresh and do
            // not add up.
            if (!alike.empty()) dropAtOnce(alike.front());
            addSkill(effectOf(trap));
            break;
        case TrapEffect::Darkness:
            if (Skill* held = arrival.find(TrapEffect::Darkness))
                arrival.putBack(held, runningSkills);
            else
                addSkill(effectOf(trap));
            floorView().narrowView();
            break;
        case TrapEffect::Confusion:
            if (!alike.empty()) {
                // The controls and the buff are already in force, so only the count of cells
                // starts over.
                alike.front()->triggerNum = 0;
                break;
            }
            addSkill(effectOf(trap));
            floorView().confuseControls();
            roleBuffs().addBuff(kConfusionBuff);
            break;
        default: break;
    }
}

void RoleBase::meetStandingTrap(TriggerObjectData* trap, CellArrival& arrival) {
    Skill* held = arrival.find(TrapEffect::Standing);
    if (held && trap->type == kRepeatingTrap) {
        arrival.repeatingTrapGoesOn = true;
        // Traced from zero, the count here is -1 on the second cell, 0 on the third and 1 on the
        // fourth. Dropping held on the second and third makes them hurt like a first contact, and
        // the old effect, still in arrival, is removed afterwards. From the fourth on, the effect
        // is put back with its gathered time.
        if (trapStepCount < 1) held = nullptr;
        trapStepCount += 2;
    }
    if (held) {
        // If the role is dead, the effect stays in arrival and is removed with the rest.
        if (judgeAlive()) arrival.putBack(held, runningSkills);
        return;
    }
    triggerOneObjectHurt(trap);
    addSkill(effectOf(trap));
}

void RoleBase::useOneConfuse(Vec2 cell) {
    RoleBuffs& buffs = roleBuffs();
    for (Skill* confusion : skillsWhere(activeTrap(TrapEffect::Confusion))) {
        // A cell counts once per confusion, so walking back and forth does not shorten it. With
        // value1 at 2, the cells A, A, B end it on B.
        if (hasCellsLeft(confusion) && std::ranges::count(confusion->countedCells, cell) == 0) {
            confusion->triggerOne();
            confusion->countedCells.push_back(cell);
            buffs.updateReverseData(false);
        }
        if (hasCellsLeft(confusion)) continue;
        prepareRemoveSkill({confusion});
        buffs.updateReverseData(true);
        return;
    }
}

// Says whether a confusion still has cells to run; one that is used up no longer counts, even if
// it is still listed.
bool RoleBase::judgeConfuse() {
    return std::ranges::any_of(skillsWhere(activeTrap(TrapEffect::Confusion)), hasCellsLeft);
}

bool RoleBase::judgeShowBackRoom() { return !suitsOfKind(SuitKind::ShowBackRoom).empty(); }
