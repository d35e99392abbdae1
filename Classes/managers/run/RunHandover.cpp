#include "managers/run/RunHandover.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

/// No floor has this number, and the next run's copy overwrites it.
constexpr int kSpentFloor = -1;

struct SaveLossEnding {
    const void* screen = nullptr;
    std::function<void()> end;
};

SaveLossEnding& saveLossEnding() {
    static SaveLossEnding ending;
    return ending;
}

void endGame() {
    engine::logError("The game cannot be saved and ends here. The save is as it was before.");
    if (const auto end = saveLossEnding().end) {
        end();
    } else {
        engine::Director::getInstance()->end(EXIT_FAILURE);
    }
}

/// Whether the operation just opened can read and write the save: false while another program holds it. Not told here:
/// the caller tells once, and tries again when the save is free.
bool opensFree(sql::Transaction& op) { return saveCycle::opened(op); }

}  // namespace

HandOver handOver(const std::function<bool()>& transfer) {
    // The save is taken whole before anything moves, from another program's reads too: one that began before could
    // otherwise keep the commit out once the transfer had moved memory, which the save would then not hold.
    sql::Transaction whole(sql::Hold::Whole);
    if (!opensFree(whole)) {
        whole.abandon();
        return HandOver::Held;
    }
    if (!transfer()) whole.abandon();
    const sql::Commit kept = whole.commit();
    if (kept) return HandOver::Kept;
    // The transfer has moved memory already, which the save does not hold, so the game cannot go on from it.
    if (kept.held()) engine::logError("A statement of the hand-over met another program's lock");
    endGame();
    return HandOver::NotSaved;
}

bool handOverCanOpen() {
    // Asked as the hand-over will open, so that another program's read under way refuses the tap too.
    sql::Transaction probe(sql::Hold::Whole);
    const bool free = opensFree(probe);
    // Nothing was written.
    probe.abandon();
    if (!free) tellSaveHeld();
    return free;
}

bool readWhole(const std::function<void()>& reads) {
    // Held whole as well: what the step reads goes to memory at once, and what it writes must be kept with it.
    sql::Transaction whole(sql::Hold::Whole);
    if (!opensFree(whole)) {
        whole.abandon();
        return false;
    }
    reads();
    if (!whole.commit()) engine::logError("What a step read of the save and wrote to it was not kept");
    return true;
}

void setSaveLossEnding(const void* screen, std::function<void()> ending) {
    saveLossEnding() = {screen, std::move(ending)};
}

void clearSaveLossEnding(const void* screen) {
    if (saveLossEnding().screen == screen) saveLossEnding() = {};
}

bool markRunCopySpent() { return GameController::DB_setCurrentFloor(kSpentFloor, true); }
bool isRunCopySpent() { return GameController::DB_getCurrentFloor(true) == kSpentFloor; }
