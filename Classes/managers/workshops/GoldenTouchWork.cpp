/*
 * Gilds one piece of goods and keeps all that this changes in one transaction. Equipment is gilded
 * where it is, while a material gives up one piece that is gilded apart and added to the bag. The
 * bag, the goods' own fields, the NPC's tile and the counts are remembered first, because a
 * refused commit has to put them back in memory.
 */
#include "managers/workshops/GoldenTouchWork.h"

#include "foundation/Sql.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/CountsBefore.h"
#include "managers/tasks/NewTaskManager.h"
#include "map/model/MapManager.h"
#include "state/CurrentGame.h"
#include "state/GameServices.h"
#include "state/StoredManager.h"

namespace golden_touch {

namespace {

bool isMaterial(const GoodsData& goods) { return goods.goodsType == GOODS_TYPE::Material; }

}  // namespace

Touch gild(GoodsData& goods, std::optional<engine::Vec2> toucher) {
    EquipmentManager& bag = *EquipmentManager::getInstance();
    MapManager& map = *MapManager::getInstance();
    const EquipmentManager::Held bagBefore = bag.held();
    const bool goldBefore = goods.gold_point;
    const int rarityBefore = goods.rare;
    TileData* npcTile = toucher ? map.getTileDataAtCoord(*toucher) : nullptr;
    const bool usedBefore = npcTile && npcTile->isTriggered;
    const CountsBefore counts;

    Touch touch;
    sql::Transaction work;
    // The room in the bag and the tasks' counts stand on the save: while it cannot be read nothing is touched.
    if (!saveCycle::openedOrTold(work)) return {.outcome = Outcome::Unreadable};
    if (!isMaterial(goods)) {
        bag.doGoldPoint(&goods);
        touch.gilded = &goods;
    } else if (const engine::RefPtr<GoodsData> piece = bag.pieceOf(&goods, 1); piece && bag.useItem(&goods, 1)) {
        bag.doGoldPoint(piece.get());
        // Asked once the piece has left its stack, so the bag is judged without it. With no room
        // `gilded` stays null, which abandons the work below.
        if (!bag.judgeJoinBag(GoodsList{piece.get()})) {
            touch.outcome = Outcome::BagFull;
        } else if (bag.addEquipmenOrItem(EquipmentManager::effectiveMode(), piece.get(), true)) {
            touch.gilded = bag.getGoldPointItem(piece->goods_id, true);
        }
    }
    if (!NewTaskManager::getInstance()->updateTaskDegreeOfCompletion(
            NewTaskManager::NewTaskDegreeOfCompletionType::GoldenTouch))
        work.abandon();
    if (npcTile) map.triggerTile(*toucher, false);
    // With nothing gilded the run is not saved at all, as the test stops at its first half.
    if (!touch.gilded || (inDungeon() && !gameServices().commitAllDataToDb())) work.abandon();
    const sql::Commit kept = work.commit();
    if (kept) return touch;

    bag.putBack(bagBefore);
    goods.gold_point = goldBefore;
    goods.rare = rarityBefore;
    if (npcTile) npcTile->isTriggered = usedBefore;
    counts.putBack();
    // `BagFull` stays as the answer; an outcome still at its default, as when `useItem` failed,
    // takes the reason of the refusal.
    if (touch.outcome == Outcome::Gilded) touch.outcome = sql::refusedAs<Outcome>(kept);
    touch.gilded = nullptr;
    return touch;
}

}  // namespace golden_touch
