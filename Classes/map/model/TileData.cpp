/*
 * Decides which cells can be entered, ties the cells of large objects together and turns a cell
 * into database rows. The two walking tests share the ground type but use different occupant sets.
 * For storage, savedColumns() and savedValues() run in parallel, and stateFields() pairs them for
 * the insert and update statements. The column order is therefore a contract between the table,
 * the column list and savedFields() in the header.
 */
#include "map/model/TileData.h"

#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/MonsterTables.h"
#include "foundation/SqlTable.h"
#include "foundation/XqUtils.h"
#include "map/model/CellMath.h"
#include "map/model/FloorInPlay.h"
#include "map/model/FloorRun.h"
#include "map/model/FloorTables.h"

namespace {

// Two sets on purpose: a monster is in the hero's way now, but he can fight his way through it.
constexpr OccupantSet kBlocksNow{{OccupyType::Monster},
                                 {OccupyType::Chest},
                                 {OccupyType::Light, OccupyType::DecorationPart},
                                 {OccupyType::TavernKeeper, OccupyType::TavernFixturePart},
                                 {OccupyType::GoldenTouch, OccupyType::EventMonster},
                                 {OccupyType::RebirthPool, OccupyType::RelicPart}};
constexpr OccupantSet kBlocksForGood{{OccupyType::Chest},
                                     {OccupyType::Light, OccupyType::Npc},
                                     {OccupyType::Barrier},
                                     {OccupyType::Decoration},
                                     {OccupyType::TavernKeeper},
                                     {OccupyType::TavernLamp, OccupyType::TavernPianoPart},
                                     {OccupyType::GoldenTouch, OccupyType::EventDialogue},
                                     {OccupyType::RebirthPool}};

// An older game also kept the floor in a run copy.
const sql::Table kTiles{kTileTable,
                        {{"x", "integer"},
                         {"y", "integer"},
                         {"type", "integer"},
                         {"occupyType", "integer"},
                         {"backRoomType", "integer"},
                         {"category", "integer"},
                         {"objectID", "integer"},
                         {"mapObjectID", "text", "'0'"},
                         {"triggerObjectID", "text", "'0'"},
                         {"relatedCoordinates", "text", "'0'"},
                         {"isTriggered", "integer", "0"},
                         {"rare", "integer", "0"},
                         {"belong", "integer"},
                         {"fishingNumber", "integer", "0"},
                         {"fishPondRefreshNumber", "integer", "0"},
                         {"needBack", "integer", "0"},
                         {"transmitNPCObject", "integer", "0"},
                         {"transmitEventObject", "integer", "0"},
                         {"expandField", "text", "''"}},
                        sql::Copies::WithRunCopy};

std::string tableName(bool temp) { return kTiles.name(temp); }

/// Every column but the cell's place.
sql::Fields stateFields(const TileData& tile, TileDataBelong belong) {
    // The 2 skips x and y, the first two of both lists. An insert puts them back in front, and an
    // update names them in its condition instead.
    return sql::fieldsOf(TileData::savedColumns(), tile.savedValues(belong), 2);
}

}  // namespace

// An exit is not walkable, so it fails here whatever stands on it.
bool TileData::isReachableTile() const { return isWalkable() && !kBlocksForGood.contains(occupyType); }

bool TileData::isObstruct() const {
    // These monsters are settled here alone: while the run does not show one, its cell is open,
    // even where the vision test below would have closed it.
    if (occupyType == OccupyType::Monster &&
        special_monsters::contains(special_monsters::triggerMonsterIDs, objectID)) {
        return floorRun().showsMonsterAt(coord());
    }
    // Ground, occupant and fog each suffice to block. Walls and exits block even when they are
    // empty and in sight.
    return type == TileType::Wall || type == TileType::Exit || kBlocksNow.contains(occupyType) ||
           !floorInPlay().isInVision(coord());
}

void TileData::link(TileData& other) {
    appendOnce(relatedCoordinates, other.coord());
    appendOnce(other.relatedCoordinates, coord());
}

// The ground is overwritten, so a part may be laid where there was none or a wall. The part's
// objectID is not set; the way back to the object is through the linked coordinates.
void TileData::extendOnto(TileData& part, OccupyType partType) {
    part.type = TileType::Floor;
    part.occupyType = partType;
    link(part);
}

void TileData::joinArea(TileData& owner, OccupyType mark) {
    // A cell that already has this mark passes too, so one cell can be linked to several owners.
    // On any other occupant neither cell is changed.
    if (occupyType != OccupyType::None && occupyType != mark) return;
    occupyType = mark;
    link(owner);
}

const std::vector<std::string>& TileData::savedColumns() {
    // A new saved field needs an entry at the same place here, in the table above, in
    // savedFields() and in SavedCopy. If it stands before the belonging, kBelongingPlace moves as
    // well.
    static const std::vector<std::string> kColumns{"x",
                                                   "y",
                                                   "type",
                                                   "occupyType",
                                                   "backRoomType",
                                                   "category",
                                                   "objectID",
                                                   "mapObjectID",
                                                   "triggerObjectID",
                                                   "relatedCoordinates",
                                                   "isTriggered",
                                                   "rare",
                                                   "belong",
                                                   "fishingNumber",
                                                   "fishPondRefreshNumber",
                                                   "needBack",
                                                   "transmitNPCObject",
                                                   "transmitEventObject",
                                                   "expandField"};
    return kColumns;
}

namespace {

/// Where the belonging stands among the saved values, after the fields up to `rare`.
constexpr std::ptrdiff_t kBelongingPlace = 12;

// An empty list is stored as "0", which is also the columns' default.
sql::Value storedListOrZero(std::string list) { return list.empty() ? std::string("0") : std::move(list); }
sql::Value savedValue(const std::vector<int>& list) { return storedListOrZero(XqUtils::intVecToString(list)); }
sql::Value savedValue(const Coords& coords) { return storedListOrZero(XqUtils::vec2VectorToString(coords)); }
// Text is kept as it stands: an empty expandField stays empty, like its column's default, and does
// not become "0" as a list would.
sql::Value savedValue(const std::string& text) { return text; }
// Takes the numbers, the enums and also the flags, since bool is an integral type.
template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T> sql::Value savedValue(T value) { return sql::valueOf(value); }

}  // namespace

std::vector<sql::Value> TileData::savedValues(TileDataBelong belong) const {
    // Made for every cell that changed at a commit: the values are moved in, not copied from a list.
    std::vector<sql::Value> values;
    // Room for all 19 columns at once, so neither the 18 fields nor the belonging inserted later
    // makes the vector grow.
    values.reserve(savedColumns().size());
    // The comma fold runs from left to right, which keeps the values in the order of
    // savedFields().
    std::apply([&values](const auto&... field) { (values.push_back(savedValue(field)), ...); }, savedFields());
    // The belonging is an argument and not a field, so it is slipped in afterwards. The twelve
    // values from x to rare keep places 0 to 11, it takes 12, and fishingNumber moves on to 13.
    values.insert(values.begin() + kBelongingPlace, sql::valueOf(belong));
    return values;
}

// The belonging plays no part, as one table holds the rows of every belonging in its own column.
sql::Statements TileData::makeInitSql(bool temp, TileDataBelong) { return {kTiles.createSql(temp)}; }

sql::Statements TileData::makeSaveSql(bool temp, TileDataBelong belong) const {
    sql::Fields fields = stateFields(*this, belong);
    fields.insert(fields.begin(), {{"x", x}, {"y", y}});
    return {sql::insert(tableName(temp), fields)};
}

sql::Statements TileData::makeUpdateSql(bool temp, TileDataBelong belong) const {
    // The row is found by its cell alone, and its belonging is overwritten along with the other
    // fields.
    return {sql::update(tableName(temp), stateFields(*this, belong), whereCell(x, y))};
}

sql::Statements TileData::makeDeleteSql(bool temp, TileDataBelong belong) const {
    // Unlike the update, this also compares the belonging, so a row of the same cell under another
    // one stays.
    return {sql::deleteFrom(tableName(temp), whereCell(x, y) + " and " + sql::equals("belong", belong))};
}
