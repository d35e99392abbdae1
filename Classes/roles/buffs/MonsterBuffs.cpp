/*
 * Keeps the buffs on the monster in battle and deals their damage over time. Adding or removing
 * one changes monsterBuffs and its icon first, then resumBothSides rebuilds the monster's totals
 * and the hero's. Each tick turns a buff's targets into hits through kDamagesOverTime. The hero's
 * open wound skill is not a buff, but its stacks are counted along with the buffs of the same
 * sort. Most paths go through livingMonster, so that a dead monster neither takes hits nor counts
 * stacks.
 */
#include <algorithm>

#include "foundation/WholeRange.h"
#include "roles/HeroSkills.h"
#include "roles/RoleBase.h"
#include "roles/RoleViews.h"
#include "roles/Skill.h"
#include "roles/buffs/BuffRules.h"
#include "roles/buffs/TolmBuffManager.h"

using namespace buffs;
using enum BuffData::TolmBuffType;

namespace {

/// The rune line that keeps an open wound counted as bleeding.
constexpr RuneEffect::Code kWoundStillBleeds = RuneEffect::kWoundBuffValue3;

// Looked up in two ways: by code, to deal a tick, and by sort, to count stacks. Several codes may
// share a sort, so burns from the pet count together with the hero's.
struct DamageOverTime {
    BuffData::TolmBuffType code;
    ATTACK_TYPE_LITTLE sort;
    bool byPet;  ///< A share of the pet's attack instead of the hero's.
};

constexpr DamageOverTime kDamagesOverTime[] = {
    {kMonsterBleeding, ATTACK_TYPE_LITTLE::Bleed, false},    {kMonsterBurning, ATTACK_TYPE_LITTLE::Burn, false},
    {kMonsterPoisoned, ATTACK_TYPE_LITTLE::Poison, false},   {kMonsterPetBurning, ATTACK_TYPE_LITTLE::Burn, true},
    {kMonsterPetBurningTwo, ATTACK_TYPE_LITTLE::Burn, true}, {kMonsterCorroded, ATTACK_TYPE_LITTLE::Corrosion, true},
};

/// The hero holds on to a dead monster for a moment; nothing of it may count toward the next fight.
RoleBase* livingMonster() {
    RoleBase* monster = monsterInBattle();
    return monster && monster->judgeAlive() ? monster : nullptr;
}

// Null without a living monster as well as without the skill, so a result that is not null also
// proves that the monster is alive.
Skill* openWound() {
    return livingMonster() ? livingMonster()->getSkill(SKILL_EFFECT_TYPE::HeroSkill, kSkillOpenWound) : nullptr;
}

// Counts rune lines, not runes: two lines with the same code weigh 2.
int countWoundEffects(RuneEffect::Code code) {
    return static_cast<int>(std::ranges::count(RuneEffects::ofSkill(kSkillOpenWound), code, &RuneEffect::code));
}

/// How many times the open wound's stacks count toward a sort of damage.
int woundWeight(ATTACK_TYPE_LITTLE sort) {
    // Burn and poison grow with the number of rune lines, while bleeding weighs 1 or 0: it counts
    // when the skill has no runes or when a line keeps it bleeding. One wound can therefore count
    // toward several sorts at once.
    switch (sort) {
        case ATTACK_TYPE_LITTLE::Burn: return countWoundEffects(RuneEffect::kWoundBurns);
        case ATTACK_TYPE_LITTLE::Poison: return countWoundEffects(RuneEffect::kWoundPoisons);
        case ATTACK_TYPE_LITTLE::Bleed:
            return RuneEffects::eachRuneOf(kSkillOpenWound).empty() || countWoundEffects(kWoundStillBleeds) > 0;
        default: return 0;
    }
}

// A hit has a single sort, unlike the weights above. The last burn or poison line decides; without
// either, the wound bleeds.
ATTACK_TYPE_LITTLE woundSort() {
    switch (RuneEffects::ofSkill(kSkillOpenWound).last({RuneEffect::kWoundBurns, RuneEffect::kWoundPoisons}).code) {
        case RuneEffect::kWoundBurns: return ATTACK_TYPE_LITTLE::Burn;
        case RuneEffect::kWoundPoisons: return ATTACK_TYPE_LITTLE::Poison;
        default: return ATTACK_TYPE_LITTLE::Bleed;
    }
}

int countStacks(const BuffList& monsterBuffs, ATTACK_TYPE_LITTLE sort) {
    if (!livingMonster()) return 0;
    // Four wound stacks with two burn lines count as 8 burning stacks.
    int stacks = openWound() ? openWound()->psitionNum * woundWeight(sort) : 0;
    for (const DamageOverTime& damage : kDamagesOverTime) {
        if (damage.sort != sort) continue;
        for (const HeldTarget& target : targetsOf(monsterBuffs, damage.code)) stacks += target.buff->stacks();
    }
    return stacks;
}

// A pet that is not at war yields 0, and triggerMonsterHotBuff then skips the hit.
int dealersAttack(const DamageOverTime& damage) {
    if (!damage.byPet) return roleHero().getAttr(ATTR_TYPE::Attack);
    return rolePet().atWar() ? rolePet().getAttr(ATTR_TYPE::Attack) : 0;
}

// On a defence of 55, a loss of 10 percent at three stacks is 5.5 cut to 5, three times, so 15.
// The same figures as a gain make 16.5, cut once to 16. Both start from the monster's plain
// defence, so buffs do not compound.
void addToTotals(MonsterBuffTotals& totals, RoleBase& monster, const BuffData::Target& target, int stacks) {
    // A loss is cut to a whole number for each stack, a gain only once.
    const auto loss = [&](int defence) { return whole::product(stacks, percentOf(defence, target.value)); };
    const auto lowerElement = [&](MAGIC_ATTR_TYPE element) {
        int& addition = totals.monsterElementDefAddition(element);
        addition = whole::difference(addition, loss(monster.plainDefence(element)));
    };
    switch (target.code) {
        case kMonsterFireWeak:
            lowerElement(MAGIC_ATTR_TYPE::Fire);
            totals.monsterFireWeak = true;
            break;
        case kMonsterDefencesDown:
            totals.monsterDefenceAddition =
                whole::difference(totals.monsterDefenceAddition, loss(monster.plainDefence(MAGIC_ATTR_TYPE::None)));
            std::ranges::for_each(kElements, lowerElement);
            break;
        case kMonsterDefence:
            totals.monsterDefenceAddition = whole::of(totals.monsterDefenceAddition +
                                                      static_cast<double>(target.value) *
                                                          monster.plainDefence(MAGIC_ATTR_TYPE::None) * stacks / 100);
            break;
        case kMonsterDamage: totals.monsterDamageAddition += fractionOf(whole::product(target.value, stacks)); break;
        case kMonsterAttackSpeed:
            totals.monsterAttackSpeedAddition += fractionOf(whole::product(target.value, stacks));
            break;
        case kMonsterLightWeak: totals.monsterLightWeak = true; break;
        default: break;
    }
}

void tearWounds(TolmBuffManager& store) {
    // Walks a copy, because a hit may change the list, and checks that each buff is still held
    // before it strikes.
    for (const BuffPtr& buff : BuffList(store.monsterBuffs)) {
        // Picks second-timed buffs with at least one count left that are already part of the way
        // into their interval. The extra strike leaves their timers alone.
        const bool running =
            buff->timerType == BuffData::kSeconds && buff->timerValue >= 1 && buff->elapsedTime > kBuffEpsilon;
        if (running && holds(store.monsterBuffs, buff)) store.triggerMonsterHotBuff(buff.get());
    }
    // Asked only after the buffs have struck, since they may have killed the monster; openWound
    // then returns null and the wound deals nothing.
    if (const Skill* wound = openWound()) {
        RoleBase* monster = livingMonster();
        const int damage = whole::of(RoleBase::calculationEndAtk(monster, static_cast<float>(wound->atkNum)));
        monster->beAttack(damage, kNoDamage, ATTACK_TYPE::OverTime, woundSort(), false);
    }
}

}  // namespace

// A given record counts under its own id; the parameter matters only when the record has to be
// created here.
void TolmBuffManager::addBuffForMonster(int id, BuffPtr record) {
    if (!record) {
        record = BuffData::createForMonster(id);
        record->isIcon = true;
    }

    const BuffPtr held = findById(monsterBuffs, record->id);
    // A stackingTime other than 0 makes the buff stackable and is its limit: 3 stacks held and 4
    // new ones with a limit of 5 give 5. The held record stays and takes over the new timer.
    if (held && held->stackingTime != 0) {
        held->haveStackingTime = std::min(held->stackingTime, held->haveStackingTime + record->stacks());
        held->timerValue = record->timerValue;
        updateMonsterBuffLayerIcon(kRefreshIcon, held.get());
    } else {
        // A buff that does not stack is replaced, so one id is not held twice.
        if (held) dropFromMonster({held});
        monsterBuffs.push_back(record);
        updateMonsterBuffLayerIcon(kAddIcon, record.get());
    }
    resumBothSides();
    // Checked after the re-sum, which empties the list when no living monster is there to carry
    // the buff.
    if (livingMonster()) buffEffectShow(record.get(), true);
}

void TolmBuffManager::removeMonsterBuff(int id) {
    const BuffPtr held = findById(monsterBuffs, id);
    if (!held) return;
    dropFromMonster({held});
    resumBothSides();
}

// Pass a separate list, never monsterBuffs itself, since erasing would disturb the loop. A buff
// that is already gone is passed over, and its icon is not removed twice.
void TolmBuffManager::dropFromMonster(const BuffList& gone) {
    for (const BuffPtr& buff : gone) {
        if (std::erase(monsterBuffs, buff) > 0) updateMonsterBuffLayerIcon(kRemoveIcon, buff.get());
    }
}

/// Some of the hero's bonuses depend on the stacks that the monster carries.
void TolmBuffManager::resumBothSides() {
    // The monster goes first, as its re-sum may empty the list whose stacks the hero's totals
    // count. The hero's shields are not refilled.
    updateMonsterBuffAttribute();
    updateBuffAttribute(false);
}

void TolmBuffManager::updateMonsterBuffAttribute(bool) {
    initMonsterAttributes();
    RoleBase* monster = livingMonster();
    // Also protects the loop below: with the list empty, the null monster is not dereferenced.
    if (!monster) monsterBuffs.clear();
    for (const BuffPtr& buff : monsterBuffs) {
        for (const BuffData::Target& target : buff->targets()) addToTotals(*this, *monster, target, buff->stacks());
    }
}

void TolmBuffManager::clearMonsterAllBuffData() {
    dropFromMonster(BuffList(monsterBuffs));
    resumBothSides();
}

void TolmBuffManager::clearMonsterDurationBuffData() {
    for (const BuffPtr& buff : BuffList(monsterBuffs)) {
        if (buff->timerType == BuffData::kSeconds) dropFromMonster({buff});
    }
    updateBuffAttribute(false);
}

void TolmBuffManager::updateMonsterDurationBuffData(float dt) {
    // Ticks come before removal, so a spent buff is still held while its last one lands.
    const BuffList spent = advanceSeconds(monsterBuffs, dt, [this](BuffData* buff) { triggerMonsterHotBuff(buff); });
    if (!spent.empty()) {
        dropFromMonster(spent);
        resumBothSides();
    }

    // Tested before dt is added, so the trigger comes one call after the second is full. With a dt
    // of 0.4 the clock reads 1.2 after three calls; the fourth triggers, drops the excess and
    // leaves 0.4.
    if (monsterSecondClock >= 1) {
        monsterSecondClock = 0;
        preTimeTriggerMonsterBuff();
    }
    monsterSecondClock += dt;
}

// The monster is looked up again for each target, as an earlier hit may have killed it. An attack
// of 200, a value of 15 and two stacks give 30 percent, so 60.
void TolmBuffManager::triggerMonsterHotBuff(BuffData* buff) {
    const int stacks = buff->stacks();
    for (const BuffData::Target& target : buff->targets()) {
        const auto* damage = std::ranges::find(kDamagesOverTime, target.code, &DamageOverTime::code);
        if (damage == std::end(kDamagesOverTime) || !livingMonster()) continue;
        const int amount = percentOf(dealersAttack(*damage), whole::product(target.value, stacks));
        if (amount != 0) livingMonster()->beAttack(amount, kNoDamage, ATTACK_TYPE::OverTime, damage->sort, false);
    }
}

void TolmBuffManager::triggerMonsterHotBuffAndSkillDot() {
    if (RoleBase* monster = monsterInBattle()) {
        // The damage waits for the effect's callback, and tearWounds looks the monster up afresh,
        // because it may have died in the meantime.
        monster->playStrikingEffect("effect_suit_woundtear", [this] { tearWounds(*this); });
    }
}

int TolmBuffManager::getMonsterFireDotNumber() const { return countStacks(monsterBuffs, ATTACK_TYPE_LITTLE::Burn); }

int TolmBuffManager::getMonsterBleedingDotNumber() const {
    return countStacks(monsterBuffs, ATTACK_TYPE_LITTLE::Bleed);
}

int TolmBuffManager::getMonsterPoisonDotNumber() const { return countStacks(monsterBuffs, ATTACK_TYPE_LITTLE::Poison); }

int TolmBuffManager::getMonsterCorrosionDotNumber() const {
    return countStacks(monsterBuffs, ATTACK_TYPE_LITTLE::Corrosion);
}
