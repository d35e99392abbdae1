/*
 * Moves progress between the save and the controller's fields. updateData fills the fields from
 * the save, commitDataToDB writes them back inside one transaction, and copyRunValues carries
 * stored values between the official set and the run twin without assigning the fields itself. The
 * flags fromRunTwin, toRunTwin and isWriteToTemp choose which of the two sets a call reads or
 * writes. The load and the commit must cover the same values, or a commit would store something
 * that was never loaded.
 */
#include "foundation/Sql.h"
#include "state/Column.h"
#include "state/GameController.h"
#include "state/GameServices.h"

namespace {

using enum GameController::Counter;

// Load, commit and copy all walk this one list, so a counter left out here is skipped by all
// three.
constexpr std::array kCounters{
    Gold, Ermn, Erms, RunesScore, PetBook, SlotMachine, HugeGoldCoin, StrengtheningStone, ModificationHammer};
// Each value less one is an index into maxFloor and checkPoint, so a new entry needs a slot in
// both arrays.
constexpr std::array kDifficulties{TOLM_DIFFICULTY_NORMAL, TOLM_DIFFICULTY_NIGHTMARE, TOLM_DIFFICULTY_HELL,
                                   TOLM_DIFFICULTY_PURGATORY};
constexpr std::array kDreamDifficulties{TOLM_DIFFICULTY_NORMAL, TOLM_DIFFICULTY_NIGHTMARE};

}  // namespace

// A mode that is neither normal nor dream loads no floors, but still gets the current floor, the
// counters and the sound settings.
void GameController::updateData(TOLM_MODE mode, bool fromRunTwin) {
    const sql::Access access;
    if (mode == TOLM_MODE_NORMAL) {
        // The slots here are 0 for normal and 1 for hell, not the difficulty less one.
        // commitProgressOfMode relies on the same order.
        visitMaxFloor = {DB_getVisitMaxFloor(mode, TOLM_DIFFICULTY_NORMAL),
                         DB_getVisitMaxFloor(mode, TOLM_DIFFICULTY_HELL)};
        for (const int difficulty : kDifficulties) {
            maxFloor[difficulty - 1] = DB_getMaxFloor(mode, difficulty, fromRunTwin);
            checkPoint[difficulty - 1] = DB_getCheckPoint(mode, difficulty, fromRunTwin);
        }
    } else if (mode == TOLM_MODE_DREAM) {
        // For the dream mode these two are reset rather than read, and commitProgressOfMode does
        // not write them either.
        visitMaxFloorDream = {};
        checkPointDream = {};
        for (const int difficulty : kDreamDifficulties) {
            maxFloorDream[difficulty - 1] = DB_getMaxFloor(mode, difficulty, fromRunTwin);
        }
    }
    // While isWriteToDb is off, the chosen, finished and unlocked difficulties and the chosen mode
    // keep their values in memory.
    if (isWriteToDb) loadModeAndDifficulties(mode, fromRunTwin);
    currentFloor = DB_getCurrentFloor(fromRunTwin);
    for (const Counter counter : kCounters) cachedCounter(counter) = readCounter(counter, mode, fromRunTwin);
    // A banner that showed a change that the save did not keep follows the save again.
    announceCounters(mode);

    loadMaxHaveID();
    soundFlag = DB_getSoundFlag();
    musicFlag = DB_getMusicFlag();
    // The file may be another save by now.
    chooseEquipID = chooseEquipIDDream = kNotLoaded;
}

// Both unlock values are read whatever the mode, because commitDataToDB writes both back. Reading
// only one would let a commit store a stale value for the other.
void GameController::loadModeAndDifficulties(TOLM_MODE mode, bool fromRunTwin) {
    if (mode == TOLM_MODE_NORMAL) {
        chooseDifficulty = DB_getChooseDifficulty(mode);
        finishDifficulty = DB_getFinishDiffculty(mode, fromRunTwin);
    } else if (mode == TOLM_MODE_DREAM) {
        chooseDifficultyDream = DB_getChooseDifficulty(mode);
        finishDifficultyDream = DB_getFinishDiffculty(mode, fromRunTwin);
    }
    unlockDifficulty = DB_getUnlockDifficulty(TOLM_MODE_NORMAL, fromRunTwin);
    unlockDifficultyDream = DB_getUnlockDifficulty(TOLM_MODE_DREAM, fromRunTwin);
    chooseTolmMode = DB_getChooseTolmMode();
}

// True means that the transaction was committed and the chosen mode was written after it. A failed
// commit returns before the chosen mode is touched.
bool GameController::commitDataToDB(TOLM_MODE mode) {
    {
        sql::Transaction transaction;
        {
            // The writes wait for the end of this scope, and a statement of theirs that fails costs the transaction
            // its commit.
            const state::GatheredWrites changedColumnsOnly;
            // In this and the following statements the call stands to the left of "&& written", so
            // an earlier failure never skips a later write.
            bool written = commitProgressOfMode(mode);
            written = DB_setUnlockDifficulty(TOLM_MODE_NORMAL, unlockDifficulty, isWriteToTemp) && written;
            written = DB_setUnlockDifficulty(TOLM_MODE_DREAM, unlockDifficultyDream, isWriteToTemp) && written;
            written = DB_setCurrentFloor(currentFloor, isWriteToTemp) && written;
            for (const Counter counter : kCounters)
                written = writeCounter(counter, mode, cachedCounter(counter), isWriteToTemp) && written;
            written = setMaxHaveID(getMaxHaveID()) && written;
            // The method does not return here. It goes on to commit(), whose result decides what
            // the caller is told.
            if (!written) transaction.abandon();
        }
        // The commit around this one, which the failure takes down, tells of it.
        if (!transaction.commit()) return false;
    }
    // Last, because its listeners read what was just written.
    return DB_setChooseTolmMode(chooseTolmMode);
}

// Reports true without writing anything for a mode that is neither normal nor dream.
bool GameController::commitProgressOfMode(TOLM_MODE mode) const {
    bool written = true;
    if (mode == TOLM_MODE_NORMAL) {
        written = DB_setVisitMaxFloor(mode, TOLM_DIFFICULTY_NORMAL, visitMaxFloor[0]) && written;
        written = DB_setVisitMaxFloor(mode, TOLM_DIFFICULTY_HELL, visitMaxFloor[1]) && written;
        for (const int difficulty : kDifficulties) {
            // DB_setMaxFloor takes the floor before the difficulty, while DB_setCheckPoint takes
            // the difficulty first. Keep each order when editing.
            written = DB_setMaxFloor(mode, maxFloor[difficulty - 1], difficulty, isWriteToTemp) && written;
            written = DB_setCheckPoint(mode, difficulty, checkPoint[difficulty - 1], isWriteToTemp) && written;
        }
        written = DB_setChooseDifficulty(mode, chooseDifficulty) && written;
        written = DB_setFinishDiffculty(mode, finishDifficulty, isWriteToTemp) && written;
    } else if (mode == TOLM_MODE_DREAM) {
        for (const int difficulty : kDreamDifficulties)
            written = DB_setMaxFloor(mode, maxFloorDream[difficulty - 1], difficulty, isWriteToTemp) && written;
        written = DB_setChooseDifficulty(mode, chooseDifficultyDream) && written;
        written = DB_setFinishDiffculty(mode, finishDifficultyDream, isWriteToTemp) && written;
    }
    return written;
}

bool GameController::copyOfficialToTemp(TOLM_MODE mode) { return copyRunValues(mode, true); }
bool GameController::saveTempToOfficial(TOLM_MODE mode) { return copyRunValues(mode, false); }

// The source is the negation of the target, so a copy never reads the set it writes. With
// toRunTwin false it reads the twin and writes the official values.
bool GameController::copyRunValues(TOLM_MODE mode, bool toRunTwin) {
    const bool fromRunTwin = !toRunTwin;
    sql::Transaction transaction;
    bool written = true;
    for (const Counter counter : kCounters)
        written = writeCounter(counter, mode, readCounter(counter, mode, fromRunTwin), toRunTwin) && written;
    written = DB_setCurrentFloor(DB_getCurrentFloor(fromRunTwin), toRunTwin) && written;
    // All the difficulties are copied for either mode, unlike the load and the commit, which use
    // the shorter list for the dream mode.
    for (const int difficulty : kDifficulties) {
        written = DB_setMaxFloor(mode, DB_getMaxFloor(mode, difficulty, fromRunTwin), difficulty, toRunTwin) && written;
        written =
            DB_setCheckPoint(mode, difficulty, DB_getCheckPoint(mode, difficulty, fromRunTwin), toRunTwin) && written;
    }
    // A run of any mode can open a difficulty of another.
    for (const TOLM_MODE each : {TOLM_MODE_NORMAL, TOLM_MODE_DREAM}) {
        written = DB_setUnlockDifficulty(each, DB_getUnlockDifficulty(each, fromRunTwin), toRunTwin) && written;
        written = DB_setFinishDiffculty(each, DB_getFinishDiffculty(each, fromRunTwin), toRunTwin) && written;
    }
    if (!written) transaction.abandon();
    return transaction.commit().kept();
}

void GameController::clearManagerCache() { gameServices().forgetManagers(); }
