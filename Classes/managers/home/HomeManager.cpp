/*
 * Keeps the home's state in memory and in a one-row table, and raises the levels of the house and
 * its furniture. Loading goes from the row through caseKeyToAttr into the fields, and saving goes
 * from rowFields back to the row. The table definition and those two methods name the same
 * columns, so a new column has to be added to all three. Paid raises go through spendAndStore,
 * which stores price and level together, while unpaid ones change the fields and then save. Events
 * are posted only once the save has kept the change.
 */
#include "managers/home/HomeManager.h"

#include "foundation/Notices.h"

#include <algorithm>
#include <array>

#include "engine/input/Events.h"
#include "foundation/Answers.h"
#include "foundation/Notices.h"
#include "foundation/RecordText.h"
#include "foundation/SingleRowTable.h"
#include "foundation/SoleInstance.h"
#include "foundation/Text.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

// One record per furniture kind: the kind, the level shown and the look index. It serves as the
// column's default, as the starting value in memory and as the filling for an empty text at the
// unlock.
constexpr const char* kDefaultLooks = "1,1,1;2,1,1;3,1,1;11,1,1;12,1,1;13,1,1";

// A new home starts at level 1 but locked, so level alone does not tell whether the house is open.
// The default looks are quoted because they go into the SQL as a text literal.
const SingleRowTable kHomeTable{"hero_home_appearance",
                                {{"unlockProgress", "text", "''"},
                                 {"isUnlock", "integer", "0"},
                                 {"exp", "integer", "0"},
                                 {"task", "text", "''"},
                                 {"level", "integer", "1"},
                                 {"suitShowView", "text", "''"},
                                 {"weaponShowView", "text", "''"},
                                 {"furnitureShowView", "text", sql::quote(kDefaultLooks)},
                                 {"unlockRate", "text", "''"},
                                 {"buildTask", "text", "''"},
                                 {"buildTime", "text", "''"},
                                 {"houseNumberLevel", "integer", "1"},
                                 {"streetLampLevel", "integer", "1"},
                                 {"fenceLevel", "integer", "1"},
                                 {"sofaLevel", "integer", "1"},
                                 {"tableLevel", "integer", "1"},
                                 {"bedLevel", "integer", "1"}}};

const SingleRowTable& homeTable() { return kHomeTable; }

/// The look entry of a kind: its kind, shown level and look index.
std::optional<records::Fields> lookOf(const std::string& looks, ROMM_FURNITURE_TYPE type) {
    for (records::Fields& entry : records::read(looks)) {
        // The first record of the kind wins, and the emptiness test guards the access to its first
        // field.
        if (!entry.empty() && toInt(entry[0]) == type) return std::move(entry);
    }
    return std::nullopt;
}

// Field 1 is the shown level and field 2 the look index. From "2,3,1", kind 2 has level 3 and
// index 1; a missing kind or a short record gives 1, as in the default looks.
int lookField(const std::string& looks, ROMM_FURNITURE_TYPE type, std::size_t field) {
    const auto entry = lookOf(looks, type);
    return entry && entry->size() > field ? toInt((*entry)[field]) : 1;
}

}  // namespace

HomeManager* HomeManager::getInstance() {
    return soleInstance<HomeManager>([](void* at) { new (at) HomeManager; });
}

// Loads the five configuration tables; they are not part of the saved row.
HomeManager::HomeManager()
    : furnitureShowView(kDefaultLooks),
      villaShowMap(Table::load("villaShow.plist")),
      villaLevelMap(Table::load("villaLevel.plist")),
      villaDecorationMap(Table::load("villaDecoration.plist")),
      donateGroupMap(Table::load("donateGroup.plist")),
      donateMap(Table::load("donate.plist")) {}

bool HomeManager::initTable() { return homeTable().create(); }

bool HomeManager::updateTable() { return initTable(); }

// The mode is ignored, as there is one home for all modes. Without a row the fields stay as they
// are. The racks and the home buff are refreshed after the fields, so that they follow the loaded
// state and not the one before it.
bool HomeManager::readSqlData(TOLM_MODE) {
    if (const auto row = homeTable().read()) {
        for (const auto& [column, value] : *row) caseKeyToAttr(column, value);
    }
    updateRackDatas(ROOM_TAB_WEAPON_RACK);
    updateRackDatas(ROOM_TAB_SUIT_RACK);
    notActedOn(TolmBuffManager::getInstance()->refreshHomeBuff(), "loading");
    return true;
}

// Unknown columns are ignored without notice. A column that rowFields writes but neither list
// names would be saved and never loaded, and the next save would then overwrite it.
void HomeManager::caseKeyToAttr(const std::string& key, const std::string& value) {
    const std::array<std::pair<const char*, int*>, 9> numbers{{{"exp", &exp},
                                                               {"level", &level},
                                                               {"isUnlock", &isUnlock},
                                                               {"houseNumberLevel", &houseNumberLevel},
                                                               {"streetLampLevel", &streetLampLevel},
                                                               {"fenceLevel", &fenceLevel},
                                                               {"sofaLevel", &sofaLevel},
                                                               {"tableLevel", &tableLevel},
                                                               {"bedLevel", &bedLevel}}};
    const std::array<std::pair<const char*, std::string*>, 8> texts{{{"task", &task},
                                                                     {"unlockRate", &unlockRate},
                                                                     {"suitShowView", &suitShowView},
                                                                     {"unlockProgress", &unlockProgress},
                                                                     {"weaponShowView", &weaponShowView},
                                                                     {"furnitureShowView", &furnitureShowView},
                                                                     {"buildTask", &buildTask},
                                                                     {"buildTime", &buildTime}}};
    for (const auto& [column, field] : numbers) {
        if (key == column) *field = toInt(value);
    }
    for (const auto& [column, field] : texts) {
        if (key == column) *field = value;
    }
}

// The names must match the table's columns; values are taken from memory as they stand at the
// call.
sql::Fields HomeManager::rowFields() const {
    return {{"unlockProgress", unlockProgress},
            {"isUnlock", isUnlock},
            {"exp", exp},
            {"task", task},
            {"level", level},
            {"suitShowView", suitShowView},
            {"weaponShowView", weaponShowView},
            {"furnitureShowView", furnitureShowView},
            {"unlockRate", unlockRate},
            {"buildTask", buildTask},
            {"buildTime", buildTime},
            {"houseNumberLevel", houseNumberLevel},
            {"streetLampLevel", streetLampLevel},
            {"fenceLevel", fenceLevel},
            {"sofaLevel", sofaLevel},
            {"tableLevel", tableLevel},
            {"bedLevel", bedLevel}};
}

// Writes the whole row of the sole instance, so any other field changed in memory and not yet
// stored goes along with it.
bool HomeManager::commitDataToDB() { return homeTable().write(getInstance()->rowFields()); }

// These give the statements as text for a caller to run and touch neither the save nor the fields.
// The mode makes no difference to the first three.
std::string HomeManager::makeInitSql(TOLM_MODE) const { return homeTable().createSql(); }
std::string HomeManager::makeDeleteSql(TOLM_MODE) const { return homeTable().deleteSql(); }
sql::Statements HomeManager::makeUpdateSql(TOLM_MODE) const { return homeTable().writeSql(rowFields()); }

sql::Statements HomeManager::makeDropTableSql(TOLM_MODE mode, bool) const {
    // Dropping the tables of the dream mode must leave the home alone, since its table is shared
    // with the normal game.
    if (mode == TOLM_MODE_DREAM) return {};
    return {homeTable().dropSql()};
}

void HomeManager::dropTable() {
    // Memory is made new only with the save: a drop that failed costs the reset its commit.
    if (!homeTable().drop()) return;
    revertData();
}

// Assigning a fresh object into the existing one resets the fields while pointers to the instance
// stay valid. It also loads the configuration tables again.
void HomeManager::revertData() { *getInstance() = HomeManager(); }

// House and furniture

bool HomeManager::atTopLevel() const { return isUnlock != 0 && level >= kMaxLevel; }

// The first raise only opens the house and leaves its level; each later one adds a level. A locked
// home at level 1 becomes open at level 1, then level 2. There is no upper limit here, so callers
// test atTopLevel first.
void HomeManager::raiseHouse() {
    if (isUnlock != 0) {
        ++level;
    } else {
        isUnlock = 1;
        // changeFurnitureShowView only alters records that exist, so with an empty text no look
        // could ever be chosen.
        if (furnitureShowView.empty()) furnitureShowView = kDefaultLooks;
    }
    // Experience starts again from 0 at each raise; a surplus is not carried over.
    exp = 0;
}

// Takes no payment, and also raises a house that is already open. A house at its top level returns
// without an event.
void HomeManager::unlockHouse() {
    if (atTopLevel()) return;
    raiseHouse();
    if (!saveCycle::keptOrTold([this] { return commitDataToDB(); })) return;
    events::post(HOUSE_UNLOCK_LISTENER);
}

HomeManager::HouseRaise HomeManager::payAndRaiseHouse(int goodsId, int count) {
    if (atTopLevel()) return HouseRaise::AtTop;
    // spendAndStore would answer NotPaid for such a count, which would be reported below as too
    // few goods although the amount asked for was the trouble.
    if (count <= 0) return HouseRaise::NotSaved;
    // The goods held to pay are read inside the delivery's operation, which the save may refuse as it opens.
    switch (spendAndStore(goodsId, count, [this] { raiseHouse(); })) {
        // Delivered is the one case that leaves the switch, so the event below is posted for a
        // stored raise and for nothing else.
        case Delivery::Delivered: break;
        case Delivery::Unreadable: return HouseRaise::Unreadable;
        case Delivery::NotPaid: return HouseRaise::TooFewGoods;
        case Delivery::NotSaved: return HouseRaise::NotSaved;
        case Delivery::Held: return HouseRaise::Held;
    }
    events::post(HOUSE_UNLOCK_LISTENER);
    return HouseRaise::Raised;
}

// Gives the address of the field, so that reading and raising a level share one mapping from kind
// to column. A kind outside the six gives null, which callers have to test.
int* HomeManager::levelColumn(ROMM_FURNITURE_TYPE type) {
    switch (type) {
        case FURNITURE_HOUSE_NUMBER: return &houseNumberLevel;
        case FURNITURE_STREET_LAMP: return &streetLampLevel;
        case FURNITURE_FENCE: return &fenceLevel;
        case FURNITURE_SOFA: return &sofaLevel;
        case FURNITURE_TABLE: return &tableLevel;
        case FURNITURE_BED: return &bedLevel;
    }
    return nullptr;
}

int HomeManager::getFurnitureOpenMaxLevel(ROMM_FURNITURE_TYPE type) const {
    // The cast only lets this const method reuse levelColumn; nothing is written through the
    // pointer.
    const int* column = const_cast<HomeManager*>(this)->levelColumn(type);
    return column ? *column : 1;
}

Table HomeManager::levelEntry(int houseLevel) const { return villaLevelMap[std::to_string(houseLevel)]; }

// Scans for the first entry with both the level and the kind. The empty table returned otherwise
// tests as false, which unlockFurnitureLevel relies on.
Table HomeManager::decorationEntry(ROMM_FURNITURE_TYPE type, int wantedLevel) const {
    for (const Table entry : villaDecorationMap) {
        if (entry["level"].intOr(0) == wantedLevel && entry["type"].intOr(0) == type) return entry;
    }
    return {};
}

bool HomeManager::unlockFurnitureLevel(ROMM_FURNITURE_TYPE type) {
    const int unlocked = getFurnitureOpenMaxLevel(type);
    // Furniture may not rise above the house: in a house of level 3, a sofa at level 2 can go to
    // 3, but at 3 it is refused until the house is raised.
    if (unlocked >= kMaxLevel || unlocked >= level) return false;
    // The price stands in the entry of the level to be reached, not in that of the present one.
    const Table entry = decorationEntry(type, unlocked + 1);
    if (!entry) return false;
    const int count = entry["number"].intOr(0);
    const int goods = entry["unlockItem"].intOr(0);
    // An entry without goods or amount is treated as not for sale, not as free.
    if (count == 0 || goods == 0) return false;
    switch (spendAndStore(goods, count, [this, type] { raiseFurnitureLevel(type); })) {
        case Delivery::Delivered: return true;
        // A refused save is told to the player here. The two quiet cases differ: an unreadable
        // save was already reported as the transaction opened, while a lack of goods is left to
        // the caller.
        case Delivery::NotSaved: tellNotSaved(); return false;
        case Delivery::Held: tellSaveHeld(); return false;
        case Delivery::NotPaid:
        case Delivery::Unreadable: return false;
    }
    return false;
}

// Raises without a price and without comparing with the house level, unlike unlockFurnitureLevel,
// and saves in a commit of its own.
bool HomeManager::upgradeFurnitureLevel(ROMM_FURNITURE_TYPE type) {
    raiseFurnitureLevel(type);
    return saveCycle::keptOrTold([this] { return commitDataToDB(); });
}

void HomeManager::raiseFurnitureLevel(ROMM_FURNITURE_TYPE type) {
    // Stops at the maximum and pulls larger values back to it: were kMaxLevel 5, then 3 becomes 4,
    // 4 becomes 5, and 5 or 9 end at 5. An unknown kind changes nothing.
    if (int* column = levelColumn(type)) *column = *column >= kMaxLevel - 1 ? kMaxLevel : *column + 1;
}

// The level on show, which may be lower than the unlocked one that getFurnitureOpenMaxLevel gives.
int HomeManager::getFurnitureLevel(ROMM_FURNITURE_TYPE type) const { return lookField(furnitureShowView, type, 1); }

int HomeManager::getFurnitureIndex(ROMM_FURNITURE_TYPE type) const { return lookField(furnitureShowView, type, 2); }

void HomeManager::changeFurnitureShowView(ROMM_FURNITURE_TYPE type, int shownLevel, int index) {
    // A level not yet unlocked is refused without a message or an event.
    if (shownLevel > getFurnitureOpenMaxLevel(type)) return;
    std::vector<records::Fields> looks = records::read(furnitureShowView);
    for (records::Fields& entry : looks) {
        // Padding to three fields makes the first one readable in a short record; every record is
        // then written back with three.
        entry.resize(3);
        // Replaces the look of a kind already listed, for example "11,1,1" by "11,2,3" for level 2
        // and index 3. A kind without a record is not added.
        if (toInt(entry[0]) == type) entry = {std::to_string(type), std::to_string(shownLevel), std::to_string(index)};
    }
    // An empty result would erase all looks, so the present text is kept in that case.
    if (std::string rebuilt = records::write(looks); !rebuilt.empty()) furnitureShowView = std::move(rebuilt);
    // Listeners hear of the new look only after it was stored.
    if (!saveCycle::keptOrTold([this] { return commitDataToDB(); })) return;
    events::post(HOUSE_CHAGE_DECORATION);
}
