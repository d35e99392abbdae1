/*
 * Adds up what the hero's held buffs are worth. updateBuffAttribute runs initAttributes, then
 * feeds the targets of the held buffs, in list order, to a Summation that writes straight into the
 * manager's totals. Attack and defence percentages, the exchange between mage and penetrate, the
 * step time and the late flat amounts wait for finish, because they need the whole list.
 * updateBuffAttributeOfMoveTime recomputes the step time alone, and the getters at the end read
 * the held targets directly.
 */
#include <algorithm>
#include <cmath>

#include "data/HeroData.h"
#include "data/RunesData.h"
#include "data/SkillsView.h"
#include "foundation/Answers.h"
#include "foundation/WholeRange.h"
#include "roles/ElementFields.h"
#include "roles/RoleRules.h"
#include "roles/RoleViews.h"
#include "roles/buffs/BuffRules.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/GameController.h"

using namespace buffs;
using enum BuffData::TolmBuffType;

namespace {

// Keeps the divisor in stepSeconds above zero when penalties reach -100, and limits a step to ten
// times its plain length.
constexpr int kSlowestSpeedPercent = 10;
constexpr int kDamageDiscountBuff = 5070003;

using Totals = HeroBuffTotals;

// A code may stand in several rows or tables, as kFlatAttack does for the minimum and the maximum
// attack, and all of its rows apply.
template <class T>
struct Rule {
    BuffData::TolmBuffType code;
    T Totals::*total;
};

/// The value, times the stacks, is added as it is.
constexpr Rule<int> kAmounts[] = {
    {kLuck, &Totals::luckAddition},
    {kCrit, &Totals::critAddition},
    {kDodge, &Totals::dodgeAddition},
    {kGoldForDamage, &Totals::goldPerAttack},
    {kFlatFireAttackTwo, &Totals::atkFireAddition},
};

/// The same, but added last, so that no code that reads the totals builds on them.
constexpr Rule<int> kLateAmounts[] = {
    {kFlatAttack, &Totals::atkMinAddition},
    {kFlatAttack, &Totals::atkMaxAddition},
    {kFlatDefence, &Totals::defenceAddition},
    {kFlatPenetrate, &Totals::penetrateAddition},
    {kFlatMage, &Totals::mageAddition},
    {kFlatReplyHp, &Totals::replyHpAddition},
    {kFlatReplyMp, &Totals::replyMpAddition},
    {kFlatFireAttack, &Totals::atkFireAddition},
    {kFlatWaterAttack, &Totals::atkWaterAddition},
    {kFlatWoodAttack, &Totals::atkWoodAddition},
    {kFlatLightAttack, &Totals::atkLightAddition},
    {kFlatDarkAttack, &Totals::atkDarkAddition},
    {kFlatFireDefence, &Totals::defFireAddition},
    {kFlatWaterDefence, &Totals::defWaterAddition},
    {kFlatWoodDefence, &Totals::defWoodAddition},
    {kFlatLightDefence, &Totals::defLightAddition},
    {kFlatDarkDefence, &Totals::defDarkAddition},
};

/// The value is a percentage, and the total a fraction.
constexpr Rule<float> kShares[] = {
    {kAttackSpeed, &Totals::atkSpeedAddition},
    {kHealing, &Totals::healAddition},
    {kSkillDamage, &Totals::skillDamageAddition},
    {kCastSpeed, &Totals::castSpeedAddition},
    {kDamage, &Totals::damageAddition},
    {kDamageTwo, &Totals::damageAddition},
    {kDamageThree, &Totals::damageAddition},
    {kSkillShieldBonus, &Totals::skillShieldAddition},
    {kElementHitDamage, &Totals::elementHitAddition},
    {kElementDefenceIgnore, &Totals::elementDefenceIgnore},
    {kElementDamage, &Totals::elementDamageAddition},
    {kSkillEffect, &Totals::skillEffectAddition},
    {kDotDamage, &Totals::dotDamageAddition},
    {kDotHurtReduce, &Totals::dotHurtReduce},
    {kDotStealHp, &Totals::dotStealHp},
    {kHurtReturn, &Totals::hurtReturnRate},
    {kSecondEquipment, &Totals::secondEquipRate},
};

// The flag is set whatever the value, even 0. Some codes do more elsewhere: kWerewolf also raises
// the attack percentage in addToAttributes.
constexpr Rule<bool> kSwitches[] = {
    {kExtraSuitPiece, &Totals::suitPieceBonus},
    {kSingleElementRestrain, &Totals::singleElementRestrain},
    {kAlwaysRestrain, &Totals::elementRestrainAlways},
    {kDotCanCrit, &Totals::dotCanCrit},
    {kExpToCoin, &Totals::expToCoin},
    {kCoinToExp, &Totals::coinToExp},
    {kSmell, &Totals::smellFlag},
    {kSecondEquipment, &Totals::secondEquipFlag},
    {kWerewolf, &Totals::werewolfFlag},
    {kHurtImmune, &Totals::hurtImmune},
    {kMusicianSkillThree, &Totals::skillThreeArmed},
    {kMusicianSkillFive, &Totals::skillFiveArmed},
};

/// The value is a percentage of one of the hero's attributes.
struct PercentRule {
    BuffData::TolmBuffType code;
    int Totals::*total;
    int BaseData::*base;
};

constexpr PercentRule kPercentages[] = {
    {kMagePercent, &Totals::mageAddition, &BaseData::mage},
    {kPenetratePercent, &Totals::penetrateAddition, &BaseData::penetrate},
    {kReplyHpPercent, &Totals::replyHpAddition, &BaseData::reply_hp},
    {kReplyMpPercent, &Totals::replyMpAddition, &BaseData::reply_mp},
};

struct Element {
    MAGIC_ATTR_TYPE type;
    BuffData::TolmBuffType attackCode;
    BuffData::TolmBuffType defenceCode;
};

constexpr Element kElementRules[] = {
    {MAGIC_ATTR_TYPE::Fire, kFireAttackPercent, kFireDefencePercent},
    {MAGIC_ATTR_TYPE::Water, kWaterAttackPercent, kWaterDefencePercent},
    {MAGIC_ATTR_TYPE::Wood, kWoodAttackPercent, kWoodDefencePercent},
    {MAGIC_ATTR_TYPE::Light, kLightAttackPercent, kLightDefencePercent},
    {MAGIC_ATTR_TYPE::Dark, kDarkAttackPercent, kDarkDefencePercent},
};

// Speed is a change in percentage points: 25 gives 100/125, or 0.8 of the plain step, while -95
// would leave 5, is raised to 10 and gives ten plain steps. Bonuses and penalties that cancel out
// return 0, just as no change does.
float stepSeconds(int speed) {
    if (speed == 0) return 0;
    return kPlainStepSeconds * 100 / static_cast<float>(std::max(whole::sum(100, speed), kSlowestSpeedPercent));
}

/// One pass over the held buffs. Some codes read totals that are only partly summed, so the order of buffs matters.
class Summation {
public:
    Summation(TolmBuffManager& store, const BaseData& record) : store_(store), record_(record) {}

    // Stacks multiply the value once, here. addRunes gets the bare target, so stacks do not repeat
    // a rune. More than one step may act on a code: kAllDefencesPercent raises element defences in
    // addToElements and plain defence in addToAttributes.
    void add(const BuffData::Target& target, int stacks) {
        const int amount = whole::product(target.value, stacks);
        addByTables(target.code, amount);
        addToElements(target.code, amount);
        addToAttributes(target, amount);
        addRunes(target);
    }

    // A pool that still holds something is skipped, so a re-sum does not top up a half-used
    // shield. Stacks do not count here.
    void refillShield(const BuffData::Target& target) {
        for (const ShieldPool& shield : kShieldPools) {
            int& pool = store_.*shield.pool;
            if (shield.code != target.code || pool > 0) continue;
            const int amount = shieldAmount(shield.amount, target.value);
            // Comes to the larger of the old pool and the amount: with 0 left and 120 due, max(0,
            // -120) + 120 is 120; with -5 due, it stays 0.
            pool = whole::sum(std::max(0, whole::difference(pool, amount)), amount);
        }
    }

    // To be called once, after the last add. Percentages from all buffs are applied together, so
    // 10 and 15 become a single 25 percent of the record's value.
    void finish() {
        whole::add(store_.atkMinAddition, percentOf(record_.atk_min, attackPercent_));
        whole::add(store_.atkMaxAddition, percentOf(record_.atk_max, attackPercent_));
        whole::add(store_.defenceAddition, percentOf(record_.defence, defencePercent_));
        store_.moveTime = stepSeconds(speed);

        // Both sides are read before either changes, so that the shares do not feed each other.
        // With mage 200, penetrate 100, value2 10 and value 20, each gains 20; had penetrate been
        // raised first, mage would gain 24.
        const int mage = whole::sum(record_.mage, store_.mageAddition);
        const int penetrate = whole::sum(record_.penetrate, store_.penetrateAddition);
        whole::add(store_.penetrateAddition, percentOf(mage, exchange_.value2));
        whole::add(store_.mageAddition, percentOf(penetrate, exchange_.value));

        for (const Rule<int>& rule : kLateAmounts) whole::add(store_.*rule.total, late_.*rule.total);
    }

    // Public because speed from lost health needs the buff itself, which add does not receive;
    // updateBuffAttribute adds that part before finish turns the sum into moveTime.
    int speed = 0;

private:
    void addByTables(int code, int amount) {
        for (const auto& rule : kAmounts) {
            if (rule.code == code) whole::add(store_.*rule.total, amount);
        }
        // Parked in late_ until finish, out of sight of attackSoFar and the exchange.
        for (const auto& rule : kLateAmounts) {
            if (rule.code == code) whole::add(late_.*rule.total, amount);
        }
        for (const auto& rule : kShares) {
            if (rule.code == code) store_.*rule.total += fractionOf(amount);
        }
        for (const auto& rule : kSwitches) {
            if (rule.code == code) store_.*rule.total = true;
        }
        for (const auto& rule : kPercentages) {
            if (rule.code == code) whole::add(store_.*rule.total, percentOf(record_.*rule.base, amount));
        }
    }

    // Strongest and weakest are judged on the sums as they stand when this target arrives: buffs
    // held earlier can change the choice, later ones cannot.
    void addToElements(int code, int amount) {
        const auto attack = [this](const Element& element) { return attackSoFar(element); };
        const Element& strongest = *std::ranges::max_element(kElementRules, {}, attack);
        // Taken as a number before the loop, which raises the very totals it comes from. With the
        // weakest at 40 and an amount of 50, every element gains 20.
        const int weakest = attack(*std::ranges::min_element(kElementRules, {}, attack));

        for (const Element& element : kElementRules) {
            int& attackTotal = store_.elementAtkAddition(element.type);
            int& defenceTotal = store_.elementDefAddition(element.type);
            if (code == element.attackCode || code == kElementAttacksPercent ||
                (code == kStrongestElementPercent && &element == &strongest)) {
                // The strongest element is chosen by its sum so far, but the percentage is taken
                // of the record's attack alone.
                whole::add(attackTotal, percentOf(record_.*attackField(element.type), amount));
            } else if (code == kElementsFromWeakest) {
                whole::add(attackTotal, percentOf(weakest, amount));
            } else if (code == element.defenceCode || code == kElementDefencesPercent || code == kAllDefencesPercent) {
                whole::add(defenceTotal, percentOf(record_.*defenceField(element.type), amount));
            } else if (code == kElementDefenceFromAttack) {
                whole::add(defenceTotal, percentOf(record_.*attackField(element.type), amount));
            }
        }
    }

    void addToAttributes(const BuffData::Target& target, int amount) {
        switch (target.code) {
            case kMoveSpeed:
            case kMoveSpeedTwo: whole::add(speed, amount); break;
            case kAttackPercent:
            case kWerewolf: whole::add(attackPercent_, amount); break;
            case kDefencePercent:
            case kDefencePercentTwo:
            case kAllDefencesPercent: whole::add(defencePercent_, amount); break;
            case kExpPercent: store_.expPercent += static_cast<float>(amount); break;
            case kCoinPercent: store_.coinPercent += static_cast<float>(amount); break;
            case kMaxHpPercent: raiseLimit(store_.hpAddition, record_.hp, amount); break;
            case kMaxMpPercent: raiseLimit(store_.mpAddition, record_.mp, amount); break;
            // Assigned, not added: the last held target wins.
            case kSkillShieldExtra: store_.skillShieldExtra = fractionOf(amount); break;
            // The last exchange replaces earlier ones, and its percentages are not multiplied by
            // stacks.
            case kMagePenetrateExchange: exchange_ = target; break;
            case kMageFromMp:
                // The cap in value2 does not grow with stacks: 10 percent of 1000 mp is 100, but a
                // value2 of 80 leaves 80.
                whole::add(store_.mageAddition,
                           std::min(target.value2, percentOf(TolmBuffManager::heroMaxMp(), amount)));
                break;
            case kDefencePerEmptyElement:
                // An amount of 5 with three empty elements gives 15 percent of the record's
                // defence. Elements that only a later buff fills still count as empty.
                whole::add(store_.defenceAddition, percentOf(record_.defence, whole::product(amount, emptyElements())));
                break;
            case kDamageToBurning:
                // Burning is a yes or no question here, while the next two cases multiply by the
                // number of stacks: 4 percent at three bleeding stacks gives 12.
                if (store_.getMonsterFireDotNumber() > 0) store_.damageAddition += fractionOf(amount);
                break;
            case kDamagePerBleed:
                store_.damageAddition += fractionOf(whole::product(amount, store_.getMonsterBleedingDotNumber()));
                break;
            case kCritPerPoison:
                whole::add(store_.critAddition, whole::product(amount, store_.getMonsterPoisonDotNumber()));
                break;
            case kMusicianSkillThreeLock: ++store_.skillThreeLock; break;
            default: break;
        }
    }

    // The rune id sits in value for two codes and in value2 for kExtraMagicRune, while
    // kAllRunesOfSkill carries a skill id. An id of 0 adds nothing, and a rune granted twice is
    // listed twice.
    void addRunes(const BuffData::Target& target) {
        const auto switchOn = [this](int runeId) {
            if (runeId != 0) store_.extraRuneIds.push_back(runeId);
        };
        if (target.code == kExtraRune || target.code == kExtraHealRune) switchOn(target.value);
        if (target.code == kExtraMagicRune) switchOn(target.value2);
        if (target.code == kAllRunesOfSkill) {
            for (const auto& rune : skillsView().getOpenedRunesDataBySkillId(target.value)) {
                switchOn(rune->runes_id);
            }
        }
    }

    static void raiseLimit(int& total, int base, int percent) {
        total = whole::of(total + static_cast<double>(base) * percent / 100);
    }

    // Leaves out the flat amounts waiting in late_; kFlatFireAttackTwo is added at once and does
    // count.
    int attackSoFar(const Element& element) const {
        return whole::sum(record_.*attackField(element.type), store_.elementAtkAddition(element.type));
    }

    int emptyElements() const {
        return static_cast<int>(
            std::ranges::count_if(kElementRules, [this](const Element& element) { return attackSoFar(element) == 0; }));
    }

    int shieldAmount(ShieldPool::Amount rule, int value) const {
        switch (rule) {
            case ShieldPool::Amount::PercentOfDefence: return percentOf(record_.defence, value);
            case ShieldPool::Amount::PercentOfMaxHp: return percentOf(TolmBuffManager::heroMaxHp(), value);
            case ShieldPool::Amount::Flat: break;
        }
        return value;
    }

    TolmBuffManager& store_;
    const BaseData& record_;
    Totals late_;
    int attackPercent_ = 0;
    int defencePercent_ = 0;
    BuffData::Target exchange_{};
};

bool canPay(int gold) {
    const GameController* game = GameController::getInstance();
    return gold > 0 && game->getGold(game->getChooseTolmMode()) >= gold;
}

// Returns a copy, so the result does not depend on how long the list lives. An empty list gives a
// default target.
BuffData::Target lastOf(const std::vector<HeldTarget>& targets) {
    if (targets.empty()) return {};
    return targets.back();
}

}  // namespace

// With refillShields false, emptied pools stay empty. The re-sums after a change on the monster
// pass that, so a broken shield does not come back through them.
void TolmBuffManager::updateBuffAttribute(bool refillShields) {
    initAttributes();
    const HeroData* record = roleHero().getAttrData();
    Summation sum(*this, record ? *record : *HeroData::create());
    for (const BuffPtr& buff : heroBuffs) {
        for (const BuffData::Target& target : buff->targets()) {
            sum.add(target, buff->stacks());
            if (refillShields) sum.refillShield(target);
            if (target.code == kSpeedFromLostHp) whole::add(sum.speed, speedFromLostHp(*buff, target));
        }
    }
    sum.finish();
}

void TolmBuffManager::updateBuffAttributeOfMoveTime() {
    if (heroBuffs.empty()) return;
    int speed = 0;
    for (const BuffPtr& buff : heroBuffs) {
        for (const BuffData::Target& target : buff->targets()) {
            // Unlike the full re-sum, this one does not count stacks.
            if (target.code == kMoveSpeed || target.code == kMoveSpeedTwo) whole::add(speed, target.value);
            if (target.code == kSpeedFromLostHp) whole::add(speed, speedFromLostHp(*buff, target));
        }
    }
    moveTime = stepSeconds(speed);
}

// Grants value2 for each full step of value percent lost: with value 10, value2 3 and 35 percent
// lost, 35 / 10 is 3 steps, so 9. It also switches the buff's icon, which shows from the first
// lost percent on, before a step is full.
int TolmBuffManager::speedFromLostHp(BuffData& buff, const BuffData::Target& target) {
    if (target.value2 == 0) return 0;
    const int lostPercent = getBloodAndSpeedNum(&buff);
    buff.isIcon = lostPercent != 0;
    updateBuffLayerIcon(buff.isIcon ? kAddIcon : kRemoveIcon, &buff);
    return target.value != 0 ? whole::product(target.value2, lostPercent / target.value) : 0;
}

// Whole percent, rounded down: 655 left of 1000 means 34.5 lost and gives 34.
int TolmBuffManager::getBloodAndSpeedNum(BuffData*) {
    const int maxHp = heroMaxHp();
    if (maxHp <= 0) return 0;
    return static_cast<int>(std::floor(100.0 * (maxHp - roleHero().nowHp()) / maxHp));
}

int TolmBuffManager::settlementBuffValue(int value, int stacks) { return whole::product(value, std::max(stacks, 1)); }

// One code can be held with different timers; the filter keeps a percentage due per step out of
// the settlement after a battle.
int TolmBuffManager::getBuffValue(BuffData::TolmBuffType code, BuffData::TolmBuffTimeType timer) const {
    int sum = 0;
    for (const HeldTarget& target : heroTargets(code)) {
        if (target.buff->timerType == timer) whole::add(sum, target.stackedValue());
    }
    return sum;
}

// The price sums all such buffs, but the bonus is the last one's value2. Ask before
// AtkDeductionOfGold: with 100 gold and a price of 60, only 40 remain after paying, and the answer
// turns to 0.
float TolmBuffManager::getBuffDamageAdditionOne() const {
    return canPay(goldPerAttack) ? fractionOf(lastOf(heroTargets(kGoldForDamage)).value2) : 0;
}

void TolmBuffManager::AtkDeductionOfGold() const {
    GameController* game = GameController::getInstance();
    // Only in a run, whose commit keeps the gold.
    if (canPay(goldPerAttack)) notActedOn(game->addGold(game->getChooseTolmMode(), -goldPerAttack), "memory");
}

float TolmBuffManager::getCounterAttackPhysicsAddition() const {
    return fractionOf(lastOf(heroTargets(kCounterAttackPhysics)).value);
}

int TolmBuffManager::getSplittingSuperpositionNumber() const { return lastOf(heroTargets(kSplittingStacks)).value; }

std::vector<float> TolmBuffManager::getHeroDamageDiscountBuffDataAttriVector() const {
    std::vector<float> discounts;
    for (const HeldTarget& target : heroTargets(kDamageDiscount)) discounts.push_back(fractionOf(target.value));
    return discounts;
}

bool TolmBuffManager::wasHeroDamageDiscountBuff() const { return getBuffDataByBuffId(kDamageDiscountBuff) != nullptr; }
