/*
 * Chooses the fish for a cast and loads its values. `createFishData` takes up the kept fish of the
 * town or the dungeon, or has `createFishpondID` work out a pond row from the scene and the cast
 * step and draw a prize from its pool by weight. The prize's row then fills the members that
 * govern the wait, the bar, the moves and the award. A running activity can admit festival fish
 * and shift weights on the way.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/DataController.h"
#include "foundation/XqUtils.h"
#include "managers/fishing/FishManager.h"
#include "net/web/ActivityManager.h"
#include "state/CurrentGame.h"

using namespace engine;

namespace {

// A pond id is read by its digits above the base: thousands for the cast step, hundreds for the
// difficulty, and the rest for the group of ten floors.
constexpr int kStepPlace = 1000, kDifficultyPlace = 100, kFloorsPerTerm = 10;

/// The festival fish only bite while the event lists their sign.
bool canBite(const Table& fish, const ActivityData* event) {
    const int festival = fish["festival_sign"].asInt();
    return festival == 0 || (event && std::ranges::find(event->festivalSign, festival) != event->festivalSign.end());
}

/// Sums in floats and truncates at every step, so that a weighted pool adds up as the draw walks it.
int addWeight(int sum, const Table& fish, const ActivityData* event) {
    const int weight = fish["weight"].asInt();
    if (!event || event->weightSign.empty()) return sum + weight;
    const auto found = event->weightSign.find(fish["weight_sign"].asInt());
    if (found == event->weightSign.end()) return sum + weight;
    // The listed sign is a percentage of at least 1. With a sum of 10, a weight of 15 and 150
    // percent this gives 32.5, cut to 32, so the order in which fish are added can change the
    // total.
    return static_cast<int>(static_cast<float>(sum) +
                            static_cast<float>(weight) * static_cast<float>(std::max(1, found->second)) / 100);
}

struct Scene {
    bool dungeon;
    int difficulty;
    int floor;
};

Scene currentScene() {
    GameController& state = game();
    if (inDungeon()) return {true, static_cast<int>(state.getChooseDifficulty(chosenMode())), state.getCurrentFloor()};
    int difficulty = state.getUnlockDifficulty(TOLM_MODE_NORMAL);
    // The floor is looked up with the unlocked difficulty as it stands. The next line may replace
    // that difficulty by 1, so swapping the two would ask for the floor of another difficulty.
    const int floor = state.getMaxFloor(TOLM_MODE_NORMAL, difficulty);
    if (difficulty < 2 || difficulty > 4) difficulty = 1;
    return {false, difficulty, floor};
}

bool keptFishCleared(bool dungeon) {
    return dungeon ? DataController::getTolmFishingPrizeClear() : DataController::getFishingPrizeClear();
}
int keptFish(bool dungeon) {
    return dungeon ? DataController::getTolmFishingPrizePoolID() : DataController::getFishingPrizePoolID();
}

}  // namespace

void setKeptFish(bool dungeon, int prizeId, std::optional<bool> cleared) {
    if (dungeon) {
        DataController::setTolmFishingPrizePoolID(prizeId);
        // Without a value for `cleared` the stored flag keeps its state, and just the id changes.
        if (cleared) DataController::setTolmFishingPrizeClear(*cleared);
    } else {
        DataController::setFishingPrizePoolID(prizeId);
        if (cleared) DataController::setFishingPrizeClear(*cleared);
    }
}

int fishPondId(bool dungeon, int castStep, int difficulty, int floor) {
    const int base = dungeon ? FishManager::kDungeonPondBase : FishManager::kTownPondBase;
    // Floors 0 to 19 share term 1, and floor 25 gives 2. With cast step 2 and difficulty 3, floor
    // 25 leads to the base plus 2302.
    const int term = std::max((floor == 0 ? 1 : floor) / kFloorsPerTerm, 1);
    return base + castStep * kStepPlace + difficulty * kDifficultyPlace + term;
}

int drawFishPrize(const Table& pond, const Table& prizes, const ActivityData* event) {
    if (!pond) return FishManager::kFallbackPrize;
    // Candidates keyed by prize id: one listed twice counts once.
    std::map<int, Table> candidates;
    for (const Table id : pond["award_pool"]) {
        const Table fish = prizes[id.asInt()];
        if (fish && canBite(fish, event)) candidates.emplace(id.asInt(), fish);
    }
    int sum = 0;
    // The draw below walks the same map with the same function. Both the order and the rounding
    // must match for the running total to end at `sum`.
    for (const auto& [id, fish] : candidates) sum = addWeight(sum, fish, event);
    if (candidates.empty() || sum <= 0) {
        if (!candidates.empty()) logError("fishpond.plist: the pool of pond {} weighs nothing", pond.key());
        return FishManager::kFallbackPrize;
    }
    // With weights of 30 and 70, rolls 1 to 30 take the first fish and 31 to 100 the second.
    const int roll = XqUtils::getRandomInt(1, sum);
    int running = 0;
    for (const auto& [id, fish] : candidates) {
        running = addWeight(running, fish, event);
        if (roll <= running) return id;
    }
    return FishManager::kFallbackPrize;
}

int FishManager::createFishpondID(int castStep) const {
    const Scene scene = currentScene();
    const int pondId = fishPondId(scene.dungeon, castStep, scene.difficulty, scene.floor);
    return drawFishPrize(fishpondTable[pondId], prizePoolTable, fishingActivity());
}

// These values stand when the prize has no row. `prizePoolId` and `pendingMoves` are not reset
// here, so `createFishData` sees to them itself.
void FishManager::resetFish() {
    awardId = 0;
    waitTime = 5000;
    greenBar = 1000;
    offset = 1000;
    interval = 300;
    ingressRate = 10;
    needIngress = 100;
    movementSequence.clear();
    awardType = 0;
    weightSign = duplicateSign = festivalSign = 0;
    awardGold = 0;
    awardGoods.clear();
    awardGoodsNum = 1;
    slowMoves = XqUtils::getRandomInt(3, 7);
}

void FishManager::createFishData(int castStep) {
    pendingMoves.clear();
    movementSequence.clear();
    const bool dungeon = inDungeon();
    const int kept = keptFish(dungeon);
    // A fish that is neither cleared nor 0 comes back, so casting again does not draw a new one.
    prizePoolId = keptFishCleared(dungeon) || kept == 0 ? createFishpondID(castStep) : kept;
    // The id is stored before its row is read, with the flag untouched. The flag is set further
    // down, once the fish's difficulty is known.
    setKeptFish(dungeon, prizePoolId, std::nullopt);

    resetFish();
    if (const Table fish = prizePoolTable[prizePoolId]) {
        awardId = fish["award_id"].asInt();
        waitTime = fish["wait_time"].asFloat();
        greenBar = fish["green_bar"].asFloat();
        offset = fish["offset"].asFloat();
        interval = fish["interval"].asFloat();
        ingressRate = fish["ingress_rate"].asInt();
        needIngress = fish["need_ingress"].asInt();
        movementSequence = fish["movement_sequence"].asFloats();
        awardType = fish["award_type"].asInt();
        weightSign = fish["weight_sign"].asInt();
        duplicateSign = fish["duplicate_sign"].asInt();
        festivalSign = fish["festival_sign"].asInt();
        // A fish above `kKeptDifficulty` is marked cleared at once, so the next cast draws anew.
        // One at or below it stays until it is caught.
        setKeptFish(dungeon, prizePoolId, fish["difficulty"].asInt() > kKeptDifficulty);
    }
    // Spreads the wait around the table's value: a draw of 0.25 turns 5000 into 3750.
    waitTime *= random::unit() + 0.5f;
}
