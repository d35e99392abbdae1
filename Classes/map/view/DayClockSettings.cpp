// Where the day clock stands in its cycle, in seconds, in the key-value store.

#include "foundation/DataController.h"
#include "foundation/Setting.h"

namespace {

constexpr char RACE_CURRENT_HOUR[] = "RACE_CURRENT_HOUR";

constexpr Setting<float> kRaceCurrentHour{RACE_CURRENT_HOUR, 0, Flush::Later};

}  // namespace

float DataController::getRaceCurrentHour() { return kRaceCurrentHour.get(); }
void DataController::setRaceCurrentHour(float value) { kRaceCurrentHour.set(value); }
