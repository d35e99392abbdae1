#include <fmt/format.h>

#include <algorithm>

#include "data/GoodsData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/casino/DailyWheel.h"
#include "managers/casino/SpinnerRecord.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

EquipmentManager& inventory() { return *EquipmentManager::getInstance(); }

int pick(const std::vector<int>& ids) { return ids.empty() ? 0 : ids[random::next() % ids.size()]; }

/// Today's goods prizes, from the zones of the player's floor band.
WheelGoods drawPrizes() {
    const GameController* game = GameController::getInstance();
    const int difficulty = game->getUnlockDifficulty(TOLM_MODE_NORMAL);
    const std::string file = DailyWheel::attributeFile(difficulty);
    const Table band = Table::load(file)[DailyWheel::floorBand(game->getMaxFloor(TOLM_MODE_NORMAL, difficulty))];
    const auto zone = [&band](int number) { return band[fmt::format("zone{}", number)]["rewardID"].asInts(); };

    const std::vector<int> golden = zone(1);
    const int first = pick(golden);
    int second = pick(golden);
    // The second golden prize differs from the first; a list without two ids cannot give one.
    if (std::ranges::any_of(golden, [first](int id) { return id != first; }))
        while (second == first) second = pick(golden);
    else
        logError("{}: zone1 of band {} needs two different ids", file, band.key());
    const std::pair<int, int> prizes[] = {{REWARD_GOLDEN_GOODS, first},
                                          {REWARD_SECOND_GOLDEN_GOODS, second},
                                          {REWARD_ZONE2_GOODS, pick(zone(2))},
                                          {REWARD_ZONE3_GOODS, pick(zone(3))},
                                          {REWARD_ZONE4_GOODS, pick(zone(4))}};
    WheelGoods goods;
    for (const auto [kind, goodsId] : prizes)
        if (GoodsData* made = DailyWheel::makePrize(goodsId, DailyWheel::isGolden(kind))) goods[kind] = made;
    return goods;
}

GoodsData* prizeOf(const WheelDay& day, int kind) {
    const auto found = day.goods.find(kind);
    return found == day.goods.end() ? nullptr : found->second.get();
}

WheelDay readBack() {
    WheelDay day;
    const std::vector<std::pair<int, int>> areas = DailyWheel::recordedAreas();
    for (const auto [kind, reward] : areas) day.areaKinds.push_back(kind);
    day.goods = DailyWheel::recordedPrizes(areas, inventory().getGoodsDataSave(SAVE_TYPE::Spinner));
    return day;
}

/// The goods of a prize still owed from the wheel as it was, which stay kept with the wheel until they are handed over.
GoodsList stillOwed() {
    const GoodsList kept = inventory().getGoodsDataSave(SAVE_TYPE::Spinner);
    GoodsData* owed = DailyWheel::owedGoods(kept);
    if (!owed || std::ranges::none_of(kept, [owed](const auto& each) { return each.get() == owed; })) return {};
    return {owed};
}

/// Deals the prizes over the areas in a random order and stores the new day's wheel with its free spin and its goods,
/// all kept with the wheel as they were drawn; false when the save did not keep it.
[[nodiscard]] bool build(WheelDay& day, long long now) {
    std::vector<int> left;
    for (int kind = 1; kind <= SpinnerRecord::kAreas; ++kind) left.push_back(kind);
    GoodsList kept = stillOwed();

    sql::Transaction together;
    bool written = SpinnerRecord::setSpins(0) && SpinnerRecord::setCanRotate(true) && SpinnerRecord::setDay(now);
    for (int area = 1; area <= SpinnerRecord::kAreas; ++area) {
        const auto chosen = left.begin() + static_cast<long>(random::next() % left.size());
        const int kind = *chosen;
        left.erase(chosen);
        day.areaKinds.push_back(kind);
        GoodsData* goods = prizeOf(day, kind);
        if (goods) kept.emplace_back(goods);
        written = SpinnerRecord::setArea(area, kind, goods ? DailyWheel::recordedId(kind, *goods) : 0) && written;
    }
    written = inventory().addGoodsDataSave(SAVE_TYPE::Spinner, kept) && written;
    if (!written) together.abandon();
    return together.commit().kept();
}

}  // namespace

std::string DailyWheel::attributeFile(int unlockedDifficulty) {
    const int file = unlockedDifficulty >= 2 && unlockedDifficulty <= 4 ? unlockedDifficulty : 1;
    return fmt::format("turntableAttribute_{}.plist", file);
}

int DailyWheel::floorBand(int bestFloor) { return (bestFloor - 1) / 10; }

std::vector<std::pair<int, int>> DailyWheel::recordedAreas() {
    std::vector<std::pair<int, int>> areas;
    for (int area = 1; area <= SpinnerRecord::kAreas; ++area)
        areas.emplace_back(SpinnerRecord::areaKind(area), SpinnerRecord::areaReward(area));
    return areas;
}

WheelDay DailyWheel::today(long long now) {
    // The day's stamp decides whether a new wheel replaces today's, in the operation that draws and keeps it: while
    // another program holds the save nothing is drawn or read, and the player is told.
    sql::Transaction wheel;
    if (!saveCycle::openedOrTold(wheel)) return {.readable = false};
    // A record that could not be made is made again at the next visit; meanwhile the new day is not kept.
    notActedOn(SpinnerRecord::initTable(), "retried");
    if (!DataController::isAfterOneDayCross12PM(SpinnerRecord::day(), now)) {
        WheelDay day = readBack();
        notActedOn(wheel.commit(), "unchanged");
        return day;
    }
    WheelDay day{.goods = drawPrizes(), .built = true};
    if (!build(day, now)) wheel.abandon();
    // The kept goods in memory are read again from the save, with the rest of the town.
    const sql::Commit kept = saveCycle::committed(wheel);
    if (kept) return day;
    day = readBack();
    day.saved = kept;
    return day;
}
