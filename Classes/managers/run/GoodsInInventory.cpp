/*
 * Answers questions about goods by passing them on to the equipment and treasure managers and the
 * game state, keeping no state of its own. serve() registers the one shared object, and calls then
 * arrive through the InventoryView interface. The main calculation made here is the level of
 * progress, which turns a difficulty and a floor into one number.
 */
#include "managers/run/GoodsInInventory.h"

#include <algorithm>

#include "data/EquipmentData.h"
#include "foundation/DataController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/run/GameLogic.h"
#include "map/model/FloorCodes.h"
#include "state/GameController.h"

namespace {

constexpr int kLevelsPerDifficulty = 10;
constexpr int kFloorsPerLevel = 10;

// Difficulty 2 on floor 37 gives 10 * 1 + 37 / 10 = 13; the division drops the remainder, so
// floors 1 to 9 add nothing. Difficulty counts from 1.
int levelAt(int difficulty, int floor) { return kLevelsPerDifficulty * (difficulty - 1) + floor / kFloorsPerLevel; }

}  // namespace

void GoodsInInventory::serve() {
    // Static, so the pointer handed over stays valid after this returns.
    static GoodsInInventory answers;
    serveInventoryView(&answers);
}

int GoodsInInventory::nextHaveId() { return EquipmentManager::getMaxHaveId(); }

BaseData* GoodsInInventory::strengthenBonus(int levels, int equipLevel, bool pet) {
    return EquipmentManager::getInstance()->getBaseStrengthenData(levels, equipLevel, pet);
}

void GoodsInInventory::lockChanged(GoodsData* goods) {
    notActedOn(EquipmentManager::getInstance()->changeLockEquipmentOrItem(goods), "told");
}
void GoodsInInventory::enchantChanged(GoodsData* goods) { EquipmentManager::getInstance()->changeEnchant(goods); }
void GoodsInInventory::seen(GoodsData* goods) { EquipmentManager::getInstance()->seeGoodsData(goods); }

int GoodsInInventory::levelOfProgress() {
    const auto* state = GameController::getInstance();
    if (state->currentScene == GameScene::Dungeon) {
        const TOLM_MODE mode = state->getChooseTolmMode();
        // Endless mode has its own difficulty number, which is returned as it is, without
        // levelAt().
        if (mode == TOLM_MODE_ENDLESS) return DataController::getEndlessDifficulty();
        return levelAt(state->getChooseDifficulty(mode), GameLogic::get1To100Floor(state->getCurrentFloor()));
    }
    // Outside the dungeon, progress is measured in normal mode, whichever mode is chosen.
    const int difficulty = state->getUnlockDifficulty(TOLM_MODE_NORMAL);
    const int floor = state->getMaxFloor(TOLM_MODE_NORMAL, difficulty);
    // A difficulty of 0 counts as 1, which keeps the result from going negative, and a floor
    // outside the ordinary range counts as 0.
    return levelAt(std::max(difficulty, 1), floor >= 1 && floor <= kLastOrdinaryFloor ? floor : 0);
}

int GoodsInInventory::countedSuitPieces(const EquipmentData& piece, const GoodsList& worn) {
    return EquipmentManager::getInstance()->getEquipSuitNum(&piece, worn);
}

int GoodsInInventory::unidentifiedPool(int level, int rare) {
    // Level and rarity together must pick an existing entry of the table.
    const int prize = GameController::getInstance()->repairConfig[level][rare]["prize"].asInt();
    return TreasureItemManager::getInstance()->createUnidentifiedEquipPoolID(TOLM_MODE_NORMAL, prize);
}
