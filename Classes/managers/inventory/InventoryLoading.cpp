/*
 * Fills the inventory's lists in memory from the tables of one mode, on the run side or the
 * lasting side, and prepares the goods that a dream starts with. updateData drives this inside one
 * transaction: equipment first, then the worn rows that refer to it, then items, quick slots and
 * boosts. Goods read for the live lists pass through file(), which also raises the highest known
 * serial. readOldData stands apart and fills two lists of its own from the bag's rows.
 */
#include "data/ModeTable.h"
#include "engine/core/Log.h"
#include "foundation/Answers.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/GoodsLists.h"
#include "state/GameController.h"

using namespace goods_list;

namespace {

/// A piece stored under this wearer stays on only for as long as the bag has no room for it.
constexpr int kWearerUntilRoom = -1;

std::vector<SAVE_TYPE> equipmentPlaces(TOLM_MODE mode) {
    using enum SAVE_TYPE;
    // A mode without a bag has no places, so a reading for it leaves the lists empty.
    if (!bagOf(mode)) return {};
    if (mode == TOLM_MODE_DREAM) return {DreamBag, Warehouse, CampShop, DreamShop, DreamMerchant, Spinner};
    return {Bag, Warehouse, HomeArms, HomeSuits, CampShop, Merchant, DreamShop, Spinner};
}

std::vector<SAVE_TYPE> itemPlaces(TOLM_MODE mode) {
    if (!bagOf(mode)) return {};
    return {*bagOf(mode), SAVE_TYPE::Warehouse, SAVE_TYPE::CampShop, SAVE_TYPE::Spinner};
}

}  // namespace

bool EquipmentManager::updateData(TOLM_MODE mode, bool run) {
    sql::Transaction transaction;
    mode_ = mode;
    loaded_ = true;
    readSaveEquip(mode, run);
    readSaveItem(mode, run);
    // A failed write only marks the transaction; the reading goes on, so the lists in memory are
    // filled even then.
    if (!readSaveItemChoice(mode, run)) transaction.abandon();
    if (mode == TOLM_MODE_DREAM && !run && !startDream()) transaction.abandon();
    // readSaveItemPlus only appends, so without this a second load would double the boosts in
    // effect.
    itemPlus_.clear();
    readSaveItemPlus(mode);
    triggerEquipmentQuity();
    // The room is read with the goods, so that a bag or a warehouse drawn while the save cannot be read just now shows
    // it.
    knownPages();
    shownWarehouseSections();
    return transaction.commit().kept();
}

void EquipmentManager::file(SAVE_TYPE place, const GoodsList& loaded) {
    auto* state = GameController::getInstance();
    for (GoodsData* goods : loaded) {
        listAt(place, goods).push_back(goods);
        // The counter may not fall behind a loaded serial, or a new piece could be given a have_id
        // that is already taken.
        if (goods->have_id > state->getMaxHaveID()) notActedOn(state->setMaxHaveID(goods->have_id), "loading");
    }
}

void EquipmentManager::readSaveEquip(TOLM_MODE mode, bool run) {
    // The warehouse and the stock are emptied here and not in readSaveItem, which adds to them.
    // Equipment therefore has to be read first; the other order would lose items already filed
    // there.
    for (GoodsList* list : {&equipment_, &warehouse_, &homeArms_, &homeSuits_}) list->clear();
    stock_.clear();
    for (const SAVE_TYPE place : equipmentPlaces(mode)) file(place, EquipmentData::selectAllEquip(mode, run, place));
    sortEquipment();
    sortWareHouse();
    readWearEquipData(mode, run);
}

void EquipmentManager::readWearEquipData(TOLM_MODE mode, bool run) {
    worn_.clear();
    const sql::Rows rows = EquipmentData::selectAllWearEquip(mode, run);
    engine::logInfo("select wear equp num ={}", rows.size());
    for (const sql::Row& row : rows) {
        const int serial = row.getInt("have_id");
        // A worn row names its piece by serial only; a row whose piece is not in the bag's list is
        // passed over.
        if (GoodsData* piece = first(equipment_, [=](const GoodsData* one) { return one->have_id == serial; }))
            addEquipEqupment(piece->asEquipment(), row.getInt("wear_number"));
        for (GoodsData* piece : getWearEquipmentVec(kWearerUntilRoom)) {
            if (!judgeBagFull()) takeOffEquipment(piece->asEquipment());
        }
    }
}

void EquipmentManager::readSaveItem(TOLM_MODE mode, bool run) {
    items_.clear();
    for (const SAVE_TYPE place : itemPlaces(mode)) file(place, ItemData::selectAllItem(mode, run, place));
    sortItem();
    sortWareHouse();
}

bool EquipmentManager::readSaveItemChoice(TOLM_MODE mode, bool run) {
    choices_ = ItemChoiceData::selectAllChoice(mode, run);
    if (std::ssize(choices_) >= ItemChoiceData::kSlotCount) return true;
    sql::Statements insertions;
    for (int slot = 1; slot <= ItemChoiceData::kSlotCount; ++slot) {
        // Only missing slot numbers are created, in memory and as rows. With slots 1 and 3 stored,
        // slot 2 is added and then those after 3, up to the count.
        if (std::ranges::find(choices_, slot, &ItemChoiceData::choice) == choices_.end())
            insertions.push_back(choices_.emplace_back(ItemChoiceData::create(slot))->makeSaveSql(mode, run));
    }
    return write(insertions, Write::AtOnce);
}

bool EquipmentManager::startDream() {
    takeWingsIntoDream();
    bool saved = true;
    for (GoodsData* piece : makeStartingGoods(TOLM_MODE_DREAM)) {
        equipment_.push_back(piece);
        // The call stands before "saved", so one failure does not make && skip saving the pieces
        // after it.
        saved = saveEquipment(piece, writeToTemp_) && saved;
        wearEquipment(piece->asEquipment(), kChosenWearer);
    }
    return saved;
}

void EquipmentManager::takeWingsIntoDream() {
    // The stack is read from the normal bag's lasting side and its row there stays as it is;
    // giveWingsBack lowers it when the dream ends.
    ItemData* wings = selectItem(TOLM_MODE_NORMAL, SAVE_TYPE::Bag, kWingsGoodsId, false);
    if (!wings || merge(withId(items_, kWingsGoodsId), wings)) return;
    wings->in_ware_house = SAVE_TYPE::DreamBag;
    wings->have_id = getMaxHaveId();
    items_.push_back(wings);
    addItemDataToChoice(wings);
}

void EquipmentManager::readOldData(TOLM_MODE mode, bool run) {
    oldEquipment_.clear();
    oldItems_.clear();
    const auto bag = bagOf(mode);
    if (!bag) return;
    const auto liesInBag = [=](const GoodsData* goods) { return goods->in_ware_house == bag; };
    oldEquipment_ = where(EquipmentData::selectAllEquip(mode, run, *bag), liesInBag);
    oldItems_ = where(ItemData::selectAllItem(mode, run, *bag), liesInBag);
}
