// The times of the last cloud save and of the last hourly one, in the key-value store.

#include "foundation/DataController.h"
#include "foundation/Setting.h"

namespace {

constexpr char KEY_LAST_SAVE_TIME[] = "KEY_LAST_SAVE_TIME";
constexpr char KEY_LAST_ONEHOUR_SAVE_TIME[] = "KEY_LAST_ONEHOUR_SAVE_TIME";

// The key texts must not change, since values already stored are found only under them. A time
// that was never stored reads as 0.
constexpr Setting<long long> kLastSaveTime{KEY_LAST_SAVE_TIME, 0, Flush::Now};
constexpr Setting<long long> kLastOnHourSaveTime{KEY_LAST_ONEHOUR_SAVE_TIME, 0, Flush::Now};
// The spelling UDPATE is part of the stored key and has to stay as it is.
constexpr Setting<int> kCloudStorageUpdateTime{"KEY_CLOUD_STORAGE_UDPATE_TIME", 0, Flush::Now};

}  // namespace

long long DataController::getLastSaveTime() { return kLastSaveTime.get(); }
void DataController::setLastSaveTime(long long value) { kLastSaveTime.set(value); }
long long DataController::getLastOnHourSaveTime() { return kLastOnHourSaveTime.get(); }
void DataController::setLastOnHourSaveTime(long long value) { kLastOnHourSaveTime.set(value); }
int DataController::getCloudStorageUpdateTime() { return kCloudStorageUpdateTime.get(); }
// This value is an int, unlike the two long long times above, so a wider number would not fit.
void DataController::setCloudStorageUpdateTime(int value) { kCloudStorageUpdateTime.set(value); }
