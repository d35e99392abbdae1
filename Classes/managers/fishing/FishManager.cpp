/*
 * Keeps the counts that limit fishing and the ways to get catches back. The town's count is a
 * single stored row with the time its day began, read through `countNow`, while a dungeon pond
 * carries its count in its `TileData`. Restocks by diamonds or video change the count and the
 * payment within one transaction, and memory or settings outside it follow the outcome.
 * `fishingRemain` is a figure in memory that `updateFishingNumber` must refresh before
 * `chargingFishing` relies on it. The rest maps fishing states to events and times the fish's
 * moves.
 */
#include "managers/fishing/FishManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "engine/input/Events.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/SingleRowTable.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "map/model/TileData.h"
#include "net/web/ActivityManager.h"
#include "state/GameController.h"
#include "state/GameServices.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

/// The activity that brings festival fish, weights and doubled awards.
constexpr auto kFishingActivityType = ACTIVITY_FISHING;

const SingleRowTable kCatchTable{"fish_catches", {{"catches", "integer", "0"}, {"countedAt", "integer", "0"}}};

const SingleRowTable& catchTable() { return kCatchTable; }

/// The day's count and the server time that began its day.
struct DayCount {
    int catches = 0;
    long long countedAt = 0;
};

/// The count as the save holds it, or none caught on a later UTC day of the server time: a new day is kept only with
/// the first change of its count, so that looking at the pond writes nothing.
DayCount countNow() {
    const std::optional<sql::Row> row = catchTable().read();
    // A missing row reads as no catches at time 0.
    const DayCount stored{row ? row->getInt("catches") : 0, row ? row->getLong("countedAt") : 0};
    const long long now = DataController::getNetworkTime();
    // The new day's time travels with the zero count, so a caller that stores the changed count
    // must store this `countedAt` with it.
    return DataController::isAfterOneDayCross12PM(stored.countedAt, now) ? DayCount{0, now} : stored;
}

}  // namespace

FishManager* FishManager::getInstance() {
    return soleInstance<FishManager>([](void* at) { new (at) FishManager; });
}

FishManager::FishManager()
    : fishpondTable(Table::load("fishpond.plist")),
      prizePoolTable(Table::load("fishpondPrizePool.plist")),
      goldPrizeTable(Table::load("goldPrize.plist")) {}

// A stored count can fall below 0, as giving back 5 after 2 catches leaves -3. The remaining
// catches shown still stop at `kDailyCatches`.
int fishingRemainFor(int storedCount) { return FishManager::kDailyCatches - std::max(storedCount, 0); }

int countAfterCatch(int storedCount) {
    // Stops at the daily limit: with a limit of 10, 8 becomes 9, and both 9 and 10 become 10.
    // Comparing before adding also keeps a huge stored count from overflowing.
    return storedCount > FishManager::kDailyCatches - 2 ? FishManager::kDailyCatches : storedCount + 1;
}

void FishManager::createTables() {
    // An existing table means that the move below has been done, so the old settings are not read
    // again.
    if (DataController::tableIsExist(catchTable().name())) return;
    bool carried = false;
    {
        // The count of the day moves here from the settings, where older games kept it.
        sql::Transaction together;
        // The table and its first row are kept together. A table left without the carried count
        // would end the move early at the next start.
        if (!catchTable().create() ||
            !storeCatches(DataController::getFishingNum(), DataController::getLastFishingUpdate()))
            together.abandon();
        carried = together.commit().kept();
    }
    if (!carried) return;
    // The old settings are emptied after the commit has held. Had it failed, they would still have
    // the count for the next try.
    DataController::setFishingNum(0);
    DataController::setLastFishingUpdate(0);
}

// Within the reset's transaction, whose commit answers for it.
void FishManager::dropTables() { notActedOn(sql::run(catchTable().dropSql()), "transaction"); }

int FishManager::catchesToday() { return countNow().catches; }

bool FishManager::storeCatches(int count, long long countedAt) {
    return catchTable().write({{"catches", count}, {"countedAt", countedAt}});
}

void FishManager::updateFishingNumber() { fishingRemain = fishingRemainFor(catchesToday()); }

bool FishManager::chargingFishing() {
    // With nothing remaining there is no count to write, and the answer is true so that the
    // caller's commit goes on. `fishingRemain` itself is not lowered here.
    if (fishingRemain <= 0) return true;
    const DayCount today = countNow();
    return storeCatches(countAfterCatch(today.catches), today.countedAt);
}

int FishManager::restockPrice(bool dungeon) {
    if (dungeon) return kDungeonRestockPrice;
    // Each paid restock raises the next price: after two, it is the base plus twice the rise.
    return kTownRestockPrice + kTownRestockPriceRise * DataController::getFishingRefreshNum();
}

void FishManager::countPaidRestocksFrom(long long now) {
    // On the same day nothing changes. On a later one the number of paid restocks starts at 0
    // again, which brings the town's price back to its base.
    if (!DataController::isAfterOneDayCross12PM(DataController::getLastFishingRefreshUpdate(), now)) return;
    DataController::setFishingRefreshNum(0);
    DataController::setLastFishingRefreshUpdate(now);
}

FishManager::Restock FishManager::restockTownPond() {
    const int price = restockPrice(false);
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return Restock::Unreadable;
    // The balance is read inside the open transaction, so the check and the payment belong to the
    // same hold on the save.
    if (GameController::getDiamond(DataController::DB_NAME) < price) {
        together.abandon();
        return Restock::TooFewDiamonds;
    }
    // If the payment fails, the count is not touched. `countNow` supplies the time, so a restock
    // on a new day also starts that day in the table.
    if (!GameController::addDiamond(-price) || !storeCatches(0, countNow().countedAt)) together.abandon();
    if (const sql::Commit kept = saveCycle::committed(together); !kept) return sql::refusedAs<Restock>(kept);
    // Raised after the commit, so a refused restock does not make the next one dearer.
    DataController::setFishingRefreshNum(DataController::getFishingRefreshNum() + 1);
    return Restock::Restocked;
}

FishManager::Restock FishManager::restockDungeonPond(TileData& pond) {
    const int price = restockPrice(true);
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return Restock::Unreadable;
    if (GameController::getDiamond(DataController::DB_NAME) < price) {
        together.abandon();
        return Restock::TooFewDiamonds;
    }
    const TileData before = pond;
    if (!GameController::addDiamond(-price)) together.abandon();
    // The pond changes in memory first because the run's save below writes it from there. On a
    // refusal these two fields are put back from `before`.
    pond.fishingNumber = 0;
    ++pond.fishPondRefreshNumber;
    // Diamonds are stored as they are spent; the pond is kept by the run's save.
    if (!gameServices().commitAllDataToDb()) together.abandon();
    const sql::Commit kept = together.commit();
    if (kept) return Restock::Restocked;
    pond.fishingNumber = before.fishingNumber;
    pond.fishPondRefreshNumber = before.fishPondRefreshNumber;
    return sql::refusedAs<Restock>(kept);
}

bool FishManager::refreshByVideo(TileData* dungeonPond) {
    sql::Transaction refreshed;
    if (!dungeonPond) {
        // No dungeon pond means the town's, whose count lives in the table and needs no undoing in
        // memory.
        if (!giveBackCatches(kVideoCatches)) refreshed.abandon();
        return saveCycle::committed(refreshed).kept();
    }
    const TileData before = *dungeonPond;
    // A pond's count stops at 0: with 1 catch made, giving back 3 leaves 0.
    dungeonPond->fishingNumber = std::max(dungeonPond->fishingNumber - kVideoCatches, 0);
    ++dungeonPond->fishPondRefreshNumber;
    // The pond is kept by the run's save, at once, as the video is counted as soon as it is given.
    if (!gameServices().commitAllDataToDb()) refreshed.abandon();
    if (refreshed.commit()) return true;
    dungeonPond->fishingNumber = before.fishingNumber;
    dungeonPond->fishPondRefreshNumber = before.fishPondRefreshNumber;
    return false;
}

bool FishManager::giveBackCatches(int catches) {
    const DayCount today = countNow();
    return storeCatches(today.catches - catches, today.countedAt);
}

bool FishManager::pondSpent(const TileData& pond) { return pond.fishingNumber >= kCatchesPerPond; }

// Counts the catch and tells whether it was the pond's last. With 3 catches per pond, the call
// that finds 2 answers true and leaves 3, at which `pondSpent` is true as well.
bool FishManager::countPondCatch(TileData& pond) { return pond.fishingNumber++ >= kCatchesPerPond - 1; }

const char* fishStateEvent(FishManager::FishType type) {
    switch (type) {
        case FishManager::FISH_NONE: return "FISH_NONE_EVENT_LAYER";
        case FishManager::FISH_SWING_ROD: return "FISH_SWING_ROD_EVENT_LAYER";
        case FishManager::FISH_BEGIN: return "FISH_BEGIN_EVENT_LAYER";
        case FishManager::FISH_WAIT: return "FISH_WAIT_EVENT_LAYER";
        case FishManager::FISH_FISHING: return "FISH_FISHING_EVENT_LAYER";
        case FishManager::FISH_SLIP: return "FISH_SLIP_EVENT_LAYER";
        case FishManager::FISH_BROKEN: return "FISH_BROKEN_EVENT_LAYER";
        case FishManager::FISH_CANNOT: return "FISH_CANNOT_EVENT_LAYER";
        // Victory has no event here, as `createAwardData` posts its own once the award is rolled.
        case FishManager::FISH_VICTORY: break;
    }
    return nullptr;
}

const ActivityData* fishingActivity() {
    return ActivityManager::getInstance()->getActivityByType(kFishingActivityType);
}

float FishManager::getTimeInterval() {
    float seconds = 0.3f;
    // A used-up queue is refilled with a shuffled copy, so each value is played once before the
    // next shuffle, and `movementSequence` keeps its order.
    if (pendingMoves.empty() && movementSequence.size() >= 2) {
        std::vector<float> shuffled = movementSequence;
        random::shuffle(shuffled);
        pendingMoves.assign(shuffled.begin(), shuffled.end());
    } else if (pendingMoves.empty()) {
        pendingMoves.assign(movementSequence.begin(), movementSequence.end());
        // Fewer than two values: this step takes the fixed time and the next one the value.
        if (slowMoves > 0) --slowMoves;
        return seconds;
    }
    // The queue holds at least one value here, since an empty sequence has returned above. A value
    // of 2 with an interval of 300 gives 0.6 seconds.
    seconds = pendingMoves.front() * interval / 1000;
    pendingMoves.pop_front();
    if (slowMoves > 0) --slowMoves;
    return seconds;
}
