#include "roles/hero/ExplorerReward.h"
#include "roles/RoleRun.h"

#include "foundation/Answers.h"
#include "foundation/Sql.h"
#include "foundation/XqUtils.h"
#include "map/model/MapManager.h"
#include "roles/hero/HeroSupport.h"
#include "state/GameServices.h"

using namespace hero_support;

namespace {

constexpr int kNovicePools = 95001;
constexpr int kVeteranPools = 91001;
constexpr int kPoolsPerDifficulty = 1000;

bool isKnown(TOLM_DIFFICULTY difficulty) {
    return difficulty >= TOLM_DIFFICULTY_NORMAL && difficulty <= TOLM_DIFFICULTY_PURGATORY;
}

}  // namespace

bool explorerBringsGoods() { return stored().wasExplorer && stored().explorerLevel != kDiamondExplorerLevel; }

int explorerPrizePool(int explorerLevel, int floorLevel, TOLM_DIFFICULTY difficulty) {
    if (!isKnown(difficulty)) return kNovicePools;
    const int harder = (difficulty - TOLM_DIFFICULTY_NORMAL) * kPoolsPerDifficulty;
    if (explorerLevel == 1) return kNovicePools + harder + (floorLevel - 1) / 20;
    return kVeteranPools + harder + 2 * ((floorLevel - 1) / 10) + XqUtils::getRandomInt(0, 1);
}

int explorerDiamonds(int floorLevel, TOLM_DIFFICULTY difficulty) {
    constexpr int kDiamonds[3][4] = {{25, 50, 75, 100}, {40, 65, 100, 230}, {80, 150, 300, 400}};
    const int depth = floorLevel <= 40 ? 0 : floorLevel <= 70 ? 1 : 2;
    return isKnown(difficulty) ? kDiamonds[depth][difficulty - TOLM_DIFFICULTY_NORMAL] : 0;
}

void settleExplorerReward() {
    HeroManager& record = stored();
    record.explorerHaveId = 0;
    const int floorLevel = MapManager::getInstance()->getReallyLevel(game().getCurrentFloor());
    if (record.explorerLevel == kDiamondExplorerLevel)
        record.explorerDiamond = explorerDiamonds(floorLevel, chosenDifficulty());
    if (!explorerBringsGoods()) return;

    // A find that was rolled before stays, so that restarting the game cannot roll it again.
    if (record.explorerGoodsId == 0) {
        const int pool = explorerPrizePool(record.explorerLevel, floorLevel, chosenDifficulty());
        record.explorerGoodsId = roleRun().rollExplorerFind(pool);
    }
    if (record.explorerGoodsId == 0) return;
    // Kept with the run's commit at once, as the hero leaves, which a game ended before the town goes on from; one
    // that the save refused goes with the run's next commit, the last on the way into town at the latest.
    sql::Transaction found;
    if (!record.updateExplorerData(TOLM_MODE_NORMAL, true) || !gameServices().commitAllDataToDb()) found.abandon();
    notActedOn(found.commit(), "retried");
}
