/*
 * Goods enter, leave, move, split and stack here, in the lists in memory and in the stored rows.
 * Gains go through receive(), which copies the source into the bag or adds it to a matching stack,
 * and moves go through relocate(). Sales of items, use and splits lower a count and end in
 * settleStack(), which removes a stack that has run out. The lists change before the outcome of a
 * write is known, so a false result can leave memory ahead of the save; putBack() can return it to
 * what held() noted.
 */
#include <tuple>

#include "data/ModeTable.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/GoodsLists.h"
#include "managers/inventory/LooksView.h"
#include "roles/FloorView.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;
using namespace goods_list;

namespace {

constexpr float kDelayBetweenGoods = 0.1f;

/// Gained goods are stored with the bag that is loaded, though a dream's rewards may be made for the normal mode.
GoodsData* intoBagOf(TOLM_MODE loadedMode, GoodsData* goods) {
    if (goods) goods->in_ware_house = bagOf(loadedMode).value_or(SAVE_TYPE::Bag);
    return goods;
}

}  // namespace

bool EquipmentManager::addEquipmenOrItem(TOLM_MODE mode, GoodsData* goods, bool isNew) {
    if (!goods || goods->have_num < 1 || !judgeJoinBag(GoodsList{goods})) return false;
    // The goods' new serial is kept with them, and so are the looks that a piece unlocks in town (a failed write of
    // theirs costs the commit).
    sql::Transaction together;
    // A failed row write does not stop the gain in memory; it abandons the transaction, and the
    // caller learns of it from the result of the commit.
    if (!receive(mode, goods, isNew)) together.abandon();
    if (goods->wasEquipment() && !writeToTemp_) looksView().equipmentGained();
    return together.commit().kept();
}

bool EquipmentManager::addEquipmentOrItemVec(TOLM_MODE mode, const GoodsList& goods, bool isNew) {
    sql::Transaction transaction;
    bool allJoined = true;
    for (GoodsData* source : goods) {
        // Null and empty entries are passed over and do not count as goods that failed to join.
        if (!source || source->have_num < 1) continue;
        // Room is judged anew for each goods, since those that joined before it may have used up
        // the space.
        if (!judgeJoinBag(GoodsList{source})) {
            allJoined = false;
            break;
        }
        if (!receive(mode, source, isNew)) transaction.abandon();
    }
    // What joined before the bag was full stays in it.
    return transaction.commit() && allJoined;
}

void EquipmentManager::addDelayEquipmentOrItemVec(TOLM_MODE mode, const GoodsList& goods, bool isNew) {
    Scene* scene = runningScene();
    if (!scene) {
        // At once; what does not fit stays out, as with the timed gains below, and a refusal is told.
        const bool room = judgeJoinBag(goods);
        if (!addEquipmentOrItemVec(mode, goods, isNew) && room) saveCycle::readBackAndTell();
        return;
    }
    const bool inTown = GameController::getInstance()->currentScene != GameScene::Dungeon;
    float delay = 0;
    for (const GoodsData* source : goods) {
        // The first goods gets a delay of 0.1 and the third 0.3. A null entry still takes up its
        // step.
        delay += kDelayBetweenGoods;
        if (!source) continue;
        // Only the id and count are captured, because nothing here keeps the source alive until
        // the action runs. The gift is made anew from them, so the source's level and bonus blocks
        // are not carried over, and its gold mark depends on where the player was at the time of
        // the call.
        scene->runAction(act::after(delay, [=, this, goodsId = source->goods_id, count = source->have_num] {
            GoodsData* gift = createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId);
            if (!gift) return;
            gift->setGoldPoint(inTown);
            gift->setHaveNum(count);
            if (!judgeJoinBag(GoodsList{gift})) return engine::logError("No room in the bag for goods {}", goodsId);
            if (!addEquipmenOrItem(mode, gift, isNew)) saveCycle::readBackAndTell();
        }));
    }
}

// The source itself never joins a list: a piece is copied, an item adds its count to a stack or
// starts a new one. False stands for a failed write alone; an id that nothing can be made of gives
// true.
bool EquipmentManager::receive(TOLM_MODE mode, GoodsData* source, bool isNew) {
    if (const EquipmentData* piece = source->asEquipment()) return receiveEquipment(mode, piece, isNew);
    GoodsData* stack = stackOf(items_, source->goods_id, source->gold_point);
    bool written = true;
    if (stack) {
        merge(stack, source);
        written = updateItem(stack, writeToTemp_);
    } else {
        stack = startStack(mode, source, isNew);
        written = !stack || saveItem(stack, writeToTemp_);
    }
    addItemDataToChoice(stack);
    floorView().refreshItemChoice();
    return written;
}

bool EquipmentManager::receiveEquipment(TOLM_MODE mode, const EquipmentData* source, bool isNew) {
    GoodsData* goods = intoBagOf(mode_, createEquipmentOrItem(mode, source->goods_id));
    if (!goods) return true;
    EquipmentData* piece = goods->asEquipment();
    // The level and base values are drawn when a piece is made, and the player has been shown the source's.
    piece->level = source->level;
    // The piece gets blocks of its own, filled from the source's, so that the two do not share one
    // block.
    if (source->baseData) {
        piece->baseData = BaseData::create();
        piece->baseData->initOneData(source->baseData);
    }
    // Cleared first, or blocks that came with the newly made piece would stand beside those of the
    // source.
    piece->addAttrVec.clear();
    for (const auto& block : source->addAttrVec) piece->addAttrVec.emplace_back(BaseData::create())->initOneData(block);
    piece->refreshEndData();
    piece->setGoldPoint(source->gold_point);
    piece->new_goods = isNew;
    equipment_.push_back(piece);
    const bool written = saveEquipment(piece, writeToTemp_);
    sortEquipment();
    triggerAchievement(source);
    return written;
}

// The lists hold pointers to shared goods, so copying them does not preserve the counts, which
// change in place. Counts are therefore noted separately, in the order of the stacks.
EquipmentManager::Held EquipmentManager::held() const {
    Held held{equipment_, items_, {}, {}};
    for (const GoodsData* stack : items_) held.counts.push_back(stack->have_num);
    for (const ItemChoiceData* slot : choices_) held.choices.emplace_back(slot->goods_id, slot->type);
    return held;
}

// Restores memory only and writes nothing. Of the goods' own fields just the stack counts go back;
// the rest stay as they are.
void EquipmentManager::putBack(const Held& before) {
    equipment_ = before.equipment;
    items_ = before.items;
    // Counts are matched by position, so the old list must be back in place first: a new stack and
    // the sorting after it may have shifted the order.
    for (std::size_t stack = 0; stack < items_.size(); ++stack) items_[stack]->have_num = before.counts[stack];
    // A gain fills an empty slot in place.
    for (std::size_t slot = 0; slot < choices_.size() && slot < before.choices.size(); ++slot)
        std::tie(choices_[slot]->goods_id, choices_[slot]->type) = before.choices[slot];
    floorView().refreshItemChoice();
}

GoodsData* EquipmentManager::startStack(TOLM_MODE mode, const GoodsData* source, bool isNew) {
    GoodsData* stack = intoBagOf(mode_, createEquipmentOrItem(mode, source->goods_id));
    if (!stack) return nullptr;
    stack->setGoldPoint(source->gold_point);
    stack->setHaveNum(source->have_num);
    // Set directly, as setLock() would call back into the manager for a stack that is not in the
    // bag yet.
    stack->lock = source->lock;
    stack->new_goods = isNew;
    items_.push_back(stack);
    sortItem();
    return stack;
}

bool EquipmentManager::relocate(GoodsData* goods, SAVE_TYPE to) {
    takeOffEquipment(goods->asEquipment());
    // Built while the goods still carries the place it is leaving; in_ware_house changes further
    // down.
    sql::Statements move = goods->makeDeleteSql(writeToTemp_);
    // The list may have held the last reference. remove() keeps the goods alive for the rest of
    // the frame, so it can still be read and put into the target list.
    remove(listAt(goods->in_ware_house, goods), goods);

    GoodsList& target = listAt(to, goods);
    // Unlike a gain, a move stacks by id alone, and the receiving stack keeps its own gold mark.
    if (GoodsData* stack = goods->wasEquipment() ? nullptr : withId(target, goods->goods_id)) {
        // Moving 4 onto a stack of 6 makes 10. The moved goods then belongs to no list, and only
        // the receiving stack remains.
        stack->setHaveNum(stack->have_num + goods->have_num);
        move.push_back(stack->makeBaseChangeSql(writeToTemp_));
    } else {
        // The new place must be set before the save statements are made, so that they describe the
        // goods where it now is.
        goods->in_ware_house = to;
        target.push_back(goods);
        sql::append(move, goods->makeSaveSql(writeToTemp_));
    }
    // A piece that was worn leaves the stored worn set with it.
    if (goods->wasEquipment()) {
        move.push_back(EquipmentData::makeDeleteAllWearSql(mode_, writeToTemp_));
        sql::append(move, makeWearRowsSql(mode_, writeToTemp_));
    }
    return write(move);
}

bool EquipmentManager::moveEquipmentOrItem(TOLM_MODE, GoodsData* goods) {
    if (!goods || !holds(goods)) return false;
    return saveCycle::keptOrTold([&] {
        if (goods->in_ware_house == SAVE_TYPE::Bag) {
            const bool moved = relocate(goods, SAVE_TYPE::Warehouse);
            sortWareHouse();
            return moved;
        }
        // Goods in a home display or elsewhere stay where they are, and that counts as success.
        if (goods->in_ware_house != SAVE_TYPE::Warehouse) return true;
        const bool moved = relocate(goods, SAVE_TYPE::Bag);
        goods->wasEquipment() ? sortEquipment() : sortItem();
        return moved;
    });
}

bool EquipmentManager::moveEquipmentToSuitOrArms(TOLM_MODE, GoodsData* goods, bool toArms) {
    if (!goods || !goods->wasEquipment() || !holds(goods)) return false;
    return saveCycle::keptOrTold([&] {
        bool moved = true;
        if (goods->in_ware_house == SAVE_TYPE::Bag) {
            const SAVE_TYPE display = toArms ? SAVE_TYPE::HomeArms : SAVE_TYPE::HomeSuits;
            // Looked up before the move, because afterwards the arriving piece would match the
            // same id. The display thus swaps pieces: the new one goes in, and the one it replaces
            // returns to the bag.
            GoodsData* replaced = withId(listAt(display, goods), goods->goods_id);
            moved = relocate(goods, display) && (!replaced || relocate(replaced, SAVE_TYPE::Bag));
        } else if (isHomeDisplay(goods->in_ware_house)) {
            moved = relocate(goods, SAVE_TYPE::Bag);
        }
        sortEquipment();
        return moved;
    });
}

bool EquipmentManager::sellEquipmentOrItem(GoodsData* goods, int count) {
    if (!goods) return false;
    // With 5 held, a count of 2 leaves 3, while 6 or 0 is refused. Goods whose count is already 0
    // pass both branches for a positive count and are just cleared away.
    if (goods->have_num >= count) {
        if (count < 1) return false;
        goods->setHaveNum(goods->have_num - count);
    } else if (goods->have_num > 0) {
        return false;
    }
    // Within the sale's transaction, which a refused write costs its commit.
    notActedOn(goods->wasEquipment() ? destoryEqupmentOrItem(goods) : settleStack(goods), "transaction");
    floorView().refreshItemUse();
    return true;
}

bool EquipmentManager::useItem(GoodsData* item, int count) {
    if (!item || item->have_num < count) return false;
    item->setHaveNum(item->have_num - count);
    return settleStack(item);
}

bool EquipmentManager::settleStack(GoodsData* stack) {
    if (stack->have_num < 1) return destoryEqupmentOrItem(stack);
    // A stack that the inventory does not hold has no row to update, so it counts as settled.
    return !holds(stack) || updateItem(stack, writeToTemp_);
}

bool EquipmentManager::destoryEqupmentOrItem(GoodsData* goods) {
    if (!goods) return false;
    // Goods no longer held count as destroyed, so a second call writes nothing and still returns
    // true.
    if (!holds(goods)) return true;
    takeOffEquipment(goods->asEquipment());
    const bool written = write(goods->makeDeleteSql(writeToTemp_));
    // The goods leaves the list even when the write failed; the result tells the caller, who holds
    // the transaction or has to reload.
    remove(listAt(goods->in_ware_house, goods), goods);
    return written;
}

EquipmentManager::Destruction EquipmentManager::destroyGoods(const GoodsList& picked) {
    // The caller may pass one of the inventory's own lists, which shrinks as goods are destroyed.
    // The copy keeps the loop valid.
    const GoodsList chosen = picked;
    bool any = false;
    sql::Commit kept = sql::Commit::NotSaved;
    {
        sql::Transaction together;
        for (GoodsData* goods : chosen) any |= destoryEqupmentOrItem(goods);
        kept = together.commit();
        if (kept) return any ? Destruction::Destroyed : Destruction::Nothing;
    }
    // Memory has already lost the goods while the save has not. Loading waits until the block
    // above has closed its transaction, so that it does not see the refused deletions.
    if (writeToDb_) notActedOn(updateData(TOLM_MODE_NORMAL, false), "loading");
    return sql::refusedAs<Destruction>(kept);
}

// Makes a loose copy with the serial number of the original. It joins no list, and the original
// keeps its full count; taking the amount off is left to split().
GoodsData* EquipmentManager::pieceOf(const GoodsData* goods, int count) const {
    if (!goods || goods->have_num < count) return nullptr;
    GoodsData* piece = createEquipmentOrItem(effectiveMode(), goods->goods_id);
    if (!piece) return nullptr;
    piece->have_id = goods->have_id;
    piece->have_num = count;
    piece->rare = goods->rare;
    piece->setGoldPoint(goods->gold_point);
    piece->lock = goods->lock;
    piece->in_ware_house = goods->in_ware_house;
    return piece;
}

GoodsData* EquipmentManager::split(GoodsData* goods, int count) {
    // Made before the count is lowered, so that a failure to make it costs the stack nothing.
    // Splitting 4 from 10 leaves 6; splitting all 10 removes the stack.
    GoodsData* piece = pieceOf(goods, count);
    if (!piece) return nullptr;
    goods->setHaveNum(goods->have_num - count);
    // The stack is stored as it is left, or done away with.
    if (!settleStack(goods)) return nullptr;
    return piece;
}

// Adds to the target alone: 5 and 3 make 8, and the source still says 3, so the caller must not
// keep both.
bool EquipmentManager::merge(GoodsData* target, const GoodsData* source) {
    if (!target || !source || target->goods_id != source->goods_id || target->gold_point != source->gold_point)
        return false;
    target->setHaveNum(target->have_num + source->have_num);
    return true;
}

bool EquipmentManager::changeLockEquipmentOrItem(GoodsData* goods) {
    if (!goods || !holds(goods)) return false;
    // The lock is all that the player's tap on it stores.
    return saveCycle::keptOrTold([&] {
        if (goods->wasEquipment()) return updateEquipment(goods, writeToTemp_);
        // The lock of an ItemPlus is not written here, and this is reported as success.
        return goods->goodsType == GOODS_TYPE::ItemPlus || updateItem(goods, writeToTemp_);
    });
}

void EquipmentManager::addTestEquipments(const std::string& ids) {
    for (const std::string& id : GameController::split(ids, ";")) {
        // An id that is already among the equipment is skipped silently. One that nothing can be
        // made of gives null, which addEquipmenOrItem() refuses, so it ends up in the log.
        if (!withId(equipment_, toInt(id)) &&
            !addEquipmenOrItem(effectiveMode(), createEquipmentOrItem(effectiveMode(), toInt(id)), true))
            engine::logError("Test equipment {} did not join the bag", id);
    }
}

void EquipmentManager::addTestItems(const std::string& idsAndCounts) {
    for (const std::string& entry : GameController::split(idsAndCounts, ";")) {
        const std::vector<std::string> fields = GameController::split(entry, ":");
        // Entries have the form id:count. One without a count, or whose id is not an item's, is
        // skipped without a log line.
        if (fields.size() < 2 || !isItemId(toInt(fields[0]))) continue;
        GoodsData* items = createEquipmentOrItem(effectiveMode(), toInt(fields[0]));
        if (!items) continue;
        items->gild();
        items->setHaveNum(toInt(fields[1]));
        if (!addEquipmenOrItem(effectiveMode(), items, true))
            engine::logError("Test items {} did not join the bag", entry);
    }
}

void EquipmentManager::addTestPluss(const std::string& ids) {
    for (const std::string& id : GameController::split(ids, ";")) {
        GoodsData* boost = createEquipmentOrItem(effectiveMode(), toInt(id));
        // Ids that make no goods, or goods other than an ItemPlus, are passed over; only a boost
        // that fails to join is logged.
        if (boost && boost->goodsType == GOODS_TYPE::ItemPlus && !addEquipmenOrItem(effectiveMode(), boost, true))
            engine::logError("Test boost {} did not join the bag", id);
    }
}
