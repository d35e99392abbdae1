/*
 * Holds the bag, warehouse and home lists in memory and answers questions about them: which goods
 * a list shows, which stack to use, and whether more will fit. Lookups and sorting work on these
 * lists directly, while the room tests also need the number of pages, which comes from the save
 * and is remembered for times when it cannot be read. A record made here joins none of the lists.
 * Loading has to come before the rest, since the lists start out empty.
 */
#include "managers/inventory/EquipmentManager.h"

#include <tuple>

#include "data/Definitions.h"
#include "data/ModeTable.h"
#include "engine/core/Log.h"
#include "foundation/Answers.h"
#include "foundation/SoleInstance.h"
#include "foundation/WholeRange.h"
#include "managers/inventory/GoodsLists.h"
#include "managers/inventory/PetsView.h"
#include "state/Column.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"

using namespace engine;
using namespace goods_list;

namespace {

constexpr int kStartingWeapon = 10000;
constexpr int kStartingArmor = 30000;

ItemData* asItem(GoodsData* goods) { return goods ? goods->asItem() : nullptr; }

/// One order serves every list: by kind and slot, then the best and the newest first.
void sortGoods(GoodsList& list) {
    // Negated fields sort downwards, so rarity 4 (-4) comes before rarity 3 (-3). The serial
    // have_id comes last and puts the newer of two otherwise equal goods first.
    std::ranges::sort(list, {}, [](const GoodsData* goods) {
        return std::tuple(goods->goodsType, goods->equipSlot, -goods->rare, -goods->level, goods->goods_id,
                          -goods->have_id);
    });
}

bool isWornByPetAtHome(GoodsData* goods) {
    // The result is used without a null test, so this may be called only for equipment; its one
    // caller filters the equipment list.
    const EquipmentData* piece = goods->asEquipment();
    if (!piece->isPetEquipment() || !piece->isWear || piece->wearNumber < 1) return false;
    return petsView().staysAtHome(piece->wearNumber);
}

}  // namespace

EquipmentManager* EquipmentManager::getInstance() {
    // The constructor is private, so the object is built by this lambda, which has access as part
    // of a member function, in the storage it is handed.
    return soleInstance<EquipmentManager>([](void* at) { new (at) EquipmentManager; });
}

EquipmentManager::EquipmentManager() { createAllStrengthen(); }

Table EquipmentManager::getAttributeDict(TOLM_MODE mode) const { return definitions::equipment(mode); }
Table EquipmentManager::getItemDIct(TOLM_MODE mode) const { return definitions::items(mode); }
Table EquipmentManager::getPetAttributeDict(TOLM_MODE) const { return definitions::petEquipment(); }
Table EquipmentManager::getZoneDict() const { return definitions::zones(); }
Table EquipmentManager::getPetZoneDict() const { return definitions::petZones(); }
Table EquipmentManager::getSuitDict() const { return definitions::suits(); }

EquipmentSuitData* EquipmentManager::getSuit(int suitId) const { return EquipmentSuitData::create(suitId); }

GoodsData* EquipmentManager::createEquipmentOrItem(TOLM_MODE mode, int goodsId, bool newSerial, bool viewOnly) const {
    // A call before loading is only logged; the record is made all the same.
    if (!loaded_) logInfo("--------------------  not call updateData function --------------------------");
    if (isEquipmentId(goodsId)) return EquipmentData::create(mode, goodsId, newSerial, viewOnly);
    // An id that is neither equipment nor an item gives null, which callers have to expect.
    return isItemId(goodsId) ? ItemData::create(mode, goodsId) : nullptr;
}

int EquipmentManager::getMaxHaveId() {
    auto* state = GameController::getInstance();
    const int serial = state->getMaxHaveID() + 1;
    // Stored only within a commit under way, which answers for it.
    notActedOn(state->setMaxHaveID(serial), "transaction");
    return serial;
}

std::vector<int> EquipmentManager::getInitEquipmentId(TOLM_MODE mode) {
    if (!bagOf(mode)) return {};
    return {kStartingWeapon, kStartingArmor};
}

TOLM_MODE EquipmentManager::effectiveMode() { return ::effectiveMode(); }

// The list is returned by value, so a caller may walk it while the bag changes, but its entries
// point to the same records that the manager holds.
GoodsList EquipmentManager::getGoodsVec(GOODS_TYPE list) const {
    switch (list) {
        case GOODS_TYPE::Equipment: return equipment_;
        case GOODS_TYPE::Item:
        // Items and materials share one list and are told apart by goodsType alone.
        case GOODS_TYPE::Material: return where(items_, [=](const GoodsData* item) { return item->goodsType == list; });
        case GOODS_TYPE::ItemPlus: return itemPlus_;
        case GOODS_TYPE::Bag: return joined(equipment_, items_);
        case GOODS_TYPE::Worn: return getWearEquipmentVec(kChosenWearer);
        case GOODS_TYPE::BagItems: return items_;
        case GOODS_TYPE::RareGained: return rareGoodsGained();
        case GOODS_TYPE::Warehouse: return warehouse_;
        case GOODS_TYPE::ServiceBag: return joined(where(equipment_, std::not_fn(isWornByPetAtHome)), items_);
        case GOODS_TYPE::HomeArms: return homeArms_;
        case GOODS_TYPE::HomeSuits: return homeSuits_;
        case GOODS_TYPE::GoblinWorn: return getWearEquipmentVec(kGoblinWearer);
    }
    return {};
}

GoodsList EquipmentManager::rareGoodsGained() const {
    // Equipment counts as gained when its serial is not in the snapshot. Items are compared by id
    // and gold mark, so a rare stack that merely grew since then is not reported.
    return where(joined(equipment_, items_), [this](const GoodsData* goods) {
        if (goods->rare < kRarityGolden) return false;
        if (!goods->wasEquipment()) return !stackOf(oldItems_, goods->goods_id, goods->gold_point);
        return !first(oldEquipment_, [=](const GoodsData* old) { return old->have_id == goods->have_id; });
    });
}

ItemData* EquipmentManager::getItem(TOLM_MODE mode, int goodsId, bool create) const {
    // A listed stack wins whether or not `create` is set; the empty record below is made only when
    // there is none.
    if (GoodsData* stack = withId(items_, goodsId); stack || !create) return asItem(stack);
    ItemData* empty = asItem(createEquipmentOrItem(mode, goodsId));
    if (empty) empty->setHaveNum(0);
    return empty;
}

ItemData* EquipmentManager::getUseItem(int goodsId) const {
    GoodsData* gilded = nullptr;
    for (GoodsData* stack : items_) {
        if (stack->goods_id != goodsId || stack->have_num <= 0) continue;
        if (!stack->gold_point) return stack->asItem();
        // Kept only as a fallback, as an unmarked stack further on still takes precedence. Stacks
        // with nothing left were skipped above.
        gilded = stack;
    }
    return asItem(gilded);
}

int EquipmentManager::getUseItemNum(int goodsId) const {
    int count = 0;
    for (const GoodsData* stack : items_) {
        // A negative count is taken as zero, so it cannot lower the total of the other stacks.
        if (stack->goods_id == goodsId) whole::add(count, std::max(stack->have_num, 0));
    }
    return count;
}

ItemData* EquipmentManager::getGoldPointItem(int goodsId, bool gilded) const {
    return asItem(stackOf(items_, goodsId, gilded));
}

GoodsData* EquipmentManager::getWareHouseItem(int goodsId) const { return withId(warehouse_, goodsId); }

GoodsData* EquipmentManager::getHomeArmsGoodsData(int goodsId) const { return withId(homeArms_, goodsId); }

GoodsData* EquipmentManager::getHomeSuitGoodsData(int goodsId) const { return withId(homeSuits_, goodsId); }

ItemData* EquipmentManager::selectItem(TOLM_MODE mode, SAVE_TYPE place, int goodsId, bool run) const {
    return ItemData::selectItem(mode, place, goodsId, run);
}

GoodsList& EquipmentManager::listAt(SAVE_TYPE place, const GoodsData* goods) {
    switch (place) {
        case SAVE_TYPE::Bag:
        // The bag is two lists, so the goods' kind decides here, and `goods` must not be null for
        // these places.
        case SAVE_TYPE::DreamBag: return goods->wasEquipment() ? equipment_ : items_;
        case SAVE_TYPE::Warehouse: return warehouse_;
        case SAVE_TYPE::HomeArms: return homeArms_;
        case SAVE_TYPE::HomeSuits: return homeSuits_;
        // Indexing the map creates an empty list for a place that has none yet, so a reference can
        // be returned for it.
        default: return stock_[place];
    }
}

// Searches just the list that the goods' own in_ware_house names, so that field has to agree with
// the list the goods are in.
bool EquipmentManager::holds(const GoodsData* goods) { return contains(listAt(goods->in_ware_house, goods), goods); }

std::optional<int> EquipmentManager::knownPages() const {
    const std::optional<int> pages = GameController::knownBagPageCount();
    // A failed read leaves the remembered number alone; the caller still gets nothing and can tell
    // the difference.
    if (pages) pagesLastRead_ = pages;
    return pages;
}

// Where no operation decides on the room, as for goods found in a run, which wait in memory, a moment in which the save
// cannot be read does not take the room away: the pages stand as the save last told them.
int EquipmentManager::freeBagSlots() const {
    knownPages();
    return freeBagSlots(pagesLastRead_.value_or(state::NewGame{}.bagPages));
}

int EquipmentManager::freeBagSlots(int pages) const {
    // Worn pieces are listed in equipment_ but take no slot. Two pages give 42 slots; with 30
    // pieces, 4 of them worn, and 10 stacks, 36 are used and 6 are free. The result is negative
    // when the bag holds more than its pages allow.
    const auto used = std::ssize(equipment_) + std::ssize(items_) - std::ssize(worn_);
    return kSlotsPerBagPage * pages - static_cast<int>(used);
}

bool EquipmentManager::hasRoomFor(const GoodsList& goods, int pages) const {
    // Null entries need no slot, nor do items that can join a stack of the same id and gold mark.
    // Each entry is checked against the bag alone, so two entries of one new item count as two
    // slots.
    const auto needed = std::ranges::count_if(goods, [this](const GoodsData* one) {
        return one && (one->wasEquipment() || !stackOf(items_, one->goods_id, one->gold_point));
    });
    // Goods that need no slot fit even when the bag is overfull and the free count is negative.
    return needed == 0 || needed <= freeBagSlots(pages);
}

bool EquipmentManager::judgeJoinBag(const GoodsList& goods) const {
    knownPages();
    return hasRoomFor(goods, pagesLastRead_.value_or(state::NewGame{}.bagPages));
}

std::optional<bool> EquipmentManager::knownRoomFor(const GoodsList& goods) const {
    const std::optional<int> pages = knownPages();
    if (!pages) return std::nullopt;
    return hasRoomFor(goods, *pages);
}

// With 5 slots free, a count of 4 passes and 5 does not.
bool EquipmentManager::judgeJoinBag(int count) const { return count < freeBagSlots(); }

std::optional<bool> EquipmentManager::knownRoomFor(int count) const {
    const std::optional<int> pages = knownPages();
    if (!pages) return std::nullopt;
    return count < freeBagSlots(*pages);
}

// For a count of 5, 3 free slots leave 2 over; an overfull bag at -2 gives 7, as its own excess is
// included.
int EquipmentManager::overflowBagNum(int count) const { return std::max(count - freeBagSlots(), 0); }

std::optional<int> EquipmentManager::shownBagPages() const {
    // Called for its effect on pagesLastRead_; the fresh answer itself is not needed.
    knownPages();
    return pagesLastRead_;
}

std::optional<int> EquipmentManager::shownWarehouseSections() const {
    if (const std::optional<int> sections = GameController::knownWarehouseBagPageCount()) sectionsLastRead_ = sections;
    return sectionsLastRead_;
}

bool EquipmentManager::judgeBagFull() const { return freeBagSlots() <= 0; }

bool EquipmentManager::judgeJoinWearHouse(const GoodsData* goods) const {
    if (!goods) return false;
    // An item whose id is already stored there needs no new slot, so it is accepted even when the
    // warehouse is full.
    if (!goods->wasEquipment() && withId(warehouse_, goods->goods_id)) return true;
    // Three sections make 30 slots: with 29 taken one more fits, with 30 none does.
    return std::ssize(warehouse_) < kSlotsPerWarehousePage * GameController::getWarehouseBagPageCount();
}

void EquipmentManager::sortEquipment() { sortGoods(equipment_); }

void EquipmentManager::sortItem() { sortGoods(items_); }

void EquipmentManager::sortWareHouse() { sortGoods(warehouse_); }
