// The game's first start and the play time of the day under the rules for minors, in the key-value store.

#include "foundation/DataController.h"
#include "foundation/Setting.h"

namespace {

constexpr char KEY_IS_FIRST_PLAYGAME[] = "KEY_IS_FIRST_PLAYGAME";

constexpr Setting<bool> kIsFirstPlayGame{KEY_IS_FIRST_PLAYGAME, true, Flush::Later};
constexpr Setting<int> kPlayGameTime{"KEY_PLAY_GAME_TIME", 0, Flush::Now};
constexpr Setting<long long> kAntiAddictionTime{"KEY_ANTI_ADDICTION_TIME", 0, Flush::Now};

}  // namespace

bool DataController::getIsFirstPlayGame() { return kIsFirstPlayGame.get(); }
void DataController::setIsFirstPlayGame(bool value) { kIsFirstPlayGame.set(value); }
int DataController::getPlayGameTime() { return kPlayGameTime.get(); }
void DataController::setPlayGameTime(int value) { kPlayGameTime.set(value); }
long long DataController::getAntiAddictionTime() { return kAntiAddictionTime.get(); }
void DataController::setAntiAddictionTime(long long value) { kAntiAddictionTime.set(value); }
