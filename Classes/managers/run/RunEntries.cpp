/*
 * Holds what a gate asked for in memory and turns it into a paid run later. `askForDream`,
 * `askForDaily` and `startAt` fill one shared entry, to which `startAt` adds the floor.
 * `settleEntry` then empties the entry and writes its price, floor and revival count through the
 * game's state. It opens no transaction of its own, so its caller's must already be open. The
 * dream's portal, the timed cards and the count of open daily stages do not touch the entry.
 */
#include "managers/run/RunEntries.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/run/GameLogic.h"
#include "managers/run/RunHandover.h"
#include "map/model/FloorCodes.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace run_entry {
namespace {

/// Every difficulty of the normal mode opens ten stages of the normal list, one for each ten floors of it.
constexpr int kStagesADifficulty = 10, kFloorsAStage = 10;
constexpr int kFirstDreamFloor = kMerchantFloorBase + 1, kFirstDailyFloor = 1;

/// What a gate asked for: the run's price and start, kept until the loading scene makes the run.
struct Entry {
    enum class Price { None, Dream, Daily } price = Price::None;
    int dailyDifficulty = 0;
    // Stays empty until `startAt` sets it; `settleEntry` then leaves the current floor as it is.
    std::optional<int> floor;
};

// One entry serves all gates: asking again replaces the whole of it, the floor included, so a gate
// asks first and calls `startAt` after.
std::optional<Entry>& asked() {
    static std::optional<Entry> entry;
    return entry;
}

// The diamonds are compared before the first write, so 99 of them answer false with nothing
// changed. A later write that fails stops the chain but does not undo those before it; that is
// left to the caller's transaction.
[[nodiscard]] bool payForDream() {
    if (GameController::getDiamond(DataController::DB_NAME) < kDreamPrice) return false;
    GameController& game = *GameController::getInstance();
    return GameController::addDiamond(-kDreamPrice) && game.setChooseEquipID(game.getChooseTolmMode(), 1) &&
           GameController::setReachDreamLandFloor(GameLogic::get1To100Floor(kFirstDreamFloor)) &&
           GameController::setCompleteDreamLand(false);
}

[[nodiscard]] bool payForDaily(int difficulty) {
    return canPayForDaily() && DataController::setEndlessDifficulty(difficulty) &&
           GameController::addEndlessScore(-kDailyEntryCost) &&
           GameController::getInstance()->setChooseTolmMode(TOLM_MODE_ENDLESS) &&
           GameController::setReachEndlessLandFloor(GameLogic::get1To100Floor(kFirstDailyFloor)) &&
           DataController::setIsKillBoss(false);
}

}  // namespace

DreamGate openDreamGate() {
    GameController& game = *GameController::getInstance();
    // The portal answers from the unlocks that the save holds, and leads to a write of the mode chosen: while another
    // program holds the save nothing is opened, and the player is told once.
    sql::Transaction unlock;
    if (!saveCycle::openedOrTold(unlock)) return DreamGate::Unreadable;
    const int unlockedMode = GameController::getUnlockTolmMode();
    if (unlockedMode == TOLM_MODE_NORMAL && game.getUnlockDifficulty(TOLM_MODE_NORMAL) >= TOLM_DIFFICULTY_NIGHTMARE) {
        // Both unlocks must hold: if either write fails, the transaction is abandoned, so that the
        // mode is not kept without its first difficulty.
        if (!GameController::setUnlockTolmMode(TOLM_MODE_DREAM) ||
            !game.setUnlockDifficulty(TOLM_MODE_DREAM, TOLM_DIFFICULTY_NORMAL))
            unlock.abandon();
        if (const sql::Commit kept = unlock.commit(); !kept) {
            game.loadForTown(chosenMode());
            return sql::refusedAs<DreamGate>(kept);
        }
        return DreamGate::Open;
    }
    // Nothing was written on this way, so there is nothing to commit. A dream unlocked earlier
    // still answers `Open`.
    unlock.abandon();
    return unlockedMode == TOLM_MODE_DREAM ? DreamGate::Open : DreamGate::Locked;
}

DreamAsk askForDream() {
    sql::Transaction asking;
    if (!saveCycle::openedOrTold(asking, sql::Needs::Reading)) return DreamAsk::Unreadable;
    // This only spares the player a vain loading: `payForDream` compares the diamonds again when
    // the run is made.
    const bool tooFew = GameController::getDiamond(DataController::DB_NAME) < kDreamPrice;
    asking.abandon();
    if (tooFew) return DreamAsk::TooFewDiamonds;
    asked() = Entry{.price = Entry::Price::Dream};
    return DreamAsk::Asked;
}

bool canPayForDaily() { return GameController::getEndlessScore() >= kDailyEntryCost; }

void askForDaily(int difficulty) { asked() = Entry{.price = Entry::Price::Daily, .dailyDifficulty = difficulty}; }

bool startAt(int floor) {
    if (!handOverCanOpen()) {
        forgetEntry();
        return false;
    }
    // A dream or daily request keeps its price here; only a gate that asked for nothing gets an
    // entry without one.
    if (!asked()) asked() = Entry{};
    asked()->floor = floor;
    return true;
}

bool settleEntry() {
    // The entry is emptied before anything can fail, so a refused payment leaves no request behind
    // for the next run.
    const std::optional<Entry> entry = std::exchange(asked(), std::nullopt);
    if (!entry) return true;
    bool paid = true;
    switch (entry->price) {
        case Entry::Price::None: break;
        case Entry::Price::Dream: paid = payForDream(); break;
        case Entry::Price::Daily: paid = payForDaily(entry->dailyDifficulty); break;
    }
    if (!paid) return false;
    if (entry->floor && !GameController::getInstance()->setCurrentFloor(*entry->floor)) return false;
    return GameController::setRevivalTimes(0);
}

void forgetEntry() { asked().reset(); }

// With 3600 seconds gone, 10800 - 3600 leaves 7200; from 10800 seconds on the answer stays 0.
int timedCardSecondsLeft(long long openedAt, long long now) {
    return static_cast<int>(std::max(0LL, kTimedCardSeconds - (now - openedAt)));
}

int openDailyStages(bool hard) {
    int stages = 0;
    if (hard) {
        // The hard list opens its first stage at a best difficulty of 40 (40 - 40 + 1 = 1); 45
        // opens six.
        stages = DataController::getEndlessAchievementsDifficulty() - kDailyStages + 1;
    } else {
        const GameController& game = *GameController::getInstance();
        const int difficulty = game.getUnlockDifficulty(TOLM_MODE_NORMAL);
        // Difficulty 2 with best floor 37 gives 1 * 10 + 37 / 10 = 13 stages: the division drops a
        // ten that is not full.
        stages = (difficulty - 1) * kStagesADifficulty + game.getMaxFloor(TOLM_MODE_NORMAL, difficulty) / kFloorsAStage;
    }
    // The bounds are needed at both ends: on the hard list a best of 0 gives -39, and one of 80
    // gives 41.
    return std::clamp(stages, 0, kDailyStages);
}

}  // namespace run_entry
