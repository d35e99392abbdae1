#include "managers/run/RunHandover.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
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

bool endGameUnlessKept(sql::Transaction& whole) {
    if (whole.commit()) return true;
    engine::logError("The game cannot be saved and ends here. The save is as it was before.");
    if (const auto end = saveLossEnding().end) {
        end();
    } else {
        engine::Director::getInstance()->end(EXIT_FAILURE);
    }
    return false;
}

}  // namespace

bool handOver(const std::function<bool()>& transfer) {
    sql::Transaction whole;
    if (!transfer()) whole.abandon();
    return endGameUnlessKept(whole);
}

HandOver handOverWhenReadable(const std::function<bool()>& transfer) {
    sql::Transaction whole;
    if (!whole.readable()) {
        whole.abandon();
        return HandOver::Unreadable;
    }
    if (!transfer()) whole.abandon();
    return endGameUnlessKept(whole) ? HandOver::Kept : HandOver::Lost;
}

bool readWhole(const std::function<void()>& reads) {
    sql::Transaction whole;
    if (!whole.readable()) {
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
