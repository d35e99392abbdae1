/*
 * Passes changes that goods records make to themselves on to the inventory, and answers their
 * questions about bonuses, progress and pools. The three mark setters store the new value first
 * and call the manager only when it differs, so setting the same value again causes no write.
 */
#include <algorithm>
#include <utility>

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
constexpr int kFirstUnidentifiedId = 220003;
constexpr int kLastUnidentifiedId = 220004;

// Integer division gives one level for ten full floors: difficulty 2 at floor 37 is 10 * 1 + 3 =
// 13. Floor 100 of difficulty 1 gives 10, the same as floor 0 of difficulty 2.
int levelAt(int difficulty, int floor) { return kLevelsPerDifficulty * (difficulty - 1) + floor / kFloorsPerLevel; }

}  // namespace

int GoodsData::nextHaveId() { return EquipmentManager::getMaxHaveId(); }

BaseData* GoodsData::strengthenBonus(int levels, int equipLevel, bool pet) {
    return EquipmentManager::getInstance()->getBaseStrengthenData(levels, equipLevel, pet);
}

void GoodsData::setLock(bool locked) {
    if (std::exchange(lock, locked) != locked) EquipmentManager::getInstance()->changeLockEquipmentOrItem(this);
}

void GoodsData::setEnchant(bool enchanted) {
    if (std::exchange(enchant, enchanted) != enchanted) EquipmentManager::getInstance()->changeEnchant(this);
}

void GoodsData::setWasNew(bool isNew) {
    if (std::exchange(new_goods, isNew) != isNew) EquipmentManager::getInstance()->seeGoodsData(this);
}

bool EquipmentData::setPlusData(BaseData* block) {
    plusData = block;
    refreshEndData();
    EquipmentManager::getInstance()->changeEnchant(this);
    return true;
}

int EquipmentData::levelOfProgress() {
    const auto* state = GameController::getInstance();
    if (state->currentScene == GameScene::Dungeon) {
        const TOLM_MODE mode = state->getChooseTolmMode();
        if (mode == TOLM_MODE_ENDLESS) return DataController::getEndlessDifficulty();
        return levelAt(state->getChooseDifficulty(mode), GameLogic::get1To100Floor(state->getCurrentFloor()));
    }
    const int difficulty = state->getUnlockDifficulty(TOLM_MODE_NORMAL);
    const int floor = state->getMaxFloor(TOLM_MODE_NORMAL, difficulty);
    // A difficulty below 1 counts as 1, which keeps the level from going negative, and a floor
    // outside the ordinary range counts as 0.
    return levelAt(std::max(difficulty, 1), floor >= 1 && floor <= kLastOrdinaryFloor ? floor : 0);
}

int EquipmentData::countedSuitPieces(const GoodsList& worn) const {
    return EquipmentManager::getInstance()->getEquipSuitNum(this, worn);
}

void EquipmentData::drawUnidentifiedPool() {
    // Only goods with one of the two unidentified ids draw a pool, and one already drawn (not 0)
    // is kept, so a repeated call does not change the prize.
    if (goods_id < kFirstUnidentifiedId || goods_id > kLastUnidentifiedId || new_pool != 0) return;
    const int prize = GameController::getInstance()->repairConfig[level][rare]["prize"].asInt();
    new_pool = TreasureItemManager::getInstance()->createUnidentifiedEquipPoolID(TOLM_MODE_NORMAL, prize);
}
