/*
 * Picks prize pools for floors, monsters and events, and rolls goods ids out of them. There are
 * two kinds of pool, told apart by id in `createEquipItemID`: weighted pools draw an award list
 * and then a goods id from it, the others compare one roll with a row of thresholds. Luck can
 * enter either way, as a factor on weights or as an addition to the roll. Tables that cannot be
 * drawn from give `kNoGoods`, in several cases with a notice, so callers have to expect that
 * result.
 */
#include "managers/inventory/TreasureItemManager.h"

#include "data/GoodsTypes.h"
#include "data/HeroData.h"
#include "engine/core/Random.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/SoleInstance.h"
#include "foundation/Text.h"
#include "foundation/TreasureTables.h"
#include "foundation/Weights.h"
#include "foundation/WholeRange.h"
#include "managers/run/CurrentHero.h"
#include "map/model/FloorCodes.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"

using namespace engine;

namespace {

// Both ends belong to the range; ids outside it are looked up in the mode's own threshold pools.
constexpr int kFirstWeightedPool = 8000000;
constexpr int kLastWeightedPool = 8999999;
constexpr int kThresholdRollMax = 1000;
constexpr int kLuckPerMultiple = 100;
constexpr int kBandCount = 10;

Table weightedPool(int poolId) { return Table::load("newAwardPoolList.plist")[poolId]; }

Table awardList(const std::string& id) { return Table::load("newAwardList.plist")[id]; }

bool isRollable(const Table& list) { return !list["award_id"].empty() && !list["weight"].empty(); }

// Without a hero his own luck counts as 0, but the addition from the buffs still applies.
int heroLuck() {
    const Hero* hero = currentHero();
    const int own = hero && hero->getHeroData() ? hero->getHeroData()->luck : 0;
    return whole::sum(own, TolmBuffManager::getInstance()->luckAddition);
}

/// The award lists of a pool that can be drawn.
struct Candidates {
    std::vector<std::string> lists;
    std::vector<int> weights;
};

/// Luck favours every list but the pool's first, which is the commonplace one.
Candidates candidatesOf(const Table& pool, bool countLuck) {
    // Whole hundreds count: a pool's 50 and a hero's 180 make 230 / 100 + 1 = 3, so a weight of 40
    // becomes 120. A sum from 0 to 99 leaves the weights as they are.
    const int luckFactor = countLuck ? whole::sum(pool["extra_luck"].asInt(), heroLuck()) / kLuckPerMultiple + 1 : 1;
    Candidates candidates;
    for (int index = 0; index < pool["weight"].size(); ++index) {
        const int weight = pool["weight"][index].asInt();
        std::string list = pool["award_pool"][index].asString();
        // Entries are skipped here so that a draw cannot land on a list without goods. The test
        // for the first list goes by the table's index, so when that list is skipped the next one
        // still gets the luck factor.
        if (weight <= 0 || !isRollable(awardList(list))) continue;
        // The two vectors grow together, since a drawn index into the weights is used to pick the
        // list.
        candidates.lists.push_back(std::move(list));
        candidates.weights.push_back(index == 0 ? weight : whole::product(weight, luckFactor));
    }
    return candidates;
}

int reportBrokenTable(const std::string& message) {
    notices().tell(message);
    return kNoGoods;
}

int rollAwardList(const std::string& id) {
    if (id.empty()) return reportBrokenTable("awardString equals empty");
    const Table list = awardList(id);
    if (!isRollable(list)) return reportBrokenTable("awardIDVectorTwo or weightVectorTwo equals empty");
    const auto index = drawByWeight(list["weight"].asInts());
    // The index drawn from the weights selects the goods id, so both columns must keep the same
    // order.
    return index ? list["award_id"][static_cast<int>(*index)].asInt() : reportBrokenTable("weight2 equals 0");
}

/// Each goods id is won from its own threshold up to the next; a roll below the first wins nothing.
int rollThresholds(const Table& pool, bool countLuck) {
    if (!pool) return kNoGoods;
    // Luck is added after the roll and may lift it above 1000, which makes the later thresholds
    // easier to reach.
    const int roll = whole::sum(random::between(1, kThresholdRollMax), countLuck ? heroLuck() : 0);
    const Table thresholds = pool[KEY_PROBABILITY];
    // Counts the thresholds reached, stopping at the first one missed, so they must ascend. With
    // 300 and 700, a roll of 650 passes one and wins the first id, 700 wins the second, and 299
    // wins nothing.
    int passed = 0;
    while (passed < thresholds.size() && roll >= thresholds[passed].asInt()) ++passed;
    return passed == 0 ? kNoGoods : pool[KEY_TREASURE_ID][passed - 1].asInt();
}

int eventPool(int eventAwardId, int band) {
    const Table row = Table::load("tolmEventAwardIndex.plist")[eventAwardId];
    // A pool of 0 means none, and `createEquipItemID` turns it into `kNoGoods`.
    if (!row || band >= kBandCount) return 0;
    const auto* state = GameController::getInstance();
    const int difficulty = state->getChooseDifficulty(state->getChooseTolmMode());
    return row[fmt::format("award{}", difficulty)][band].asInt();
}

// Floors 1 to 10 are band 0 and floor 11 opens band 1; without the subtraction floor 10 would
// already fall into the next band.
int bandOf(int floor) { return whole::difference(floor, 1) / TreasureItemManager::kFloorsPerBand; }

}  // namespace

TreasureItemManager* TreasureItemManager::getInstance() {
    // The constructor is private, so the lambda builds the object here, where the class's own
    // access applies.
    return soleInstance<TreasureItemManager>([](void* at) { new (at) TreasureItemManager; });
}

TreasureItemManager::TreasureItemManager() { notActedOn(initTreasureWingsTable(), "loading"); }

Table TreasureItemManager::getTreasureItemDictionary(TOLM_MODE mode, int difficulty) const {
    const std::string file = treasureFile(mode, difficulty);
    return file.empty() ? Table() : Table::load(file);
}

Table TreasureItemManager::getPrizePoolDictionary(TOLM_MODE mode) const { return Table::load(prizePoolFile(mode)); }

Table TreasureItemManager::getFloorTreasure(TOLM_MODE mode, int difficulty, int floorCode) const {
    const int stagesDone = mode == TOLM_MODE_ENDLESS ? whole::difference(DataController::getEndlessDifficulty(), 1) : 0;
    // At endless stage 3 two stages are done: floor code 5 reads entry 25, while a code above
    // `kBossFloorBase` moves up by only 2.
    const int shift = floorCode <= kBossFloorBase ? whole::product(kFloorsPerBand, stagesDone) : stagesDone;
    return getTreasureItemDictionary(mode, difficulty)[whole::sum(floorCode, shift)];
}

std::vector<int> TreasureItemManager::getMonsterPrizePoolID(TOLM_MODE mode, int difficulty, int monsterId,
                                                            int floorCode) const {
    // A floor or monster without an entry ends in an empty table, which gives an empty list.
    const Table drops = getTreasureItemDictionary(mode, difficulty)[floorCode][KEY_MONSTERS][monsterId];
    return drops ? drops[KEY_PROBABILITY_PLIST_ID].asInts() : std::vector<int>{};
}

int TreasureItemManager::getEventPrizePoolId(int eventAwardId) const {
    const auto* state = GameController::getInstance();
    const bool endless = state->getChooseTolmMode() == TOLM_MODE_ENDLESS;
    // The endless mode reads the first band whatever the floor.
    return eventPool(eventAwardId, endless ? 0 : bandOf(state->getCurrentFloor()));
}

int TreasureItemManager::createTownsEventPrizePoolId(int eventAwardId) const {
    const auto* state = GameController::getInstance();
    const int best = state->getMaxFloor(TOLM_MODE_NORMAL, state->getUnlockDifficulty(TOLM_MODE_NORMAL));
    // In town no floor is being played, so the best floor reached in the normal mode's unlocked
    // difficulty stands in. One outside the ordinary floors falls back to the first band.
    return eventPool(eventAwardId, best >= 1 && best <= kLastOrdinaryFloor ? bandOf(best) : 0);
}

int TreasureItemManager::createEquipItemID(TOLM_MODE mode, int poolId, bool countLuck) const {
    if (poolId == 0) return kNoGoods;
    if (poolId >= kFirstWeightedPool && poolId <= kLastWeightedPool)
        return createNewEquipItemID(mode, poolId, countLuck);
    return rollThresholds(getPrizePoolDictionary(mode)[poolId], countLuck);
}

int TreasureItemManager::createNewEquipItemID(TOLM_MODE mode, int poolId, bool countLuck) const {
    return createNewEquipItemIDWithUnidentifiedEquip(mode, poolId, 0, countLuck);
}

// The pool must exist and have a drawable list even when `awardListId` is given: the draw is still
// made, and only its result is set aside in favour of that list.
int TreasureItemManager::createNewEquipItemIDWithUnidentifiedEquip(TOLM_MODE, int poolId, int awardListId,
                                                                   bool countLuck) const {
    const Table pool = weightedPool(poolId);
    if (!pool) return kNoGoods;
    const Candidates candidates = candidatesOf(pool, countLuck);
    if (candidates.lists.empty()) return reportBrokenTable("no find poolID");
    const auto index = drawByWeight(candidates.weights);
    if (!index) return reportBrokenTable("weight equals 0");
    return rollAwardList(awardListId != 0 ? std::to_string(awardListId) : candidates.lists[*index]);
}

// Luck plays no part here. The first stage of a weighted roll is done alone, and its list id can
// later be passed as `awardListId` to finish the roll. When nothing can be drawn the answer is 0,
// without a notice.
int TreasureItemManager::createUnidentifiedEquipPoolID(TOLM_MODE, int poolId) const {
    const Candidates candidates = candidatesOf(weightedPool(poolId), false);
    const auto index = drawByWeight(candidates.weights);
    return index ? toInt(candidates.lists[*index]) : 0;
}
