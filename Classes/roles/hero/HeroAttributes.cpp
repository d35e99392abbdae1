// The hero's attributes, summed from level, pluses, equipment, suits, skills, runes, potions and the pet.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/EquipmentData.h"
#include "data/Imbue.h"
#include "data/ItemData.h"
#include "data/PetData.h"
#include "foundation/Percent.h"
#include "foundation/WholeRange.h"
#include "roles/ElementFields.h"
#include "roles/HeroSkills.h"
#include "roles/RoleBag.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/SuitKind.h"
#include "roles/hero/HeroSupport.h"
#include "roles/skills/SkillManager.h"

using namespace engine;
using namespace hero_support;

namespace {

using A = Attributes;
using Field = int Attributes::*;

// Suit kinds missing from this table add nothing to the attributes here; `addSuits` passes over
// them.
constexpr std::pair<SuitKind, Field> kSuitAttributes[] = {
    {SuitKind::Attack, &A::atk},      {SuitKind::Mage, &A::mage},   {SuitKind::Hp, &A::hp},
    {SuitKind::Defence, &A::defence}, {SuitKind::Dodge, &A::dodge}, {SuitKind::Penetrate, &A::penetrate},
    {SuitKind::Luck, &A::luck},
};

// `inPercent` tells whether the skill's first value is a share of what the field holds already or
// a flat amount.
struct PassiveSkill {
    int id;
    Field field;
    bool inPercent;
};

// Skill 1001 has two rows so that both ends of the attack range rise. No field stands in two rows,
// so the order of the rows does not change the result.
constexpr PassiveSkill kPassiveSkills[] = {
    {1001, &A::atk_min, true},     {1001, &A::atk_max, true},    {1002, &A::defence, true}, {1003, &A::mage, true},
    {1004, &A::crit, false},       {1005, &A::dodge, false},     {1006, &A::mp, true},      {1007, &A::hp, true},
    {1008, &A::coin_extra, false}, {1009, &A::exp_extra, false}, {1010, &A::luck, false},
};

constexpr std::pair<ItemType, Field> kBoostAttributes[] = {
    {ItemType::ExpBoost, &A::exp_percent}, {ItemType::GoldBoost, &A::coin_percent}, {ItemType::LuckBoost, &A::luck}};

/// Pet skills that lend the hero a share of the pet's values; two of them give more to a hero of their own kind.
constexpr int kSharingPetSkills[] = {1004, 1014, 1024, 1034, 1044, 1054, 1084, 1094, 1104};
constexpr int kRaccoonFriendSkill = 1094;
constexpr int kWerewolfFriendSkill = 1104;
// The elemental attacks and defences are lent as well, by the loop over `kElements` in
// `addPetShare`.
constexpr Field kSharedPetFields[] = {&A::hp, &A::atk_min, &A::atk_max, &A::defence, &A::crit, &A::penetrate};

GoodsList goodsIn(GOODS_TYPE list) { return roleBag().goods(list); }

// Empty while the flag is off, so callers can loop over it or append it without asking first.
GoodsList secondSet() { return buffs().secondEquipFlag ? goodsIn(GOODS_TYPE::GoblinWorn) : GoodsList{}; }

void addEquipment(HeroData& record, EquipmentData* trial) {
    GoodsList worn = goodsIn(GOODS_TYPE::Worn);
    // A trial piece takes the place of the worn one in its slot, or joins the list when the slot
    // is free. The list is a local copy, so trying a piece on does not change what is worn. A
    // trial meant for the goblin's set is ignored here.
    if (trial && trial->wearNumber != kGoblinWearer) {
        const auto replaced =
            std::ranges::find(worn, trial->equipSlot, [](const GoodsData* piece) { return piece->equipSlot; });
        if (replaced != worn.end())
            *replaced = trial;
        else
            worn.push_back(trial);
    }
    for (const GoodsData* piece : worn) record.addOneData(piece);
    for (const GoodsData* piece : secondSet()) record.addOneData(piece, buffs().secondEquipRate);
}

void addSuits(HeroData& record, const SuitList& suits) {
    // The bonuses are gathered first and added in one go. Suits of the same kind add up: values of
    // 10 and 5 give 15.
    BaseData* bonus = BaseData::create();
    for (const EquipmentSuitData* suit : suits)
        for (const auto& [kind, field] : kSuitAttributes)
            if (kindOf(suit) == kind) bonus->*field = whole::sum(bonus->*field, suit->Value1);
    record.addOneData(bonus);
}

void addPassiveSkills(HeroData& record) {
    for (const auto& [id, field, inPercent] : kPassiveSkills) {
        const SkillData* skill = learnedSkill(id);
        if (!skill) continue;
        const int value = skill->skill_attr.attribute1;
        // A percentage is taken of the record as it stands now, with base values, pluses,
        // equipment and suits already in it.
        record.*field = whole::sum(record.*field, inPercent ? percentRoundedUp(record.*field, value) : value);
    }
}

void addDefenceRunes(HeroData& record) {
    if (!learnedSkill(kSkillThorns)) return;
    // Each rune works on the defence left by the one before, so they compound: two runes of 0.5
    // take 100 to 150 and then to 225.
    for (const RuneEffects& rune : RuneEffects::eachRuneOf(kSkillThorns))
        record.defence = whole::of(record.defence + rune.sum(RuneEffect::kDefenceOrBuffValue) * record.defence);
}

void addElementMastery(HeroData& record) {
    const SkillData* skill = learnedSkill(kSkillElements);
    if (!skill) return;
    const RuneEffects runes = RuneEffects::ofSkill(kSkillElements);
    const float attackShare = fractionOf(skill->skill_attr.attribute1) + runes.sum(RuneEffect::kElementAttack);
    // A positive gain is rounded to the nearest whole number, halves upwards, so 2.5 becomes 3.
    // Zero and negative gains pass unrounded.
    const auto roundedGain = [](float gain) { return gain <= 0 ? gain : std::floor(gain + 0.5f); };
    for (const MAGIC_ATTR_TYPE element : kElements) {
        int& defence = record.*defenceField(element);
        int& attack = record.*attackField(element);
        // Defence must be raised before attack, because the attack below takes a share of the new
        // defence. With a defence of 100 and a rune share of 0.5 it becomes 150; an attack of 40
        // with a share of 0.25, and 0.5 taken from defence, becomes 40 + 10 + 75 = 125.
        defence = whole::of(defence + roundedGain(runes.sum(RuneEffect::kElementDefence) * defence));
        attack = whole::of(attack + roundedGain(attackShare * attack) +
                           runes.sum(RuneEffect::kElementAttackFromDefence) * defence);
    }
}

void addBoosts(HeroData& record) {
    for (GoodsData* goods : goodsIn(GOODS_TYPE::ItemPlus)) {
        const ItemData* boost = goods->asItem();
        // Goods that are not items, and boosts without a first imbue, add nothing.
        for (const auto& [type, field] : kBoostAttributes)
            if (boost && boost->itemType == type && boost->imbue1)
                record.*field = whole::sum(record.*field, boost->imbue1->level);
    }
}

/// In percent; 0 for a skill that shares nothing.
int sharedByPetSkill(const PetSkillData& skill) {
    if (skill.skill_level < 1 || std::ranges::count(kSharingPetSkills, skill.skill_id) == 0) return 0;
    // A friend skill gives its second value instead of its first when the hero set off as the
    // matching kind.
    const bool kindred = (skill.skill_id == kRaccoonFriendSkill && roleRun().setOffAsRaccoon()) ||
                         (skill.skill_id == kWerewolfFriendSkill && roleRun().setOffAsWerewolf());
    return kindred ? skill.skill_attr.value2 : skill.skill_attr.value1;
}

void addPetShare(HeroData& record, const Attributes& pet, float share) {
    // Shares are taken from the pet's own values, not from the growing record, so two sharing
    // skills add up without compounding: 0.25 and 0.5 of 200 HP lend 50 and 100.
    const auto lend = [&](Field field) { record.*field = whole::sum(record.*field, whole::of(share * pet.*field)); };
    std::ranges::for_each(kSharedPetFields, lend);
    for (const MAGIC_ATTR_TYPE element : kElements) {
        lend(attackField(element));
        lend(defenceField(element));
    }
}

/// How a current value follows a change of its maximum: by as much, but never below 1.
int followingChange(int current, std::int64_t maximumChange) {
    // With 30 left and a maximum lowered by 50, the answer is -29, which leaves 1. A current value
    // of 0 gets at least 1 back, so a caller that must keep 0 has to check for it first.
    return whole::narrowed(std::max(maximumChange, 1 - std::int64_t{current}));
}

}  // namespace

// Expects a freshly reset record, since each step adds to what is there. The order matters:
// percentages of skills and runes apply to the sources added before them, while boosts and the
// pet's share come afterwards and are not raised by them. The last step may also renew the pet's
// buffs, so even a trial calculation can touch the buff store.
void HeroManager::calculationHeroData(HeroData* record, EquipmentData* trial) {
    if (!record) return;
    record->addOneData(getBaseData());
    record->addOneData(getPlusData());
    addEquipment(*record, trial);
    addSuits(*record, getTriggerSuitVec());
    addPassiveSkills(*record);
    addDefenceRunes(*record);
    addElementMastery(*record);
    addBoosts(*record);
    calculationPetConvertToHeroData(record);
}

void HeroManager::calculationPetConvertToHeroData(HeroData* record) {
    const Hero* hero = roleRun().hero();
    // During a fight the pet's buffs stay as they are and only its attribute share is added anew.
    // Having no hero counts as being outside a fight.
    const bool renewsBuffs = !hero || !hero->judgeInBattle();
    // Removed before the check for a pet, so that the buffs also go when no pet is at war any
    // more.
    if (renewsBuffs) buffs().removePetGiveHeroBuff();
    const PetData* pet = warPet() ? warPet()->getPetData() : nullptr;
    if (!pet) return;
    for (PetSkillData* skill : pet->skills) {
        if (renewsBuffs) buffs().addPetGiveHeroBuff(skill);
        addPetShare(*record, *pet, fractionOf(sharedByPetSkill(*skill)));
    }
}

SuitList HeroManager::getTriggerSuitVec() {
    // Both sets are handed over as one list, so suits are judged on the hero's and the goblin's
    // pieces together.
    GoodsList pieces = goodsIn(GOODS_TYPE::Worn);
    std::ranges::copy(secondSet(), std::back_inserter(pieces));

    return roleBag().completedSuits(pieces);
}

void HeroManager::refreshAttrData(bool adjust) {
    // The old maxima must be read before the record is reset, as the changes further down are
    // measured against them.
    const int oldMaxHp = attributes().hp;
    const int oldMaxMp = attributes().mp;
    if (!attrData) attrData = HeroData::create();
    attrData->resetData();
    attrData->hero_level = getBaseData()->hero_level;
    calculationHeroData(attrData, nullptr);
    // Without `adjust`, current HP and MP are left alone here, even if they now exceed the
    // maximum.
    if (!adjust) return;

    // In the dungeon a greater maximum heals nothing. In town HP and MP follow it in memory alone: each load of the
    // town and the start of each run make the stored hero whole.
    if (!inDungeon()) {
        // HP of 80 with a maximum going from 100 to 130 becomes 110; with a maximum falling to 40
        // it becomes 20. The check for at least 1 keeps a hero with no HP from being lifted to 1
        // by `followingChange`.
        if (const int change = followingChange(nowHp, std::int64_t{maxHp()} - oldMaxHp); change != 0 && nowHp >= 1)
            nowHp = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{nowHp} + change, 0, maxHp()));
        if (const int change = followingChange(nowMp, std::int64_t{maxMp()} - oldMaxMp); change != 0) {
            const std::int64_t after = std::int64_t{nowMp} + change;
            if (change > 0)
                nowMp = static_cast<int>(std::min<std::int64_t>(after, maxMp()));
            else if (after >= 0)
                nowMp = static_cast<int>(after);
        }
    }
    // In the dungeon this cap is the only adjustment: if the maximum drops from 100 to 80, HP of
    // 90 becomes 80 and stays there when the maximum rises again.
    nowHp = std::min(nowHp, maxHp());
    nowMp = std::min(nowMp, maxMp());
}
