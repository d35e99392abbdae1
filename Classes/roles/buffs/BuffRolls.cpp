/*
 * Settles chance-based buffs and the buffs tied to shields. The attack methods walk the hero's
 * targets of one code, roll or check the cool-down, and answer a share of damage, where 0 means
 * that nothing happened. When several buffs succeed, their shares are not summed. A success may
 * also start a cool-down or put a buff on the monster, so asking for a value is not free of side
 * effects and should happen once per event.
 */
#include <algorithm>

#include "roles/RoleBase.h"
#include "roles/RoleViews.h"
#include "roles/SuitKind.h"
#include "roles/buffs/BuffRules.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/GameController.h"

using namespace buffs;

namespace {

SuitList suitsWithBuff(SuitKind kind) {
    SuitList suits = roleHero().hero() ? roleHero().hero()->activeSuits : SuitList{};
    // The filter works on a copy, so the hero's own list stays whole and callers may add or remove
    // buffs while they loop.
    std::erase_if(suits, [=](const auto& suit) { return kindOf(suit) != kind || suit->buffid == 0; });
    return suits;
}

/// Rolls unless the buff is cooling down; a success starts its cool-down.
bool strikes(BuffData& buff, int chance) {
    // The cool-down is checked before the roll. A failed roll starts no cool-down, so the next
    // event may try again.
    if (buff.isCoolingDown() || !rollPercent(chance)) return false;
    TolmBuffManager::setBuffDataCD(&buff);
    return true;
}

}  // namespace

void TolmBuffManager::setBuffDataCD(BuffData* buff) {
    if (!buff->isCd) return;
    // The length comes from the buff's configuration; without a "cd" entry the present cdTime is
    // kept.
    buff->cdTime = GameController::getInstance()->tolmEventBuffConfig[buff->id]["cd"].floatOr(buff->cdTime);
}

void TolmBuffManager::heroTriggerOneHurt() {
    // Iterates over a copy because the reactions below may change the hero's buffs.
    for (const BuffPtr& buff : BuffList(heroBuffs)) {
        for (const BuffData::Target& target : buff->targets()) {
            // Stacks raise the chance, not the result: a value of 10 with 3 stacks rolls once at
            // 30 percent. The wound tear rolls without a cool-down, unlike the debuff.
            const int chance = target.value * buff->stacks();
            if (target.code == BuffData::kDebuffOnHit && strikes(*buff, chance)) addBuffForMonster(target.value2);
            if (target.code == BuffData::kWoundTear && rollPercent(chance)) triggerMonsterHotBuffAndSkillDot();
        }
    }
}

float TolmBuffManager::getExtraAtk() const {
    float share = 0;
    for (const HeldTarget& extra : heroTargets(BuffData::kExtraHit)) {
        // The value is the chance and value2 the share. A later success replaces an earlier one.
        if (rollPercent(extra.value)) share = fractionOf(extra.value2);
    }
    return share;
}

float TolmBuffManager::getReturnFireAtk() {
    float share = 0;
    for (const HeldTarget& returnFire : heroTargets(BuffData::kReturnFire)) {
        // The loop goes on after a success, so every buff that strikes starts its own cool-down
        // although the answer stays 1.
        if (strikes(*returnFire.buff, returnFire.value)) share = 1;
    }
    return share;
}

float TolmBuffManager::immortalBirdsSuit() {
    // Stays all zero when no sword strikes, which skips the monster's buff and gives a share of 0.
    // With several strikes the last one decides both, so at most one buff is added.
    BuffData::Target struck{};
    for (const HeldTarget& sword : heroTargets(BuffData::kFireSword)) {
        if (strikes(*sword.buff, sword.value)) struck = sword;
    }
    if (struck.value3 != 0) addBuffForMonster(struck.value3);
    return fractionOf(struck.value2);
}

float TolmBuffManager::numberPoisonHurt() {
    float share = 0;
    for (const HeldTarget& burst : heroTargets(BuffData::kPoisonBurst)) {
        if (burst.buff->isCoolingDown()) continue;
        // There is no chance here: every burst that is not cooling down goes off and its cool-down
        // starts, even if the monster carries no poison. The share is then multiplied by the
        // poison count, so 0.2 with a count of 5 gives 1.
        share = fractionOf(burst.value);
        setBuffDataCD(burst.buff.get());
    }
    return share > kBuffEpsilon ? share * static_cast<float>(getMonsterPoisonDotNumber()) : share;
}

bool TolmBuffManager::canResurrection(bool consume) {
    bool available = false;
    for (const HeldTarget& chance : heroTargets(BuffData::kResurrection)) {
        // The value names the buff that marks this chance as used.
        available = !getBuffDataByBuffId(chance.value);
        if (available && consume) addBuff(chance.value);
    }
    return available;
}

bool TolmBuffManager::haveShield() const {
    const auto holdsValue = [this](const ShieldPool& shield) { return this->*shield.pool > 0; };
    return roleHero().hero() && (roleHero().getShield() > 0 || std::ranges::any_of(kShieldPools, holdsValue));
}

void TolmBuffManager::updateBuffHeroTrigger() {
    if (!roleHero().hero()) return;

    // Read once before the loop, so that every suit decides on the same state even if a buff added
    // here changes the shields.
    const bool shielded = haveShield();
    for (const auto& suit : suitsWithBuff(SuitKind::BuffWhileShielded)) {
        if (!shielded) removeBuff(suit->buffid);
        // The check for a held buff matters because this method can run repeatedly; without it
        // each run would add the buff again.
        if (shielded && !getBuffDataByBuffId(suit->buffid)) addBuff(suit->buffid);
    }

    // Three pools share one picture, while the two flat shields are reported separately.
    const bool plainShield = defenceShield > 0 || hpShield > 0 || hpShieldTwo > 0;
    roleHero().showShields(plainShield, flatShield > 0, flatShieldTwo > 0);
}

void TolmBuffManager::addShieldBroughtBuff() {
    for (const auto& suit : suitsWithBuff(SuitKind::BuffOnShield)) {
        addBuff(BuffData::create(suit->buffid, {.value = suit->Value1, .stackingTime = suit->Value2}));
    }
}
