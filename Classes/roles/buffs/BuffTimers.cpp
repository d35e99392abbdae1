/*
 * Runs down the timers of the hero's buffs and applies the health and mana changes that come with
 * them. Buffs counted by events lose one count for each matching event, while those in
 * heroDurationBuffs advance by frame time and call triggerHeroHotBuff as they tick. Whatever has
 * run out is handed to expire. Changes per step or battle are summed over all buffs first; changes
 * per second are applied target by target.
 */
#include <algorithm>

#include "roles/RoleBase.h"
#include "roles/RoleViews.h"
#include "roles/SuitKind.h"
#include "roles/buffs/BuffRules.h"
#include "roles/buffs/TolmBuffManager.h"

using namespace buffs;

namespace {

// Other timers have their own way out: kFloor ends in clearLocalFloorTypeBuffData, and
// updateBuffDatas ignores them.
bool isCountedByEvents(BuffData::TolmBuffTimeType type) {
    using enum BuffData::TolmBuffTimeType;
    return type == kSteps || type == kBattles || type == kAttacks || type == kHeals || type == kSkillHits;
}

/// Takes one count off and answers whether it was the last.
bool countDown(BuffData& buff) { return buff.timerValue-- <= 1; }

// Takes the loss as a positive number. Callers check first that the hero exists.
void hurtHero(int amount) {
    roleHero().hero()->beAttack(amount, kNoDamage, ATTACK_TYPE::Effect, ATTACK_TYPE_LITTLE::None, false);
}

}  // namespace

void TolmBuffManager::updateBuffDatas(BuffData::TolmBuffTimeType type) {
    if (!isCountedByEvents(type)) return;
    // The test itself counts down, so the type must be compared first, or buffs with other timers
    // would lose a count too. A timer at 1 runs out now; one at 3 goes to 2.
    expire(heroBuffsWhere([=](BuffData& buff) { return buff.timerType == type && countDown(buff); }));
    if (type == BuffData::kBattles) initSpecialAttributes();
}

void TolmBuffManager::clearLocalFloorTypeBuffData() {
    const BuffList gone = heroBuffsWhere([](const BuffData& buff) { return buff.timerType == BuffData::kFloor; });
    expire(gone);
    if (gone.empty() && !heroBuffs.empty()) updateBuffAttribute(false);
}

void TolmBuffManager::updateReverseData(bool clear) {
    BuffList gone;
    for (const HeldTarget& confusion : heroTargets(BuffData::kConfusion)) {
        BuffData& buff = *confusion.buff;
        if (buff.timerType != BuffData::kSteps) continue;
        if (clear) buff.timerValue = 0;
        if (clear || countDown(buff)) gone.push_back(confusion.buff);
    }
    expire(gone);
}

void TolmBuffManager::updateBuffCD(float dt) {
    for (const BuffPtr& buff : heroBuffs) buff->cdTime = buff->isCoolingDown() ? std::max(0.0f, buff->cdTime - dt) : 0;
}

void TolmBuffManager::updateHeroDurationBuffData(float dt) {
    expire(advanceSeconds(heroDurationBuffs, dt, [this](BuffData* buff) { triggerHeroHotBuff(buff); }));
}

void TolmBuffManager::clearHeroDurationBuffData() { expire(BuffList(heroDurationBuffs)); }

void TolmBuffManager::triggerHeroHotBuff(BuffData* buff) {
    if (!roleHero().hero()) return;
    // Bonuses of 20 and 30 make 1.5, so a change of 40 heals 60. Losses are not scaled.
    float healFactor = 1;
    for (const HeldTarget& bonus : heroTargets(BuffData::kHealingOverTime)) healFactor += fractionOf(bonus.value);

    const int stacks = buff->stacks();
    const bool timedInSeconds = buff->timerType == BuffData::kSeconds;
    const std::vector<BuffData::Target> targets = buff->targets();
    for (const BuffData::Target& target : targets) {
        int change = target.value * stacks;
        // With a step or battle timer this code falls through to the continue below;
        // changeHpAndMpByPercent handles it.
        if (target.code == BuffData::kHpPercentPerCount && timedInSeconds) {
            // The percentage is always the buff's first value, which is the one that its giver sets.
            const int percent = targets.front().value * stacks;
            if (percent != 0) change = percentOf(heroMaxHp(), percent);
        } else if (target.code == BuffData::kHpPerSecondShielded) {
            // Stays raised for the targets that follow in the same buff.
            if (haveShield()) healFactor += 1;
        } else if (target.code != BuffData::kHpPerSecond) {
            continue;
        }

        if (change > 0) roleHero().addHp(static_cast<float>(change) * healFactor, false);
        if (change < 0) hurtHero(-change);
    }
}

void TolmBuffManager::changeHpAndMpByPercent(BuffData::TolmBuffTimeType timer) const {
    if (!roleHero().hero()) return;
    const int hpPercent = getBuffValue(BuffData::kHpPercentPerCount, timer);
    const int mpPercent = getBuffValue(BuffData::kMpPercentPerCount, timer);
    if (hpPercent != 0) {
        const int change = percentOf(heroMaxHp(), hpPercent);
        if (change < 0) {
            hurtHero(-change);
        } else {
            roleHero().addHp(static_cast<float>(change), false);
        }
    }
    // A loss stops at the mana left: -60 with 45 in hand takes 45.
    if (mpPercent != 0) roleHero().addMp(std::max(percentOf(heroMaxMp(), mpPercent), -roleHero().getMp()), false);
}

void TolmBuffManager::triggerObjectOneStep() { changeHpAndMpByPercent(BuffData::kSteps); }

void TolmBuffManager::triggerObjectOneBattle() {
    changeHpAndMpByPercent(BuffData::kBattles);
    for (const auto& suit : roleHero().getTriggerSuitVec()) {
        // Granted after the settlement above, so the new buff takes no part in it.
        if (kindOf(suit) == SuitKind::BuffAfterBattle && suit->buffid != 0) addBuff(suit->buffid);
    }
}
