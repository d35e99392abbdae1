/*
 * Keeps the costumes that the player owns and wears as two lists of ids joined by ";", stored in
 * one row. The catalogue file gives the records in fashionDatas, and markFromLists works out their
 * owned and worn marks from the lists. A change goes into a list first; updateFashionData then
 * writes the row, reads it back, renews the marks and refreshes the buffs. pickFashion and tryOn
 * change memory only, so their result lasts only if a later call writes the row.
 */
#include "managers/looks/FashionManager.h"

#include <algorithm>

#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/RecordText.h"
#include "foundation/SingleRowTable.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/LooksView.h"
#include "managers/run/CurrentHero.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"

using namespace engine;

namespace {

constexpr const char* kTable = "table_fashion";
constexpr const char* kIdsColumn = "fashionIds";
constexpr const char* kWearsColumn = "fashionWears";

/// The same row serves every mode, and a run never copies it.
const SingleRowTable kFashionTable{DataController::makeTableName(kTable, false),
                                   {{kIdsColumn, "text", "''"}, {kWearsColumn, "text", "''"}}};

const SingleRowTable& fashionTable() { return kFashionTable; }

std::vector<std::string> idsOf(const std::string& list) { return records::readList(list); }

// Adds one id or an already joined list: "3" and "12;15" give "3;12;15". An empty list gets no
// leading separator.
void append(std::string& list, const std::string& id) { list += list.empty() ? id : ";" + id; }

// Compares as numbers, whereas holdsText needs the very same text.
bool holdsNumber(const std::vector<std::string>& tokens, int number) {
    return std::ranges::any_of(tokens, [number](const std::string& token) { return toInt(token) == number; });
}

bool holdsText(const std::vector<std::string>& tokens, const std::string& text) {
    return std::ranges::find(tokens, text) != tokens.end();
}

// Fills in only what the catalogue says; the owned and worn marks come from markFromLists.
std::unique_ptr<FashionData> costumeOf(const Table& entry) {
    auto costume = std::make_unique<FashionData>();
    costume->id = entry.intKey();
    costume->rare = entry["rare"].asInt();
    costume->position = static_cast<FashionData::FashionPartType>(entry["position"].asInt());
    costume->name = localText(entry["name"].asString());
    costume->skin = entry["skin"].asString();
    costume->icon = entry["icon"].asString();
    costume->unlock = entry["unlock"].asInt();
    costume->unlockValue = entry["unlockValue"].asInt();
    costume->open = entry["open"].asInt();
    costume->buff = entry["buff"].asInt();
    costume->openValue = entry["openValue"].asStrings();
    return costume;
}

// Ids are the catalogue's keys, so the last test settles every tie and the order does not change
// from one sort to the next.
bool costumeOrder(const FashionData* a, const FashionData* b) {
    if (a->isWorn != b->isWorn) return a->isWorn;
    if (a->rare != b->rare) return a->rare > b->rare;
    return a->id > b->id;
}

/// The wardrobe as the bag sees it.
class Wardrobe : public LooksView {
public:
    Wardrobe() { serveLooksView(this); }

    void equipmentGained() override { notActedOn(FashionManager::getInstance()->updateFashionIds(), "transaction"); }
};

}  // namespace

FashionManager* FashionManager::getInstance() {
    // Made at the first call, and its constructor registers it with the bag; from then on gained
    // equipment reaches updateFashionIds.
    static Wardrobe seen;
    return soleInstance<FashionManager>([](void* at) { new (at) FashionManager; });
}

// Loads the catalogue's table only; fashionDatas stays empty until updateTable builds the records.
FashionManager::FashionManager() : fashionConfig(Table::load("equipfashion.plist")) {}

// The row

bool FashionManager::initTable() {
    const bool made = sql::run(sql::Statements{makeInitSql(TOLM_MODE_NORMAL)});
    readSqlData(TOLM_MODE_NORMAL);
    return made;
}

void FashionManager::updateTable() {
    notActedOn(initTable(), "loading");
    // The records are built once and kept, so pointers to them outlive repeated calls, until
    // revertTempEventData.
    if (!fashionDatas.empty()) return;
    for (const Table entry : fashionConfig) fashionDatas.push_back(costumeOf(entry));
}

// Without a row the lists keep what memory holds and only rowStored turns false; readAsStored
// empties them in that case.
void FashionManager::readSqlData(TOLM_MODE) {
    const auto row = fashionTable().read();
    rowStored = row.has_value();
    if (row)
        for (const auto& [column, value] : *row) caseKeyToAttr(column, value);
}

void FashionManager::readAsStored() {
    const std::optional<sql::Rows> rows = sql::tryQuery(fashionTable().readSql());
    // A read that failed leaves memory as it stands.
    if (!rows) return;
    // The query succeeded, so an empty result truly means that no row is stored. The lists are
    // cleared first so that nothing unsaved survives.
    rowStored = !rows->empty();
    fashionIds.clear();
    fashionWears.clear();
    if (rowStored)
        for (const auto& [column, value] : rows->front()) caseKeyToAttr(column, value);
    markFromLists();
}

void FashionManager::caseKeyToAttr(const std::string& column, const std::string& value) {
    if (column == kIdsColumn) fashionIds = value;
    if (column == kWearsColumn) fashionWears = value;
}

std::string FashionManager::makeInitSql(TOLM_MODE) const { return fashionTable().createSql(); }

std::string FashionManager::makeDeleteSql(TOLM_MODE) const { return fashionTable().deleteSql(); }

// Both lists are written together, so a worn list changed by a preview goes to the save with any
// write of the owned ids.
std::vector<std::string> FashionManager::makeUpdateSql(TOLM_MODE) const {
    return fashionTable().writeSql({{kIdsColumn, fashionIds}, {kWearsColumn, fashionWears}});
}

// The mode does not change the table's name; it only decides whether there is a drop at all.
std::vector<std::string> FashionManager::makeDropTableSql(TOLM_MODE mode, bool temp) const {
    if (mode != TOLM_MODE_NORMAL && mode != TOLM_MODE_ENDLESS) return {};
    return {sql::dropTable(DataController::makeTableName(kTable, temp))};
}

// Destroys all the records, so no FashionData pointer obtained earlier may be used afterwards. The
// lists are emptied too, and writeToDb is true again.
void FashionManager::revertTempEventData() { *this = FashionManager(); }

void FashionManager::dropTable() {
    // Memory is made new only with the save: a drop that failed costs the reset its commit.
    if (!sql::run(makeDropTableSql(TOLM_MODE_NORMAL, false))) return;
    revertTempEventData();
}

// Owning and wearing

bool FashionManager::updateFashionData() {
    const bool written = sql::run(makeUpdateSql(TOLM_MODE_NORMAL));
    // Reading back after a refused write returns memory to the stored row, when there is one to
    // read.
    readSqlData(TOLM_MODE_NORMAL);
    // The marking stands first in the condition because it must run even when the write failed.
    return markOwnedAndWorn() && written;
}

// The marks are renewed before the buffs are refreshed, and the answer concerns the buffs alone.
bool FashionManager::markOwnedAndWorn() {
    markFromLists();
    return TolmBuffManager::getInstance()->refreshFashionBuff();
}

void FashionManager::markFromLists() {
    const std::vector<std::string> owned = idsOf(fashionIds);
    const std::vector<std::string> worn = idsOf(fashionWears);
    for (const auto& costume : fashionDatas) {
        // The owned list mixes two kinds of id. A costume bought with coupons is owned by its own
        // id; any other is owned when one of the goods in its openValue is listed. With the list
        // "12;501", coupon costume 12 is owned, and so is a costume of another kind that goods 501
        // open.
        if (owned.empty())
            costume->isOwned = false;
        else if (costume->unlock == FashionData::kBoughtWithCoupons)
            costume->isOwned = holdsNumber(owned, costume->id);
        else
            costume->isOwned = std::ranges::any_of(costume->openValue,
                                                   [&](const std::string& goods) { return holdsText(owned, goods); });
        costume->isWorn = holdsNumber(worn, costume->id);
    }
}

// Notes the goods that unlock a costume, not the costume itself. The id stays in the list, so the
// costume remains owned after the equipment has left the bag.
bool FashionManager::updateFashionIds() {
    const std::vector<std::string> owned = idsOf(fashionIds);
    std::string found;
    for (const GoodsData* goods : EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Equipment)) {
        // Goods already listed have done their unlocking and need no new write.
        if (holdsNumber(owned, goods->goods_id)) continue;
        const bool unlocks = std::ranges::any_of(
            fashionDatas, [goods](const auto& costume) { return holdsNumber(costume->openValue, goods->goods_id); });
        if (unlocks) append(found, std::to_string(goods->goods_id));
    }
    // Mostly the goods unlock nothing new, and the row stays as the save holds it. A new game stores it the first
    // time, so that a preview can always be put back from the save.
    if (found.empty() && rowStored) return markOwnedAndWorn();
    // A new game comes here even with nothing found, because its row has yet to be stored.
    append(fashionIds, found);
    return updateFashionData();
}

// Ids already owned are skipped, but the row is written and the marks and buffs are renewed in any
// case.
bool FashionManager::unlockBuyFahion(const std::string& ids) {
    const std::vector<std::string> owned = idsOf(fashionIds);
    for (const std::string& id : idsOf(ids))
        if (!holdsText(owned, id)) append(fashionIds, id);
    return updateFashionData();
}

void FashionManager::pickFashion(PickFashionType type, int id) {
    switch (type) {
        case PICK_TAKE_OFF_ALL: fashionWears.clear(); break;
        case PICK_TAKE_OFF: {
            // The list is copied before it is cleared, then rebuilt without the id; an id that is
            // not worn leaves the others as they were.
            const std::vector<std::string> worn = idsOf(fashionWears);
            fashionWears.clear();
            for (const std::string& token : worn)
                if (toInt(token) != id) append(fashionWears, token);
            break;
        }
        case PICK_WEAR: {
            if (fashionWears.empty()) {
                fashionWears = std::to_string(id);
                return;
            }
            const Table entry = fashionConfig[std::to_string(id)];
            // An id that the catalogue does not know leaves the worn list unchanged.
            if (id == 0 || !entry) return;
            const int part = entry["position"].asInt();
            // Must come before the clearing below, as it reads fashionWears. Costumes of other
            // parts are kept and the one on the same part gives way: with armour 3 and helmet 8
            // worn, picking helmet 12 leaves "3;12".
            const std::vector<FashionData*> worn = getWearsFashionData();
            if (!worn.empty()) {
                fashionWears.clear();
                for (const FashionData* costume : worn)
                    if (costume->position != part) append(fashionWears, std::to_string(costume->id));
            }
            append(fashionWears, std::to_string(id));
            break;
        }
    }
}

// Renews the marks but neither writes the row nor refreshes the buffs.
void FashionManager::tryOn(const std::string& wears) {
    fashionWears = wears;
    markFromLists();
}

// The pointers belong to fashionDatas and must not be deleted by the caller.
std::vector<FashionData*> FashionManager::getWearsFashionData() const {
    const std::vector<std::string> worn = idsOf(fashionWears);
    std::vector<FashionData*> result;
    for (const auto& costume : fashionDatas)
        if (holdsNumber(worn, costume->id)) result.push_back(costume.get());
    return result;
}

// Neither marks nor buffs are renewed here. The hero is redrawn from memory even when the write
// failed, and with no current hero only the row is written.
bool FashionManager::updateFashionWearAndHeroExterior() {
    const bool written = sql::run(makeUpdateSql(TOLM_MODE_NORMAL));
    if (Hero* hero = currentHero())
        hero->refreshAllEquipShow(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Worn));
    return written;
}

// Listing

std::vector<FashionData*> FashionManager::filterFashionDatas(const std::vector<FashionData::FashionRareType>& rarities,
                                                             const std::vector<FashionFilterType>& filters,
                                                             FashionData::FashionPartType part) const {
    // One matching filter is enough, so an owned costume passes with FILTER_OWNED whether or not
    // it is for sale. With no filters nothing is accepted.
    const auto accepted = [&](const FashionData& costume) {
        return std::ranges::any_of(filters, [&costume](FashionFilterType filter) {
            if (filter == FILTER_OWNED) return costume.isOwned;
            // FILTER_FOR_SALE also demands the transmogrify rarity; a costume for sale in another
            // rarity is left out.
            return filter == FILTER_FOR_SALE && costume.isForSale() && costume.rare == FashionData::RARE_TRANSMOGRIFY;
        });
    };
    std::vector<FashionData*> result;
    for (const auto& costume : fashionDatas) {
        // Part and rarity must both fit before the filters are asked; an empty list of rarities
        // gives an empty result.
        if (costume->position != part || std::ranges::find(rarities, costume->rare) == rarities.end()) continue;
        if (accepted(*costume)) result.push_back(costume.get());
    }
    if (result.size() >= 2) sortFashionData(result);
    return result;
}

void FashionManager::sortFashionData(std::vector<FashionData*>& list) { std::ranges::sort(list, costumeOrder); }
