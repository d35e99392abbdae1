/*
 * Turns the musician pet's songs, held as buffs of the hero, into further buffs on him or on the
 * monster. The songs are granted from the pet's skills, and each trigger looks them up among the
 * hero's buffs by target code. A song that is still cooling down stops its trigger; otherwise the
 * song's target value names the buff to create. The numbers of the war pet's skill then replace
 * those of the created buff, and the cooldown is set on the song, not on what it granted.
 */
#include <algorithm>

#include "data/PetData.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/buffs/BuffRules.h"
#include "roles/buffs/TolmBuffManager.h"

using namespace buffs;

namespace {

enum MusicianSkill : int { kShieldSong = 1091, kDiscord = 1092, kLastStand = 1093, kLullaby = 1095 };

/// Held after the last stand has fired; it locks that skill while it lasts.
constexpr int kLastStandUsedBuff = 5910069;
constexpr std::size_t kLastStandBuffCount = 3;

/// The values of that skill, if the pet at war has it.
const PetSkillAttr* warPetSkill(MusicianSkill id) {
    // A pet that is not at war counts as no pet, so callers get null and must test for it.
    const PetData* pet = rolePet().atWar() ? rolePet().getPetData() : nullptr;
    if (!pet) return nullptr;
    for (const auto& skill : pet->skills) {
        if (skill->skill_id == id) return &skill->skill_attr;
    }
    return nullptr;
}

BuffOverrides lastStandValues(int code, const PetSkillAttr& skill) {
    switch (code) {
        case BuffData::kHpPercentPerCount: return {.value = skill.value2};
        case BuffData::kAttackPercent: return {.value = skill.value3, .timerValue = skill.value1};
        case BuffData::kHurtImmune: return {.timerValue = skill.value1};
        default: return {};
    }
}

// With value2 = 10 and value3 = 5 the strength is 15 for a run begun as the raccoon, otherwise 10.
int lullabyStrength(const PetSkillAttr& skill) {
    return skill.value2 + (roleRun().setOffAsRaccoon() ? skill.value3 : 0);
}

int heroHp() { return roleHero().nowHp(); }

}  // namespace

void TolmBuffManager::addPetGiveHeroBuff(PetSkillData* skill) {
    if (!skill || skill->skill_level <= 0) return;
    for (const int id : {kShieldSong, kDiscord, kLastStand, kLullaby}) {
        if (skill->skill_id == id) addBuff(skill->skill_attr.buffid_1);
    }
}

void TolmBuffManager::triggerPetMusicianSkillOne() {
    for (const HeldTarget& song : heroTargets(BuffData::kMusicianSkillOne)) {
        // Leaves the whole trigger, so a later song of the same code gets no turn while this one
        // cools down.
        if (song.buff->isCoolingDown()) return;
        if (song.value == 0) continue;

        const BuffPtr shield = BuffData::create(song.value);
        if (const PetSkillAttr* skill = warPetSkill(kShieldSong)) shield->apply({.value = skill->value1});
        addBuff(shield);
        setBuffDataCD(song.buff.get());
        return;
    }
}

int TolmBuffManager::triggerPetMusicianSkillOneShatteredShield() const {
    const PetSkillAttr* skill = warPetSkill(kShieldSong);
    if (!skill) return 0;
    // The cast cuts the fraction off before the lower bound applies: a product of 12.9 heals 12,
    // one of 0.4 heals 1.
    return std::max(1, static_cast<int>(fractionOf(heroMaxHp() - heroHp()) * static_cast<float>(skill->value2)));
}

void TolmBuffManager::preTimeTriggerMonsterBuff() {
    for (const HeldTarget& song : heroTargets(BuffData::kMusicianSkillTwo)) {
        if (song.buff->isCoolingDown()) return;
        if (song.value == 0 || !BuffData::isInTable(song.value, true)) continue;

        const BuffPtr debuff = BuffData::createForMonster(song.value);
        if (const PetSkillAttr* skill = warPetSkill(kDiscord)) {
            debuff->apply({.value = skill->value1, .stackingTime = skill->value2});
        }
        addBuffForMonster(song.value, debuff);
        setBuffDataCD(song.buff.get());
        return;
    }
}

void TolmBuffManager::triggerPetMusicianForSkillThree() {
    const std::vector<HeldTarget> songs = heroTargets(BuffData::kMusicianSkillThree);
    if (!skillThreeArmed || skillThreeLock != 0 || songs.empty() || songs.front().buff->isCoolingDown()) return;

    BuffData& song = *songs.front().buff;
    std::vector<int> buffIds = song.targetValues;
    // Brings the copy to exactly three ids: two targets gain a 0, which the loop skips, and of
    // five the last two are cut off.
    buffIds.resize(kLastStandBuffCount);
    for (const int id : buffIds) {
        if (id == 0 || !BuffData::isInTable(id, false)) continue;
        const BuffPtr buff = BuffData::create(id);
        if (const PetSkillAttr* skill = warPetSkill(kLastStand))
            buff->apply(lastStandValues(buff->firstCode(), *skill));
        addBuff(buff);
        setBuffDataCD(&song);
    }
    addBuff(kLastStandUsedBuff);
}

void TolmBuffManager::triggerPetMusicianForSkillFive() {
    if (!skillFiveArmed || !rolePet().atWar()) return;
    const std::vector<HeldTarget> songs = heroTargets(BuffData::kMusicianSkillFive);
    if (songs.empty() || songs.front().buff->isCoolingDown()) return;

    const PetSkillAttr* known = warPetSkill(kLullaby);
    // A copy with default values stands in when the war pet lacks the skill, so the code below
    // needs no null test.
    const PetSkillAttr skill = known ? *known : PetSkillAttr{};
    BuffData& song = *songs.front().buff;
    const int buffId = song.targets().front().value;
    // Compares percentages without dividing: with value1 = 30 and 1000 maximum HP, 301 HP takes
    // the defence buff away, while exactly 300 may grant it.
    if (100.0 * heroHp() > static_cast<double>(skill.value1) * heroMaxHp()) {
        removeBuff(0, BuffData::kAllDefencesPercent);
    } else if (buffId != 0 && BuffData::isInTable(buffId, false)) {
        addBuff(BuffData::create(buffId, {.value = lullabyStrength(skill)}));
        setBuffDataCD(&song);
    }
}
