#include "managers/events/ExplorerHire.h"

#include <optional>
#include <utility>

#include "data/HeroData.h"
#include "foundation/Answers.h"
#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "managers/events/EventRules.h"
#include "managers/run/CountsBefore.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

constexpr int kGoldPerStep[explorer_hire::kLevels] = {25, 75, 150};

}  // namespace

namespace explorer_hire {

int cost(int level) {
    if (level < 1 || level > kLevels) return 0;
    return (2 * HeroManager::getInstance()->getBaseData()->hero_level + 1) * chosenEventDifficulty() *
           kGoldPerStep[level - 1];
}

TOLM_MODE goldMode() { return inDungeon() ? chosenMode() : TOLM_MODE_NORMAL; }

bool isHired() { return HeroManager::getInstance()->wasExplorer; }

Outcome hire(int level) {
    if (isHired()) return Outcome::AlreadyHired;
    const int price = cost(level);
    const CountsBefore counts;
    // The purse is read once the operation knows that the save can be read and written, so that nothing, the pass's
    // count of gold spent among it, is decided on a read that failed.
    sql::Transaction paidAndHired;
    if (!saveCycle::openedOrTold(paidAndHired)) return Outcome::Unreadable;
    const std::optional<int> gold = game().knownGold(goldMode());
    if (!gold || *gold < price) {
        paidAndHired.abandon();
        if (gold) return Outcome::TooLittleGold;
        tellRefused(sql::Commit::refusal(sql::Commit::Held));
        return Outcome::Unreadable;
    }

    HeroManager& hero = *HeroManager::getInstance();
    const int levelBefore = std::exchange(hero.explorerLevel, level);
    hero.wasExplorer = true;
    if (!hero.updateExplorerData(TOLM_MODE_NORMAL, true)) paidAndHired.abandon();
    // Paid in memory also when the hire did not hold, so that the failure below gives back what left the purse.
    if (!game().addGold(goldMode(), -price) ||
        !GameController::DB_setGold(chosenMode(), game().getGold(goldMode()), true))
        paidAndHired.abandon();
    const sql::Commit kept = paidAndHired.commit();
    if (kept) return Outcome::Hired;
    hero.explorerLevel = levelBefore;
    hero.wasExplorer = false;
    // In a run the purse is the run's memory until its commit, and the price left it already: it comes back without
    // being counted as gold gained, and what the payment counted goes back too.
    if (!game().isWriteToDb) notActedOn(game().takeBackGold(goldMode(), -price), "memory");
    counts.putBack();
    return sql::refusedAs<Outcome>(kept);
}

}  // namespace explorer_hire
