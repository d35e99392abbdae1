/*
 * Keeps the skills and runes of one mode in memory, answers questions about them and applies the
 * rules for raising and resetting their levels. The lists are filled by `initSkillData` and
 * `initRunesData`, and until then the lookups find nothing. A change goes to the record in memory
 * first; it is written at once while `isWriteToDb` is set, and otherwise waits for
 * `commitDataToDB`. Changed skill levels also reach the hero's attributes and the views that show
 * them.
 */
#include "roles/skills/SkillManager.h"
#include "foundation/SoleInstance.h"
#include "roles/RoleBag.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "foundation/Answers.h"
#include "foundation/WholeRange.h"
#include "roles/FloorView.h"
#include "roles/HeroSkills.h"
#include "roles/RoleViews.h"
#include "roles/TownView.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/skills/SkillsInPlay.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

constexpr int kHighestRuneLevel = 12;

bool isAttributeSkill(const SkillData* skill) {
    return skill->type == SKILL_TYPE::RedAttribute || skill->type == SKILL_TYPE::BlueAttribute;
}

bool isTierSkill(const SkillData* skill) {
    using enum SKILL_TYPE;
    return skill->type == RedActive || skill->type == RedPassive || skill->type == BlueAssist ||
           skill->type == BluePassive;
}

template <class List, class Test>
List those(const List& list, Test test) {
    List chosen;
    std::ranges::copy_if(list, std::back_inserter(chosen), test);
    return chosen;
}

template <class Record, class Test>
Record* firstOf(const std::vector<RefPtr<Record>>& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found != list.end() ? found->get() : nullptr;
}

}  // namespace

SkillManager* SkillManager::getInstance() {
    // The static makes `serve` run once, on the first call and before the instance is handed out.
    [[maybe_unused]] static const bool served = (SkillsInPlay::serve(), true);
    // The constructor is private, so the object is built by this lambda, inside a member, in the
    // storage that `soleInstance` passes.
    return soleInstance<SkillManager>([](void* at) { new (at) SkillManager; });
}

Table& SkillManager::kept(Table& dict, Table (*load)()) {
    // When the generation has moved on, all four tables are dropped together, so that none from an
    // older generation is used beside a newer one. Only the requested table is loaded again; the
    // others follow on their own first use.
    if (dictsGeneration_ != Table::generation()) {
        for (Table* each : {&skillDict, &skillUpDict, &skillEffectDict, &runesDict}) *each = Table();
        dictsGeneration_ = Table::generation();
    }
    if (!dict) dict = load();
    return dict;
}

void SkillManager::initSkillData() {
    skillVec = SkillData::createAll();
    std::ranges::sort(skillVec, {}, [](const SkillData* skill) {
        // The id comes last so that skills equal in all else still have one fixed order, which the
        // sort alone does not promise.
        return std::tuple(skill->order, skill->require, skill->requirepoint, skill->skill_id);
    });
}

SkillData* SkillManager::getSkillData(int id) const {
    return firstOf(skillVec, [=](const SkillData* skill) { return skill->skill_id == id; });
}

SkillData* SkillManager::createSkill(int id) const {
    SkillData* listed = getSkillData(id);
    return listed ? listed : SkillData::create(id);
}

SkillDataList SkillManager::getSkillVec() const { return those(skillVec, isTierSkill); }

SkillDataList SkillManager::getAttrSkillVec() const { return those(skillVec, isAttributeSkill); }

// Levels are added up, not skills: three skills of the type at levels 3, 0 and 2 give 5.
int SkillManager::getLearnSkillAttrPoint(SKILL_TYPE type) const {
    int levels = 0;
    for (const auto& skill : skillVec) {
        if (skill->type == type) levels += skill->skill_level;
    }
    return levels;
}

bool SkillManager::judgeUnlockSkill(const SkillData* skill) const {
    // The prerequisite is counted in levels of another type, the one named by `require`. With a
    // `requirepoint` of 10, levels 6 and 4 in that type are enough, while 6 and 3 are not.
    return skill && getLearnSkillAttrPoint(skill->require) >= skill->requirepoint;
}

bool SkillManager::judgeLearnSkill(const SkillData* skill) const {
    if (!skill) return false;
    // A tier is the skills that share both type and `requirepoint`, and it admits one learned
    // skill. Once one of them has level 1, the others are refused, while the learned one keeps
    // passing and can be raised further.
    const auto holdsTheTier = [=](const SkillData* other) {
        return other->type == skill->type && other->requirepoint == skill->requirepoint && other->skill_level > 0;
    };
    return skill->skill_level > 0 || (judgeUnlockSkill(skill) && !firstOf(skillVec, holdsTheTier));
}

bool SkillManager::judegeAssetSkill(const SkillData* skill) const {
    // One skill of the assist type works by itself, and takes no place on the bar.
    return skill && skill->type == SKILL_TYPE::BlueAssist && skill->skill_level > 0 &&
           skill->skill_id != kSkillTrapSense;
}

// The hero has one point for each level, and only attribute skills use them up: level 20 with 8
// red and 7 blue levels leaves 5. The result is derived from the skill levels, so this has to run
// after they are loaded or reset.
void SkillManager::refreshSkillAttrOrPoint() {
    freeSkillPoint = roleHero().nowLevel() - getLearnSkillAttrPoint(SKILL_TYPE::RedAttribute) -
                     getLearnSkillAttrPoint(SKILL_TYPE::BlueAttribute);
}

void SkillManager::refreshAllSkillMpCost() {
    for (const auto& skill : skillVec) skill->refreshMpCost();
}

bool SkillManager::upgradeSkill(TOLM_MODE mode, SkillData* skill) {
    // The refusals come before the first change, so a refused skill leaves the level and the free
    // points as they were.
    if (!skill || skill->skill_level >= skill->maxlv) return false;
    if (isTierSkill(skill) && !judgeLearnSkill(skill)) return false;
    if (isAttributeSkill(skill)) {
        if (!judgeLearnSkillPoint()) return false;
        // The running count is adjusted here instead of being recounted; tier skills cost no
        // point.
        --freeSkillPoint;
    }

    skill->setLevel(skill->skill_level + 1);
    roleHero().refreshAttrData();
    // Tested after the level was raised, since a skill at level 0 does not qualify. The first
    // level is thus what brings an assist skill to the item bar.
    if (judegeAssetSkill(skill)) {
        roleBag().addChoice(skill->skill_id, HERO_USE_TYPE::Skill);
        floorView().refreshItemChoice();
    }
    // In a run the level waits for the run's commit; in town it is all the operation stores, and a refusal is told.
    if (!isWriteToDb) return false;
    return saveCycle::keptOrTold([&] { return updateSaveSkill(mode, skill, isWriteToTemp); });
}

// Puts every skill back to level 0, attribute skills included. The refreshes below run even when
// the write was refused, because the levels in memory have changed either way; the caller learns
// of the refusal from the answer.
bool SkillManager::resetLearnSkill(TOLM_MODE mode) {
    for (const auto& skill : skillVec) skill->setLevel(0);
    // In a run the levels wait for the run's commit.
    const bool written = !isWriteToDb || updateAllSaveSkill(mode, false);
    // With the levels at 0, the hero's whole level is free again: 20 points at level 20.
    refreshSkillAttrOrPoint();
    floorView().refreshBagButton();
    floorView().refreshItemUse();
    townView().refreshBagMenu();
    roleHero().refreshStoredAttrData(true);
    return written;
}

void SkillManager::initRunesData() { runesVec = RunesData::createAll(); }

RunesData* SkillManager::getRunesData(int id) const {
    return firstOf(runesVec, [=](const RunesData* rune) { return rune->runes_id == id; });
}

RunesList SkillManager::getRunesDataOfSkillId(int skillId) const {
    RunesList runes = those(runesVec, [=](const RunesData* rune) { return rune->skill_id == skillId; });
    // The id settles runes of equal `order`, so the list comes out the same each time.
    std::ranges::sort(runes, {}, [](const RunesData* rune) { return std::pair(rune->order, rune->runes_id); });
    return runes;
}

RunesList SkillManager::getOpenedRunesDataBySkillId(int skillId) const {
    return those(getRunesDataOfSkillId(skillId), [](const RunesData* rune) { return rune->runes_level > 0; });
}

RunesData* SkillManager::getSelectRunesDataBySkillId(int skillId) const {
    // Passing false leaves the buffs out of the question, unlike `getTriggerRunesDataBySkillId`,
    // which passes true for a rune that they list.
    return firstOf(runesVec, [=](const RunesData* rune) { return rune->skill_id == skillId && rune->judgeUse(false); });
}

RunesList SkillManager::getTriggerRunesDataBySkillId(int skillId) const {
    const std::vector<int>& switchedOn = TolmBuffManager::getInstance()->extraRuneIds;
    return those(runesVec, [&](const RunesData* rune) {
        return rune->skill_id == skillId && rune->judgeUse(std::ranges::count(switchedOn, rune->runes_id) > 0);
    });
}

// Sets the flag on every rune of the skill, so that choosing one clears the rest: picking the
// second of three gives false, true, false. A rune that belongs to another skill would clear them
// all.
void SkillManager::useRunes(TOLM_MODE mode, const RunesData* rune, int skillId) {
    if (!rune) return;
    for (const auto& candidate : getRunesDataOfSkillId(skillId))
        candidate->runes_judge_use = candidate->runes_id == rune->runes_id;
    // In a run the choice waits for the run's commit; in town the skill's runes are kept together, or it is told.
    if (!isWriteToDb) return;
    notActedOn(saveCycle::keptOrTold([&] {
                   for (const auto& candidate : getRunesDataOfSkillId(skillId))
                       if (!updateSaveRunes(mode, candidate, isWriteToTemp)) return false;
                   return true;
               }),
               "told");
}

void SkillManager::unlockRunes(TOLM_MODE mode, RunesData* rune) {
    // Unlocking is the step from level 0 to 1; a rune that is already open is left alone.
    if (rune && rune->runes_level == 0) upgradeRunes(mode, rune);
}

void SkillManager::upgradeRunes(TOLM_MODE mode, RunesData* rune) {
    if (!rune || rune->skill_id == 0 || rune->runes_level >= kHighestRuneLevel) return;
    // The level in memory rises whether or not a row is written. `rune_purchases::buy` puts the
    // old level back when its commit is refused.
    rune->setLevel(rune->runes_level + 1);
    // Within the purchase's transaction, whose commit answers for it; in a run the level waits for the run's commit.
    notActedOn(updateSaveRunes(mode, rune, isWriteToTemp), "transaction");
}

int SkillManager::resetLearnRunes(TOLM_MODE mode) {
    int refund = 0;
    for (const auto& rune : runesVec) {
        const Table levels = getRunesDict()[rune->runes_id];
        // Adds up the price of each level reached: a rune at level 3 with prices 100, 200 and 300
        // refunds 600, and a level without a price adds 0. It must run before the level is cleared
        // below, and the caller is the one to credit the sum.
        for (int level = 1; level <= rune->runes_level; ++level)
            whole::add(refund, levels[level]["unlock_price"].intOr(0));
        rune->setLevel(0);
        rune->runes_judge_use = false;
    }
    // Within the book's transaction, whose commit answers for it; in a run the levels wait for the run's commit.
    notActedOn(updateAllSaveRunes(mode, false), "transaction");
    roleHero().refreshStoredAttrData(true);
    return refund;
}
