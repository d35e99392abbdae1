#include "managers/run/RunHandover.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "state/GameController.h"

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

/// Whether the operation just opened can read and write the save: false while another program holds it.
bool opensFree(sql::Transaction& op) { return op.readable() && op.writable(); }

}  // namespace

HandOver handOver(const std::function<bool()>& transfer) {
    sql::Transaction whole;
    if (!opensFree(whole)) {
        whole.abandon();
        return HandOver::Held;
    }
    if (!transfer()) whole.abandon();
    const sql::Commit kept = whole.commit();
    if (kept) return HandOver::Kept;
    // Held only now, by another program's read that outlasted the wait for the commit: the transfer has moved memory
    // already, which the save does not hold, so the game cannot go on from it any more than on a full device.
    if (kept.held()) engine::logError("Another program kept reading the save through the hand-over's commit");
    endGame();
    return HandOver::NotSaved;
}

bool handOverCanOpen() {
    sql::Transaction probe;
    const bool free = opensFree(probe);
    // Nothing was written.
    probe.abandon();
    if (!free) tellSaveHeld();
    return free;
}

bool readWhole(const std::function<void()>& reads) {
    sql::Transaction whole;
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
