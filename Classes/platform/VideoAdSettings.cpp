// The rewarded videos watched today at each place that offers one, and the day they count for, in the key-value store.

#include "foundation/DataController.h"
#include "foundation/Setting.h"

namespace {

// The stored names: a changed one would no longer find the player's value, and the count would
// read as 0 again.
constexpr char KEY_LAST_AD_UPDATE[] = "KEY_LAST_AD_UPDATE";
constexpr char KEY_COUNT_TOWN[] = "KEY_COUNT_TOWN";
constexpr char KEY_COUNT_TURNTABLE[] = "KEY_COUNT_TURNTABLE";
constexpr char KEY_COUNT_SHOP[] = "KEY_COUNT_SHOP";
constexpr char KEY_COUNT_REBIRT[] = "KEY_COUNT_REBIRT";
constexpr char KEY_COUNT_FISH[] = "KEY_COUNT_FISH";
constexpr char KEY_COUNT_PET_EXPLORE[] = "KEY_COUNT_PET_EXPLORE";

// The time of the last reset, which `UPManager::updateNum` compares with the present to decide
// whether the counts go back to 0.
constexpr Setting<long long> kLastADUpdate{KEY_LAST_AD_UPDATE, 0, Flush::Now};
// Videos watched since that reset. The caps stand in `kDailyCaps`: with the town's 20, a count of
// 19 still allows a video and 20 does not.
constexpr Setting<int> kADTownNum{KEY_COUNT_TOWN, 0, Flush::Now};
constexpr Setting<int> kADTurntableNum{KEY_COUNT_TURNTABLE, 0, Flush::Now};
constexpr Setting<int> kADShopNum{KEY_COUNT_SHOP, 0, Flush::Now};
constexpr Setting<int> kADRebirtNum{KEY_COUNT_REBIRT, 0, Flush::Now};
constexpr Setting<int> kADFishNum{KEY_COUNT_FISH, 0, Flush::Now};
constexpr Setting<int> kADPetExploreNum{KEY_COUNT_PET_EXPLORE, 0, Flush::Now};

}  // namespace

long long DataController::getLastADUpdate() { return kLastADUpdate.get(); }
// `updateNum` writes this in one group with the zeroed counts, so the day and its counts move
// together.
void DataController::setLastADUpdate(long long value) { kLastADUpdate.set(value); }
int DataController::getADTownNum() { return kADTownNum.get(); }
// Stores a total, not a step, and checks no range: the caller reads 4 and passes 5.
void DataController::setADTownNum(int value) { kADTownNum.set(value); }
int DataController::getADTurntableNum() { return kADTurntableNum.get(); }
void DataController::setADTurntableNum(int value) { kADTurntableNum.set(value); }
int DataController::getADShopNum() { return kADShopNum.get(); }
void DataController::setADShopNum(int value) { kADShopNum.set(value); }
int DataController::getADRebirtNum() { return kADRebirtNum.get(); }
void DataController::setADRebirtNum(int value) { kADRebirtNum.set(value); }
int DataController::getADFishNum() { return kADFishNum.get(); }
void DataController::setADFishNum(int value) { kADFishNum.set(value); }
// `kDailyCaps` points to these pairs, so their signatures must stay alike; a further count needs a
// row there, or the daily reset passes it by.
int DataController::getADPetExploreNum() { return kADPetExploreNum.get(); }
void DataController::setADPetExploreNum(int value) { kADPetExploreNum.set(value); }
