/*
 * Works out what a finished run pays: a score by formula, and goods drawn at random from the
 * reward tables. A draw picks a table row from floor or difficulty, then an ID from that row, and
 * `addGolden` turns the ID into gilded goods. Nothing is put in the bag or saved here; the caller
 * does that with the list it gets.
 */
#include "managers/run/RunRewards.h"

#include <cmath>

#include "foundation/XqUtils.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "map/model/FloorCodes.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr int kFloorsPerRow = 20;
constexpr int kRowsPerDifficulty = 5;
constexpr int kClearedItemRow = 5;
constexpr int kFirstRowWithEquipment = 3;
constexpr int kCommonZonePercent = 90;

void addGolden(GoodsList& rewards, int goodsId) {
    // An ID for which no goods can be made adds nothing, so a list may come out shorter than the
    // number of draws.
    if (GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId)) {
        goods->gild();
        rewards.emplace_back(goods);
    }
}

int drawRewardId(const Table& row) {
    const std::vector<int> ids = row["rewardID"].asInts();
    // An empty list is answered before the draw, which would otherwise get an upper bound of -1.
    return ids.empty() ? kNoGoods : ids[XqUtils::getRandomInt(0, static_cast<int>(ids.size()) - 1)];
}

int drawDreamEquipmentId() {
    const GameController& game = *GameController::getInstance();
    const int difficulty = game.getUnlockDifficulty(TOLM_MODE_NORMAL);
    const int row = dreamEquipmentRow(difficulty, game.getMaxFloor(TOLM_MODE_NORMAL, difficulty));
    const char* zone = XqUtils::getRandomInt(0, 99) < kCommonZonePercent ? "zone1" : "zone2";
    return drawRewardId(Table::load("battleRewardEquipments_dl.plist")[row][zone]);
}

}  // namespace

int dreamScore(int floor, int difficulty, bool cleared) {
    if (difficulty != TOLM_DIFFICULTY_NORMAL && difficulty != TOLM_DIFFICULTY_NIGHTMARE) return 0;
    const bool nightmare = difficulty == TOLM_DIFFICULTY_NIGHTMARE;
    // The mix of precisions decides the last point on some floors, and scores are compared between players.
    const auto depth = static_cast<float>(floor);
    // Floor 50 on normal gives a pace of 10 and tenths of 5, so 10 * 5 * 5 + 100 = 350, or 550
    // when cleared; on nightmare it gives 600, or 1000 when cleared.
    const double pace = depth / (nightmare ? 2.5f : 5.0f);
    const double tenths = depth / 10.0f;
    const int score = static_cast<int>(std::floor(static_cast<float>(pace * tenths * tenths + 100)));
    return cleared ? score + (nightmare ? 400 : 200) : score;
}

int dreamEquipmentRow(int unlockedDifficulty, int bestFloor) {
    if (unlockedDifficulty < TOLM_DIFFICULTY_NIGHTMARE || unlockedDifficulty > TOLM_DIFFICULTY_PURGATORY) return 1;
    // With nightmare unlocked and a best floor of 45, 44 / 20 + 1 gives row 3. A best floor of 0
    // still gives row 1, as -1 / 20 truncates to 0.
    return (unlockedDifficulty - TOLM_DIFFICULTY_NIGHTMARE) * kRowsPerDifficulty + (bestFloor - 1) / kFloorsPerRow + 1;
}

GoodsList drawDreamRewards(int floor, bool cleared) {
    if (!cleared && (floor <= kFloorsPerRow || floor > kLastOrdinaryFloor)) return {};
    // Floor 21 gives row 1 and floor 61 row 3, the first that adds equipment. A cleared dream
    // takes row 5 whatever the floor.
    const int row = cleared ? kClearedItemRow : (floor - 1) / kFloorsPerRow;
    GoodsList rewards;
    addGolden(rewards, drawRewardId(Table::load("battleRewardItems_dl.plist")[row]));
    if (row >= kFirstRowWithEquipment) addGolden(rewards, drawDreamEquipmentId());
    return rewards;
}

EndlessReward drawEndlessReward(int difficulty, bool bossKilled) {
    const Table row = Table::load("dailyDungeonSettle.plist")[difficulty];
    const auto column = [&](const char* name) {
        return row[fmt::format("{}_{}", bossKilled ? "AC" : "FA", name)].asInt();
    };

    EndlessReward reward{.goods = {}, .runeScore = column("book"), .petBooks = column("Petbook")};
    // The count is read once, while the box is opened anew for each piece; a count of zero or less
    // gives no goods.
    for (int left = column("num"); left > 0; --left)
        addGolden(reward.goods,
                  TreasureItemManager::getInstance()->createEquipItemID(TOLM_MODE_NORMAL, column("box"), true));
    return reward;
}
