// HP, MP, experience and levels, and what the record keeper looks up for others.

#include <algorithm>
#include <cstdint>

#include "foundation/DataController.h"
#include "foundation/SoundController.h"
#include "foundation/UMengUtil.h"
#include "foundation/WholeRange.h"
#include "roles/FloorView.h"
#include "roles/RoleRun.h"
#include "roles/hero/HeroSupport.h"
#include "roles/skills/SkillManager.h"

using namespace engine;
using namespace hero_support;

namespace {

// Sound number that celebrateLevelUp plays once for each call, however many levels were gained.
constexpr int kLevelUpSound = 110;
constexpr int kFloorsPerBoxPrice = 10;

// Takes the record by reference, so an empty one created here is kept in the caller's member. The
// three getters below therefore don't return an unset record, and writes through the returned
// pointer last.
HeroData* orEmpty(RefPtr<HeroData>& record) {
    if (!record) record = HeroData::create();
    return record;
}

// The stem matters only while the slot is empty. Once a skeleton is held, later calls return it
// whatever name they pass, so another skeleton needs the slot to be cleared first.
HeroManager::SkeletonDataPtr loadOnce(HeroManager::SkeletonDataPtr& kept, const std::string& stem) {
    if (!kept) kept = Skeleton::loadData(stem + ".json", stem + ".atlas");
    return kept;
}

}  // namespace

HeroData* HeroManager::create(TOLM_MODE mode, int level) { return HeroData::analysisLevel(mode, level); }
HeroData* HeroManager::getBaseData() { return orEmpty(baseData); }
HeroData* HeroManager::getPlusData() { return orEmpty(plusData); }
HeroData* HeroManager::getOldPlusData() { return orEmpty(oldPlusData); }

// The living hero's figure wins; without a hero, for instance outside a run, the stored attributes
// stand in.
int HeroManager::maxHp() {
    const Hero* hero = roleRun().hero();
    return hero ? hero->getMaxHp() : attributes().hp;
}

int HeroManager::maxMp() {
    const Hero* hero = roleRun().hero();
    return hero ? hero->getMaxMp() : attributes().mp;
}

bool HeroManager::saveValues() { return updateAttrData(chosenMode(), isWriteToTemp); }

bool HeroManager::addNowHp(int amount) {
    // The sum is formed in 64 bits so that a huge amount can't overflow before it is clamped. With
    // 30 HP, -50 gives -20 and ends at 0; with 90 of 100, +20 ends at 100.
    nowHp = static_cast<int>(std::min<std::int64_t>(maxHp(), std::max<std::int64_t>(0, std::int64_t{nowHp} + amount)));
    return saveValues();
}

// Gains are capped at the maximum and not refused. A cost is paid in full or not at all: with 5
// MP, -8 would leave -3, so nowMp stays 5 and the result is false. Callers can use that result as
// the test for enough mana.
bool HeroManager::addNowMp(int amount) {
    const std::int64_t after = std::int64_t{nowMp} + amount;
    const bool affordable = amount > 0 || after >= 0;
    if (amount > 0)
        nowMp = static_cast<int>(std::min<std::int64_t>(after, maxMp()));
    else if (affordable)
        nowMp = static_cast<int>(after);
    // Saved in a statement of its own, because inside the return a refused cost would
    // short-circuit past it.
    const bool saved = saveValues();
    return affordable && saved;
}

bool HeroManager::addNowExp(int amount) {
    whole::add(nowExp, amount);
    // The level is settled before the save below, so a level gained here, and the refill that
    // comes with it, precede the write.
    if (nowExp > getBaseData()->exp) refreshUpgrade(chosenMode(), false);
    return saveValues();
}

bool HeroManager::addNowCoin(TOLM_MODE mode, int amount) {
    // Only spending is checked against the balance: with 30 gold, -40 is refused and nothing
    // changes. Income goes straight through.
    if (amount < 0 && game().getGold(mode) + amount < 0) return false;
    return game().addGold(mode, amount);
}

bool HeroManager::addAttr(HERO_ATTR_TYPE type, int amount) {
    // Bonuses go into the plus record, apart from the level table's values in baseData. The
    // attributes in use don't change here; Hero::addAttr refreshes them afterwards.
    HeroData* plus = getPlusData();
    switch (type) {
        case HERO_ATTR_TYPE::Hp: plus->hp += amount; break;
        case HERO_ATTR_TYPE::Mp: plus->mp += amount; break;
        case HERO_ATTR_TYPE::Attack: plus->atk += amount; break;
        case HERO_ATTR_TYPE::Defence: plus->defence += amount; break;
        case HERO_ATTR_TYPE::Mage: plus->mage += amount; break;
        // Other types add nothing, yet the record is still written below.
        default: break;
    }
    return updatePlusData(chosenMode(), isWriteToTemp);
}

// Experience is a running total and isn't reduced on a level-up. If levels 1, 2 and 3 end at 100,
// 250 and 450, a total of 260 passes two thresholds in one call, giving nowLevel 3 and
// levelStartExp 250.
void HeroManager::refreshUpgrade(TOLM_MODE mode, bool quiet) {
    // A stored level that the table lacks gives an empty record, from which the experience climbs back up.
    const int levelBefore = getBaseData()->hero_level;
    // Level 1 has no row beneath it, so its span starts at 0. For other levels the start is the
    // threshold of the level below.
    if (levelBefore == 1)
        levelStartExp = 0;
    else if (const HeroData* below = create(mode, levelBefore - 1))
        levelStartExp = below->exp;
    while (nowExp >= baseData->exp) {
        levelStartExp = baseData->exp;
        HeroData* next = create(mode, baseData->hero_level + 1);
        // With no record for a next level, the hero stays at the one he has. Without this exit the
        // loop would go on with a null record.
        if (!next) break;
        baseData = next;
    }
    nowLevel = baseData->hero_level;

    // A quiet refresh leaves out only the feat count and the reported level. A level gained is
    // still celebrated below.
    if (!quiet) {
        roleRun().count(Feat::Level, nowLevel);
        UMengUtil::setUserLevel(nowLevel);
    }
    if (nowLevel > levelBefore) celebrateLevelUp();
    SkillManager::getInstance()->refreshAllSkillMpCost();
    refreshItemBar();
}

void HeroManager::celebrateLevelUp() {
    UMengUtil::TDsetLevel(DataController::getWebUserID(), nowLevel);
    SkillManager::getInstance()->refreshSkillAttrOrPoint();
    refreshAttrData(true);
    floorView().refreshBagButton();
    floorView().showLevelUpGuide();
    SoundController::PlaySoundWithType(kLevelUpSound);
    // The refill comes after refreshAttrData so that it can use the new level's maximums. Nothing
    // is saved here; addNowExp saves once refreshUpgrade returns.
    nowHp = maxHp();
    nowMp = maxMp();
}

// Shared skeletons

HeroManager::SkeletonDataPtr HeroManager::getSideSkeletonData(RaceData* race) {
    return loadOnce(sideSkeletonData, (race ? roleRun().raceSkeleton(race) : "hero") + "_side");
}

HeroManager::SkeletonDataPtr HeroManager::getWeaponSkeletonData() {
    // Each form has its own slot, so changing into a werewolf and back doesn't load either
    // skeleton twice.
    return buffs().werewolfFlag ? loadOnce(wolfWeaponSkeletonData, "fx_wolf_weapon")
                                : loadOnce(weaponSkeletonData, "fx_weapon");
}

// The crystal box

Table HeroManager::getOpenBoxDict() {
    // An empty table counts as not loaded, so a failed load is tried again on the next call.
    if (!openBoxDict || openBoxDict.empty()) openBoxDict = Table::load("crystalBox.plist");
    return openBoxDict;
}

int HeroManager::getOpenBoxDiamond() {
    constexpr const char* kPriceKeys[] = {"normal", "nightmare", "hell", "purgatory"};
    const int difficulty = chosenDifficulty();
    // The difficulty indexes the four price keys below, so anything outside the range must leave
    // here, with a price of 0.
    if (difficulty < TOLM_DIFFICULTY_NORMAL || difficulty > TOLM_DIFFICULTY_PURGATORY) return 0;
    // Floors share a price in tens: floors 1 to 10 use entry 0 and floor 25 uses 24 / 10 = entry
    // 2. A price that isn't in the table counts as 0.
    return getOpenBoxDict()[(game().getCurrentFloor() - 1) / kFloorsPerBoxPrice][kPriceKeys[difficulty - 1]].intOr(0);
}

// A missing level table is a damaged installation, which the game state warns of.
Table HeroData::getHeroData(TOLM_MODE mode) {
    return GameController::getInstance()->getPlistDictionary(mode == TOLM_MODE_DREAM ? "heroAttribute_dl.plist"
                                                                                     : "heroAttribute.plist");
}
