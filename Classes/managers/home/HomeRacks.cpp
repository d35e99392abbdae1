/*
 * Builds the two display racks from the set table and the pieces on display, then answers from the
 * built lists how many sets are collected, how they are ordered and which buffs they grant.
 * updateRackDatas has to run before the counts, the sorting and getHomeBuffIds, which read nothing
 * but the entries it stored. The exhibition switch edits only the text list of shown ids, so
 * isShow follows at the next rebuild. closeRacks ends a visit by saving the buffs and the home
 * together.
 */
#include <algorithm>

#include "engine/input/Events.h"
#include "foundation/RecordText.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/home/HomeManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/buffs/TolmBuffManager.h"

using namespace engine;

namespace {

/// The limit of a rack where the house has no level yet.
constexpr int kLimitWithoutLevel = 9;

EquipmentManager& inventory() { return *EquipmentManager::getInstance(); }

// Counts sets, not pieces: a set with one of its five pieces on display adds 1, the same as a
// complete one.
int collected(const RackEntries& entries) {
    return static_cast<int>(std::ranges::count_if(entries, [](const RackEntry& entry) { return entry->isCollect; }));
}

}  // namespace

int HomeEquipmentDisplayRackData::piecesOnDisplay() const {
    return static_cast<int>(std::ranges::count_if(equipIds, [](const auto& piece) { return piece.second != 0; }));
}

std::vector<RackSetEntry> HomeManager::getDisplayRackDataByType(ROOM_TAB_TYPE tab) const {
    std::vector<RackSetEntry> sets;
    for (const Table entry : villaShowMap) {
        if (entry["type"].intOr(0) == tab) sets.push_back({toInt(entry.key()), entry});
    }
    return sets;
}

void HomeManager::updateRackDatas(ROOM_TAB_TYPE tab) {
    // rackOf answers the suit rack for every tab but the weapon rack, so without this check an
    // unknown tab would empty the suits.
    if (tab == ROOM_TAB_WEAPON_RACK || tab == ROOM_TAB_SUIT_RACK) rackOf(tab).clear();
    for (const RackSetEntry& set : getDisplayRackDataByType(tab)) {
        // Each rebuild makes new entries; a RackEntry that a caller kept from before still holds
        // the old state and is no longer in the rack.
        auto entry = std::make_shared<HomeEquipmentDisplayRackData>();
        entry->id = set.id;
        entry->name = set.entry["name"].stringOr("");
        entry->attributeDes = localText(set.entry["AttributeDes"].stringOr(""));
        for (const std::string& piece : records::readList(set.entry["equipID"].stringOr(""))) {
            const int goodsId = toInt(piece);
            const GoodsData* shown = tab == ROOM_TAB_SUIT_RACK     ? inventory().getHomeSuitGoodsData(goodsId)
                                     : tab == ROOM_TAB_WEAPON_RACK ? inventory().getHomeArmsGoodsData(goodsId)
                                                                   : nullptr;
            entry->equipIds[goodsId] = shown ? shown->have_id : 0;
            if (shown) entry->isCollect = true;
        }
        // Complete means that no piece is left at 0. With pieces {501: 0, 502: 7} one of two is on
        // display, so isCollect is true but the set grants no buffs.
        if (entry->complete()) entry->showAttribute = set.entry["showAttribute"].stringOr("");
        const std::string id = std::to_string(set.id);
        entry->isShow = records::listHas(suitShowView, id) || records::listHas(weaponShowView, id);
        if (tab != ROOM_TAB_WEAPON_RACK && tab != ROOM_TAB_SUIT_RACK) continue;
        // Has to follow the loop over the pieces, as it looks for the zeros left in equipIds, and
        // has to come before the entry is moved into the rack.
        entry->needMark = isNeedMark(*entry, tab);
        rackOf(tab).push_back(std::move(entry));
    }
    events::post(HOUSE_CHAGE_RACK);
}

bool HomeManager::isNeedMark(const HomeEquipmentDisplayRackData& entry, ROOM_TAB_TYPE) const {
    for (const auto& goods : inventory().getGoodsVec(GOODS_TYPE::Bag)) {
        if (goods->isWear) continue;
        const auto piece = entry.equipIds.find(goods->goods_id);
        if (piece != entry.equipIds.end() && piece->second == 0) return true;
    }
    return false;
}

int HomeManager::getHomeCollectSuitNumber() const { return collected(equipmentRackDatas); }
int HomeManager::getHomeCollectWeaponNumber() const { return collected(armsRackDatas); }

int HomeManager::getHomeCollectSuitMaxNumber() const {
    return level < 1 ? kLimitWithoutLevel : levelEntry(level)["equipmentShowNum"].intOr(0);
}

int HomeManager::getHomeCollectWeaponMaxNumber() const {
    return level < 1 ? kLimitWithoutLevel : levelEntry(level)["weaponShowNum"].intOr(0);
}

// Before a rack is built, any goods count as new. Afterwards goods that belong to no suit set
// answer false, as do those of a set with a piece already on display.
bool HomeManager::isNewSuit(int goodsId) const {
    if (equipmentRackDatas.empty()) return true;
    return std::ranges::any_of(equipmentRackDatas, [goodsId](const RackEntry& entry) {
        return entry->equipIds.contains(goodsId) && entry->piecesOnDisplay() == 0;
    });
}

bool HomeManager::setHomeWeaponOrSuitExhibitionSwitch(int id, ROOM_TAB_TYPE tab) {
    std::string* shown = tab == ROOM_TAB_WEAPON_RACK ? &weaponShowView
                         : tab == ROOM_TAB_SUIT_RACK ? &suitShowView
                                                     : nullptr;
    if (!shown) return false;
    const std::string key = std::to_string(id);
    std::vector<std::string> ids = records::readList(*shown);
    // Erasing doubles as the test: nothing erased means the set was not shown, so it is added.
    // With 4, 7 and 9 shown, switching 7 leaves two sets, while switching 12 would make four and
    // is refused with the stored list untouched.
    if (std::erase(ids, key) == 0) ids.push_back(key);
    if (static_cast<int>(ids.size()) > kMostShownSets) return false;
    *shown = records::writeList(ids);
    return true;
}

void HomeManager::sortRack(RackEntries& entries) {
    if (entries.size() < 2) return;
    // Shown sets lead in id order, whatever their marks. The others go by mark, then by collected,
    // then by id; the id settles ties, since the sort itself does not keep equal entries in place.
    std::ranges::sort(entries, [](const RackEntry& a, const RackEntry& b) {
        if (a->isShow != b->isShow) return a->isShow;
        if (a->isShow) return a->id < b->id;
        if (a->needMark != b->needMark) return a->needMark;
        if (a->isCollect != b->isCollect) return a->isCollect;
        return a->id < b->id;
    });
}

sql::Commit HomeManager::closeRacks() {
    sql::Commit kept = sql::Commit::NotSaved;
    {
        // The inner block ends the transaction before anything is read back. If the buffs fail,
        // the home is not written at all, and either failure abandons both.
        sql::Transaction buffsAndHome;
        if (!TolmBuffManager::getInstance()->refreshHomeBuff() || !commitDataToDB()) buffsAndHome.abandon();
        kept = buffsAndHome.commit();
        if (kept) return kept;
    }
    TolmBuffManager::getInstance()->readOldData();
    revertData();
    readSqlData(TOLM_MODE_NORMAL);
    return kept;
}

void HomeManager::sortEquipmentRackDatas() { sortRack(equipmentRackDatas); }
void HomeManager::sortArmsRackDatas() { sortRack(armsRackDatas); }

std::vector<int> HomeManager::getHomeBuffIds() const {
    std::vector<int> ids;
    // Whether a set is shown in the room plays no part here. An id granted by two complete sets is
    // listed twice.
    for (const RackEntries* rack : {&equipmentRackDatas, &armsRackDatas}) {
        for (const RackEntry& entry : *rack) {
            for (const std::string& id : records::readList(entry->showAttribute)) ids.push_back(toInt(id));
        }
    }
    return ids;
}

// The entry is shared with the rack, so a change made through it shows there until the next
// rebuild.
RackEntry HomeManager::findRackEntry(ROOM_TAB_TYPE tab, int id) {
    for (const RackEntry& entry : rackOf(tab)) {
        if (entry->id == id) return entry;
    }
    return nullptr;
}
