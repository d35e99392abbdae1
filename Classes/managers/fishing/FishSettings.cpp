// The ponds' counts of the day and their prize pools, in the key-value store. The day's catches are kept in the save;
// the two settings where older games counted them are read once, when the save takes them over.

#include "foundation/DataController.h"
#include "foundation/Setting.h"

namespace {

// These texts are the names under which the values are stored, so renaming one would make its
// setting read its default again on a device that already holds a value.
constexpr char KEY_FISH_NUMBER[] = "KEY_FISH_NUMBER";
constexpr char KEY_LAST_FISH_UPDATE[] = "KEY_LAST_FISH_UPDATE";
constexpr char KEY_FISH_REFRESH_NUMBER[] = "KEY_FISH_REFRESH_NUMBER";
constexpr char KEY_LAST_FISH_REFRESH_UPDATE[] = "KEY_LAST_FISH_REFRESH_UPDATE";
constexpr char KEY_FISH_PRIZE_POOL_ID[] = "KEY_FISH_PRIZE_POOL_ID";
constexpr char KEY_FISH_PRIZE_POOL_CLEAR[] = "KEY_FISH_PRIZE_POOL_CLEAR";
constexpr char KEY_TOLM_FISH_PRIZE_POOL_ID[] = "KEY_TOLM_FISH_PRIZE_POOL_ID";
constexpr char KEY_TOLM_FISH_PRIZE_POOL_CLEAR[] = "KEY_TOLM_FISH_PRIZE_POOL_CLEAR";

// A count is paired with the moment it was last updated, because the number alone does not say
// which day it belongs to. Both start at 0.
constexpr Setting<int> kFishingNum{KEY_FISH_NUMBER, 0, Flush::Now};
constexpr Setting<long long> kLastFishingUpdate{KEY_LAST_FISH_UPDATE, 0, Flush::Now};
constexpr Setting<int> kFishingRefreshNum{KEY_FISH_REFRESH_NUMBER, 0, Flush::Now};
constexpr Setting<long long> kLastFishingRefreshUpdate{KEY_LAST_FISH_REFRESH_UPDATE, 0, Flush::Now};
// Town and dungeon each have a pool id and a clear flag of their own, so a fish kept on one line
// does not disturb the other. The flags start as true: with nothing stored yet, no fish counts as
// kept.
constexpr Setting<int> kFishingPrizePoolID{KEY_FISH_PRIZE_POOL_ID, 0, Flush::Now};
constexpr Setting<bool> kFishingPrizeClear{KEY_FISH_PRIZE_POOL_CLEAR, true, Flush::Now};
constexpr Setting<int> kTolmFishingPrizePoolID{KEY_TOLM_FISH_PRIZE_POOL_ID, 0, Flush::Now};
constexpr Setting<bool> kTolmFishingPrizeClear{KEY_TOLM_FISH_PRIZE_POOL_CLEAR, true, Flush::Now};

}  // namespace

// These accessors pass the value straight through, without range checks or a test for a new day. A
// count and its moment are written by separate calls, so a caller that changes one must also see
// to the other.
int DataController::getFishingNum() { return kFishingNum.get(); }
void DataController::setFishingNum(int value) { kFishingNum.set(value); }
long long DataController::getLastFishingUpdate() { return kLastFishingUpdate.get(); }
void DataController::setLastFishingUpdate(long long value) { kLastFishingUpdate.set(value); }
int DataController::getFishingRefreshNum() { return kFishingRefreshNum.get(); }
void DataController::setFishingRefreshNum(int value) { kFishingRefreshNum.set(value); }
long long DataController::getLastFishingRefreshUpdate() { return kLastFishingRefreshUpdate.get(); }
void DataController::setLastFishingRefreshUpdate(long long value) { kLastFishingRefreshUpdate.set(value); }
int DataController::getFishingPrizePoolID() { return kFishingPrizePoolID.get(); }
void DataController::setFishingPrizePoolID(int value) { kFishingPrizePoolID.set(value); }
bool DataController::getFishingPrizeClear() { return kFishingPrizeClear.get(); }
void DataController::setFishingPrizeClear(bool value) { kFishingPrizeClear.set(value); }
int DataController::getTolmFishingPrizePoolID() { return kTolmFishingPrizePoolID.get(); }
void DataController::setTolmFishingPrizePoolID(int value) { kTolmFishingPrizePoolID.set(value); }
bool DataController::getTolmFishingPrizeClear() { return kTolmFishingPrizeClear.get(); }
void DataController::setTolmFishingPrizeClear(bool value) { kTolmFishingPrizeClear.set(value); }
