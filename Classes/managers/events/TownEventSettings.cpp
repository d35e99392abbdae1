// The town's event of the day, in the key-value store.

#include "foundation/DataController.h"
#include "foundation/Setting.h"

namespace {

// These strings are the names under which the values are stored. After a change to one of them its
// getter would no longer find the value of an existing player.
constexpr char KEY_LAST_TOWNS_EVENT_TIME[] = "KEY_LAST_TOWNS_EVENT_TIME";
constexpr char KEY_TOWNS_EVENT_NUM[] = "KEY_TOWNS_EVENT_NUM";
constexpr char KEY_TOWNS_EVENT_OBJECTID[] = "KEY_TOWNS_EVENT_OBJECTID";
constexpr char KEY_FIRST_TOWNS_EVENT[] = "KEY_FIRST_TOWNS_EVENT";

// The second argument is the value before anything is stored: no time, no count, no pending event,
// and a first event still to come.
constexpr Setting<long long> kTownsEventTime{KEY_LAST_TOWNS_EVENT_TIME, 0, Flush::Now};
constexpr Setting<int> kTownsEventNum{KEY_TOWNS_EVENT_NUM, 0, Flush::Now};
constexpr Setting<int> kTownsEventObjectID{KEY_TOWNS_EVENT_OBJECTID, 0, Flush::Now};
constexpr Setting<bool> kIsFirstTownsEvent{KEY_FIRST_TOWNS_EVENT, true, Flush::Now};

}  // namespace

long long DataController::getTownsEventTime() { return kTownsEventTime.get(); }
void DataController::setTownsEventTime(long long value) { kTownsEventTime.set(value); }
int DataController::getTownsEventNum() { return kTownsEventNum.get(); }
void DataController::setTownsEventNum(int value) { kTownsEventNum.set(value); }
// 0 stands for no pending event. The count is a separate setting with a write of its own.
int DataController::getTownsEventObjectID() { return kTownsEventObjectID.get(); }
void DataController::setTownsEventObjectID(int value) { kTownsEventObjectID.set(value); }
bool DataController::getIsFirstTownsEvent() { return kIsFirstTownsEvent.get(); }
void DataController::setIsFirstTownsEvent(bool value) { kIsFirstTownsEvent.set(value); }
