#include <fmt/format.h>

#include "Layer/casino/SpinnerLayer.h"
#include "data/GoodsData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Table.h"
#include "foundation/DataController.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"

using namespace engine;

namespace {

int pick(const std::vector<int>& ids) { return ids.empty() ? 0 : ids[random::next() % ids.size()]; }

}  // namespace

std::string SpinnerLayer::attributeFile(int unlockedDifficulty) {
    const int file = unlockedDifficulty >= 2 && unlockedDifficulty <= 4 ? unlockedDifficulty : 1;
    return fmt::format("turntableAttribute_{}.plist", file);
}

int SpinnerLayer::floorBand(int bestFloor) { return (bestFloor - 1) / 10; }

bool SpinnerLayer::initRewardData() {
    _rewardGoods.clear();
    _areaKinds.clear();
    initTable();
    const long long now = DataController::getNetworkTime();
    if (!DataController::isAfterOneDayCross12PM(getSpinnerDate(), now)) {
        reloadTodaysWheel();
        return false;
    }
    setSpinnerTimes(0);
    setCanRotate(true);
    setSpinnerDate(now);
    drawPrizes();
    dealAreas();
    return true;
}

void SpinnerLayer::reloadTodaysWheel() {
    const GoodsList kept = EquipmentManager::getInstance()->getGoodsDataSave(SAVE_TYPE::Spinner);
    for (int area = 1; area <= kAreas; ++area) {
        const int kind = getRewardTypeFromArea(area);
        if (GoodsData* goods = DailyWheel::recordedPrize(kind, getRewardIDFromArea(area), kept))
            _rewardGoods[kind] = goods;
        _areaKinds.push_back(kind);
    }
}

/// Today's prizes, from the zones of the player's floor band.
void SpinnerLayer::drawPrizes() {
    const GameController* game = GameController::getInstance();
    const int difficulty = game->getUnlockDifficulty(TOLM_MODE_NORMAL);
    const Table band =
        Table::load(attributeFile(difficulty))[floorBand(game->getMaxFloor(TOLM_MODE_NORMAL, difficulty))];
    const auto zone = [&band](int number) { return band[fmt::format("zone{}", number)]["rewardID"].asInts(); };

    const std::vector<int> golden = zone(1);
    const int first = pick(golden);
    int second = pick(golden);
    // The second golden prize differs from the first; a list without two ids cannot give one.
    if (std::ranges::any_of(golden, [first](int id) { return id != first; }))
        while (second == first) second = pick(golden);
    else
        logError("{}: zone1 of band {} needs two different ids", attributeFile(difficulty), band.key());
    const std::pair<int, int> prizes[] = {{REWARD_GOLDEN_GOODS, first},
                                          {REWARD_SECOND_GOLDEN_GOODS, second},
                                          {REWARD_ZONE2_GOODS, pick(zone(2))},
                                          {REWARD_ZONE3_GOODS, pick(zone(3))},
                                          {REWARD_ZONE4_GOODS, pick(zone(4))}};
    for (const auto [kind, goodsId] : prizes)
        if (GoodsData* goods = DailyWheel::makePrize(goodsId, DailyWheel::isGolden(kind))) _rewardGoods[kind] = goods;
}

/// Puts the prizes on the areas in a random order and stores them, the goods that are kept with the wheel included.
void SpinnerLayer::dealAreas() {
    std::vector<int> left;
    for (int kind = 1; kind <= kAreas; ++kind) left.push_back(kind);
    // A prize still owed from an earlier day stays kept with the wheel until it is handed over.
    GoodsList keptToday;
    if (_pendingGoods && DailyWheel::isKept(SpinnerRecord::owedKind())) keptToday.emplace_back(_pendingGoods.get());
    for (int area = 1; area <= kAreas; ++area) {
        const auto chosen = left.begin() + static_cast<long>(random::next() % left.size());
        const int kind = *chosen;
        left.erase(chosen);
        _areaKinds.push_back(kind);
        GoodsData* goods = rewardGoods(kind);
        if (goods && DailyWheel::isKept(kind)) keptToday.emplace_back(goods);
        setRewardIDToArea(area, kind, goods ? DailyWheel::recordedId(kind, *goods) : 0);
    }
    EquipmentManager::getInstance()->addGoodsDataSave(SAVE_TYPE::Spinner, keptToday);
}

GoodsData* SpinnerLayer::rewardGoods(int kind) const {
    const auto found = _rewardGoods.find(kind);
    return found == _rewardGoods.end() ? nullptr : found->second.get();
}

void SpinnerLayer::takeOwedPrize() {
    const SpinPrize prize = DailyWheel::handOver();
    _pendingGoods = prize.outcome == SpinPrize::NeedsRoom ? prize.goods : nullptr;
}
