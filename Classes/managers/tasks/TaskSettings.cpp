// The time the tasks were last refreshed, in the key-value store.

#include "foundation/DataController.h"
#include "foundation/Setting.h"

namespace {

constexpr char KEY_LAST_TASK_TIME[] = "KEY_LAST_TASK_TIME";

constexpr Setting<long long> kLastTaskTime{KEY_LAST_TASK_TIME, 0, Flush::Now};

}  // namespace

long long DataController::getLastTaskTime() { return kLastTaskTime.get(); }
void DataController::setLastTaskTime(long long value) { kLastTaskTime.set(value); }
