/*
 * Settles a finished dream or endless run: draws its reward, puts it in the bag, and updates the
 * records and flags, all inside one transaction. A step that fails abandons the transaction but
 * lets the code run on, and the commit at the end then answers that nothing was kept. Callers
 * should look at `saved` as well as `granted`, since the bag can take goods that the save then
 * refuses.
 */
#include "managers/run/Settlements.h"

#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/profile/KTPlayManager.h"
#include "state/CurrentGame.h"
#include "state/StoredManager.h"

namespace {

/// On the leaderboard the floors of the second difficulty follow those of the first.
constexpr int kNightmareFloorOffset = 100;
constexpr int kNoStyle = -1;

void reportToLeaderboards() {
    const int nightmareFloor = game().getMaxFloor(TOLM_MODE_DREAM, TOLM_DIFFICULTY_NIGHTMARE);
    // A nightmare floor of 30 is reported as 130; the normal floor counts only while no nightmare
    // floor is recorded.
    const int floor = nightmareFloor > 0 ? nightmareFloor + kNightmareFloorOffset
                                         : game().getMaxFloor(TOLM_MODE_DREAM, TOLM_DIFFICULTY_NORMAL);
    KTPlayManager::getInstance()->reportScore(LeaderboardType::DreamFloor, floor);
    KTPlayManager::getInstance()->reportScore(LeaderboardType::DreamScore, GameController::getMaxDreamScore());
}

void reportCleared(TOLM_DIFFICULTY difficulty) {
    if (difficulty == TOLM_DIFFICULTY_NORMAL) AchievementManager::getInstance()->doAchieveUnlockDreamDiffculty1();
    if (difficulty == TOLM_DIFFICULTY_NIGHTMARE) AchievementManager::getInstance()->doAchieveUnlockDreamDiffculty2();
}

}  // namespace

bool grantDreamRewards(const GoodsList& rewards) {
    EquipmentManager& bag = *EquipmentManager::getInstance();
    // The bag is asked about the whole list before anything is added, so a refusal leaves it
    // untouched. No rewards at all counts as granted.
    if (!rewards.empty() && !bag.judgeJoinBag(rewards)) return false;
    bool granted = true;
    // The call stands before `&& granted` so that the remaining goods are still added after one
    // has failed.
    for (GoodsData* goods : rewards) granted = bag.addEquipmenOrItem(TOLM_MODE_NORMAL, goods, true) && granted;
    return granted;
}

DreamSettlement settleDream(int floor, bool cleared) {
    DreamSettlement settled;
    const TOLM_DIFFICULTY difficulty = game().getChooseDifficulty(TOLM_MODE_DREAM);
    sql::Transaction whole;
    // The record only rises: a run that ended no deeper than the best floor writes nothing here.
    if (game().getMaxFloor(TOLM_MODE_DREAM, difficulty) < floor &&
        !game().setMaxFloor(TOLM_MODE_DREAM, floor, difficulty))
        whole.abandon();
    settled.rewards = drawDreamRewards(floor, cleared);
    // A bag that refuses the goods does not abandon the settlement; the score still counts, and
    // the caller learns of it from `granted`.
    settled.granted = grantDreamRewards(settled.rewards);
    settled.survived = GameController::getDreamModeIsSuccessToTown();
    settled.score = dreamScore(floor, difficulty, cleared);
    // A score of 350 brought home alive earns 35 more, and both the total and the best score are
    // given 385.
    settled.bonus = settled.survived ? dreamSurvivalBonus(settled.score) : 0;
    if (!GameController::addDreamScore(settled.score + settled.bonus) ||
        !GameController::addMaxDreamScore(settled.score + settled.bonus) ||
        !GameController::setNeedShowDreamModeGameOver(false))
        whole.abandon();
    // The difficulty's feat is counted with the settlement that clears it.
    if (cleared) reportCleared(difficulty);
    settled.saved = saveCycle::committed(whole);
    if (!settled.saved) return settled;
    // Reported only after the commit, so the leaderboards never get a result that the save
    // refused.
    if (game().onlineMode == OnlineMode::Cloud) reportToLeaderboards();
    return settled;
}

bool grantEndlessReward(const EndlessReward& reward) {
    EquipmentManager& bag = *EquipmentManager::getInstance();
    // A refusal here comes before the runes and pet books, so those are not given either.
    if (!bag.judgeJoinBag(reward.goods)) return false;
    // Opened inside the transaction of `settleEndless`, whose own commit still decides whether the
    // reward is kept.
    sql::Transaction together;
    const bool joined = bag.addEquipmentOrItemVec(TOLM_MODE_NORMAL, reward.goods, true);
    if (reward.runeScore > 0 && !game().addRunesScore(TOLM_MODE_NORMAL, reward.runeScore)) together.abandon();
    if (reward.petBooks > 0 && !game().addPetBook(TOLM_MODE_NORMAL, reward.petBooks)) together.abandon();
    return together.commit() && joined;
}

EndlessSettlement settleEndless() {
    EndlessSettlement settled;
    const TOLM_MODE chosenBefore = chosenMode();
    sql::Transaction whole;
    // Drawn first, because the difficulty it depends on is set back to 1 further down.
    settled.reward = drawEndlessReward(DataController::getEndlessDifficulty(), DataController::getIsKillBoss());
    settled.granted = grantEndlessReward(settled.reward);
    if (!game().setChooseTolmMode(TOLM_MODE_NORMAL) || !GameController::setNeedShowEndlessModeGameOver(false))
        whole.abandon();
    if (!DataController::setEndlessDifficulty(1) || !DataController::setDailyDungeonStyleIndex(kNoStyle))
        whole.abandon();
    settled.saved = saveCycle::committed(whole);
    // The save holds the mode as it was; only memory is put back.
    if (!settled.saved) notActedOn(game().setChooseTolmMode(chosenBefore), "memory");
    return settled;
}
