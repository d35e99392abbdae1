/*
 * Reads what a gate needs inside one transaction for reading, so that the values of an answer
 * belong to the same state of the save.
 */
#include "managers/town/TownGates.h"

#include "foundation/Answers.h"
#include "foundation/Sql.h"
#include "managers/run/RunEntries.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace town_gates {

std::optional<NormalStages> normalStages() {
    sql::Transaction reading;
    if (!saveCycle::openedOrTold(reading, sql::Needs::Reading)) return std::nullopt;
    const GameController& game = *GameController::getInstance();
    NormalStages stages;
    stages.difficulty = game.getChooseDifficulty(TOLM_MODE_NORMAL);
    // Asked for the difficulty just read; in separate operations, the two could come from
    // different states of the save.
    stages.checkpoint = game.getCheckPoint(TOLM_MODE_NORMAL, stages.difficulty);
    notActedOn(reading.commit(), "unchanged");
    return stages;
}

std::optional<DailyOffer> dailyOffer(bool hard) {
    sql::Transaction reading;
    if (!saveCycle::openedOrTold(reading, sql::Needs::Reading)) return std::nullopt;
    const DailyOffer offer{.payable = run_entry::canPayForDaily(), .openStages = run_entry::openDailyStages(hard)};
    notActedOn(reading.commit(), "unchanged");
    return offer;
}

}  // namespace town_gates
