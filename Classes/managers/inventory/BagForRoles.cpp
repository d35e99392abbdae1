/*
 * Passes each request of the roles on to the one EquipmentManager and returns its answer, keeping
 * no state of its own, so results reflect the bag at the moment of the call.
 */
#include "managers/inventory/BagForRoles.h"

#include "managers/inventory/EquipmentManager.h"
#include "state/CurrentGame.h"

namespace {

EquipmentManager& bag() { return *EquipmentManager::getInstance(); }

}  // namespace

GoodsList BagForRoles::goods(GOODS_TYPE list) const { return bag().getGoodsVec(list); }
GoodsList BagForRoles::wornBy(int wearer) const { return bag().getWearEquipmentVec(wearer); }
SuitList BagForRoles::completedSuits(const GoodsList& pieces) const { return bag().getTriggerSuitVec(pieces); }

bool BagForRoles::canWear(const EquipmentData* piece, int wearer) const {
    return bag().judegeWearEquipment(piece, wearer);
}

bool BagForRoles::isFull() const { return bag().judgeBagFull(); }
int BagForRoles::itemCount(int goodsId) const { return bag().getUseItemNum(goodsId); }
// The mode is asked at each call, so goods go to the mode chosen at that time; callers cannot name
// another. Of the calls here, this alone passes a mode.
bool BagForRoles::add(GoodsData* goods) { return bag().addEquipmenOrItem(chosenMode(), goods, true); }
bool BagForRoles::use(GoodsData* item, int count) { return bag().useItem(item, count); }
bool BagForRoles::destroy(GoodsData* goods) { return bag().destoryEqupmentOrItem(goods); }
void BagForRoles::choose(int slot, int id, HERO_USE_TYPE useType) { bag().updateChoice(slot, id, useType); }
void BagForRoles::addChoice(int id, HERO_USE_TYPE useType) { bag().addItemChoice(id, useType); }
